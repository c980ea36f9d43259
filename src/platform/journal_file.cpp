// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/journal_file.h"

#include "platform/advisory_lock.h"
#include "platform/file_name.h"
#include "platform/file_op_faults.h"
#include "platform/file_ops.h"

#include <QDir>

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace zentavo::platform {

namespace {

// Always false, so a caller can return its result. It reads errno, so it must run before anything
// else can change errno.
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
    m_path = path;
    const QByteArray name = encodeFileName(path);
    // O_EXCL never opens an existing name, a link included, and O_APPEND puts every write at the
    // end of the file.
    m_fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOFOLLOW,
                  0600);
    // Read right after the open, before errno can change; EEXIST tells a taken name apart from
    // other failures.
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
    m_path = path;
    if (busy)
        *busy = false;
    const QByteArray name = encodeFileName(path);
    // Non-blocking, so that a pipe given as a journal fails at once instead of waiting for a
    // reader; a regular file is not affected by it.
    m_fd = ::open(name.constData(), O_RDWR | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (m_fd < 0)
        return failWith(error);
    // The descriptor's status is judged, so the file checked is the one opened even if the path is
    // replaced meanwhile.
    const QString untrusted = journalTrustProblem(path, m_fd);
    if (!untrusted.isEmpty()) {
        close();
        if (error)
            *error = untrusted;
        return false;
    }
    return lockOrClose(error, busy);
}

bool JournalFile::readAll(QByteArray& out, QString* error) {
    struct stat st;
    if (::fstat(m_fd, &st) != 0)
        return failWith(error);
    // The descriptor is fresh, so reading starts at the journal's first byte.
    return readAllFrom(m_fd, st.st_size, std::numeric_limits<qint64>::max() - 1, out, error) ==
           FileReadResult::Done;
}

bool JournalFile::lockOrClose(QString* error, bool* busy) {
    if (tryLockForWriting(m_fd))
        return true;
    // busy tells a lock held by another process (EWOULDBLOCK) apart from other failures.
    if (busy)
        *busy = errno == EWOULDBLOCK;
    // failWith comes before close so that the reported reason is the lock's, not the close's.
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
            // A write that takes nothing is reported as a full disk, so the loop cannot spin and
            // the error text says something.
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
    // A nonzero syncError in the fault settings fails the sync with that code without touching the
    // disk.
    if (fileOpFaults().syncError != 0) {
        errno = fileOpFaults().syncError;
        return failWith(error);
    }
    return ::fdatasync(m_fd) == 0 || failWith(error);
}

bool JournalFile::syncWithEntry(QString* error) {
    if (!sync(error))
        return false;
    const QString folder = QFileInfo(m_path).path();
    // Syncing the folder makes the file's name durable, not just its bytes.
    const int fd = ::open(encodeFileName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return failWith(error);
    const bool synced = ::fsync(fd) == 0;
    // errno is kept across close so that failWith reports the fsync failure.
    const int code = errno;
    ::close(fd);
    errno = code;
    return synced || failWith(error);
}

void JournalFile::close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool isJournalBusy(const QString& path) {
    const int fd = ::open(encodeFileName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    // A journal that cannot be opened, including a missing one, counts as not busy.
    if (fd < 0)
        return false;
    const bool busy = lockedForWritingElsewhere(fd);
    ::close(fd);
    return busy;
}

QString journalTrustProblem(const QString& path, int fd) {
    struct stat file, folder;
    const bool read =
        fd >= 0 ? ::fstat(fd, &file) == 0 : ::lstat(encodeFileName(path).constData(), &file) == 0;
    const uid_t user = ::geteuid();
    const auto closed = [user](const struct stat& st) {
        // A folder passes when it is owned by the user or root and neither group nor others may
        // write it. /tmp, owned by root with mode 1777, fails.
        return (st.st_uid == user || st.st_uid == 0) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    };
    if (!read)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (!S_ISREG(file.st_mode))
        return QStringLiteral("It is not a regular file.");
    if (file.st_uid != user)
        return QStringLiteral("It belongs to another user.");
    if (::stat(encodeFileName(QFileInfo(path).path()).constData(), &folder) != 0 || !closed(folder))
        return QStringLiteral("Its folder may be written by other users (make it yours alone "
                              "with 'chmod 700').");
    return QString();
}

namespace {

// Creates the folder and its missing parents with mode 0700; existing ones are left as they are.
bool makeMissingFolders(const QString& path, QString* error) {
    const QByteArray name = encodeFileName(path);
    struct stat st;
    if (::stat(name.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return true;
        errno = ENOTDIR;
        return failWith(error);
    }
    // Any failure other than a missing name, such as no permission, stops here.
    if (errno != ENOENT)
        return failWith(error);
    const QString parent = QFileInfo(path).path();
    // The recursion stops at the top: QFileInfo("/").path() is "/" itself, and a relative name
    // ends at ".", which exists.
    if (parent != path && !makeMissingFolders(parent, error))
        return false;
    // The mode is only ever narrowed by the umask.
    return ::mkdir(name.constData(), 0700) == 0 || errno == EEXIST || failWith(error);
}

} // namespace

bool makePrivateFolder(const QString& path, QString* error) {
    if (!makeMissingFolders(path, error))
        return false;
    const QByteArray name = encodeFileName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return failWith(error);
    // Only the user's own folder is narrowed, to its owner bits: 0755 becomes 0700. A folder of
    // someone else is left as it is.
    if (st.st_uid == ::geteuid() && (st.st_mode & 077) != 0 &&
        ::chmod(name.constData(), st.st_mode & 0700) != 0)
        return failWith(error);
    return true;
}

QString userStateFolder() {
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative value is ignored; cleanPath also drops a trailing slash.
    if (!state.isEmpty() && QDir::isAbsolutePath(state))
        return QDir::cleanPath(state);
    return QDir::homePath() + QStringLiteral("/.local/state");
}

} // namespace zentavo::platform
