// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/temp_folder.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zentavo {

namespace {

// Turns a path into an absolute, cleaned, native path with a trailing delimiter. For example,
// "/var/tmp/../tmp" becomes "/var/tmp/".
QString fullFolderPath(const QString& path) {
    return platform::includeTrailingDelimiter(
        QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath())));
}

QString systemTempFolder() {
#ifdef Q_OS_WIN
    return QDir::tempPath();
#else
    return QStringLiteral("/tmp");
#endif
}

} // namespace

QString chooseTemporaryFolder(const std::function<QString(const char*)>& environment,
                              const QString& systemTempFolder, const QString& programFolder) {
    // The first variable, in this order, whose value is non-empty and names an existing folder
    // wins. A variable that names a missing folder is passed over.
    for (const char* name : {"TMP", "TEMP", "TMPDIR"}) {
        const QString value = environment(name);
        if (!value.isEmpty() && platform::isFolder(value))
            return fullFolderPath(value);
    }
    if (!systemTempFolder.isEmpty() && platform::isFolder(systemTempFolder))
        return fullFolderPath(systemTempFolder);
    // The program folder is the last resort and is returned without checking that it exists.
    return fullFolderPath(programFolder);
}

QString temporaryFolder() {
    return chooseTemporaryFolder([](const char* name) { return qEnvironmentVariable(name); },
                                 systemTempFolder(), QCoreApplication::applicationDirPath());
}

} // namespace zentavo
