#pragma once

#include <QString>
#include <QStringList>

// Creating a folder and the missing folders above it, one level at a time, remembering each
// level created so that the undo of a run can remove exactly those.
namespace zentavo {

struct TFolderChainResult {
    QStringList Created; // the levels created, parents before their subfolders
    QString FailedLevel; // the level that could not be created; empty on success
    bool ok() const { return FailedLevel.isEmpty(); }
};

// Creates every missing level of the path. With trimLevels each level is trimmed before it is
// tested, as for the folders of target paths. Stops at the first level that cannot be created
// (also a level that exists as a file). Never throws.
TFolderChainResult createFolderChain(const QString& path, bool trimLevels);

// "Unable to create folder\r\n'%s'." for the level. Never fails.
QString folderCreateError(const QString& level);

} // namespace zentavo
