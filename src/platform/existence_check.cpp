// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/existence_check.h"

#include "platform/ascii_run.h"
#include "platform/file_name.h"
#include "platform/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zentavo::platform {

ExistenceCheck::~ExistenceCheck() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ExistenceCheck::exists(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // A path without a folder, or one that names a folder, is asked in whole.
    if (slash <= 0 || slash == path.size() - 1)
        return pathExists(path);
    const QStringView folder = QStringView(path).left(slash + 1);
    if (folder != m_folder) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_folder = folder.toString();
        m_fd = ::open(encodeFileName(m_folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    // A folder that cannot be opened leaves the answer to a look-up of the whole path.
    if (m_fd < 0)
        return pathExists(path);
    const QStringView name = QStringView(path).mid(slash + 1);
    struct stat st;
    char ascii[256];
    const qsizetype n = name.size();
    if (n < qsizetype(sizeof ascii) && narrowAsciiRun(ascii, name.utf16(), n) == n) {
        ascii[n] = '\0';
        return ::fstatat(m_fd, ascii, &st, AT_SYMLINK_NOFOLLOW) == 0;
    }
    return ::fstatat(m_fd, encodeFileName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

} // namespace zentavo::platform
