// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/list_edits.h"

#include "platform/ascii_run.h"

namespace zentavo {

// Ends every entry with CRLF, the last included, so an empty list gives empty text. The length is
// counted first so the text is allocated once.
QString joinListText(const QStringList& list) {
    qsizetype length = 0;
    for (const QString& entry : list) {
        length += entry.size() + 2;
    }
    QString text;
    text.reserve(length);
    for (const QString& entry : list) {
        text.append(entry);
        text.append(u"\r\n");
    }
    return text;
}

// Splits at CRLF, lone CR or lone LF. *joined is true only when every break is CRLF and the text
// ends with one, that is, when joinListText of the result gives the text back. Example: "a\r\nb\n"
// gives [a,b] with joined false.
QStringList splitListText(QStringView text, bool* joined) {
    QStringList list;
    bool canonical = true;
    qsizetype start = 0;
    const qsizetype n = text.size();
    const char16_t* units = text.utf16();
    qsizetype i = 0;
    while (i < n) {
        // Project lists run to 100,000 entries: the line end is searched eight units at a time.
        i = platform::findAnyOfUnits(units, i, n, u'\r', u'\n', u'\n');
        if (i == n)
            break;
        list.append(text.mid(start, i - start).toString());
        // i + 1 < n keeps a CR at the very end from reading past the text.
        const bool crlf = units[i] == u'\r' && i + 1 < n && units[i + 1] == u'\n';
        canonical = canonical && crlf;
        i += crlf ? 2 : 1;
        start = i;
    }
    // Trailing text with no line end becomes the last entry.
    if (start < n) {
        list.append(text.mid(start).toString());
        canonical = false;
    }
    if (joined) {
        *joined = canonical;
    }
    return list;
}

} // namespace zentavo
