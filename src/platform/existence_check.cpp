// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/existence_check.h"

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
        m_fd = ::open(NativeName(m_folder).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    // A folder that cannot be opened leaves the answer to a look-up of the whole path.
    if (m_fd < 0)
        return pathExists(path);
    struct stat st;
    return ::fstatat(m_fd, NativeName(QStringView(path).mid(slash + 1)).c_str(), &st,
                     AT_SYMLINK_NOFOLLOW) == 0;
}

} // namespace zentavo::platform
