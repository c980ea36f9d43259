#include "platform/journal_file.h"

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
    return m_fd >= 0 || failWith(error);
}

bool JournalFile::openForAppend(const QString& path, QString* error) {
    close();
    const QByteArray name = encodeFileName(path);
    m_fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    return m_fd >= 0 || failWith(error);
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

QString userStateFolder() {
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!state.isEmpty() && QDir::isAbsolutePath(state))
        return QDir::cleanPath(state);
    return QDir::homePath() + QStringLiteral("/.local/state");
}

} // namespace zentavo::platform
