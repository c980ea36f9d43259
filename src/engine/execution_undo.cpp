// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/execution_undo.h"

#include "platform/file_ops.h"
#include "project/zentavo_project.h"

namespace zentavo {

TUndoExecutionResult UndoExecution(TZentavoProject& project) {
    TUndoExecutionResult result;
    // When the last run moved its files, every record is moved back; otherwise the targets are
    // copies and are normally deleted.
    const bool moved = project.RunRenaming();
    QList<TUndoFileRecord>& files = project.UndoFileList();
    while (!files.isEmpty()) {
        const QString& source = files.constLast().Source;
        const QString& target = files.constLast().Target;
        // A case-only rename leaves one file on disk, so deleting the target would delete the
        // original; it is moved back instead, with the flag passed on to moveFile.
        const bool sameFile = platform::isCaseOnlyRename(target, source);
        if (moved || sameFile || !platform::pathExists(source)) {
            if (platform::moveFile(target, source, sameFile) != platform::FileOpResult::Done) {
                result.Error = QStringLiteral("Unable to rename file\r\n'%1'.").arg(target);
                return result;
            }
        } else if (!platform::deleteFile(target)) {
            result.Error = QStringLiteral("Unable to delete file\r\n'%1'.").arg(target);
            return result;
        }
        // source and target refer into this last record, so it is removed only after their last
        // use.
        files.removeLast();
        ++result.UndoneCount;
    }
    // Folders come only after all files are back out of them.
    QStringList& folders = project.UndoFolderList();
    while (!folders.isEmpty()) {
        if (!platform::removeFolder(folders.constLast())) {
            result.Error =
                QStringLiteral("Unable to delete folder\r\n'%1'.").arg(folders.constLast());
            return result;
        }
        folders.removeLast();
    }
    // Reached only when every record and folder is undone; each early return skips ClearLogs.
    project.ClearLogs();
    return result;
}

} // namespace zentavo
