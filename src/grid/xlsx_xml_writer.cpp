// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/xlsx_xml_writer.h"

#include "platform/xml_text.h"

#include "grid/export_error.h"
#include "grid/markup_escape.h"

namespace zentavo {

namespace {
// The buffer is written out once it reaches this many bytes; one append larger than this is
// written whole, so the buffer can briefly exceed it.
constexpr qsizetype kFlushSize = 8000;
}

QString escapeXlsxText(QStringView text) {
    static constexpr TMarkupEntity kEntities[] = {{u'&', QLatin1String("&amp;")},
                                                  {u'<', QLatin1String("&lt;")},
                                                  {u'>', QLatin1String("&gt;")},
                                                  {u'"', QLatin1String("&quot;")}};
    QString kept;
    kept.reserve(text.size());
    for (QChar ch : text) {
        const char16_t unit = ch.unicode();
        // Units 0 to 31 are dropped except tab, LF and CR: "a", U+0001, "b" becomes "ab".
        // Surrogates and other units from 32 up are kept here and left to xmlCharacters.
        if (unit >= 32 || unit == u'\t' || unit == u'\n' || unit == u'\r')
            kept += ch;
    }
    // What XML cannot hold beyond the control characters (a lone surrogate, U+FFFE, U+FFFF).
    return replaceEntities(platform::xmlCharacters(kept), kEntities);
}

TXlsxXmlWriter::TXlsxXmlWriter(const QString& path, bool declaration) : m_file(path) {
    // fail throws, so a writer that exists always has an open, emptied file.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(QStringLiteral("create"), m_file.errorString());
    if (declaration)
        m_buffer = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
}

// Without close, whatever is still in m_buffer is not written when the writer is destroyed.
TXlsxXmlWriter::~TXlsxXmlWriter() = default;

TXlsxXmlWriter& TXlsxXmlWriter::raw(QStringView markup) {
    m_buffer += markup.toUtf8();
    if (m_buffer.size() >= kFlushSize)
        flush();
    return *this;
}

TXlsxXmlWriter& TXlsxXmlWriter::text(QStringView value) {
    return raw(escapeXlsxText(value));
}

TXlsxXmlWriter& TXlsxXmlWriter::bytes(QByteArrayView data) {
    m_buffer += data;
    if (m_buffer.size() >= kFlushSize)
        flush();
    return *this;
}

TXlsxXmlWriter& TXlsxXmlWriter::copyFile(const QString& path) {
    // Buffered markup must reach the file before the copied bytes, since the copy writes to m_file
    // directly and bypasses the buffer.
    flush();
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        fail(QStringLiteral("open"), source.errorString());
    QByteArray chunk;
    while (!(chunk = source.read(64 * 1024)).isEmpty()) {
        if (m_file.write(chunk) != chunk.size())
            fail(QStringLiteral("write"), m_file.errorString());
    }
    return *this;
}

void TXlsxXmlWriter::flush() {
    if (m_buffer.isEmpty())
        return;
    // A short write counts as failure; fail throws before the buffer is cleared.
    if (m_file.write(m_buffer) != m_buffer.size())
        fail(QStringLiteral("write"), m_file.errorString());
    m_buffer.clear();
}

void TXlsxXmlWriter::close() {
    flush();
    // QFile keeps its own buffer; flushing it here makes a write error surface as an exception
    // instead of being lost in close.
    if (!m_file.flush())
        fail(QStringLiteral("write"), m_file.errorString());
    m_file.close();
}

void TXlsxXmlWriter::fail(const QString& action, const QString& reason) const {
    throw EktExportError(
        QStringLiteral("Cannot %1 file \"%2\". %3").arg(action, m_file.fileName(), reason));
}

} // namespace zentavo
