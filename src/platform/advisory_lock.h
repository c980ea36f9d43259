// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Advisory locks that processes of this program take on files they write, so that two of them
// never write one file at once.
namespace zentavo::platform {

// Takes the exclusive advisory lock (flock) on the open file without waiting; it lasts until
// the file is closed. False when another process holds it (errno EWOULDBLOCK) or it cannot be
// taken (errno says why).
bool tryLockForWriting(int fd);

// Whether another open file holds the exclusive lock on the file open as fd: a shared lock is
// tried without waiting and let go at once. False when no one holds it or it cannot be told.
bool lockedForWritingElsewhere(int fd);

} // namespace zentavo::platform
