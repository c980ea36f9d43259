#pragma once

// Advisory locks that processes of this program take on files they write, so that two of them
// never write one file at once.
namespace zentavo::platform {

// Takes the exclusive advisory lock (flock) on the open file without waiting; it lasts until
// the file is closed. False when another process holds it (errno EWOULDBLOCK) or it cannot be
// taken (errno says why).
bool tryLockForWriting(int fd);

} // namespace zentavo::platform
