// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/byte_view.h"

namespace zentavo {

// Tests length against size minus offset instead of adding offset and length, so a huge length
// cannot overflow. With size 10, fits(8,2) and fits(10,0) are true, and fits(8,3) is false.
bool ByteView::fits(qsizetype offset, qsizetype length) const {
    return offset >= 0 && length >= 0 && offset <= size() && length <= size() - offset;
}

ByteView ByteView::slice(qsizetype offset, qsizetype length) const {
    // An offset equal to the size also gives an empty view.
    if (offset < 0 || offset >= size()) {
        return ByteView();
    }
    const qsizetype rest = size() - offset;
    // The length is clipped to what remains: with size 10, slice(7,5) gives 3 bytes.
    if (length < 0 || length > rest) {
        length = rest;
    }
    return ByteView(m_bytes.sliced(offset, length));
}

quint8 ByteView::byteAt(qsizetype index) const {
    return fits(index, 1) ? static_cast<quint8>(m_bytes[index]) : 0;
}

quint16 ByteView::u16be(qsizetype offset) const {
    if (!fits(offset, 2)) {
        return 0;
    }
    // Bytes 12 34 give 0x1234.
    return static_cast<quint16>(byteAt(offset) << 8 | byteAt(offset + 1));
}

quint32 ByteView::u24be(qsizetype offset) const {
    if (!fits(offset, 3)) {
        return 0;
    }
    return quint32(byteAt(offset)) << 16 | quint32(byteAt(offset + 1)) << 8 | byteAt(offset + 2);
}

quint32 ByteView::u32be(qsizetype offset) const {
    if (!fits(offset, 4)) {
        return 0;
    }
    return quint32(byteAt(offset)) << 24 | u24be(offset + 1);
}

quint16 ByteView::u16le(qsizetype offset) const {
    if (!fits(offset, 2)) {
        return 0;
    }
    // Low byte first: bytes 34 12 give 0x1234.
    return static_cast<quint16>(byteAt(offset + 1) << 8 | byteAt(offset));
}

quint32 ByteView::u32le(qsizetype offset) const {
    if (!fits(offset, 4)) {
        return 0;
    }
    return quint32(u16le(offset + 2)) << 16 | u16le(offset);
}

quint64 ByteView::u64le(qsizetype offset) const {
    if (!fits(offset, 8)) {
        return 0;
    }
    return quint64(u32le(offset + 4)) << 32 | u32le(offset);
}

quint32 ByteView::syncsafe32(qsizetype offset) const {
    if (!fits(offset, 4)) {
        return 0;
    }
    quint32 value = 0;
    for (qsizetype i = 0; i < 4; ++i) {
        // Each step shifts by seven bits and keeps only the low seven of the next byte. Bytes 00
        // 00 02 01 give 2<<7|1 = 257, and the result never exceeds 28 bits.
        value = value << 7 | (byteAt(offset + i) & 0x7F);
    }
    return value;
}

bool ByteView::matchesAt(qsizetype offset, QByteArrayView pattern) const {
    // An empty pattern matches at any offset from 0 up to the size.
    return fits(offset, pattern.size()) && m_bytes.sliced(offset, pattern.size()) == pattern;
}

qsizetype ByteView::indexOf(char value, qsizetype from) const {
    // A start equal to the size returns -1 without searching.
    if (from < 0 || from >= size()) {
        return -1;
    }
    return m_bytes.indexOf(value, from);
}

} // namespace zentavo
