// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Creating a folder and the missing folders above it, one level at a time, remembering each
// level created so that the undo of a run can remove exactly those.
namespace zentavo {

struct TFolderChainResult {
    QStringList Created; // the levels created, parents before their subfolders
    QString FailedLevel; // the level that could not be created; empty on success
    bool ok() const { return FailedLevel.isEmpty(); }
};

// Creates every missing level of the path and records the levels this call created, never one
// that another process created meanwhile (it is used as it is). With trimLevels each level is
// trimmed before it is tested. Stops at the first level that cannot be created (also a level
// that exists as a file). beforeCreate, when given, is called right before a level is created
// (a test's way to make the world change). Never throws.
TFolderChainResult createFolderChain(const QString& path, bool trimLevels,
                                     const std::function<void(const QString&)>& beforeCreate = {});

// "Unable to create folder\r\n'%s'." for the level. Never fails.
QString folderCreateError(const QString& level);

} // namespace zentavo
