#pragma once

#include <QString>

// The namespaces and relationship types the package parts name (ECMA-376 and the format's
// published extensions).
namespace zentavo::xlsx {

inline const QString kMainNs =
    QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
inline const QString kRelationshipsNs =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
inline const QString kMarkupCompatibilityNs =
    QStringLiteral("http://schemas.openxmlformats.org/markup-compatibility/2006");
inline const QString kX14acNs =
    QStringLiteral("http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac");
inline const QString kX15Ns =
    QStringLiteral("http://schemas.microsoft.com/office/spreadsheetml/2010/11/main");
inline const QString kX15acNs =
    QStringLiteral("http://schemas.microsoft.com/office/spreadsheetml/2010/11/ac");
inline const QString kPackageRelationshipsNs =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
inline const QString kExtendedPropertiesType = QStringLiteral(
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties");
inline const QString kCorePropertiesType = QStringLiteral(
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties");
inline const QString kOfficeDocumentType = QStringLiteral(
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument");
inline const QString kExtendedPropertiesNs =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/extended-properties");
inline const QString kVariantTypesNs =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes");
inline const QString kContentTypesNs =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
inline const QString kCorePropertiesNs =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
inline const QString kDublinCoreNs = QStringLiteral("http://purl.org/dc/elements/1.1/");
inline const QString kDublinCoreTermsNs = QStringLiteral("http://purl.org/dc/terms/");
inline const QString kDcmiTypeNs = QStringLiteral("http://purl.org/dc/dcmitype/");
inline const QString kSchemaInstanceNs =
    QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

} // namespace zentavo::xlsx
