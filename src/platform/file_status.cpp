// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_status.h"

#include "platform/file_name.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace zentavo::platform {

namespace {

// Whole milliseconds with the nanoseconds cut off: 2 s and 999,999,999 ns give 2999. Since tv_nsec
// is never negative, a time before 1970 such as -1 s plus 500 ms gives -500.
qint64 toMsecs(const struct statx_timestamp& t) {
    return static_cast<qint64>(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

// Whether the current user belongs to the group, by its effective and supplementary groups. The
// group list is read once: it does not change while the program runs.
bool userInGroup(gid_t group) {
    static const std::vector<gid_t> groups = [] {
        // A failing count query (-1) gives an empty list, and a failing second call shrinks it to
        // nothing. The effective group is added in either case, since the supplementary list need
        // not hold it.
        std::vector<gid_t> list(static_cast<size_t>(std::max(getgroups(0, nullptr), 0)));
        const int n = getgroups(static_cast<int>(list.size()), list.data());
        list.resize(static_cast<size_t>(std::max(n, 0)));
        list.push_back(getegid());
        return list;
    }();
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

} // namespace

FileStatus fileStatusFromStatx(const struct statx& sx, bool followed) {
    FileStatus s;
    // A link is only stated unfollowed when following it failed, so a dangling link counts as a
    // file.
    if (S_ISREG(sx.stx_mode) || (!followed && S_ISLNK(sx.stx_mode)))
        s.kind = FileKind::File;
    else if (S_ISDIR(sx.stx_mode))
        s.kind = FileKind::Folder;
    else
        s.kind = FileKind::Special;
    static const uid_t user = geteuid();
    s.readOnly = isReadOnlyFor(sx.stx_mode, sx.stx_uid, user, userInGroup(sx.stx_gid));
    s.size = static_cast<qint64>(sx.stx_size);
    s.lastWriteMs = toMsecs(sx.stx_mtime);
    s.lastAccessMs = toMsecs(sx.stx_atime);
    // The birth time is used only when the returned mask says the file system filled it in.
    s.creationMs = (sx.stx_mask & STATX_BTIME) ? toMsecs(sx.stx_btime) : s.lastWriteMs;
    s.id = {static_cast<quint64>(makedev(sx.stx_dev_major, sx.stx_dev_minor)), sx.stx_ino};
    return s;
}

unsigned fileStatusStatxMask() {
    return STATX_TYPE | STATX_MODE | STATX_UID | STATX_GID | STATX_SIZE | STATX_INO | STATX_ATIME |
           STATX_MTIME | STATX_BTIME;
}

// Only the first class that applies counts. An owner without the owner write bit is read-only even
// when group or others may write, as with mode 0466.
bool isReadOnlyFor(mode_t mode, uid_t owner, uid_t user, bool inGroup) {
    if (user == 0)
        return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    if (owner == user)
        return (mode & S_IWUSR) == 0;
    if (inGroup)
        return (mode & S_IWGRP) == 0;
    return (mode & S_IWOTH) == 0;
}

FileStatus fileStatusAt(int folderFd, const char* name) {
    const unsigned kWanted = fileStatusStatxMask();
    struct statx sx;
    // Links are followed first, and the link itself is stated only when that fails, as for a
    // dangling link. AT_NO_AUTOMOUNT keeps the call from mounting anything.
    if (statx(folderFd, name, AT_NO_AUTOMOUNT, kWanted, &sx) == 0)
        return fileStatusFromStatx(sx, true);
    if (statx(folderFd, name, AT_NO_AUTOMOUNT | AT_SYMLINK_NOFOLLOW, kWanted, &sx) == 0)
        return fileStatusFromStatx(sx, false);
    return {};
}

FileStatus fileStatus(const QString& path) {
    if (path.isEmpty())
        return {};
    return fileStatusAt(AT_FDCWD, encodeFileName(path).constData());
}

} // namespace zentavo::platform
