// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program_handover.h"

#include "platform/file_name.h"

#include <QDir>

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

namespace zentavo::platform {

namespace {
// The folder of the running program, from the kernel's link to its file.
std::string ownFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || size_t(length) >= sizeof path)
        return {};
    const std::string file(path, size_t(length));
    return file.substr(0, file.rfind('/'));
}
} // namespace

QString handOverToProgram(const char* name, const char* relativeFolder, char** argv) {
    const std::string folder = ownFolder();
    if (folder.empty())
        return QStringLiteral("cannot find the folder of the running program: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    std::string tried;
    int reason = ENOENT;
    for (const std::string& candidate :
         {folder + '/' + name, folder + '/' + relativeFolder + '/' + name}) {
        execv(candidate.c_str(), argv);
        // A program that is there but cannot start says more than one that is missing.
        if (errno != ENOENT || reason == ENOENT) {
            reason = errno;
            tried = candidate;
        }
    }
    return QStringLiteral("cannot start %1: %2")
        .arg(visibleFileName(QDir::cleanPath(decodeFileName(tried.c_str()))),
             QString::fromLocal8Bit(std::strerror(reason)));
}

} // namespace zentavo::platform
