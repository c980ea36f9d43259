// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

// The in-memory table a grid is exported through: named, typed columns and one row per grid
// data row. A null value is an invalid QVariant; strings are QString, integers qint32, floats
// double and date-times local QDateTime.
namespace zentavo {

class TktStringGrid;
namespace platform {
class TLocaleDateReader;
}

enum TFieldType { ftString, ftInteger, ftFloat, ftDateTime };

struct TExportField {
    QString Name;
    TFieldType DataType = ftString;
    int Size = 0; // strings: the most bytes a value keeps

    friend bool operator==(const TExportField&, const TExportField&) = default;
};

// Which list of the main window a grid is; it decides the table's columns.
enum TExportGridKind {
    egkFileList, // the source file list and the folder browser's file list
    egkPreview,  // the preview list
    egkActions,  // any other grid (the action lists)
};

// The columns of the export table of a grid kind.
QList<TExportField> exportFieldsFor(TExportGridKind kind);

// The text cut to at most maxBytes bytes of UTF-8, never inside a character.
QString cutToUtf8Bytes(const QString& text, int maxBytes);

class TExportTable {
public:
    explicit TExportTable(QList<TExportField> fields);

    const QList<TExportField>& Fields() const { return m_fields; }
    int FieldCount() const { return int(m_fields.size()); }
    int RecordCount() const { return m_recordCount; }
    // The index of the field of that name, -1 when there is none.
    int FieldIndex(const QString& name) const;

    // Appends a row from cell texts, read by the field types in the locale: an empty text is
    // null, strings are cut to their size. Missing texts are empty. A text that does not read
    // raises EktExportError ("'x' is not a valid integer value for field 'FileNo'") and appends
    // nothing.
    void AppendTexts(const QStringList& texts, const QLocale& locale = QLocale());
    // Appends a row of values as they are (tests and callers with typed data); missing values
    // are null.
    void AppendValues(const QList<QVariant>& values);

    // The value of a cell; null outside the table.
    QVariant Value(int record, int field) const;

private:
    QList<TExportField> m_fields;
    std::vector<QVariant> m_values; // row by row
    int m_recordCount = 0;
    // Compiled once for all rows read in the same locale.
    std::shared_ptr<platform::TLocaleDateReader> m_dates;
    QLocale m_datesLocale;
};

// The export table of a grid: one row per data row, the n-th column from the grid's column n. A
// file list of more than the five columns of its kind also has the date taken ("DateTaken").
// Raises EktExportError when a cell does not read as its column's type.
TExportTable buildExportTable(const TktStringGrid& grid, TExportGridKind kind,
                              const QLocale& locale = QLocale());

} // namespace zentavo
