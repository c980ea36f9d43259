// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/safe_write.h"

#include "platform/file_name.h"
#include "platform/file_ops.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zentavo::platform {

namespace {

QString systemReason(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// The bytes of the file the path leads to: a link is followed to its target, so that the file
// is replaced and the link stays.
QByteArray writtenPath(const QString& path) {
    QByteArray native = encodeFileName(path);
    struct stat st;
    if (::lstat(native.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(native.constData(), resolved))
            native = QByteArray(resolved);
    }
    return native;
}

// A fresh temporary file beside the target, created exclusively; -1 with errno set.
int createBeside(const QByteArray& target, QByteArray& temporary) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray() : target.left(slash + 1);
    const QByteArray name = target.mid(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + '.' + name + '.' + QByteArray::number(::getpid()) + '.' +
                    QByteArray::number(attempt) + ".new";
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

bool safeWriteFile(const QString& path, const QByteArray& bytes, QString* errorMessage) {
    const auto fail = [errorMessage](int code) {
        if (errorMessage)
            *errorMessage = systemReason(code);
        return false;
    };
    if (path.isEmpty() || !isEncodableFileName(path))
        return fail(ENOENT);
    const QByteArray target = writtenPath(path);
    QByteArray temporary;
    const int fd = createBeside(target, temporary);
    if (fd < 0)
        return fail(errno);
    // A replaced file keeps its permissions; a new one takes those the user's mask gives.
    struct stat old;
    bool ok = (::stat(target.constData(), &old) != 0 || !S_ISREG(old.st_mode) ||
               ::fchmod(fd, old.st_mode & 07777) == 0) &&
              writeAll(fd, bytes.constData(), size_t(bytes.size())) && ::fsync(fd) == 0;
    int code = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && ::rename(temporary.constData(), target.constData()) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        ::unlink(temporary.constData());
        return fail(code);
    }
    return true;
}

} // namespace zentavo::platform
