// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/export_base.h"
#include "grid/xlsx_types.h"

#include <memory>

// The "XLSX" export: sheets, column widths, typed cells and cell styles through the package
// writer, which streams the rows and packs the package.
namespace zentavo {

class TktXlsxDocument;

class TKTExport2Xlsx : public TKTExport {
public:
    TKTExport2Xlsx();
    ~TKTExport2Xlsx() override;

    // Rows of a sheet, title included; 0 or less gives 80000.
    int SheetRowCount() const { return m_sheetRowCount; }
    void SetSheetRowCount(int count) { m_sheetRowCount = count > 0 ? count : 80000; }
    bool UseRawData = false;
    bool AutoFilterAll = false;
    // The working folder of the package (empty: a fresh one in the temporary folder).
    QString TempFolder;

    QString GetDescription() const override { return QStringLiteral("Excel Xlsx"); }

    // The column width in characters of a column of the given pixels (88 gives 12).
    static int ColumnCharWidth(int pixels);
    // The number format mask of date-time cells: the short date of the locale and " hh:mm:ss".
    static QString DateTimeMask(const QLocale& locale);

protected:
    void BeginExport() override;
    void EndExport() override;
    void WriteHeader() override;
    void WriteTitle() override;
    void OpenRow() override;
    void WriteCell(int mappingIndex, const TExportCellParams& params) override;
    void WriteFooter() override;

private:
    void OpenSheet();
    int CellStyle(const TExportCellParams& params, bool dateTime);

    int m_sheetRowCount = 80000;
    int m_sheetRows = 0;
    std::unique_ptr<TktXlsxDocument> m_document;
    QString m_dateTimeMask;
};

} // namespace zentavo
