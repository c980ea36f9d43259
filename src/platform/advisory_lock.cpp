#include "platform/advisory_lock.h"

#include <sys/file.h>

#include <cerrno>

namespace zentavo::platform {

bool tryLockForWriting(int fd) {
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

} // namespace zentavo::platform
