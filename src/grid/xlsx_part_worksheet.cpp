// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/xlsx_namespaces.h"
#include "grid/xlsx_parts.h"
#include "grid/xlsx_xml_writer.h"

// xl/worksheets/sheetN.xml, assembled around the row file once the dimension is known.
namespace zentavo::xlsx {

namespace {

void worksheetStart(TXlsxXmlWriter& out) {
    out.raw(QString(u"<worksheet xmlns=\"" + QStringView(kMainNs) + u"\" xmlns:r=\"" +
                    QStringView(kRelationshipsNs) + u"\" xmlns:mc=\"" +
                    QStringView(kMarkupCompatibilityNs) +
                    u"\" mc:Ignorable=\"x14ac\" xmlns:x14ac=\"" + QStringView(kX14acNs) + u"\">"));
}

void dimension(TXlsxXmlWriter& out, const QString& range) {
    out.raw(QString(u"<dimension ref=\"" + range + u"\"/>"));
}

void sheetViews(TXlsxXmlWriter& out, int number) {
    // Only sheet 1 is marked as the selected tab.
    out.raw(QString(u"<sheetViews><sheetView " +
                    (number == 1 ? QStringLiteral("tabSelected=\"1\" ") : QString()) +
                    u"workbookViewId=\"0\"/></sheetViews>"));
}

void sheetFormat(TXlsxXmlWriter& out) {
    out.raw(u"<sheetFormatPr defaultRowHeight=\"15\" x14ac:dyDescent=\"0.25\"/>");
}

void cols(TXlsxXmlWriter& out, const QList<TXlsxColSetting>& settings) {
    if (settings.isEmpty())
        return;
    out.raw(u"<cols>");
    for (const TXlsxColSetting& col : settings) {
        // Columns of zero or negative width are left out.
        if (col.Width <= 0)
            continue;
        // The width is derived from ActualMaxCharWidth as (w * 7 + 5) / 7, so 12 characters give
        // 89 / 7, which is written as 12.7142857142857.
        out.raw(QString(u"<col min=\"" + QString::number(col.StartIndex) + u"\" max=\"" +
                        QString::number(col.EndIndex) + u"\" width=\"" +
                        numberText((col.ActualMaxCharWidth * 7 + 5) / 7) + u"\" customWidth=\"" +
                        (col.CustomWidth ? u'1' : u'0') + u"\"/>"));
    }
    out.raw(u"</cols>");
}

void sheetData(TXlsxXmlWriter& out, const QString& rowFile) {
    // The row file's content is copied in as it stands, so it must already be well-formed row
    // markup.
    out.raw(u"<sheetData>").copyFile(rowFile).raw(u"</sheetData>");
}

void autoFilter(TXlsxXmlWriter& out, bool all, int columnCount) {
    // The filter covers the first row from column A to the last column: with 3 columns the range
    // is "A1:C1".
    if (all)
        out.raw(QString(u"<autoFilter ref=\"A1:" + columnName(columnCount) + u"1\"/>"));
}

void pageMargins(TXlsxXmlWriter& out, const TXlsxSheet& sheet) {
    // The margins come from the sheet; the header and footer distances are fixed at 0.3.
    out.raw(QString(u"<pageMargins left=\"" + numberText(sheet.LeftMargin) + u"\" right=\"" +
                    numberText(sheet.RightMargin) + u"\" top=\"" + numberText(sheet.TopMargin) +
                    u"\" bottom=\"" + numberText(sheet.BottomMargin) +
                    u"\" header=\"0.3\" footer=\"0.3\"/>"));
}

void pageSetup(TXlsxXmlWriter& out, const TXlsxSheet& sheet) {
    // Portrait sheets with paper size 9 get no pageSetup element.
    if (!sheet.IsLandscape && sheet.PaperSize == 9)
        return;
    out.raw(QString(u"<pageSetup paperSize=\"" + QString::number(sheet.PaperSize) + u'"' +
                    (sheet.IsLandscape ? QStringLiteral(" orientation=\"landscape\"") : QString()) +
                    u"/>"));
}

} // namespace

void writeWorksheetPart(const QString& path, const TXlsxSheetPart& part) {
    TXlsxXmlWriter out(path);
    // The elements follow the worksheet schema's sequence, so a new element has to go at its
    // proper place among these calls.
    worksheetStart(out);
    dimension(out, part.Dimension);
    sheetViews(out, part.Number);
    sheetFormat(out);
    cols(out, part.Cols);
    sheetData(out, part.RowFile);
    autoFilter(out, part.AutoFilterAll, part.ColumnCount);
    pageMargins(out, part.Sheet);
    pageSetup(out, part.Sheet);
    out.raw(u"</worksheet>");
    out.close();
}

} // namespace zentavo::xlsx
