// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/file_name.h"
#include "platform/file_status.h"

#include <QString>

#include <memory>

// Reads the entries of one folder straight from the file system: a name and the kind the
// directory itself records come without further calls, the full status of an entry on request.
// Scans of large trees depend on this: most entries need only their name, and the records are
// fetched many at a time into one large buffer.
namespace zentavo::platform {

class DirReader {
public:
    // Opens the folder; isOpen tells whether that worked (missing, not a folder, no permission).
    explicit DirReader(const QString& folder);
    ~DirReader();
    DirReader(const DirReader&) = delete;
    DirReader& operator=(const DirReader&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // The identity of the opened folder (zero when it is not open).
    FolderId folderId() const { return m_id; }

    // Moves to the next entry other than "." and ".."; false at the end, on a read error and when
    // the folder is not open.
    bool next();
    // The error number of a listing that ended early on a read error (0 while none did): the
    // entries seen so far are then not the whole folder.
    int error() const { return m_error; }
    // Back to the first entry.
    void rewind();

    // The current entry's name (decoded on first use, losslessly: see decodeFileName), and its
    // bytes as the file system stores them with their length (valid until the next call of next or
    // rewind).
    const QString& name() const;
    const char* rawName() const { return m_rawName; }
    size_t rawNameLength() const { return m_rawLength; }
    // The descriptor of the open folder (-1 when it is not open), for reading statuses in batches.
    int fd() const { return m_fd; }
    // The entry's kind as far as the directory records it (links followed): Missing when only
    // status() can tell.
    FileKind kindHint() const { return m_hint; }
    // The current entry's full status, read once per entry; kind Missing when the entry went away.
    const FileStatus& status();
    // The kind, from the directory record when it has one, else from status().
    FileKind kind() { return m_hint != FileKind::Missing ? m_hint : status().kind; }

    // Closes the folder early (the destructor closes it too).
    void close();

private:
    int m_fd = -1;
    FolderId m_id;
    std::unique_ptr<char[]> m_buffer;
    size_t m_pos = 0;
    size_t m_end = 0;
    bool m_atEnd = false;
    int m_error = 0;
    int m_reads = 0;
    mutable QString m_name;
    mutable bool m_haveName = false;
    const char* m_rawName = nullptr;
    size_t m_rawLength = 0;
    FileKind m_hint = FileKind::Missing;
    bool m_haveStatus = false;
    FileStatus m_status;
};

} // namespace zentavo::platform
