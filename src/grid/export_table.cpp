// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/export_table.h"

#include "grid/export_error.h"
#include "grid/number_text.h"
#include "grid/string_grid.h"
#include "platform/date_reader.h"

namespace zentavo {

// Size limits only strings, so it is 0 for the other types; egkActions and any other kind take the
// default columns.
QList<TExportField> exportFieldsFor(TExportGridKind kind) {
    switch (kind) {
    case egkFileList:
        return {{"FileName", ftString, 255},
                {"LastModifiedDate", ftDateTime, 0},
                {"FileType", ftString, 25},
                {"FileSize", ftFloat, 0},
                {"CreatedDate", ftDateTime, 0}};
    case egkPreview:
        return {{"FileNo", ftInteger, 0},
                {"SourceFileName", ftString, 255},
                {"Action", ftString, 255},
                {"TargetFileName", ftString, 255},
                {"ErrorOrWarning", ftString, 255}};
    default:
        return {{"ActionType", ftString, 40},
                {"ActionParameters", ftString, 255},
                {"ActionPreview", ftString, 255}};
    }
}

// Counts bytes per code point: 1 below 0x80, 2 below 0x800, 3 for the rest of the BMP, 4 for a
// surrogate pair. With maxBytes 4, "aé€" costs 1, then 3, then 6, so the result is "aé". A pair is
// never split.
QString cutToUtf8Bytes(const QString& text, int maxBytes) {
    qsizetype bytes = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        const char32_t first = text[at].unicode();
        // A high surrogate counts as a pair only when a low one follows it; at the end of the text
        // it is lone.
        const bool pair = QChar::isHighSurrogate(first) && at + 1 < text.size() &&
                          QChar::isLowSurrogate(text[at + 1].unicode());
        // A lone surrogate is written as U+FFFD, three bytes.
        const int size = pair ? 4 : (first < 0x80 ? 1 : (first < 0x800 ? 2 : 3));
        if (bytes + size > maxBytes)
            return text.left(at);
        bytes += size;
        at += pair ? 2 : 1;
    }
    return text;
}

TExportTable::TExportTable(QList<TExportField> fields) : m_fields(std::move(fields)) {}

// The search ignores case, and with duplicate names the first one wins.
int TExportTable::FieldIndex(const QString& name) const {
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TExportTable::AppendTexts(const QStringList& texts, const QLocale& locale) {
    QList<QVariant> values;
    values.reserve(m_fields.size());
    for (int i = 0; i < m_fields.size(); ++i) {
        const TExportField& field = m_fields[i];
        const QString text = i < texts.size() ? texts[i] : QString();
        // Every type treats an empty text as null before any parsing, so an empty cell never
        // raises. A text of spaces is not empty, though: for an integer it trims to nothing and
        // raises.
        if (text.isEmpty()) {
            values.append(QVariant());
            continue;
        }
        switch (field.DataType) {
        case ftString:
            values.append(cutToUtf8Bytes(text, field.Size));
            break;
        case ftInteger: {
            bool ok = false;
            // Trimmed first, so " 12 " reads as 12.
            const int value = text.trimmed().toInt(&ok);
            if (!ok)
                throw EktExportError(
                    QStringLiteral("'%1' is not a valid integer value for field '%2'")
                        .arg(text, field.Name));
            values.append(value);
            break;
        }
        case ftFloat: {
            const std::optional<double> value = parseLocaleNumber(text, locale, false);
            if (!value)
                throw EktExportError(
                    QStringLiteral("'%1' is not a valid floating point value for field '%2'")
                        .arg(text, field.Name));
            values.append(*value);
            break;
        }
        case ftDateTime: {
            // The date reader is built only for the first date or when the locale changes, so a
            // whole grid read in one locale shares one reader.
            if (!m_dates || m_datesLocale != locale) {
                m_dates = std::make_shared<platform::TLocaleDateReader>(locale);
                m_datesLocale = locale;
            }
            const std::optional<QDateTime> value = m_dates->read(text);
            if (!value)
                throw EktExportError(
                    QStringLiteral("'%1' is not a valid date and time value for field '%2'")
                        .arg(text, field.Name));
            values.append(*value);
            break;
        }
        }
    }
    // The values are appended only after every cell has read, so a throw leaves the table
    // unchanged.
    AppendValues(values);
}

// Pads missing values with null and drops any extras, so every record takes exactly FieldCount
// slots.
void TExportTable::AppendValues(const QList<QVariant>& values) {
    for (int i = 0; i < m_fields.size(); ++i)
        m_values.push_back(i < values.size() ? values[i] : QVariant());
    ++m_recordCount;
}

QVariant TExportTable::Value(int record, int field) const {
    if (record < 0 || record >= m_recordCount || field < 0 || field >= m_fields.size())
        return {};
    // The values are stored row by row: with 5 fields, record 2 field 1 is slot 2*5+1 = 11.
    return m_values[size_t(record) * size_t(m_fields.size()) + size_t(field)];
}

TExportTable buildExportTable(const TktStringGrid& grid, TExportGridKind kind,
                              const QLocale& locale) {
    QList<TExportField> fields = exportFieldsFor(kind);
    // A file list that shows the date taken has it as a sixth column.
    if (kind == egkFileList && grid.ColCount() > fields.size())
        fields.append({QStringLiteral("DateTaken"), ftDateTime, 0});
    TExportTable table(fields);
    // Row 0 is the title row and is skipped. A throw on any row discards the whole table.
    for (int row = 1; row < grid.RowCount(); ++row)
        table.AppendTexts(grid.Rows(row), locale);
    return table;
}

} // namespace zentavo
