// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/export_base.h"

#include "grid/export_error.h"
#include "grid/number_text.h"
#include "platform/date_time_text.h"
#include "platform/file_name.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace zentavo {

namespace {

QByteArray encodeAscii(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i; // one replacement for the whole character
        bytes.append(unit < 128 ? char(unit) : '?');
    }
    return bytes;
}

// No byte-order mark is added here. Each unit becomes two bytes, so 'A' (0x0041) is 41 00 in
// little-endian and 00 41 in big-endian.
QByteArray encodeUtf16(QStringView text, bool bigEndian) {
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (QChar ch : text) {
        const char16_t unit = ch.unicode();
        const char low = char(unit & 0xFF);
        const char high = char(unit >> 8);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

// Restores the stream pointer when an export leaves, also by an error.
class StreamScope {
public:
    // Points the slot at the stream for the scope's lifetime. On leaving, even by an exception,
    // the slot is set to null rather than to its earlier value.
    StreamScope(QIODevice*& slot, QIODevice* stream) : m_slot(slot) { m_slot = stream; }
    ~StreamScope() { m_slot = nullptr; }

private:
    QIODevice*& m_slot;
};

} // namespace

TExportFont defaultMenuFont() {
    return {QStringLiteral("Sans Serif"), 9, false, false, false, false, 0};
}

TKTExport::TKTExport() = default;
TKTExport::~TKTExport() = default;

// The name is matched trimmed and without regard to case. The UTF-8 and UTF-16 spellings store a
// standard name, while every other name is kept as given, and an unknown name selects Ansi.
void TKTExport::SetEncoding(const QString& name) {
    const QString key = name.trimmed().toUpper();
    m_encodingName = name;
    if (key == u"UTF-8" || key == u"UTF8") {
        m_encoding = TextEncoding::Utf8;
        m_encodingName = QStringLiteral("UTF-8");
    } else if (key == u"UTF-16" || key == u"UTF16" || key == u"UTF-16LE" ||
               key == u"UNICODELITTLE") {
        m_encoding = TextEncoding::Utf16LE;
        m_encodingName = QStringLiteral("UTF-16");
    } else if (key == u"UTF-16BE" || key == u"UNICODEBIG") {
        m_encoding = TextEncoding::Utf16BE;
    } else if (key == u"ASCII") {
        m_encoding = TextEncoding::Ascii;
    } else {
        m_encoding = TextEncoding::Ansi;
    }
}

// With no mappings, one is made per source field, exporting that field under its own name. Every
// mapping then has its field index and type looked up again, so they match the current dataset,
// and an unknown field throws.
void TKTExport::CheckMappings() {
    if (!SrcDataset)
        return;
    if (m_mappings.isEmpty()) {
        for (const TExportField& field : SrcDataset->Fields())
            m_mappings.append({field.Name, field.DataType, field.Name, -1});
    }
    for (TFieldMapping& mapping : m_mappings) {
        mapping.FieldIndex = SrcDataset->FieldIndex(mapping.SourceField);
        if (mapping.FieldIndex < 0)
            throw EktExportError(QStringLiteral("ExpErr-00006: Unknown source field name: %1.")
                                     .arg(mapping.SourceField));
        mapping.SourceType = SrcDataset->Fields()[mapping.FieldIndex].DataType;
    }
}

// Throws a message such as: Cannot open file "out.csv". followed by the device's reason.
void TKTExport::RaiseFileError(const QString& action, const QString& reason) {
    throw EktExportError(
        QStringLiteral("Cannot %1 file \"%2\". %3").arg(action, m_fileName, reason));
}

// An unwritable path or an existing file in a create mode is reported through ExportResult without
// throwing. File errors met later are thrown.
void TKTExport::ExportToFile(const QString& FileName) {
    ExportResult = {};
    m_fileName = FileName;
    m_buffer.clear();
    if (const QString reason = platform::unwritablePathReason(FileName); !reason.isEmpty()) {
        ExportResult.Fail = true;
        ExportResult.ErrorMessage = reason;
        return;
    }
    const bool exists = QFileInfo::exists(FileName);
    if (exists && (ExportMode == emCreate || ExportMode == emCreateInsert)) {
        ExportResult.Fail = true;
        ExportResult.ErrorMessage =
            QStringLiteral("ExpErr-00001: File '%1' already exists.").arg(FileName);
        return;
    }
    // Without a base stream, m_stream stays null. Every write then collects in m_buffer, and the
    // file is not opened here.
    if (!UseBaseStream) {
        ExportData();
        return;
    }
    // Inserting into an existing file in emEmptyInsert mode appends to it in place, not through a
    // save file.
    if (exists && ExportMode == emEmptyInsert) {
        QFile file(FileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            RaiseFileError(QStringLiteral("open"), file.errorString());
        ExportToStream(&file);
        return;
    }
    // A replaced file is written beside the old one and renamed over it only when complete, so
    // a failed export leaves the user's file as it was.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly))
        RaiseFileError(QStringLiteral("create"), file.errorString());
    ExportToStream(&file);
    // Nothing replaces the target until commit succeeds. A throw from ExportToStream leaves the
    // save file uncommitted.
    if (!file.commit())
        RaiseFileError(QStringLiteral("write"), file.errorString());
}

void TKTExport::ExportToStream(QIODevice* AStream) {
    // The final flush writes whatever is still buffered. If ExportData throws, that flush is
    // skipped and the scope still clears m_stream.
    StreamScope scope(m_stream, AStream);
    ExportData();
    FlushBuffer(true);
}

// Calls run in a fixed order: BeginExport, header, optional title, rows, footer, EndExport.
// EndExport runs on the error path too, before the exception goes on. The decimal separator is
// taken from the default locale once per export.
void TKTExport::ExportData() {
    CheckMappings();
    m_sourceRow = 0;
    m_errorCount = 0;
    RowsExported = 0;
    m_decimalSeparator = QLocale().decimalPoint().front();
    BeginExport();
    try {
        m_level = elHeader;
        WriteHeader();
        if (NeedTitle) {
            m_level = elTitle;
            WriteTitle();
        }
        // emCreate and emReplace write only the header, title and footer. MaxRows 0 writes no
        // rows, and only a positive MaxRows limits them.
        if (SrcDataset && MaxRows != 0 && ExportMode != emCreate && ExportMode != emReplace) {
            InProgress = true;
            // The loop also ends when InProgress is cleared, for example by HandleRowError under
            // ehtSkipFile.
            for (m_record = 0; m_record < SrcDataset->RecordCount() && InProgress; ++m_record) {
                m_level = elRow;
                ++m_sourceRow;
                try {
                    // Only errors raised while writing a row are handled here. Errors from the
                    // header, title or footer go straight to the caller.
                    WriteRow();
                } catch (const EktExportError& error) {
                    HandleRowError(error.message());
                }
                // RowsExported grows only for rows that finished. With MaxRows 10 the loop stops
                // after the tenth such row, however many rows failed before it.
                if (MaxRows > 0 && RowsExported >= MaxRows)
                    break;
            }
            InProgress = false;
            m_record = -1;
        }
        m_level = elFooter;
        WriteFooter();
    } catch (...) {
        InProgress = false;
        m_record = -1;
        EndExport();
        throw;
    }
    EndExport();
}

// m_level names the part being written, and it is set per cell. A row counts as exported only
// after CloseRow returns. The flush afterwards writes only once the buffer reaches
// MemoryStreamFlushSize.
void TKTExport::WriteRow() {
    OpenRow();
    for (int i = 0; i < m_mappings.size(); ++i) {
        m_level = elCell;
        WriteCell(i, CellParams(i));
    }
    CloseRow();
    ++RowsExported;
    FlushBuffer(false);
}

// ehtIgnore continues with the next row, and ehtSkipFile ends the rows without an error.
// ehtCancelCritical lets errors pass until the count reaches CriticalErrorCount: with 3, the first
// two are ignored and the third cancels. Every cancel drops the buffered output and throws.
void TKTExport::HandleRowError(const QString& message) {
    ++m_errorCount;
    QString text = message;
    switch (ErrorHandlingType) {
    case ehtIgnore:
        return;
    case ehtSkipFile:
        ExportResult.SkipFile = true;
        InProgress = false;
        return;
    case ehtCancelCritical:
        if (m_errorCount < CriticalErrorCount)
            return;
        text += QLatin1String("\r\n\r\nExpErr-00005: Critical error count reached.");
        break;
    default: // ehtCancel, and ehtPrompt without an owner to ask
        break;
    }
    ExportResult.Cancel = true;
    ExportResult.ErrRow = m_sourceRow;
    InProgress = false;
    m_buffer.clear();
    throw EktExportError(text);
}

QString TKTExport::FieldText(int fieldIndex) const {
    const QVariant value = SrcDataset ? SrcDataset->Value(m_record, fieldIndex) : QVariant();
    // An invalid value returns here, so SrcDataset is non-null below: without a dataset the value
    // is always invalid.
    if (!value.isValid())
        return {};
    switch (SrcDataset->Fields()[fieldIndex].DataType) {
    case ftString: {
        QString text = value.toString();
        // Only trailing blanks are removed. Tabs and other whitespace stay.
        if (TrimTrailingSpaces) {
            while (text.endsWith(u' '))
                text.chop(1);
        }
        return text;
    }
    case ftInteger:
        return QString::number(value.toInt());
    case ftFloat:
        return formatGeneralFloat(value.toDouble(), m_decimalSeparator);
    case ftDateTime:
        return DateTimeFormat.isEmpty() ? platform::dateTimeText(value.toDateTime(), QLocale())
                                        : QLocale().toString(value.toDateTime(), DateTimeFormat);
    }
    // Field types not listed above give empty text.
    return {};
}

TExportCellParams TKTExport::CellParams(int mappingIndex) const {
    const TFieldMapping& mapping = m_mappings[mappingIndex];
    TExportCellParams params;
    params.Value = SrcDataset ? SrcDataset->Value(m_record, mapping.FieldIndex) : QVariant();
    params.IsNull = !params.Value.isValid();
    params.DataType = mapping.SourceType;
    params.Text = FieldText(mapping.FieldIndex);
    params.Font = MenuFont;
    // RowsExported counts the rows finished so far. The color therefore falls on the second,
    // fourth and later even-numbered rows written.
    if (AlternateRowColor && RowsExported % 2 == 1)
        params.BackgroundColor = *AlternateRowColor;
    // Integer and float fields are right-aligned, and everything else is left-aligned.
    params.Alignment = mapping.SourceType == ftInteger || mapping.SourceType == ftFloat
                           ? taRightJustify
                           : taLeftJustify;
    return params;
}

void TKTExport::Write(QStringView text) {
    switch (m_encoding) {
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        WriteBytes(encodeUtf16(text, m_encoding == TextEncoding::Utf16BE));
        break;
    case TextEncoding::Ascii:
        WriteBytes(encodeAscii(text));
        break;
    // Every encoding not handled above, Ansi included, is written as UTF-8 bytes.
    default:
        WriteBytes(text.toUtf8());
        break;
    }
}

void TKTExport::PutLine(QStringView text) {
    Write(text);
    Write(LineTerminator);
}

// With a memory stream or no stream, bytes collect in m_buffer. FlushBuffer then writes them only
// when a stream exists. Otherwise the bytes go straight to the stream, and a short write raises a
// file error.
void TKTExport::WriteBytes(QByteArrayView bytes) {
    if (UseMemoryStream || !m_stream) {
        m_buffer.append(bytes);
        FlushBuffer(false);
        return;
    }
    if (m_stream->write(bytes.data(), bytes.size()) != bytes.size())
        RaiseFileError(QStringLiteral("write"), m_stream->errorString());
}

// ASCII and Ansi get no mark. The mark is written directly only when nothing is buffered yet.
// Otherwise it is prepended, so it still comes before text already buffered.
void TKTExport::WriteByteOrderMark() {
    if (!IncludeBOM)
        return;
    QByteArray mark;
    if (m_encoding == TextEncoding::Utf8)
        mark = QByteArray("\xEF\xBB\xBF");
    else if (m_encoding == TextEncoding::Utf16LE)
        mark = QByteArray("\xFF\xFE");
    else if (m_encoding == TextEncoding::Utf16BE)
        mark = QByteArray("\xFE\xFF");
    if (mark.isEmpty())
        return;
    if (m_stream && m_buffer.isEmpty()) {
        if (m_stream->write(mark) != mark.size())
            RaiseFileError(QStringLiteral("write"), m_stream->errorString());
    } else {
        m_buffer.prepend(mark);
    }
}

// Without a stream the buffer is kept. Below MemoryStreamFlushSize it waits unless always is set,
// as at the end of an export.
void TKTExport::FlushBuffer(bool always) {
    if (!m_stream || m_buffer.isEmpty())
        return;
    if (!always && m_buffer.size() < MemoryStreamFlushSize)
        return;
    if (m_stream->write(m_buffer) != m_buffer.size())
        RaiseFileError(QStringLiteral("write"), m_stream->errorString());
    m_buffer.clear();
}

} // namespace zentavo
