// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/export_types.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>

// The base of the export writers: the lifecycle (header, title row, data rows, footer), field
// values as text, the output buffer and its encoding, and the error handling every writer shares.
namespace zentavo {

class TKTExport {
public:
    TKTExport();
    virtual ~TKTExport();
    TKTExport(const TKTExport&) = delete;
    TKTExport& operator=(const TKTExport&) = delete;

    // The table to export; not owned.
    const TExportTable* SrcDataset = nullptr;
    TExportMode ExportMode = emCreateInsert;
    bool NeedTitle = true;
    int MaxRows = -1;
    int DestCols = 1;
    QString LineTerminator = QStringLiteral("\r\n");
    bool IncludeBOM = true;
    bool TrimTrailingSpaces = false;
    std::optional<quint32> AlternateRowColor;
    bool UseBaseStream = true;
    bool UseMemoryStream = true;
    int MemoryStreamFlushSize = 8000;
    TErrorHandlingType ErrorHandlingType = ehtCancel;
    int CriticalErrorCount = 20;
    // Qt date-time formats for date-time values; empty: the locale's short date and long time.
    QString DateTimeFormat;
    // The font cells are described with (the window's menu font).
    TExportFont MenuFont = defaultMenuFont();

    TExportResult ExportResult;
    int RowsExported = 0;
    bool InProgress = false;

    // The encoding name: "UTF-8"/"UTF8", "UTF-16"/"UTF16"/"UTF-16LE"/"UNICODELITTLE",
    // "UTF-16BE"/"UNICODEBIG", "ASCII"; any other name is the system code page (UTF-8 without a
    // byte-order mark here). Names of UTF-8 and UTF-16 LE are stored as "UTF-8" and "UTF-16".
    QString Encoding() const { return m_encodingName; }
    void SetEncoding(const QString& name);

    // Builds one mapping per table column when there are none, then finds each mapping's column;
    // a mapping that names a column the table lacks raises EktExportError
    // "ExpErr-00006: Unknown source field name: <name>.".
    void CheckMappings();
    // Replaces the mappings (they are checked when the export starts).
    void SetMappings(const QList<TFieldMapping>& mappings) { m_mappings = mappings; }
    const QList<TFieldMapping>& Mappings() const { return m_mappings; }

    // Writes the table to the file by ExportMode. An existing file with emCreate or
    // emCreateInsert sets ExportResult.Fail with "ExpErr-00001: File '<name>' already exists."
    // and writes nothing. A file that cannot be written, and a row error that cancels, raise
    // EktExportError; a file being replaced then keeps its old contents.
    void ExportToFile(const QString& FileName);
    // Writes the table to an open device.
    void ExportToStream(QIODevice* AStream);
    // The lifecycle; writers without a base stream override it or write their own files.
    virtual void ExportData();
    // The writer's display name.
    virtual QString GetDescription() const = 0;

protected:
    enum class TextEncoding { Ansi, Utf8, Utf16LE, Utf16BE, Ascii };

    virtual void BeginExport() {}
    virtual void EndExport() {}
    virtual void WriteHeader() {}
    virtual void WriteTitle() {}
    virtual void WriteFooter() {}
    virtual void OpenRow() {}
    virtual void CloseRow() {}
    virtual void WriteCell(int mappingIndex, const TExportCellParams& params) = 0;

    // The text of a field of the current row as the formats write it.
    QString FieldText(int fieldIndex) const;
    TExportCellParams CellParams(int mappingIndex) const;
    // Writes text in the encoding through the buffer, with and without LineTerminator.
    void Write(QStringView text);
    void PutLine(QStringView text);
    // Writes bytes as they are through the buffer.
    void WriteBytes(QByteArrayView bytes);
    // The byte-order mark of the encoding (when IncludeBOM and it has one), straight to the file.
    void WriteByteOrderMark();
    // Copies the buffer to the stream once it holds MemoryStreamFlushSize bytes, or always.
    void FlushBuffer(bool always);
    TextEncoding CurrentEncoding() const { return m_encoding; }
    const QString& ExportFileName() const { return m_fileName; }
    // The step of the lifecycle being written (for error reports).
    TExportLevel CurrentLevel() const { return m_level; }
    int CurrentRecord() const { return m_record; }
    quint32 SourceRowNumber() const { return m_sourceRow; }
    // The decimal separator of number texts: the locale's unless a writer asks for ".".
    QChar DecimalSeparator() const { return m_decimalSeparator; }
    void SetDecimalSeparator(QChar separator) { m_decimalSeparator = separator; }

private:
    void WriteRow();
    void HandleRowError(const QString& message);
    [[noreturn]] void RaiseFileError(const QString& action, const QString& reason);

    QString m_encodingName;
    TextEncoding m_encoding = TextEncoding::Ansi;
    QList<TFieldMapping> m_mappings;
    QIODevice* m_stream = nullptr;
    QByteArray m_buffer;
    QString m_fileName;
    int m_record = -1;
    quint32 m_sourceRow = 0;
    int m_errorCount = 0;
    TExportLevel m_level = elCalcPreparation;
    QChar m_decimalSeparator = u'.';
};

} // namespace zentavo
