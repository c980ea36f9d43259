#include "platform/file_ops.h"

#include "platform/paths.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zentavo::platform {

namespace {

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

void setError(QString* error, int code) {
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(code));
}

// rename(2) that refuses to replace: renameat2 where the file system supports it, else link
// and unlink, which fails on an existing target just the same.
int renameNoReplace(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return -1;
    if (::link(from.constData(), to.constData()) != 0)
        return -1;
    if (::unlink(from.constData()) != 0) {
        const int saved = errno;
        ::unlink(to.constData());
        errno = saved;
        return -1;
    }
    return 0;
}

int renameInto(const QByteArray& from, const QByteArray& to, bool replace) {
    return replace ? ::rename(from.constData(), to.constData()) : renameNoReplace(from, to);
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

// A fresh name for the temporary copy, created exclusively in the target's folder.
int createTemporary(const QString& target, QByteArray& tempPath) {
    const QString folder = extractFilePath(target);
    const QString base = joinPath(folder.isEmpty() ? QStringLiteral(".") : folder,
                                  QStringLiteral(".") + extractFileName(target));
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = native(base + QStringLiteral(".%1.%2.part").arg(::getpid()).arg(attempt));
        const int fd = ::open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

bool pathExists(const QString& path) {
    if (path.isEmpty())
        return false;
    struct stat st;
    return ::lstat(native(path).constData(), &st) == 0;
}

bool sameExistingFile(const QString& a, const QString& b, bool followLinks) {
    struct stat sa, sb;
    const auto status = followLinks ? ::stat : ::lstat;
    if (a.isEmpty() || b.isEmpty() || status(native(a).constData(), &sa) != 0 ||
        status(native(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

FileOpResult copyFile(const QString& source, const QString& target, bool replace,
                      const std::function<bool()>& cancelled, QString* error, bool durable) {
    const int in = ::open(native(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        setError(error, errno);
        return FileOpResult::Failed;
    }
    struct stat st;
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        setError(error, S_ISDIR(st.st_mode) ? EISDIR : errno);
        ::close(in);
        return FileOpResult::Failed;
    }
    if (!replace && pathExists(target)) {
        ::close(in);
        return FileOpResult::TargetExists;
    }
    QByteArray tempPath;
    const int out = createTemporary(target, tempPath);
    if (out < 0) {
        setError(error, errno);
        ::close(in);
        return FileOpResult::Failed;
    }
    FileOpResult result = FileOpResult::Done;
    int code = 0;
    static constexpr size_t kBlock = size_t(1) << 20;
    QByteArray buffer(qsizetype(kBlock), Qt::Uninitialized);
    for (;;) {
        if (cancelled && cancelled()) {
            result = FileOpResult::Cancelled;
            break;
        }
        const ssize_t n = ::read(in, buffer.data(), kBlock);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || (n > 0 && !writeAll(out, buffer.constData(), size_t(n)))) {
            code = errno;
            result = FileOpResult::Failed;
            break;
        }
        if (n == 0)
            break;
    }
    ::close(in);
    if (result == FileOpResult::Done) {
        ::fchmod(out, st.st_mode & 07777);
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::futimens(out, times);
        // Where the copy replaces a file or stands for a moved one, it must be on disk before its
        // name is, or a crash could leave an empty file where data was. A copy under a new name
        // leaves its source in place, so it is left to the system's own write-back.
        if ((replace || durable) && ::fsync(out) != 0) {
            code = errno;
            result = FileOpResult::Failed;
        }
    }
    if (::close(out) != 0 && result == FileOpResult::Done) {
        code = errno;
        result = FileOpResult::Failed;
    }
    if (result == FileOpResult::Done && renameInto(tempPath, native(target), replace) != 0) {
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
    const QByteArray from = native(source);
    const QByteArray to = native(target);
    if (renameInto(from, to, replace) == 0)
        return FileOpResult::Done;
    if (errno == EEXIST)
        return FileOpResult::TargetExists;
    if (errno != EXDEV) {
        setError(error, errno);
        return FileOpResult::Failed;
    }
    const FileOpResult copied = copyFile(source, target, replace, {}, error, true);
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
