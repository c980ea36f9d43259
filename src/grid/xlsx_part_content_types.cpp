// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/xlsx_namespaces.h"
#include "grid/xlsx_parts.h"
#include "grid/xlsx_xml_writer.h"

// [Content_Types].xml
namespace zentavo::xlsx {

namespace {

// The part name and type go out unescaped, so callers pass only fixed text and numbered sheet
// paths.
void writeOverride(TXlsxXmlWriter& out, QStringView part, QStringView type) {
    out.raw(QString(u"<Override PartName=\"" + part + u"\" ContentType=\"" + type + u"\"/>"));
}

} // namespace

void writeContentTypesPart(const QString& path, const TXlsxPackage& package) {
    TXlsxXmlWriter out(path);
    // The two Default entries cover every .rels and .xml part; the Overrides below give the main
    // parts their own types.
    out.raw(QString(u"<Types xmlns=\"" + QStringView(kContentTypesNs) + u"\">"));
    out.raw(u"<Default Extension=\"rels\" "
            u"ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>");
    out.raw(u"<Default Extension=\"xml\" ContentType=\"application/xml\"/>");
    writeOverride(out, u"/xl/workbook.xml",
                  u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml");
    // There is one override per sheet, numbered from 1 like the sheetN.xml files and the workbook
    // relationships.
    for (qsizetype n = 1; n <= package.Sheets.size(); ++n)
        writeOverride(out, QString(u"/xl/worksheets/sheet" + QString::number(n) + u".xml"),
                      u"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml");
    writeOverride(out, u"/xl/styles.xml",
                  u"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml");
    // Shared strings are listed only under the same condition on which
    // writeWorkbookRelationshipsPart adds their relationship.
    if (package.UseSharedStrings)
        writeOverride(
            out, u"/xl/sharedStrings.xml",
            u"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml");
    writeOverride(out, u"/docProps/core.xml",
                  u"application/vnd.openxmlformats-package.core-properties+xml");
    writeOverride(out, u"/docProps/app.xml",
                  u"application/vnd.openxmlformats-officedocument.extended-properties+xml");
    out.raw(u"</Types>");
    out.close();
}

} // namespace zentavo::xlsx
