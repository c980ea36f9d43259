// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <sys/types.h>

#include <functional>

struct statx;

// What a directory search reports about one entry, read from the file system in one call:
// kind, the attributes the program knows, mapped to this platform, 64-bit size and the three times.
namespace zentavo::platform {

enum class FileKind {
    Missing, // nothing there (or it cannot be read)
    File,    // a regular file, or a link whose target is gone (the link itself can be renamed)
    Folder,
    Special, // a pipe, socket or device: no file in the program's sense
};

// The identity of a folder on this machine, so that a scan reads each real folder once even when
// links lead to it several times.
struct FolderId {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FolderId&) const = default;
};

struct FileStatus {
    FileKind kind = FileKind::Missing;
    bool readOnly = false; // not writable by the current user
    qint64 size = 0;
    // Milliseconds since 1970-01-01 UTC. Creation is the birth time where the file system keeps
    // it, else the last-write time.
    qint64 lastWriteMs = 0;
    qint64 creationMs = 0;
    qint64 lastAccessMs = 0;
    FolderId id;
};

// The status of the entry at the path, following links; a link whose target is missing is
// reported as itself. A path that does not exist or cannot be read gives kind Missing.
FileStatus fileStatus(const QString& path);

// The status of the entry named in an open folder (a descriptor), by the rule of fileStatus.
FileStatus fileStatusAt(int folderFd, const char* name);

// The status from what statx reported for an entry; followed tells whether links were followed
// (a link itself, not followed, counts as a file).
FileStatus fileStatusFromStatx(const struct statx& sx, bool followed);

// The statx fields a status is made of.
unsigned fileStatusStatxMask();

// The read-only attribute: no write permission applies to the user. The superuser may write
// anything, so for it a file is read-only when nobody has a write bit, as the attribute would
// be set on the file itself.
bool isReadOnlyFor(mode_t mode, uid_t owner, uid_t user, bool userInGroup);

} // namespace zentavo::platform

template <> struct std::hash<zentavo::platform::FolderId> {
    size_t operator()(const zentavo::platform::FolderId& id) const noexcept {
        return std::hash<quint64>()(id.inode * 0x9E3779B97F4A7C15ULL ^ id.device);
    }
};
