// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

namespace zentavo {

// Bytes read from a file at once and kept for the reads that follow: a whole small file, or
// the head or tail of a large one, costs a single read.
inline constexpr qint64 kTagSourceBlockSize = 64 * 1024;

// The bytes a tag reader reads from: an open file or bytes in memory. Reads are positioned and
// clamped to the end, so a declared size can never make a reader allocate more than the source
// holds. A failed file read is remembered (failed()) and returns no bytes.
class TagSource {
public:
    // An empty source (no bytes).
    TagSource() = default;
    // A source over bytes in memory.
    explicit TagSource(QByteArray bytes);
    ~TagSource();
    TagSource(TagSource&&) noexcept;
    TagSource& operator=(TagSource&&) noexcept;

    // Opens the file for reading; false (and an empty source) when it cannot be opened.
    bool openFile(const QString& fileName);

    qint64 size() const { return m_size; }
    // Up to length bytes from offset: fewer at the end, none for an offset outside the source
    // or a negative length.
    QByteArray read(qint64 offset, qint64 length);
    // True once a file read has failed.
    bool failed() const { return m_failed; }

private:
    QByteArray readFile(qint64 offset, qint64 count);

    QByteArray m_bytes; // the bytes in memory, or the last block read from the file
    qint64 m_blockStart = 0;
    std::unique_ptr<QFile> m_file;
    qint64 m_size = 0;
    bool m_failed = false;
};

} // namespace zentavo
