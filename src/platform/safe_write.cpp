// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/safe_write.h"

#include "platform/file_name.h"
#include "platform/file_ops.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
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
    const int fd = createTemporary(decodeFileName(target), temporary, 0666);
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
