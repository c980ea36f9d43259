// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/tag_source.h"

#include <utility>

namespace zentavo {

// An in-memory source has no file, so every read is served by slicing m_bytes.
TagSource::TagSource(QByteArray bytes) : m_bytes(std::move(bytes)), m_size(m_bytes.size()) {}

TagSource::~TagSource() = default;
TagSource::TagSource(TagSource&&) noexcept = default;
TagSource& TagSource::operator=(TagSource&&) noexcept = default;

// All state is reset before the open, so a failed open leaves an empty source with a cleared
// failure flag. The file is unbuffered because this class keeps its own block.
bool TagSource::openFile(const QString& fileName) {
    m_bytes.clear();
    m_blockStart = 0;
    m_size = 0;
    m_failed = false;
    auto file = std::make_unique<QFile>(fileName);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        m_file.reset();
        return false;
    }
    m_size = file->size();
    m_file = std::move(file);
    return true;
}

QByteArray TagSource::read(qint64 offset, qint64 length) {
    // An offset at or beyond the end, a negative offset, or a length of zero or less returns no
    // bytes and does not mark a failure.
    if (offset < 0 || offset >= m_size || length <= 0) {
        return {};
    }
    const qint64 count = qMin(length, m_size - offset);
    if (!m_file) {
        return m_bytes.sliced(offset, count);
    }
    // A read that lies wholly inside the cached block costs no file access.
    if (offset >= m_blockStart && offset + count <= m_blockStart + m_bytes.size()) {
        return m_bytes.sliced(offset - m_blockStart, count);
    }
    if (count >= kTagSourceBlockSize) {
        return readFile(offset, count); // large data is not kept twice
    }
    // Example: in a 1 MB file, reading 10 bytes at 0 loads 64 KiB from 0, and later reads that end
    // within that block are served from memory.
    m_bytes = readFile(offset, qMin(kTagSourceBlockSize, m_size - offset));
    m_blockStart = offset;
    // A file that shrank since it was opened yields fewer bytes.
    return m_bytes.first(qMin<qsizetype>(count, m_bytes.size()));
}

QByteArray TagSource::readFile(qint64 offset, qint64 count) {
    if (!m_file->seek(offset)) {
        m_failed = true;
        return {};
    }
    QByteArray bytes = m_file->read(count);
    // A short or empty read without an error, such as at the end of the file, is not a failure.
    if (bytes.isEmpty() && m_file->error() != QFileDevice::NoError) {
        m_failed = true;
    }
    return bytes;
}

} // namespace zentavo
