// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tsv_output.h"

#include "platform/ascii_run.h"
#include "platform/text_codec.h"

#include <QIODevice>

namespace zentavo {

namespace {
// Bytes kept before they are handed on.
constexpr qsizetype kChunk = 64 * 1024;
} // namespace

TTabSeparatedOutput::TTabSeparatedOutput(QTextStream& out) : m_out(out) {
    m_buffer.reserve(kChunk + 4096);
}

bool TTabSeparatedOutput::appendRowQuickly(std::span<const QString> cells) {
    qsizetype room = qsizetype(cells.size());
    for (const QString& cell : cells)
        room += cell.size() * 3;
    const qsizetype start = m_buffer.size();
    m_buffer.resize(start + room);
    char* const begin = m_buffer.data();
    char* p = begin + start;
    // The cells are encoded one after the other, each followed by its separator; an ASCII stretch
    // is narrowed and blanked in one pass, the rest of a cell is encoded and then blanked: in
    // UTF-8 a tab or a break byte stands only for itself.
    for (size_t i = 0; i < cells.size(); ++i) {
        const QString& cell = cells[i];
        const qsizetype ascii =
            platform::narrowAsciiBlankingBreaks(p, QStringView(cell).utf16(), cell.size());
        p += ascii;
        if (ascii < cell.size()) {
            char* const rest = p;
            if (platform::writeUtf8UpToSurrogate(p, QStringView(cell).sliced(ascii)) <
                cell.size() - ascii)
                return false;
            platform::blankTabsAndBreaks(rest, p);
        }
        *p++ = i + 1 < cells.size() ? '\t' : '\n';
    }
    m_buffer.resize(p - begin);
    return true;
}

void TTabSeparatedOutput::writeRow(std::span<const QString> cells) {
    // A row is encoded into room made once; one with a surrogate, which is rare, is written
    // again cell by cell.
    const qsizetype start = m_buffer.size();
    if (!appendRowQuickly(cells)) {
        m_buffer.resize(start);
        for (size_t i = 0; i < cells.size(); ++i) {
            const qsizetype cell = m_buffer.size();
            platform::appendUtf8(m_buffer, cells[i]);
            platform::blankTabsAndBreaks(m_buffer.data() + cell, m_buffer.data() + m_buffer.size());
            m_buffer += i + 1 < cells.size() ? '\t' : '\n';
        }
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
    m_buffer.resize(0); // keeps the block for the next lines
}

} // namespace zentavo
