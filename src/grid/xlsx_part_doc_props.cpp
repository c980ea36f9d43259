// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/xlsx_namespaces.h"
#include "grid/xlsx_parts.h"
#include "grid/xlsx_xml_writer.h"

// docProps/app.xml and docProps/core.xml.
namespace zentavo::xlsx {

namespace {

// The vector holds one label-and-count pair, so its size stays 2: the label and the sheet count.
void headingPairs(TXlsxXmlWriter& out, qsizetype sheets) {
    out.raw(u"<HeadingPairs><vt:vector size=\"2\" baseType=\"variant\">"
            u"<vt:variant><vt:lpstr>Worksheets</vt:lpstr></vt:variant>");
    out.raw(QString(u"<vt:variant><vt:i4>" + QString::number(sheets) + u"</vt:i4></vt:variant>"));
    out.raw(u"</vt:vector></HeadingPairs>");
}

void titlesOfParts(TXlsxXmlWriter& out, const QList<TXlsxSheet>& sheets) {
    // The declared size and the number of entries both come from the sheet list, so they agree;
    // names are escaped by text().
    out.raw(QString(u"<TitlesOfParts><vt:vector size=\"" + QString::number(sheets.size()) +
                    u"\" baseType=\"lpstr\">"));
    for (const TXlsxSheet& sheet : sheets)
        out.raw(u"<vt:lpstr>").text(sheet.Name).raw(u"</vt:lpstr>");
    out.raw(u"</vt:vector></TitlesOfParts>");
}

// The W3C form the part's schema asks for, in UTC so that readers show the right time.
QString w3cTime(const QDateTime& moment) {
    // A moment at UTC+2 is written two hours earlier, with the trailing Z marking UTC.
    return moment.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

} // namespace

// Application, Company and AppVersion go through text() for escaping; every other element here is
// fixed.
void writeAppPropertiesPart(const QString& path, const TXlsxPackage& package) {
    TXlsxXmlWriter out(path);
    out.raw(QString(u"<Properties xmlns=\"" + QStringView(kExtendedPropertiesNs) +
                    u"\" xmlns:vt=\"" + QStringView(kVariantTypesNs) + u"\">"));
    out.raw(u"<Application>").text(package.Application).raw(u"</Application>");
    out.raw(u"<DocSecurity>0</DocSecurity><ScaleCrop>false</ScaleCrop>");
    // Both lists come from the same sheet list as workbook.xml, so their count and names match its
    // sheets.
    headingPairs(out, package.Sheets.size());
    titlesOfParts(out, package.Sheets);
    out.raw(u"<Company>").text(package.Company).raw(u"</Company>");
    out.raw(u"<LinksUpToDate>false</LinksUpToDate><SharedDoc>false</SharedDoc>"
            u"<HyperlinksChanged>false</HyperlinksChanged>");
    out.raw(u"<AppVersion>").text(package.AppVersion).raw(u"</AppVersion>");
    out.raw(u"</Properties>");
    out.close();
}

void writeCorePropertiesPart(const QString& path, const TXlsxPackage& package) {
    TXlsxXmlWriter out(path);
    // Declares cp as the root namespace along with the dc, dcterms, dcmitype and xsi prefixes that
    // the children use.
    out.raw(QString(u"<cp:coreProperties xmlns:cp=\"" + QStringView(kCorePropertiesNs) +
                    u"\" xmlns:dc=\"" + QStringView(kDublinCoreNs) + u"\" xmlns:dcterms=\"" +
                    QStringView(kDublinCoreTermsNs) + u"\" xmlns:dcmitype=\"" +
                    QStringView(kDcmiTypeNs) + u"\" xmlns:xsi=\"" + QStringView(kSchemaInstanceNs) +
                    u"\">"));
    // Creator and LastModifiedBy are escaped; the times go out raw, since w3cTime yields only
    // digits and separators.
    out.raw(u"<dc:creator>").text(package.Creator).raw(u"</dc:creator>");
    out.raw(u"<cp:lastModifiedBy>").text(package.LastModifiedBy).raw(u"</cp:lastModifiedBy>");
    out.raw(u"<dcterms:created xsi:type=\"dcterms:W3CDTF\">")
        .raw(w3cTime(package.Created))
        .raw(u"</dcterms:created>");
    out.raw(u"<dcterms:modified xsi:type=\"dcterms:W3CDTF\">")
        .raw(w3cTime(package.Modified))
        .raw(u"</dcterms:modified>");
    out.raw(u"</cp:coreProperties>");
    out.close();
}

} // namespace zentavo::xlsx
