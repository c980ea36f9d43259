#pragma once

// The namespaces and relationship types the package parts name (ECMA-376 and the format's
// published extensions).
namespace zentavo::xlsx {

inline constexpr char16_t kMainNs[] = u"http://schemas.openxmlformats.org/spreadsheetml/2006/main";
inline constexpr char16_t kRelationshipsNs[] =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr char16_t kMarkupCompatibilityNs[] =
    u"http://schemas.openxmlformats.org/markup-compatibility/2006";
inline constexpr char16_t kX14acNs[] =
    u"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac";
inline constexpr char16_t kX15Ns[] =
    u"http://schemas.microsoft.com/office/spreadsheetml/2010/11/main";
inline constexpr char16_t kX15acNs[] =
    u"http://schemas.microsoft.com/office/spreadsheetml/2010/11/ac";
inline constexpr char16_t kPackageRelationshipsNs[] =
    u"http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr char16_t kExtendedPropertiesType[] =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties";
inline constexpr char16_t kCorePropertiesType[] =
    u"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
inline constexpr char16_t kOfficeDocumentType[] =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr char16_t kExtendedPropertiesNs[] =
    u"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";
inline constexpr char16_t kVariantTypesNs[] =
    u"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes";
inline constexpr char16_t kContentTypesNs[] =
    u"http://schemas.openxmlformats.org/package/2006/content-types";
inline constexpr char16_t kCorePropertiesNs[] =
    u"http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
inline constexpr char16_t kDublinCoreNs[] = u"http://purl.org/dc/elements/1.1/";
inline constexpr char16_t kDublinCoreTermsNs[] = u"http://purl.org/dc/terms/";
inline constexpr char16_t kDcmiTypeNs[] = u"http://purl.org/dc/dcmitype/";
inline constexpr char16_t kSchemaInstanceNs[] = u"http://www.w3.org/2001/XMLSchema-instance";

} // namespace zentavo::xlsx
