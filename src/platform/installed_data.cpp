// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/installed_data.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>

namespace zentavo::platform {

QStringList installedDataFolders(const QString& kind) {
    const QString dir = QCoreApplication::applicationDirPath();
    QStringList folders;
    // Two levels up fits both bin/ and libexec/zentavo/, and the last candidate sits beside the
    // program. cleanPath turns /usr/bin/../share/zentavo/presets into /usr/share/zentavo/presets.
    for (const char* relative : {"/../share/zentavo/", "/../../share/zentavo/", "/"}) {
        const QString folder = dir + QLatin1String(relative) + kind;
        if (isFolder(folder))
            folders.append(QDir::cleanPath(folder));
    }
    return folders;
}

} // namespace zentavo::platform
