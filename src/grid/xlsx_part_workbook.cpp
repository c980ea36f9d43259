// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/xlsx_namespaces.h"
#include "grid/xlsx_parts.h"
#include "grid/xlsx_xml_writer.h"

// xl/workbook.xml
namespace zentavo::xlsx {

namespace {

void workbookStart(TXlsxXmlWriter& out) {
    out.raw(QString(u"<workbook xmlns=\"" + QStringView(kMainNs) + u"\" xmlns:r=\"" +
                    QStringView(kRelationshipsNs) + u"\" xmlns:mc=\"" +
                    QStringView(kMarkupCompatibilityNs) + u"\" mc:Ignorable=\"x15\" xmlns:x15=\"" +
                    QStringView(kX15Ns) + u"\">"));
    // The file version and workbook properties are constant for every package.
    out.raw(
        u"<fileVersion appName=\"xl\" lastEdited=\"6\" lowestEdited=\"6\" rupBuild=\"14420\"/>");
    out.raw(u"<workbookPr defaultThemeVersion=\"153222\"/>");
}

// The folder is escaped through text(); wrapping it in an AlternateContent that requires x15 lets
// readers without that extension skip it.
void absolutePath(TXlsxXmlWriter& out, const QString& folder) {
    out.raw(QString(u"<mc:AlternateContent xmlns:mc=\"" + QStringView(kMarkupCompatibilityNs) +
                    u"\"><mc:Choice Requires=\"x15\"><x15ac:absPath url=\""));
    out.text(folder);
    out.raw(QString(u"\" xmlns:x15ac=\"" + QStringView(kX15acNs) +
                    u"\"/></mc:Choice></mc:AlternateContent>"));
}

void bookViews(TXlsxXmlWriter& out) {
    // The window position and size are fixed, the same for every package.
    out.raw(u"<bookViews><workbookView xWindow=\"0\" yWindow=\"0\" windowWidth=\"15315\" "
            u"windowHeight=\"4635\"/></bookViews>");
}

void sheets(TXlsxXmlWriter& out, const QList<TXlsxSheet>& list) {
    out.raw(u"<sheets>");
    // Sheet ids and relationship ids both run from 1, so sheet n is tied to the rIdn that
    // writeWorkbookRelationshipsPart writes.
    for (qsizetype n = 1; n <= list.size(); ++n) {
        const QString number = QString::number(n);
        // Names are escaped; the id attributes are plain numbers and go out raw.
        out.raw(u"<sheet name=\"").text(list[n - 1].Name);
        out.raw(QString(u"\" sheetId=\"" + number + u"\" r:id=\"rId" + number + u"\"/>"));
    }
    out.raw(u"</sheets>");
}

void workbookEnd(TXlsxXmlWriter& out) {
    // The calculation id and the extension entry are constant text.
    out.raw(u"<calcPr calcId=\"152511\"/><extLst>");
    out.raw(QString(u"<ext uri=\"{140A7094-0E35-4892-8432-C4D2E57EDEB5}\" xmlns:x15=\"" +
                    QStringView(kX15Ns) + u"\"><x15:workbookPr chartTrackingRefBase=\"1\"/>"));
    out.raw(u"</ext></extLst></workbook>");
}

} // namespace

void writeWorkbookPart(const QString& path, const TXlsxPackage& package) {
    TXlsxXmlWriter out(path);
    // The pieces must be written in this order, which is the element order of the workbook.
    workbookStart(out);
    absolutePath(out, package.TargetFolder);
    bookViews(out);
    sheets(out, package.Sheets);
    workbookEnd(out);
    out.close();
}

} // namespace zentavo::xlsx
