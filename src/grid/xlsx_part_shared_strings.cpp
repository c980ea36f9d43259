// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/xlsx_namespaces.h"
#include "grid/xlsx_parts.h"
#include "grid/xlsx_xml_writer.h"

// xl/sharedStrings.xml; the strings were escaped when they were added.
namespace zentavo::xlsx {

void writeSharedStringsPart(const QString& path, const TXlsxPackage& package) {
    TXlsxXmlWriter out(path);
    // count is the number of cell references to shared strings, and uniqueCount is the number of
    // distinct entries listed.
    out.raw(QString(u"<sst xmlns=\"" + QStringView(kMainNs) + u"\" count=\"" +
                    QString::number(package.SharedStringReferences) + u"\" uniqueCount=\"" +
                    QString::number(package.SharedStrings.size()) + u"\">"));
    // The texts go out through raw() so that they are not escaped a second time.
    for (const QString& text : package.SharedStrings)
        out.raw(u"<si><t>").raw(text).raw(u"</t></si>");
    out.raw(u"</sst>");
    out.close();
}

} // namespace zentavo::xlsx
