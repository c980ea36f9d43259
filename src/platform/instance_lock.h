// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The per-user lock file held while the program runs; it tells other programs (an installer, for
// example) that Zentavo Pro is running. It never keeps a second instance from starting, and
// nothing at its place can make the program wait: a link, pipe, device or socket there is left
// alone and the lock is simply not held.
namespace zentavo::platform {

class InstanceLock {
public:
    // Takes the lock file of the current user, if it can; failure is silent.
    InstanceLock();
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Whether this process holds the lock.
    bool isHeld() const;
    // Where the lock file of the current user lives: the user's runtime folder
    // ($XDG_RUNTIME_DIR) when the session has one, else the temporary folder with the user's id
    // in the name.
    static QString lockFilePath();

private:
    int m_fd = -1;
    bool m_held = false;
};

} // namespace zentavo::platform
