// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tsv_output.h"

#include <QIODevice>

#include <algorithm>

namespace zentavo {

namespace {
// Bytes kept before they are handed on.
constexpr qsizetype kChunk = 64 * 1024;

bool breaksLine(char16_t c) {
    return c == u'\t' || c == u'\r' || c == u'\n';
}
} // namespace

TTabSeparatedOutput::TTabSeparatedOutput(QTextStream& out) : m_out(out) {
    m_buffer.resize(kChunk);
}

char* TTabSeparatedOutput::room(qsizetype bytes) {
    if (m_used + bytes > m_buffer.size()) {
        flush();
        if (bytes > m_buffer.size())
            m_buffer.resize(bytes);
    }
    return m_buffer.data() + m_used;
}

void TTabSeparatedOutput::appendCell(const QString& cell) {
    // Most cells are ASCII: their bytes are their characters.
    const qsizetype size = cell.size();
    char* out = room(m_encoder.requiredSpace(size) + 1);
    const auto* in = reinterpret_cast<const char16_t*>(cell.constData());
    qsizetype i = 0;
    for (; i < size && in[i] < 0x80; ++i)
        out[i] = breaksLine(in[i]) ? ' ' : char(in[i]);
    if (i == size) {
        m_used += size;
        return;
    }
    QString shown = cell;
    std::replace_if(
        shown.begin(), shown.end(), [](QChar c) { return breaksLine(c.unicode()); }, QChar(u' '));
    m_used = m_encoder.appendToBuffer(out, shown) - m_buffer.data();
}

void TTabSeparatedOutput::writeRow(std::span<const QString> cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        appendCell(cells[i]);
        // appendCell left room for one byte more.
        m_buffer.data()[m_used++] = i + 1 < cells.size() ? '\t' : '\n';
    }
}

void TTabSeparatedOutput::flush() {
    if (m_used == 0)
        return;
    if (QIODevice* device = m_out.device()) {
        m_out.flush();
        device->write(m_buffer.constData(), m_used);
    } else {
        m_out << QString::fromUtf8(m_buffer.constData(), m_used);
    }
    m_used = 0;
}

} // namespace zentavo
