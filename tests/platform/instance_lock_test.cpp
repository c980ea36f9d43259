// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/instance_lock.h"

#include "common/temp_dir.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace zentavo::platform {
namespace {

// Points the runtime folder at a test folder for the test's life.
class RuntimeFolder {
public:
    // The previous value is saved before m_dir's path replaces it; m_dir is declared first, so it
    // exists when the body runs.
    RuntimeFolder() : m_old(qgetenv("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path()));
    }
    // Restores the saved value so later tests no longer see the test folder.
    ~RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", m_old); }
    // Gives the lock's path as local bytes, ready for the POSIX calls below.
    QByteArray lockPath() const { return QFile::encodeName(InstanceLock::lockFilePath()); }
    const TestDir& dir() const { return m_dir; }

private:
    TestDir m_dir;
    QByteArray m_old;
};

TEST(InstanceLock, LivesInTheRuntimeFolderAndIsHeldOnce) {
    RuntimeFolder runtime;
    // The lock is the file ZentavoKTPro.lock directly inside the runtime folder.
    EXPECT_EQ(InstanceLock::lockFilePath(), runtime.dir().file("ZentavoKTPro.lock"));
    InstanceLock first;
    EXPECT_TRUE(first.isHeld());
    // A second lock taken while the first is alive is not held, even in the same process.
    InstanceLock second;
    EXPECT_FALSE(second.isHeld());
}

// Whatever another user put at the lock's place, the program neither waits nor follows it.
TEST(InstanceLock, NothingAtItsPlaceMakesTheProgramWait) {
    RuntimeFolder runtime;
    const QByteArray path = runtime.lockPath();
    // Clears whatever is at the lock path, then places a pipe, a bound Unix socket whose file
    // stays after the socket is closed, or a link to a file that does not exist. A failed ASSERT
    // here returns from the lambda only.
    const auto place = [&](const char* what) {
        ::unlink(path.constData());
        if (std::strcmp(what, "fifo") == 0) {
            ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
        } else if (std::strcmp(what, "socket") == 0) {
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
            ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            ::close(s);
        } else if (std::strcmp(what, "link") == 0) {
            ASSERT_EQ(::symlink(QFile::encodeName(runtime.dir().file("elsewhere")).constData(),
                                path.constData()),
                      0);
        }
    };
    for (const char* what : {"fifo", "socket", "link"}) {
        place(what);
        QElapsedTimer timer;
        timer.start();
        const InstanceLock lock;
        EXPECT_FALSE(lock.isHeld()) << what;
        // Opening a pipe can block until another side appears; the one-second bound catches a lock
        // that would wait for one.
        EXPECT_LT(timer.elapsed(), 1000) << what;
    }
    // Had the lock followed the link, it would have created the file the link names.
    EXPECT_FALSE(QFile::exists(runtime.dir().file("elsewhere")));
}

} // namespace
} // namespace zentavo::platform
