// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// The namespaces and relationship types the package parts name (ECMA-376 and the format's
// published extensions).
namespace zentavo::xlsx {

// Default namespace of the shared-strings, styles, workbook and worksheet parts.
inline constexpr QStringView kMainNs = u"http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// Bound to r: in the workbook and worksheet, and used as the base of the workbook's relationship
// types, such as base plus "/worksheet".
inline constexpr QStringView kRelationshipsNs =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships";
// Bound to mc:, whose Ignorable attribute marks the x14ac and x15 prefixes as ones a reader may
// skip.
inline constexpr QStringView kMarkupCompatibilityNs =
    u"http://schemas.openxmlformats.org/markup-compatibility/2006";
// The x14ac prefix, used for dyDescent in the worksheet format element.
inline constexpr QStringView kX14acNs =
    u"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac";
// The x15 prefix of the workbook and of its extension list.
inline constexpr QStringView kX15Ns =
    u"http://schemas.microsoft.com/office/spreadsheetml/2010/11/main";
// The x15ac prefix of the workbook's absolute path element.
inline constexpr QStringView kX15acNs =
    u"http://schemas.microsoft.com/office/spreadsheetml/2010/11/ac";
// Default namespace of both relationship parts.
inline constexpr QStringView kPackageRelationshipsNs =
    u"http://schemas.openxmlformats.org/package/2006/relationships";
// The three relationship types of the root relationship part.
inline constexpr QStringView kExtendedPropertiesType =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties";
inline constexpr QStringView kCorePropertiesType =
    u"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
inline constexpr QStringView kOfficeDocumentType =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
// The two namespaces of docProps/app.xml, the second bound to vt:.
inline constexpr QStringView kExtendedPropertiesNs =
    u"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";
inline constexpr QStringView kVariantTypesNs =
    u"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes";
// Default namespace of [Content_Types].xml.
inline constexpr QStringView kContentTypesNs =
    u"http://schemas.openxmlformats.org/package/2006/content-types";
// These four and the next ones are the cp, dc, dcterms, dcmitype and xsi prefixes of
// docProps/core.xml.
inline constexpr QStringView kCorePropertiesNs =
    u"http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
inline constexpr QStringView kDublinCoreNs = u"http://purl.org/dc/elements/1.1/";
inline constexpr QStringView kDublinCoreTermsNs = u"http://purl.org/dc/terms/";
inline constexpr QStringView kDcmiTypeNs = u"http://purl.org/dc/dcmitype/";
inline constexpr QStringView kSchemaInstanceNs = u"http://www.w3.org/2001/XMLSchema-instance";

} // namespace zentavo::xlsx
