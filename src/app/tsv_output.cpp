// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tsv_output.h"

#include "platform/text_codec.h"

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
    m_buffer.reserve(kChunk + 4096);
}

void TTabSeparatedOutput::appendCell(const QString& cell) {
    const bool clean =
        std::none_of(cell.cbegin(), cell.cend(), [](QChar c) { return breaksLine(c.unicode()); });
    if (clean) {
        platform::appendUtf8(m_buffer, cell);
        return;
    }
    QString shown = cell;
    std::replace_if(
        shown.begin(), shown.end(), [](QChar c) { return breaksLine(c.unicode()); }, QChar(u' '));
    platform::appendUtf8(m_buffer, shown);
}

bool TTabSeparatedOutput::appendRowQuickly(std::span<const QString> cells) {
    qsizetype room = qsizetype(cells.size());
    for (const QString& cell : cells)
        room += cell.size() * 3;
    const qsizetype start = m_buffer.size();
    m_buffer.resize(start + room);
    char* const begin = m_buffer.data();
    char* p = begin + start;
    for (size_t i = 0; i < cells.size(); ++i) {
        char* const cell = p;
        if (platform::writeUtf8UpToSurrogate(p, cells[i]) < cells[i].size())
            return false;
        // In UTF-8 these bytes stand only for themselves, so they are replaced after encoding.
        for (char* c = cell; c < p; ++c) {
            if (breaksLine(char16_t(*c)))
                *c = ' ';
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
            appendCell(cells[i]);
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
