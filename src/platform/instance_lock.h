#pragma once

#include <QString>

#include <memory>

class QLockFile;

// The per-user lock file held while the program runs; it tells other programs (an installer, for
// example) that Zentavo Pro is running. It never keeps a second instance from starting.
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
    // Where the lock file of the current user lives: the user's runtime folder when the session
    // has one, else the temporary folder with the user's id in the name.
    static QString lockFilePath();

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_held = false;
};

} // namespace zentavo::platform
