// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/metadata_cache.h"

#include "platform/file_status.h"

namespace zentavo {

TMediaMetadataCache& TMediaMetadataCache::shared() {
    static TMediaMetadataCache cache;
    return cache;
}

quint64 TMediaMetadataCache::readCount() const {
    const std::lock_guard lock(m_mutex);
    return m_reads;
}

// A file that is not a regular file gets a new empty result and no entry. A kept entry is used
// only when its size and modified time still match and, if allKeys is asked, it was read with all
// keys; a read without keys can therefore be replaced by one with them, but never the other way
// round.
std::shared_ptr<const TMediaMetadata> TMediaMetadataCache::get(const QString& path, bool allKeys) {
    const platform::FileStatus status = platform::fileStatus(path);
    if (status.kind != platform::FileKind::File)
        return std::make_shared<const TMediaMetadata>();
    {
        const std::lock_guard lock(m_mutex);
        const auto it = m_entries.find(path);
        if (it != m_entries.end() && it->size == status.size &&
            it->modifiedMs == status.lastWriteMs && (!allKeys || it->metadata->HasAllKeys)) {
            // Splicing moves the path's node to the front without copying it, so the iterator held
            // in the entry stays valid.
            m_uses.splice(m_uses.begin(), m_uses, it->use);
            return it->metadata;
        }
    }
    // Read outside the lock, so that a slow file holds up no other thread.
    auto metadata = std::make_shared<const TMediaMetadata>(readRegularFileMetadata(path, allKeys));
    // Another thread may have stored this path while the file was read, so the path is looked up
    // again and its entry overwritten rather than added twice.
    const std::lock_guard lock(m_mutex);
    ++m_reads;
    auto it = m_entries.find(path);
    if (it == m_entries.end()) {
        m_uses.push_front(path);
        it = m_entries.insert(path, Entry{});
        it->use = m_uses.begin();
    } else {
        m_uses.splice(m_uses.begin(), m_uses, it->use);
    }
    it->size = status.size;
    it->modifiedMs = status.lastWriteMs;
    it->metadata = metadata;
    // Each call adds at most one entry, so dropping the single least recent one keeps the size at
    // kCapacity; the entry just used sits at the front and is not the one dropped.
    if (m_entries.size() > kCapacity) {
        m_entries.remove(m_uses.back());
        m_uses.pop_back();
    }
    return metadata;
}

} // namespace zentavo
