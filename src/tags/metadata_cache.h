// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/media_metadata.h"

#include <QHash>
#include <QString>

#include <list>
#include <memory>
#include <mutex>

// The metadata of recently read files, kept so that every place that names files by their
// metadata (runs, the new-name list, the preview window) reads each file once.
namespace zentavo {

class TMediaMetadataCache {
public:
    // Entries kept at most; the least recently used goes first.
    static constexpr qsizetype kCapacity = 512;

    // The cache the whole program shares; safe to use from any thread.
    static TMediaMetadataCache& shared();

    // The metadata of the file, read now unless an entry of the same path, size and modified
    // time is kept (with the raw keys when allKeys asks for them). A file that is not a regular
    // file gives empty metadata and is not kept. Never throws.
    std::shared_ptr<const TMediaMetadata> get(const QString& path, bool allKeys);

    // How many files were read, for tests of the read-once rule.
    quint64 readCount() const;

private:
    struct Entry {
        qint64 size = 0;
        qint64 modifiedMs = 0;
        std::shared_ptr<const TMediaMetadata> metadata;
        std::list<QString>::iterator use;
    };

    mutable std::mutex m_mutex;
    QHash<QString, Entry> m_entries;
    std::list<QString> m_uses; // most recent first
    quint64 m_reads = 0;
};

} // namespace zentavo
