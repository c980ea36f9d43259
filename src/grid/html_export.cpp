// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/html_export.h"

#include "grid/markup_escape.h"

namespace zentavo {

namespace {

// Every title and data cell is given this same width in pixels.
const QString kCellWidth = QStringLiteral("88");

// Masks to 24 bits and pads to six upper-case hex digits: 0xabc becomes "000ABC".
QString htmlColor(quint32 rgb) {
    return QStringLiteral("%1").arg(rgb & 0xFFFFFF, 6, 16, QChar(u'0')).toUpper();
}

QString alignmentName(TExportAlignment alignment) {
    switch (alignment) {
    case taRightJustify:
        return QStringLiteral("right");
    case taCenter:
        return QStringLiteral("center");
    default:
        return QStringLiteral("left");
    }
}

} // namespace

QString htmlFontMarkup(const QString& text, const TExportFont& font) {
    static constexpr TMarkupEntity kEntities[] = {{u'<', QLatin1String("&lt;")},
                                                  {u'>', QLatin1String("&gt;")},
                                                  {u'&', QLatin1String("&amp;")},
                                                  {u'"', QLatin1String("&quot;")}};
    // A CR LF pair and a lone LF break the line; a lone CR stays.
    QString value = replaceEntities(text, kEntities);
    // CR LF is replaced first; replacing LF first would leave "\r<br>".
    value.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    value.replace(u'\n', QLatin1String("<br>"));
    // An empty cell gets a non-breaking space, so the span still has content.
    if (value.isEmpty())
        value = QStringLiteral("&nbsp;");
    QString style = u"color: #" + htmlColor(font.Color);
    if (font.Size > 13)
        style += u"; font-size: " + QString::number(font.Size) + u"pt";
    if (!font.Name.isEmpty())
        style += u"; font-family: " +
                 (font.Name.contains(u' ') ? QString(u'\'' + font.Name + u'\'') : font.Name);
    style += u';';
    QString open;
    QString close;
    const std::pair<bool, const char*> tags[] = {
        {font.Bold, "b"}, {font.Italic, "i"}, {font.Underline, "u"}, {font.StrikeOut, "strike"}};
    // Tags open in the order b, i, u, strike and close in reverse, because each close is
    // prepended: bold with underline gives <b><u>…</u></b>.
    for (const auto& [on, tag] : tags) {
        if (on) {
            open += QString(u'<' + QLatin1String(tag) + u'>');
            close.prepend(QString(u"</" + QLatin1String(tag) + u'>'));
        }
    }
    return open + u"<span style=\"" + style + u"\">" + value + u"</span>" + close;
}

// Clears the row state so that one writer can be used for more than one export.
void TKTExport2HTML::BeginExport() {
    m_rowOpened = false;
    m_rowsInOpenRow = 0;
}

void TKTExport2HTML::WriteHeader() {
    WriteByteOrderMark();
    PutLine(u"<!DOCTYPE html>");
    PutLine(u"<html>");
    PutLine(u"<head>");
    if (!Encoding().isEmpty())
        PutLine(QString(u"<meta charset=\"" + Encoding() + u"\">"));
    if (!Title.trimmed().isEmpty())
        PutLine(QString(u"<title>" + Title + u"</title>"));
    PutLine(u"<style>");
    PutLine(u"table, th, td {border: 1px solid silver;}");
    PutLine(u"th, td {padding: 2px;}");
    PutLine(u"</style>");
    PutLine(u"</head>");
    PutLine(u"<body style=\"background-color:#FFFFFF;\">");
    PutLine(u"<table>");
}

void TKTExport2HTML::WriteTitle() {
    // Without mappings no header row is written at all.
    if (Mappings().isEmpty())
        return;
    PutLine(u"<tr style=\"background-color:#D6D6D6;\">");
    for (const TFieldMapping& mapping : Mappings()) {
        Write(QString(u"  <td style=\"width:" + kCellWidth + u"px\">"));
        Write(htmlFontMarkup(mapping.TargetName, MenuFont));
        PutLine(u"</td>");
    }
    PutLine(u"</tr>");
}

// Several records share one table row (DestCols of them), so a row is opened only when none is
// open. The alternate colour goes on rows where RowsExported is odd.
void TKTExport2HTML::OpenRow() {
    if (m_rowOpened)
        return;
    if (AlternateRowColor && RowsExported % 2 == 1)
        PutLine(
            QString(u"<tr style=\"background-color:#" + htmlColor(*AlternateRowColor) + u";\">"));
    else
        PutLine(u"<tr>");
    m_rowOpened = true;
    m_rowsInOpenRow = 0;
}

void TKTExport2HTML::CloseRow() {
    ++m_rowsInOpenRow;
    // DestCols below 1 counts as 1. With DestCols 3, records 1–3 share a <tr>, and the third
    // record closes it.
    if (m_rowsInOpenRow >= std::max(1, DestCols)) {
        PutLine(u"</tr>");
        m_rowOpened = false;
    }
}

void TKTExport2HTML::WriteCell(int, const TExportCellParams& params) {
    // Raw mode writes the text with no escaping and no font styling.
    if (UseRawData) {
        PutLine(QString(u" <td>" + params.Text + u"</td>"));
        return;
    }
    Write(QString(u" <td style=\"text-align:" + alignmentName(params.Alignment) + u";width:" +
                  kCellWidth + u"px;\">"));
    Write(htmlFontMarkup(params.Text, params.Font));
    PutLine(u"</td>");
}

void TKTExport2HTML::WriteFooter() {
    if (m_rowOpened) {
        // Pads the last, partly filled row with empty cells: DestCols 3, one record written and 4
        // mappings give (3−1)*4 = 8 cells.
        const qsizetype missing = (std::max(1, DestCols) - m_rowsInOpenRow) * Mappings().size();
        for (qsizetype i = 0; i < missing; ++i)
            PutLine(u" <td></td>");
        PutLine(u"</tr>");
        m_rowOpened = false;
    }
    PutLine(u"</table>");
    PutLine(u"</body>");
    PutLine(u"</html>");
}

} // namespace zentavo
