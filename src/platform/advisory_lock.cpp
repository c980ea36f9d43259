// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/advisory_lock.h"

#include <sys/file.h>

#include <cerrno>

namespace zentavo::platform {

namespace {

// flock without waiting, tried again when a signal interrupts it; 0 on success.
int flockNow(int fd, int operation) {
    int result;
    do {
        result = ::flock(fd, operation | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

bool tryLockForWriting(int fd) {
    return flockNow(fd, LOCK_EX) == 0;
}

bool lockedForWritingElsewhere(int fd) {
    if (flockNow(fd, LOCK_SH) == 0) {
        ::flock(fd, LOCK_UN);
        return false;
    }
    return errno == EWOULDBLOCK;
}

} // namespace zentavo::platform
