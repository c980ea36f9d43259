// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_mask.h"

namespace zentavo {

namespace {

// Wildcard match of a case-folded pattern against a name, folding the name as it goes. Retries
// from the last "*" only, so the cost stays at most pattern length times name length.
bool wildcardMatch(QStringView pattern, QStringView name) {
    qsizetype p = 0;
    qsizetype n = 0;
    qsizetype starP = -1;
    qsizetype starN = 0;
    while (n < name.size()) {
        if (p < pattern.size()) {
            const char16_t pc = pattern[p].unicode();
            if (pc == u'*') {
                starP = p++;
                starN = n;
                continue;
            }
            if (pc == u'?' || pc == QChar::toCaseFolded(name[n].unicode())) {
                ++p;
                ++n;
                continue;
            }
        }
        if (starP < 0)
            return false;
        p = starP + 1;
        n = ++starN;
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

TFileMask::TFileMask(const QString& mask) : m_folded(mask.toCaseFolded()) {
    m_everything = m_folded == u"*.*" || m_folded == u"*";
    m_dotStar = m_folded.endsWith(u".*");
}

bool TFileMask::matches(const QString& name) const {
    if (m_everything)
        return !name.isEmpty();
    if (m_folded.isEmpty())
        return false;
    if (wildcardMatch(m_folded, name))
        return true;
    return m_dotStar && wildcardMatch(QStringView(m_folded).chopped(2), name);
}

QStringList splitFileMasks(const QString& maskText) {
    QStringList parts;
    QString rest = maskText;
    for (;;) {
        const qsizetype semicolon = rest.indexOf(u';');
        if (semicolon < 0) {
            parts.append(rest);
            break;
        }
        parts.append(rest.left(semicolon));
        rest = rest.mid(semicolon + 1).trimmed();
        if (rest.isEmpty())
            break;
    }
    return parts;
}

} // namespace zentavo
