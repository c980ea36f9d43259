// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/instance_lock.h"

#include "platform/advisory_lock.h"
#include "platform/file_name.h"
#include "platform/paths.h"

#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace zentavo::platform {

QString InstanceLock::lockFilePath() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith(u'/') && isFolder(runtime))
        return joinPath(runtime, QStringLiteral("ZentavoKTPro.lock"));
    return joinPath(
        QDir::tempPath(),
        QStringLiteral("ZentavoKTPro-%1.lock").arg(static_cast<qulonglong>(::getuid())));
}

InstanceLock::InstanceLock() {
    // Never through a link, never waiting on whatever else another user put at this place.
    const int fd = ::open(encodeFileName(lockFilePath()).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0)
        return;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        !tryLockForWriting(fd)) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_held = true;
    char pid[32];
    const int length = std::snprintf(pid, sizeof pid, "%ld\n", static_cast<long>(::getpid()));
    if (::ftruncate(fd, 0) == 0 && ::write(fd, pid, size_t(length)) < 0) {
        // The process id is only a courtesy to whoever looks; the lock is what counts.
    }
}

InstanceLock::~InstanceLock() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool InstanceLock::isHeld() const {
    return m_held;
}

} // namespace zentavo::platform
