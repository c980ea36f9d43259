// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/xlsx_namespaces.h"
#include "grid/xlsx_parts.h"
#include "grid/xlsx_xml_writer.h"

// _rels/.rels and xl/_rels/workbook.xml.rels.
namespace zentavo::xlsx {

namespace {

// Nothing here is escaped; every caller passes fixed or numbered text.
void relationship(TXlsxXmlWriter& out, const QString& id, QStringView type, QStringView target) {
    out.raw(QString(u"<Relationship Id=\"" + id + u"\" Type=\"" + type + u"\" Target=\"" + target +
                    u"\"/>"));
}

void relationshipsStart(TXlsxXmlWriter& out) {
    out.raw(QString(u"<Relationships xmlns=\"" + QStringView(kPackageRelationshipsNs) + u"\">"));
}

} // namespace

// The ids are fixed per target; only they, not the order of writing, tie each relationship to its
// part.
void writeRootRelationshipsPart(const QString& path) {
    TXlsxXmlWriter out(path);
    relationshipsStart(out);
    relationship(out, QStringLiteral("rId3"), kExtendedPropertiesType, u"docProps/app.xml");
    relationship(out, QStringLiteral("rId2"), kCorePropertiesType, u"docProps/core.xml");
    relationship(out, QStringLiteral("rId1"), kOfficeDocumentType, u"xl/workbook.xml");
    out.raw(u"</Relationships>");
    out.close();
}

void writeWorkbookRelationshipsPart(const QString& path, const TXlsxPackage& package) {
    TXlsxXmlWriter out(path);
    relationshipsStart(out);
    const QString base = kRelationshipsNs.toString();
    const qsizetype sheets = package.Sheets.size();
    // Sheet n takes rIdn, which sheets() in workbook.xml writes as its r:id, so both numberings
    // must stay in step.
    for (qsizetype n = 1; n <= sheets; ++n)
        relationship(out, u"rId" + QString::number(n), QString(base + u"/worksheet"),
                     QString(u"worksheets/sheet" + QString::number(n) + u".xml"));
    // Styles and shared strings follow the sheets: with 2 sheets they take rId3 and rId4.
    relationship(out, u"rId" + QString::number(sheets + 1), QString(base + u"/styles"),
                 u"styles.xml");
    // Shared strings get an entry only when the package uses them, which matches the content-types
    // condition.
    if (package.UseSharedStrings)
        relationship(out, u"rId" + QString::number(sheets + 2), QString(base + u"/sharedStrings"),
                     u"sharedStrings.xml");
    out.raw(u"</Relationships>");
    out.close();
}

} // namespace zentavo::xlsx
