// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

namespace zentavo {

// A read-only window on bytes that cannot be read past its end: a slice past the end holds
// fewer bytes (or none), and a number that does not fit entirely in the view reads as 0. Every
// tag structure is decoded through it, so a lying length can never cause an over-read.
class ByteView {
public:
    ByteView() = default;
    explicit ByteView(QByteArrayView bytes) : m_bytes(bytes) {}

    qsizetype size() const { return m_bytes.size(); }
    bool isEmpty() const { return m_bytes.isEmpty(); }
    QByteArrayView bytes() const { return m_bytes; }
    QByteArray toByteArray() const { return m_bytes.toByteArray(); }

    // The bytes from offset on, at most length of them (all the rest for a negative length);
    // an offset outside the view gives an empty view.
    ByteView slice(qsizetype offset, qsizetype length = -1) const;

    // The byte at the index, 0 outside the view.
    quint8 byteAt(qsizetype index) const;
    // Numbers at an offset; 0 when any of their bytes lies outside the view.
    quint16 u16be(qsizetype offset) const;
    quint32 u24be(qsizetype offset) const;
    quint32 u32be(qsizetype offset) const;
    quint16 u16le(qsizetype offset) const;
    quint32 u32le(qsizetype offset) const;
    quint64 u64le(qsizetype offset) const;
    // Four bytes of seven bits each, most significant first (the high bit of each is ignored).
    quint32 syncsafe32(qsizetype offset) const;

    // True when the bytes at the offset equal the pattern (false when they run past the end).
    bool matchesAt(qsizetype offset, QByteArrayView pattern) const;
    // Index of the first byte equal to value at or after from, or -1.
    qsizetype indexOf(char value, qsizetype from = 0) const;

private:
    bool fits(qsizetype offset, qsizetype length) const;

    QByteArrayView m_bytes;
};

} // namespace zentavo
