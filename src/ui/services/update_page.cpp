// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/update_page.h"

#include <QRegularExpression>

namespace zentavo::ui {

namespace {

// One piece of a page: a tag from "<" to ">" (a comment as a whole), or the text between tags.
struct THtmlToken {
    bool IsTag = false;
    QStringView Text;
};

// Splits a page into tags and text. A "<" that opens no tag (no ">" follows) starts text.
class THtmlTokens {
public:
    explicit THtmlTokens(QStringView page, qsizetype from = 0) : m_page(page), m_at(from) {}

    bool Next(THtmlToken& token) {
        if (m_at >= m_page.size())
            return false;
        if (m_page[m_at] == u'<') {
            const bool comment = m_page.mid(m_at).startsWith(u"<!--");
            const qsizetype end =
                comment ? m_page.indexOf(u"-->", m_at + 4) : m_page.indexOf(u'>', m_at + 1);
            if (end >= 0) {
                const qsizetype stop = end + (comment ? 3 : 1);
                token = {true, m_page.mid(m_at, stop - m_at)};
                m_at = stop;
                return true;
            }
        }
        qsizetype end = m_page.indexOf(u'<', m_at + 1);
        if (end < 0)
            end = m_page.size();
        token = {false, m_page.mid(m_at, end - m_at)};
        m_at = end;
        return true;
    }

private:
    QStringView m_page;
    qsizetype m_at;
};

// The lower-case name of a tag ("p", "/p", "br", "!--" for a comment); empty for text.
QString tagName(const THtmlToken& token) {
    if (!token.IsTag)
        return {};
    qsizetype end = 1;
    while (end < token.Text.size()) {
        const QChar c = token.Text[end];
        if (c.isSpace() || c == u'>' || (c == u'/' && end > 1))
            break;
        ++end;
    }
    return token.Text.mid(1, end - 1).toString().toLower();
}

// Text of a page with its character references decoded (the named ones a version page uses).
QString decodeEntities(QStringView text) {
    static const QRegularExpression entity(
        QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z]{2,8});"));
    static const struct {
        const char16_t* Name;
        char16_t Char;
    } kNamed[] = {{u"amp", u'&'},     {u"lt", u'<'},      {u"gt", u'>'},
                  {u"quot", u'"'},    {u"apos", u'\''},   {u"nbsp", u' '},
                  {u"ndash", 0x2013}, {u"mdash", 0x2014}, {u"copy", 0xA9}};
    QString out;
    qsizetype at = 0;
    QRegularExpressionMatchIterator it = entity.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QStringView name = match.capturedView(1);
        QString replacement;
        if (name.startsWith(u'#')) {
            bool ok = false;
            const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
            const char32_t code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            if (ok && code > 0 && code <= 0x10FFFF && !QChar::isSurrogate(code))
                replacement = QString::fromUcs4(&code, 1);
        } else {
            for (const auto& named : kNamed) {
                if (name == QStringView(named.Name))
                    replacement = QChar(named.Char);
            }
        }
        if (replacement.isEmpty())
            continue;
        out += text.mid(at, match.capturedStart() - at);
        out += replacement;
        at = match.capturedEnd();
    }
    out += text.mid(at);
    return out;
}

// Blanks of any kind (line ends and tabs included) reduced to one blank, none at either end.
QString collapseBlanks(const QString& text) {
    return text.simplified();
}

// Where the version paragraph's opening tag ends, or -1.
qsizetype versionParagraphStart(QStringView page) {
    THtmlTokens tokens(page);
    THtmlToken token;
    qsizetype at = 0;
    while (tokens.Next(token)) {
        at += token.Text.size();
        if (tagName(token) == QLatin1String("p") &&
            token.Text.contains(u"class=\"version_descr\"", Qt::CaseInsensitive))
            return at;
    }
    return -1;
}

// The majors compared by isNewMajorVersion: the digits before the first ".".
std::optional<int> majorOf(const QString& version) {
    const QString head = version.section(u'.', 0, 0).trimmed();
    bool ok = false;
    const int major = head.toInt(&ok);
    if (!ok || head.isEmpty() || !head.front().isDigit())
        return std::nullopt;
    return major;
}

} // namespace

TVersionOrder compareVersions(const QString& candidate, const QString& own) {
    const QStringList ours = own.split(u'.');
    const QStringList theirs = candidate.split(u'.');
    for (qsizetype i = 0; i < theirs.size() && i < ours.size(); ++i) {
        bool theirsOk = false;
        bool oursOk = false;
        const qlonglong a = theirs[i].trimmed().toLongLong(&theirsOk);
        const qlonglong b = ours[i].trimmed().toLongLong(&oursOk);
        if (!theirsOk || !oursOk || a == b)
            continue;
        return a > b ? TVersionOrder::Newer : TVersionOrder::Older;
    }
    return TVersionOrder::Same;
}

QString versionDescription(const QString& page) {
    const qsizetype start = versionParagraphStart(page);
    if (start < 0)
        return {};
    THtmlTokens tokens(page, start);
    THtmlToken token;
    QString text;
    while (tokens.Next(token)) {
        if (!token.IsTag) {
            text += token.Text;
            continue;
        }
        const QString name = tagName(token);
        if (name == QLatin1String("/p"))
            break;
        // Inner tags are markup of the text, except a line break, which parts words.
        if (name == QLatin1String("br"))
            text += u' ';
    }
    return collapseBlanks(decodeEntities(text));
}

QStringList changeList(const QString& page) {
    const qsizetype mark = page.indexOf(QLatin1String("version_descr"), 0, Qt::CaseInsensitive);
    if (mark < 0)
        return {};
    THtmlTokens tokens(page, mark + 1);
    THtmlToken token;
    bool inList = false;
    QStringList changes;
    QString piece;
    // A piece of the list (an item) becomes one change; its line breaks start indented lines.
    auto flush = [&] {
        bool first = true;
        const QStringList lines = decodeEntities(piece).split(u'\n');
        for (const QString& line : lines) {
            const QString text = collapseBlanks(line);
            if (text.isEmpty())
                continue;
            changes.append((first ? QStringLiteral("- ") : QStringLiteral("  ")) + text);
            first = false;
        }
        piece.clear();
    };
    while (tokens.Next(token)) {
        const QString name = tagName(token);
        if (!inList) {
            inList = name == QLatin1String("ul");
            continue;
        }
        if (!token.IsTag) {
            // Line ends in the page's source are no line breaks of the text.
            QString text = token.Text.toString();
            text.replace(u'\r', u' ').replace(u'\n', u' ');
            piece += text;
        } else if (name == QLatin1String("br")) {
            piece += u'\n';
        } else if (name == QLatin1String("li") || name == QLatin1String("/li")) {
            flush();
        } else if (name == QLatin1String("/ul")) {
            break;
        }
    }
    flush();
    return changes;
}

std::optional<TUpdateInfo> evaluateUpdatePage(const QString& pageUrl, const QString& page,
                                              const QString& own) {
    TUpdateInfo info;
    info.PageUrl = pageUrl;
    info.VersionDescription = versionDescription(page);
    if (info.VersionDescription.isEmpty())
        return std::nullopt;
    info.NewVersion = info.VersionDescription.section(u'(', 0, 0).trimmed();
    if (compareVersions(info.NewVersion, own) != TVersionOrder::Newer)
        return std::nullopt;
    info.Changes = changeList(page);
    if (info.Changes.isEmpty())
        return std::nullopt;
    return info;
}

bool isNewMajorVersion(const QString& newVersion, const QString& own) {
    const std::optional<int> theirs = majorOf(newVersion);
    const std::optional<int> ours = majorOf(own);
    return theirs && ours && *theirs > *ours;
}

} // namespace zentavo::ui
