// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/xlsx_types.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

// The spreadsheet package writer: part files in a working folder, rows streamed to a row file per
// sheet, the style and shared-string tables, and at the end the folder packed into the target.
namespace zentavo {

class TXlsxXmlWriter;

class TktXlsxDocument {
public:
    TktXlsxDocument();
    // Removes the working folder when this writer created it.
    ~TktXlsxDocument();
    TktXlsxDocument(const TktXlsxDocument&) = delete;
    TktXlsxDocument& operator=(const TktXlsxDocument&) = delete;

    QString FileName;
    // Empty: a fresh "_ktxlsx<N>" folder in the temporary folder is made and removed afterwards.
    QString TempFolder;
    QString Creator;
    QString LastModifiedBy;
    QString Company;
    QString AppVersion = QStringLiteral("1.0");
    // The application name in the document properties (the program's title by default).
    QString Application;
    bool UseSharedStrings = false;
    bool UseMemoryStream = true;
    int MemoryStreamFlushSize = 8000;
    bool UseRawData = false;
    bool AutoFilterAll = false;

    int Col() const { return m_col; }
    int Row() const { return m_row; }
    const QList<TXlsxSheet>& Sheets() const { return m_package.Sheets; }
    const TXlsxPackage& Package() const { return m_package; }

    // Makes the working folder and its subfolders and writes _rels/.rels. A folder or part that
    // cannot be made raises EktExportError.
    void WriteHeader();
    // Closes the open sheet and starts the next, named as given.
    void AddSheet(const QString& SheetName, int PaperSize, bool IsLandscape, float LeftMargin,
                  float RightMargin, float TopMargin, float BottomMargin);
    void AddColSetting(const TXlsxColSetting& setting);
    // Finishes the current row and starts the next; returns its zero-based index.
    int AddRow(int Height, bool CustomHeight);
    // Adds a cell to the current row (starting one when there is none); returns its zero-based
    // column. A cell with an empty value and style 0 is counted but not written.
    int AddColData(const QString& DataVal, TxlsxDataType DataType, int StyleIndex,
                   int RowHeight = 0);
    // The index of the style made of the given parts (0 being the fixed default), added when new.
    int AddStyle(bool UseFont, bool UseFill, bool UseBorder, bool UseNumberFormat,
                 const TXlsxFontStyle& FontStyle, const TXlsxFillStyle& FillStyle,
                 const TXlsxBorderStyle& BorderStyle, const TxlsxNumberStyle& NumberStyle,
                 const TXlsxCellAlignment& Alignment);
    static TXlsxFontStyle DefaultFontStyle() { return {}; }
    static TXlsxFillStyle DefaultFillStyle() { return {}; }
    static TXlsxBorderStyle DefaultBorderStyle() { return {}; }
    static TxlsxNumberStyle DefaultNumberStyle() { return {}; }
    // Closes the sheet, writes the remaining parts and packs the folder into FileName, which is
    // replaced only when the package is complete. Errors raise EktExportError.
    void WriteFooter();

    // The folder the parts are written to (known after WriteHeader).
    QString WorkingFolder() const { return m_folder; }

private:
    struct TXlsxRow {
        int r = 0;
        int Height = 0;
        int MaxHeight = 0;
        bool CustomHeight = false;
        QString Data;
    };

    void CloseSheet();
    void FinishRow();
    void FlushRows(bool always);
    QString PartPath(const QString& relative) const;

    TXlsxPackage m_package;
    QString m_folder;
    bool m_deleteFolder = false;
    bool m_sheetOpen = false;
    std::unique_ptr<TXlsxXmlWriter> m_rowFile;
    QString m_rowFilePath;
    QByteArray m_rowBuffer;
    QList<TXlsxColSetting> m_cols;
    std::optional<TXlsxRow> m_current;
    int m_col = -1;
    int m_row = -1;
    int m_minRow = -1;
    int m_maxRow = -1;
    int m_minCol = -1;
    int m_maxCol = -1;
};

// The folder the package writer works in when none is given: the first "_ktxlsx<N>" (N from 0)
// that does not exist in the temporary folder (TMP, TEMP, the system's, else the program's).
QString nextXlsxWorkingFolder();

} // namespace zentavo
