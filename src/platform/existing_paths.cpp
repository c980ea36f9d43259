// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/existing_paths.h"

#include "platform/dir_reader.h"
#include "platform/file_name.h"
#include "platform/file_ops.h"

#include <QHash>
#include <QSet>

#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

namespace zentavo::platform {

namespace {

// Paths in one folder from which listing the folder beats looking each one up.
constexpr qsizetype kListFrom = 32;
// A folder is read no further than this many entries per path (and a floor), so that a few
// paths in a huge folder cost no more than looking them up.
constexpr qsizetype kEntriesPerPath = 16;
constexpr qsizetype kEntriesFloor = 4096;
// Paths between two looks at the cancel check.
constexpr int kCancelStride = 512;

// Whether the open folder finds a name only by its exact bytes, so that a name missing from its
// listing cannot be found by a lookup either: file systems that compare bytes, in a folder
// without the case-insensitive flag that some of them allow per folder.
bool comparesBytes(int fd) {
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
        return true;
    case EXT4_SUPER_MAGIC: // ext2 and ext3 too
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC: {
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0)
            return errno == ENOTTY; // no folder flags, so none that makes it case-insensitive
        return (flags & FS_CASEFOLD_FL) == 0;
    }
    default:
        return false;
    }
}

enum class Listing { Read, Missing, Unusable };

// The names of a folder's entries, kept in one block of bytes.
class FolderNames {
public:
    // Reads the folder, when its listing can stand in for lookups in it; Missing when the folder
    // does not exist or is no folder, so that nothing in it exists.
    Listing read(const QByteArray& folder, qsizetype maxEntries);
    bool contains(QByteArrayView name) const { return m_names.contains(name); }

private:
    std::string m_bytes;
    QSet<QByteArrayView> m_names;
};

Listing FolderNames::read(const QByteArray& folder, qsizetype maxEntries) {
    m_bytes.clear();
    m_names.clear();
    DirReader reader(decodeFileName(folder));
    if (!reader.isOpen()) {
        struct stat st;
        const bool missing = ::stat(folder.constData(), &st) != 0
                                 ? errno == ENOENT || errno == ENOTDIR
                                 : !S_ISDIR(st.st_mode);
        return missing ? Listing::Missing : Listing::Unusable;
    }
    if (!comparesBytes(reader.fd()))
        return Listing::Unusable;
    std::vector<std::pair<size_t, size_t>> spans; // offset and length in m_bytes
    while (reader.next()) {
        if (qsizetype(spans.size()) >= maxEntries)
            return Listing::Unusable;
        spans.emplace_back(m_bytes.size(), reader.rawNameLength());
        m_bytes.append(reader.rawName(), reader.rawNameLength());
    }
    if (reader.error() != 0)
        return Listing::Unusable;
    m_names.reserve(qsizetype(spans.size()));
    for (const auto& [offset, length] : spans)
        m_names.insert(QByteArrayView(m_bytes.data() + offset, qsizetype(length)));
    return Listing::Read;
}

// Whether the name is an entry the listing holds or leaves out by design ("." and ".."), or no
// single name at all: such names are looked up.
bool listable(QByteArrayView name) {
    return !name.isEmpty() && name != "." && name != "..";
}

} // namespace

std::vector<char> pathsExist(const std::vector<QString>& paths,
                             const std::function<bool()>& cancelled) {
    std::vector<char> exists(paths.size(), 0);
    // The paths of each folder, by the folder's text (a view into the first of its paths); paths
    // without a folder are looked up.
    QHash<QStringView, size_t> groupOf;
    std::vector<std::vector<int>> groups;
    std::vector<int> lookUps;
    QStringView lastFolder;
    size_t lastGroup = 0;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (cancelled && i % kCancelStride == 0 && cancelled())
            return {};
        const QString& path = paths[i];
        const qsizetype slash = path.lastIndexOf(u'/');
        if (path.isEmpty()) {
            continue;
        } else if (slash < 0) {
            lookUps.push_back(int(i));
            continue;
        }
        const QStringView folder = QStringView(path).first(std::max<qsizetype>(slash, 1));
        if (groups.empty() || folder != lastFolder) {
            const auto found = groupOf.constFind(folder);
            lastGroup = found != groupOf.cend() ? found.value() : groups.size();
            if (lastGroup == groups.size()) {
                groupOf.insert(folder, lastGroup);
                groups.emplace_back();
            }
            lastFolder = folder;
        }
        groups[lastGroup].push_back(int(i));
    }
    FolderNames names;
    size_t looked = 0;
    for (const std::vector<int>& members : groups) {
        Listing listing = Listing::Unusable;
        if (qsizetype(members.size()) >= kListFrom) {
            // A delimiter is one byte, never part of another character's bytes, so the folder's
            // bytes and a name's bytes are the path's bytes on either side of it.
            const QString& first = paths[size_t(members.front())];
            const QByteArray folder = encodeFileName(
                QStringView(first).first(std::max<qsizetype>(first.lastIndexOf(u'/'), 1)));
            listing =
                folder.isEmpty()
                    ? Listing::Missing
                    : names.read(folder, std::max(kEntriesFloor,
                                                  kEntriesPerPath * qsizetype(members.size())));
        }
        if (listing == Listing::Missing)
            continue;
        for (const int i : members) {
            if (cancelled && ++looked % kCancelStride == 0 && cancelled())
                return {};
            const QString& path = paths[size_t(i)];
            bool absent = false;
            if (listing == Listing::Read) {
                const QStringView name = QStringView(path).sliced(path.lastIndexOf(u'/') + 1);
                const NativeName native(name);
                const QByteArrayView bytes = native.bytes();
                // A name that names no file is in no folder.
                if (bytes.isEmpty() && !name.isEmpty())
                    continue;
                // A listed name is still looked up: a folder may be listed and yet not let its
                // entries be looked up.
                absent = listable(bytes) && !names.contains(bytes);
            }
            if (!absent)
                exists[size_t(i)] = pathExists(path);
        }
    }
    for (const int i : lookUps)
        exists[size_t(i)] = pathExists(paths[size_t(i)]);
    return exists;
}

} // namespace zentavo::platform
