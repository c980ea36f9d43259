// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_ops.h"

#include "platform/dir_reader.h"
#include "platform/file_identity.h"
#include "platform/file_name.h"
#include "platform/file_op_faults.h"
#include "platform/paths.h"

#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zentavo::platform {

namespace {

QByteArray native(const QString& path) {
    return encodeFileName(path);
}

void setError(QString* error, int code) {
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(code));
}

// rename(2) that refuses to replace: renameat2 where the file system supports it, else link and
// unlink, which fails on an existing target just the same. Where the file system has neither
// (FAT and exFAT through FUSE), the rename is done after a look that the target is free: a target
// that appears in between is the one case left unguarded, and the caller's own check before the
// run already stood in that gap.
int renameNoReplace(const QByteArray& from, const QByteArray& to) {
    const FileOpFaults& faults = fileOpFaults();
    if (faults.noRenameNoReplace) {
        errno = EINVAL;
    } else if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(),
                           RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return -1;
    int linked = -1;
    if (faults.linkError != 0)
        errno = faults.linkError;
    else
        linked = ::link(from.constData(), to.constData());
    if (linked == 0) {
        if (::unlink(from.constData()) != 0) {
            const int saved = errno;
            ::unlink(to.constData());
            errno = saved;
            return -1;
        }
        return 0;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS && errno != EMLINK)
        return -1;
    struct stat st;
    if (::lstat(to.constData(), &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    if (errno != ENOENT)
        return -1;
    return ::rename(from.constData(), to.constData());
}

int renameInto(const QByteArray& from, const QByteArray& to, bool replace) {
    return replace ? ::rename(from.constData(), to.constData()) : renameNoReplace(from, to);
}

} // namespace

bool pathExists(const QString& path) {
    if (path.isEmpty())
        return false;
    struct stat st;
    // A test run asks this of every target.
    return ::lstat(NativeName(path).c_str(), &st) == 0;
}

bool sameExistingFile(const QString& a, const QString& b, bool followLinks) {
    struct stat sa, sb;
    const auto status = followLinks ? ::stat : ::lstat;
    if (a.isEmpty() || b.isEmpty() || status(native(a).constData(), &sa) != 0 ||
        status(native(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool entrySpelledExactly(const QString& path) {
    const QByteArray name = native(extractFileName(path));
    const QString folder = extractFilePath(path);
    DirReader reader(folder.isEmpty() ? QStringLiteral(".") : folder);
    while (reader.next()) {
        if (reader.rawNameLength() == size_t(name.size()) &&
            std::memcmp(reader.rawName(), name.constData(), size_t(name.size())) == 0)
            return true;
    }
    return false;
}

bool isCaseOnlyRename(const QString& source, const QString& target) {
    if (source == target || source.isEmpty() || target.isEmpty())
        return false;
    struct stat ss, ts, sf, tf;
    const QString sourceFolder = extractFilePath(source);
    const QString targetFolder = extractFilePath(target);
    if (::lstat(native(source).constData(), &ss) != 0 ||
        ::lstat(native(target).constData(), &ts) != 0 ||
        ::stat(native(sourceFolder.isEmpty() ? QStringLiteral(".") : sourceFolder).constData(),
               &sf) != 0 ||
        ::stat(native(targetFolder.isEmpty() ? QStringLiteral(".") : targetFolder).constData(),
               &tf) != 0)
        return false;
    if (sf.st_dev != tf.st_dev || sf.st_ino != tf.st_ino)
        return false;
    // Some file systems (FAT through FUSE) number each spelling of a name apart, so names that
    // fold alike count as well as one file; the folder listing then decides.
    const bool sameFile = ss.st_dev == ts.st_dev && ss.st_ino == ts.st_ino;
    if (!sameFile &&
        extractFileName(source).toCaseFolded() != extractFileName(target).toCaseFolded())
        return false;
    return !entrySpelledExactly(target) && entrySpelledExactly(source);
}

namespace {

constexpr size_t kBlock = size_t(1) << 20;

// The contents of in appended to out: by the kernel where the file systems allow it, else
// through a buffer. The cancel check is asked between blocks. A file whose size is known is
// copied up to that size, which spares the call that would only find its end; one that reports
// no size (as some system files do) is read until its end.
FileOpResult copyContent(int in, int out, qint64 size, const std::function<bool()>& cancelled,
                         int& code) {
    bool byKernel = true;
    QByteArray buffer;
    for (qint64 copied = 0; size <= 0 || copied < size;) {
        if (cancelled && cancelled())
            return FileOpResult::Cancelled;
        ssize_t n;
        if (byKernel) {
            n = ::copy_file_range(in, nullptr, out, nullptr, kBlock, 0);
            if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP ||
                          errno == ENOSYS || errno == EBADF)) {
                // Both offsets stand after what was copied, so the buffer goes on from there.
                byKernel = false;
                continue;
            }
        } else {
            if (buffer.isEmpty())
                buffer.resize(qsizetype(kBlock));
            n = ::read(in, buffer.data(), kBlock);
            if (n > 0 && !writeAll(out, buffer.constData(), size_t(n)))
                n = -1;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            code = errno;
            return FileOpResult::Failed;
        }
        if (n == 0)
            break;
        copied += n;
    }
    return FileOpResult::Done;
}

// Whether an error of setting an attribute only says that the file system keeps no such
// attribute (FAT has no permission bits for each user, for example).
bool attributeNotKept(int code) {
    return code == EPERM || code == ENOTSUP || code == ENOSYS;
}

// The source's permission bits and times on the copy, which is synced to disk when asked. A
// failure other than a file system that keeps no such attribute fails the copy. With identity
// given, the copy's identity is read once its times are set; the same status read tells whether
// the bits the copy was created with are already the source's, which spares setting them.
FileOpResult finishCopy(int out, const struct stat& st, bool sync, int& code,
                        std::optional<FileIdentity>* identity = nullptr) {
    const FileOpFaults& faults = fileOpFaults();
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (faults.timesError != 0)
        errno = faults.timesError;
    if ((faults.timesError != 0 || ::futimens(out, times) != 0) && !attributeNotKept(errno)) {
        code = errno;
        return FileOpResult::Failed;
    }
    const unsigned wanted = unsigned(st.st_mode & 07777);
    unsigned permissions = ~0u;
    if (identity)
        *identity = fileIdentityOf(out, &permissions);
    if (faults.chmodError != 0)
        errno = faults.chmodError;
    // A change of permission bits leaves the identity as it is.
    if ((faults.chmodError != 0 || (permissions != wanted && ::fchmod(out, wanted) != 0)) &&
        !attributeNotKept(errno)) {
        code = errno;
        return FileOpResult::Failed;
    }
    if (sync && ::fsync(out) != 0) {
        code = errno;
        return FileOpResult::Failed;
    }
    return FileOpResult::Done;
}

// Tells the caller the identity of the complete copy, before it is named; a refusal drops the
// copy.
void tellBeforeNaming(const std::optional<FileIdentity>& identity,
                      const std::function<bool(const FileIdentity&)>& beforeNaming,
                      FileOpResult& result, int& code) {
    if (result != FileOpResult::Done || !beforeNaming)
        return;
    if (!beforeNaming(identity.value_or(FileIdentity{}))) {
        code = ECANCELED;
        result = FileOpResult::Failed;
    }
}

// A copy under a name that must be new, written as a file without a name in the target folder
// and given its name only once complete: a failure or crash leaves nothing behind, and the
// naming itself refuses a taken name. Unsupported (no such files on the file system, no /proc)
// when it returns false before touching anything the caller could see.
bool copyAsUnnamedFile(int in, const struct stat& st, const QByteArray& target,
                       const std::function<bool()>& cancelled, bool durable, FileOpResult& result,
                       int& code, const std::function<bool(const FileIdentity&)>& beforeNaming) {
    if (fileOpFaults().noUnnamedFiles)
        return false;
    // The target's folder, NUL-terminated: on the stack for the usual short path.
    const char* const bytes = target.constData();
    const char* const slash =
        static_cast<const char*>(::memrchr(bytes, '/', size_t(target.size())));
    const size_t folderLength = slash ? size_t(slash - bytes) + 1 : 0;
    char shortFolder[1024];
    QByteArray longFolder;
    const char* folder = ".";
    if (folderLength > 0 && folderLength < sizeof shortFolder) {
        std::memcpy(shortFolder, bytes, folderLength);
        shortFolder[folderLength] = '\0';
        folder = shortFolder;
    } else if (folderLength > 0) {
        longFolder = target.left(qsizetype(folderLength));
        folder = longFolder.constData();
    }
    // Created with the source's permission bits: a file without a name is open to no one else,
    // and bits the creation did not give (a umask, special bits) are set before it is named.
    const int out = ::open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, st.st_mode & 0777);
    if (out < 0)
        return false;
    result = copyContent(in, out, qint64(st.st_size), cancelled, code);
    std::optional<FileIdentity> identity;
    if (result == FileOpResult::Done)
        result = finishCopy(out, st, durable, code, beforeNaming ? &identity : nullptr);
    bool supported = true;
    tellBeforeNaming(identity, beforeNaming, result, code);
    if (result == FileOpResult::Done) {
        // Every copy is named through its descriptor's path, written with to_chars: snprintf cost
        // as much as the rest of the copy's own work.
        char fdPath[64] = "/proc/self/fd/";
        constexpr size_t kPrefix = sizeof "/proc/self/fd/" - 1;
        *std::to_chars(fdPath + kPrefix, fdPath + sizeof fdPath - 1, out).ptr = '\0';
        if (::linkat(AT_FDCWD, fdPath, AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) != 0) {
            code = errno;
            if (code == EEXIST)
                result = FileOpResult::TargetExists;
            else if (code == ENOENT && ::access("/proc/self/fd", F_OK) != 0)
                supported = false; // no /proc: the caller copies again through a named file
            else
                result = FileOpResult::Failed;
        }
    }
    if (::close(out) != 0 && result == FileOpResult::Done) {
        // The name is there, but the data may not be: take it back rather than keep half a file.
        code = errno;
        ::unlink(target.constData());
        result = FileOpResult::Failed;
    }
    if (!supported)
        ::lseek(in, 0, SEEK_SET);
    return supported;
}

} // namespace

FileOpResult copyFile(const QString& source, const QString& target, bool replace,
                      const std::function<bool()>& cancelled, QString* error, bool durable,
                      const std::function<bool(const FileIdentity&)>& beforeNaming) {
    return copyFile(target, native(source), native(target), replace, cancelled, error, durable,
                    beforeNaming);
}

FileOpResult copyFile(const QString& target, const QByteArray& from, const QByteArray& to,
                      bool replace, const std::function<bool()>& cancelled, QString* error,
                      bool durable, const std::function<bool(const FileIdentity&)>& beforeNaming) {
    // Opened without waiting: a pipe, socket or device in the list must not hold the run up.
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (in < 0) {
        setError(error, errno);
        return FileOpResult::Failed;
    }
    struct stat st;
    if (::fstat(in, &st) != 0) {
        setError(error, errno);
        ::close(in);
        return FileOpResult::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        setError(error, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        ::close(in);
        return FileOpResult::Failed;
    }
    // The flag that kept the open from waiting does nothing to a regular file's reads: it stays.
    // A taken name is found by the naming at the end in any case; a large file is spared the
    // whole copy by a look first.
    if (!replace && st.st_size > off_t(kBlock) && pathExists(target)) {
        ::close(in);
        return FileOpResult::TargetExists;
    }
    FileOpResult result = FileOpResult::Done;
    int code = 0;
    if (!replace && copyAsUnnamedFile(in, st, to, cancelled, durable, result, code, beforeNaming)) {
        ::close(in);
        if (result == FileOpResult::Failed)
            setError(error, code);
        return result;
    }
    QByteArray tempPath;
    const int out = createTemporary(target, tempPath);
    if (out < 0) {
        setError(error, errno);
        ::close(in);
        return FileOpResult::Failed;
    }
    result = copyContent(in, out, qint64(st.st_size), cancelled, code);
    ::close(in);
    // Where the copy replaces a file or stands for a moved one, it must be on disk before its
    // name is, or a crash could leave an empty file where data was. A copy under a new name
    // leaves its source in place, so it is left to the system's own write-back.
    std::optional<FileIdentity> identity;
    if (result == FileOpResult::Done)
        result = finishCopy(out, st, replace || durable, code, beforeNaming ? &identity : nullptr);
    tellBeforeNaming(identity, beforeNaming, result, code);
    if (::close(out) != 0 && result == FileOpResult::Done) {
        code = errno;
        result = FileOpResult::Failed;
    }
    if (result == FileOpResult::Done && renameInto(tempPath, to, replace) != 0) {
        code = errno;
        result = code == EEXIST ? FileOpResult::TargetExists : FileOpResult::Failed;
    }
    if (result != FileOpResult::Done)
        ::unlink(tempPath.constData());
    if (result == FileOpResult::Failed)
        setError(error, code);
    return result;
}

FileOpResult moveFile(const QString& source, const QString& target, bool replace, QString* error) {
    return moveFile(target, native(source), native(target), replace, error);
}

FileOpResult moveFile(const QString& target, const QByteArray& from, const QByteArray& to,
                      bool replace, QString* error) {
    if (fileOpFaults().crossDevice)
        errno = EXDEV;
    else if (renameInto(from, to, replace) == 0)
        return FileOpResult::Done;
    if (errno == EEXIST)
        return FileOpResult::TargetExists;
    if (errno != EXDEV) {
        setError(error, errno);
        return FileOpResult::Failed;
    }
    const FileOpResult copied = copyFile(target, from, to, replace, {}, error, true, {});
    if (copied != FileOpResult::Done)
        return copied;
    if (::unlink(from.constData()) != 0) {
        // Keep one whole file rather than two: the source stays, the copy goes.
        const int code = errno;
        ::unlink(to.constData());
        setError(error, code);
        return FileOpResult::Failed;
    }
    return FileOpResult::Done;
}

FileReadResult readAllFrom(int fd, qint64 sizeHint, qint64 maxBytes, QByteArray& out,
                           QString* error) {
    // One byte beyond the limit tells a file of exactly the limit from a larger one.
    const qint64 capacity = maxBytes + 1;
    out.resize(qsizetype(std::min<qint64>(capacity, std::max<qint64>(sizeHint, 0))));
    qint64 used = 0;
    for (;;) {
        if (used == out.size()) {
            if (used >= capacity)
                break;
            out.resize(qsizetype(std::min<qint64>(capacity, std::max<qint64>(2 * used, 4096))));
        }
        const ssize_t n = ::read(fd, out.data() + used, size_t(out.size() - used));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            setError(error, errno);
            out.clear();
            return FileReadResult::ReadFailed;
        }
        if (n == 0)
            break;
        used += n;
    }
    if (used > maxBytes) {
        out.clear();
        return FileReadResult::TooLarge;
    }
    out.truncate(qsizetype(used));
    return FileReadResult::Done;
}

FileReadResult readWholeFile(const QString& path, qint64 maxBytes, QByteArray& out, QString* error,
                             bool allowStreams) {
    out.clear();
    // Opened without waiting, so that a pipe without a writer cannot block the open itself.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        setError(error, errno);
        return FileReadResult::OpenFailed;
    }
    struct stat st;
    const bool statted = ::fstat(fd, &st) == 0;
    const bool readable =
        statted && (S_ISREG(st.st_mode) || (allowStreams && !S_ISDIR(st.st_mode)));
    if (!readable) {
        setError(error, !statted ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        ::close(fd);
        return FileReadResult::OpenFailed;
    }
    if (!S_ISREG(st.st_mode))
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const FileReadResult result = readAllFrom(fd, st.st_size, maxBytes, out, error);
    ::close(fd);
    return result;
}

QByteArray readFileStart(const QString& path, qsizetype count) {
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return {};
    QByteArray out;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        out.resize(count);
        qsizetype got = 0;
        while (got < count) {
            const ssize_t n = ::read(fd, out.data() + got, size_t(count - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                if (n < 0)
                    got = 0;
                break;
            }
            got += n;
        }
        out.truncate(got);
    }
    ::close(fd);
    return out;
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

int createTemporary(const QString& target, QByteArray& tempPath, unsigned mode) {
    const QString folder = extractFilePath(target);
    const QString base = joinPath(folder.isEmpty() ? QStringLiteral(".") : folder,
                                  QStringLiteral(".") + extractFileName(target));
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = native(base + QStringLiteral(".%1.%2.part").arg(::getpid()).arg(attempt));
        const int fd =
            ::open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_t(mode));
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

int openForWriting(const QString& path, QString* error) {
    const int fd = ::open(native(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        setError(error, errno);
    return fd;
}

void closeDescriptor(int fd) {
    if (fd >= 0)
        ::close(fd);
}

bool deleteFile(const QString& path) {
    struct stat st;
    const QByteArray p = native(path);
    if (::lstat(p.constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    return ::unlink(p.constData()) == 0;
}

bool createFolder(const QString& path) {
    return ::mkdir(native(path).constData(), 0777) == 0;
}

bool removeFolder(const QString& path) {
    return ::rmdir(native(path).constData()) == 0;
}

} // namespace zentavo::platform
