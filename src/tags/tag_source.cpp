#include "tags/tag_source.h"

#include <utility>

namespace zentavo {

TagSource::TagSource(QByteArray bytes) : m_bytes(std::move(bytes)), m_size(m_bytes.size()) {}

TagSource::~TagSource() = default;
TagSource::TagSource(TagSource&&) noexcept = default;
TagSource& TagSource::operator=(TagSource&&) noexcept = default;

bool TagSource::openFile(const QString& fileName) {
    m_bytes.clear();
    m_size = 0;
    m_failed = false;
    auto file = std::make_unique<QFile>(fileName);
    if (!file->open(QIODevice::ReadOnly)) {
        m_file.reset();
        return false;
    }
    m_size = file->size();
    m_file = std::move(file);
    return true;
}

QByteArray TagSource::read(qint64 offset, qint64 length) {
    if (offset < 0 || offset >= m_size || length <= 0) {
        return {};
    }
    const qint64 count = qMin(length, m_size - offset);
    if (!m_file) {
        return m_bytes.sliced(offset, count);
    }
    if (!m_file->seek(offset)) {
        m_failed = true;
        return {};
    }
    QByteArray bytes = m_file->read(count);
    if (bytes.isEmpty() && m_file->error() != QFileDevice::NoError) {
        m_failed = true;
    }
    return bytes;
}

} // namespace zentavo
