// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tsv_output.h"

#include <QIODevice>

namespace zentavo {

namespace {
// Bytes kept before they are handed on.
constexpr qsizetype kChunk = 64 * 1024;

bool breaksLine(char16_t c) {
    return c == u'\t' || c == u'\r' || c == u'\n';
}
} // namespace

TTabSeparatedOutput::TTabSeparatedOutput(QTextStream& out) : m_out(out) {
    m_buffer.reserve(kChunk + 4096);
}

void TTabSeparatedOutput::appendCell(const QString& cell) {
    const qsizetype at = m_buffer.size();
    m_buffer.resize(at + m_encoder.requiredSpace(cell.size()));
    char* end = nullptr;
    bool clean = true;
    for (const QChar c : cell) {
        if (breaksLine(c.unicode())) {
            clean = false;
            break;
        }
    }
    if (clean) {
        end = m_encoder.appendToBuffer(m_buffer.data() + at, cell);
    } else {
        QString shown = cell;
        for (QChar& c : shown) {
            if (breaksLine(c.unicode()))
                c = u' ';
        }
        end = m_encoder.appendToBuffer(m_buffer.data() + at, shown);
    }
    m_buffer.truncate(end - m_buffer.data());
}

void TTabSeparatedOutput::writeRow(std::span<const QString> cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        appendCell(cells[i]);
        m_buffer.append(i + 1 < cells.size() ? '\t' : '\n');
    }
    if (m_buffer.size() >= kChunk)
        flush();
}

void TTabSeparatedOutput::flush() {
    if (m_buffer.isEmpty())
        return;
    if (QIODevice* device = m_out.device()) {
        m_out.flush();
        device->write(m_buffer);
    } else {
        m_out << QString::fromUtf8(m_buffer);
    }
    m_buffer.resize(0);
}

} // namespace zentavo
