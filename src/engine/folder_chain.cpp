// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/folder_chain.h"

#include "platform/file_ops.h"
#include "platform/paths.h"

namespace zentavo {

// Each prefix of the path is tested in turn. With '/' as delimiter, "/a/b" splits into "", "a" and
// "b", giving the levels "", "/a" and "/a/b"; the empty root level is skipped.
TFolderChainResult createFolderChain(const QString& path, bool trimLevels,
                                     const std::function<void(const QString&)>& beforeCreate) {
    TFolderChainResult result;
    const QChar delimiter = platform::pathDelimiter();
    const QStringList parts = path.split(delimiter);
    QString prefix;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // A delimiter is added only when the prefix doesn't already end in one. For "a//b" the
        // empty middle part leaves "a/", and the next level is "a/b" rather than "a//b".
        if (i > 0 && !prefix.endsWith(delimiter))
            prefix += delimiter;
        prefix += parts[i];
        QString level = trimLevels ? prefix.trimmed() : prefix;
        if (level.isEmpty() || (i > 0 && parts[i].isEmpty()))
            continue; // the root, or an empty part between doubled delimiters
        if (platform::isFolder(level))
            continue;
        if (beforeCreate)
            beforeCreate(level);
        if (platform::createFolder(level)) {
            result.Created.append(level);
        } else if (!platform::isFolder(level)) {
            result.FailedLevel = platform::excludeTrailingDelimiter(level);
            return result;
        }
    }
    return result;
}

QString folderCreateError(const QString& level) {
    return QStringLiteral("Unable to create folder\r\n'%1'.").arg(level);
}

} // namespace zentavo
