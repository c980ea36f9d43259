// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/xlsx_types.h"

#include <QString>

// The part files of the spreadsheet package, one function per part (each in its own source
// file). Every function creates its part anew and raises EktExportError when it cannot.
namespace zentavo::xlsx {

// "FF" followed by the red, green and blue bytes as upper-case hex digits.
QString colorText(quint32 rgb);
// Column letters of a 1-based column: 1 "A", 26 "Z", 27 "AA"; "" below 1.
QString columnName(int column);
// The reference of a zero-based column and row ("A1").
QString cellReference(int column, int row);
// A number in the general text of up to 15 significant digits with ".".
QString numberText(double value);

void writeRootRelationshipsPart(const QString& path);
void writeContentTypesPart(const QString& path, const TXlsxPackage& package);
void writeWorkbookRelationshipsPart(const QString& path, const TXlsxPackage& package);
void writeAppPropertiesPart(const QString& path, const TXlsxPackage& package);
void writeCorePropertiesPart(const QString& path, const TXlsxPackage& package);
void writeWorkbookPart(const QString& path, const TXlsxPackage& package);
void writeStylesPart(const QString& path, const TXlsxPackage& package);
void writeSharedStringsPart(const QString& path, const TXlsxPackage& package);

// What a worksheet part is written from besides its rows.
struct TXlsxSheetPart {
    TXlsxSheet Sheet;
    int Number = 1;
    QString Dimension;
    QList<TXlsxColSetting> Cols;
    QString RowFile; // the rows' markup, copied into sheetData
    bool AutoFilterAll = false;
    int ColumnCount = 0;
};
void writeWorksheetPart(const QString& path, const TXlsxSheetPart& part);

} // namespace zentavo::xlsx
