#include "platform/journal_file.h"

#include "platform/advisory_lock.h"
#include "platform/file_name.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace zentavo::platform {

namespace {

bool failWith(QString* error) {
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

} // namespace

JournalFile::~JournalFile() {
    close();
}

bool JournalFile::create(const QString& path, QString* error, bool* existed) {
    close();
    const QByteArray name = encodeFileName(path);
    m_fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOFOLLOW,
                  0600);
    if (existed)
        *existed = m_fd < 0 && errno == EEXIST;
    if (m_fd < 0)
        return failWith(error);
    // A file this call created can be locked by no one else yet but by an undo that found it in
    // the instant between; the run then stops like on any other failure.
    return lockOrClose(error, nullptr);
}

bool JournalFile::openForAppend(const QString& path, QString* error, bool* busy) {
    close();
    if (busy)
        *busy = false;
    const QByteArray name = encodeFileName(path);
    // Non-blocking, so that a pipe given as a journal fails at once instead of waiting for a
    // reader; a regular file is not affected by it.
    m_fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (m_fd < 0)
        return failWith(error);
    return lockOrClose(error, busy);
}

bool JournalFile::lockOrClose(QString* error, bool* busy) {
    if (tryLockForWriting(m_fd))
        return true;
    if (busy)
        *busy = errno == EWOULDBLOCK;
    failWith(error);
    close();
    return false;
}

bool JournalFile::write(const QByteArray& bytes, QString* error) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return failWith(error);
        }
        data += written;
        left -= written;
    }
    return true;
}

bool JournalFile::sync(QString* error) {
    return ::fdatasync(m_fd) == 0 || failWith(error);
}

void JournalFile::close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool isJournalBusy(const QString& path) {
    const int fd = ::open(encodeFileName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool busy = lockedForWritingElsewhere(fd);
    ::close(fd);
    return busy;
}

QString userStateFolder() {
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!state.isEmpty() && QDir::isAbsolutePath(state))
        return QDir::cleanPath(state);
    return QDir::homePath() + QStringLiteral("/.local/state");
}

} // namespace zentavo::platform
