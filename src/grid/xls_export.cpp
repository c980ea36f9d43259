// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/xls_export.h"

#include "grid/export_error.h"
#include "grid/number_text.h"
#include "platform/text_codec.h"

#include <cstring>

namespace zentavo {

namespace {

void putWord(QByteArray& bytes, quint16 value) {
    // Words are stored low byte first: 0x1234 gives the bytes 0x34, 0x12.
    bytes.append(char(value & 0xFF));
    bytes.append(char(value >> 8));
}

void putDword(QByteArray& bytes, quint32 value) {
    putWord(bytes, quint16(value & 0xFFFF));
    putWord(bytes, quint16(value >> 16));
}

QByteArray record(quint16 type, quint16 length) {
    QByteArray bytes;
    // The record head is the type word and the length word of the body, so 4 bytes come before the
    // length body bytes.
    bytes.reserve(4 + length);
    putWord(bytes, type);
    putWord(bytes, length);
    return bytes;
}

constexpr qint32 kMinRk = -536870912;
constexpr qint32 kMaxRk = 536870911;

} // namespace

QByteArray xlsBeginOfFile() {
    QByteArray bytes = record(0x0809, 8);
    for (quint16 word : {0x0000, 0x0010, 0x0000, 0x0000})
        putWord(bytes, word);
    return bytes;
}

QByteArray xlsEndOfFile() {
    return record(0x000A, 0);
}

QByteArray xlsLabel(quint16 row, quint16 col, const QByteArray& text) {
    // Clipping at kMaxLabelBytes keeps size + 8 within 16 bits: 65,527 + 8 = 65,535.
    const quint16 size = quint16(std::min<qsizetype>(text.size(), TKTExport2XLS::kMaxLabelBytes));
    QByteArray bytes = record(0x0204, quint16(size + 8));
    putWord(bytes, row);
    putWord(bytes, col);
    putWord(bytes, 0);
    putWord(bytes, size);
    bytes.append(text.constData(), size);
    return bytes;
}

QByteArray xlsNumber(quint16 row, quint16 col, double value) {
    QByteArray bytes = record(0x0203, 14);
    putWord(bytes, row);
    putWord(bytes, col);
    putWord(bytes, 0);
    quint64 bits = 0;
    // The double's bits are copied unchanged and written low dword first.
    std::memcpy(&bits, &value, sizeof bits);
    putDword(bytes, quint32(bits & 0xFFFFFFFF));
    putDword(bytes, quint32(bits >> 32));
    return bytes;
}

QByteArray xlsInteger(quint16 row, quint16 col, qint32 value) {
    QByteArray bytes = record(0x027E, 10);
    putWord(bytes, row);
    putWord(bytes, col);
    putWord(bytes, 0);
    // The value is shifted left two bits with 2 added, which fits only for the range checked by
    // the caller: 5 becomes 22, -1 becomes 0xFFFFFFFE.
    putDword(bytes, quint32(value) * 4u + 2u);
    return bytes;
}

QByteArray xlsBlank(quint16 row, quint16 col) {
    QByteArray bytes = record(0x0201, 6);
    putWord(bytes, row);
    putWord(bytes, col);
    putWord(bytes, 23);
    return bytes;
}

void TKTExport2XLS::BeginExport() {
    m_row = 0;
    m_col = 0;
}

void TKTExport2XLS::WriteHeader() {
    WriteBytes(xlsBeginOfFile());
}

void TKTExport2XLS::WriteLabel(const QString& text) {
    WriteBytes(xlsLabel(m_row, m_col, platform::encodeWindows1252(text)));
}

void TKTExport2XLS::WriteTitle() {
    // The names are repeated once for each record placed side by side on a row, and at least once.
    for (int repeat = 0; repeat < std::max(1, DestCols); ++repeat) {
        for (const TFieldMapping& mapping : Mappings()) {
            WriteLabel(mapping.TargetName);
            ++m_col;
        }
    }
    ++m_row;
    m_col = 0;
}

void TKTExport2XLS::OpenRow() {
    // Rows past the last one a sheet can address would wrap to row 0 and overwrite the title.
    if (RowsExported / std::max(1, DestCols) >= kMaxDataRows)
        throw EktExportError(
            QStringLiteral("The XLS format holds at most %1 rows; export longer lists as XLSX.")
                .arg(kMaxDataRows));
}

void TKTExport2XLS::WriteCell(int, const TExportCellParams& params) {
    if (params.IsNull) {
        WriteBytes(xlsBlank(m_row, m_col));
    } else if (params.DataType == ftInteger) {
        bool ok = false;
        // Integer text is trimmed and parsed as 64-bit: unparsable text becomes a blank cell,
        // values in the RK range an RK record, larger ones a floating number.
        const qint64 value = params.Text.trimmed().toLongLong(&ok);
        if (!ok)
            WriteBytes(xlsBlank(m_row, m_col));
        else if (value >= kMinRk && value <= kMaxRk)
            WriteBytes(xlsInteger(m_row, m_col, qint32(value)));
        else
            WriteBytes(xlsNumber(m_row, m_col, double(value)));
    } else if (params.DataType == ftFloat) {
        QString text = params.Text;
        const QChar decimal = DecimalSeparator();
        // Only the first decimal separator is turned into '.' before parsePlainNumber decides
        // between a number and a blank; the number itself is taken from params.Value.
        const qsizetype at = text.indexOf(decimal);
        if (at >= 0)
            text[at] = u'.';
        if (parsePlainNumber(text))
            WriteBytes(xlsNumber(m_row, m_col, params.Value.toDouble()));
        else
            WriteBytes(xlsBlank(m_row, m_col));
    } else {
        // Any other data type is written as a label of Windows-1252 bytes.
        WriteLabel(params.Text);
    }
    Advance();
}

void TKTExport2XLS::Advance() {
    const int columns = std::max<int>(1, int(Mappings().size()));
    // The row ends after all mappings of every side-by-side record: with 3 mappings and DestCols
    // 2, m_col runs 0 to 5 and after 5 moves to column 0 of the next row.
    if ((m_col + 1) % columns == 0 && (m_col + 1) / columns == std::max(1, DestCols)) {
        ++m_row;
        m_col = 0;
    } else {
        ++m_col;
    }
}

void TKTExport2XLS::WriteFooter() {
    WriteBytes(xlsEndOfFile());
}

} // namespace zentavo
