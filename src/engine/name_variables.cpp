// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/name_variables.h"

namespace zentavo {

namespace {

// Variable names are ASCII, so folding ASCII letters is the whole case rule.
char16_t foldAscii(char16_t c) {
    // Folds only a-z and leaves every other unit alone, and findVariable folds only the text's
    // side, so a variable name matches only when written in upper case.
    return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
}

} // namespace

// The reserve covers the value and its two enclosing apostrophes; each doubled apostrophe grows
// the string past it.
QString quoteValue(QStringView value) {
    QString out;
    out.reserve(value.size() + 2);
    out += QLatin1Char('\'');
    for (const QChar c : value) {
        out += c;
        if (c == QLatin1Char('\''))
            out += c;
    }
    out += QLatin1Char('\'');
    return out;
}

// Candidates start at each '<'. Comparing begins at k = 1 because indexOf already matched the '<'.
// Because last is the greatest start at which the whole variable still fits, text[at + k] stays in
// range.
qsizetype findVariable(QStringView text, QLatin1StringView variable, qsizetype from) {
    const qsizetype last = text.size() - variable.size();
    for (qsizetype at = text.indexOf(QLatin1Char('<'), from); at >= 0 && at <= last;
         at = text.indexOf(QLatin1Char('<'), at + 1)) {
        qsizetype k = 1;
        while (k < variable.size() &&
               foldAscii(text[at + k].unicode()) == char16_t(variable[k].unicode()))
            ++k;
        if (k == variable.size())
            return at;
    }
    return -1;
}

// Each search resumes at the end of the previous match in the source text, so the inserted value
// is never searched: "<fileno>-<FILENO>" with "7" gives "7-7".
QString replaceVariable(QStringView text, QLatin1StringView variable, QStringView value) {
    qsizetype at = findVariable(text, variable, 0);
    if (at < 0)
        return text.toString();
    QString out;
    qsizetype from = 0;
    for (; at >= 0; at = findVariable(text, variable, from)) {
        out += text.sliced(from, at - from);
        out += value;
        from = at + variable.size();
    }
    out += text.sliced(from);
    return out;
}

} // namespace zentavo
