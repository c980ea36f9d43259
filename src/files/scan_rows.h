// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/list_problems.h"
#include "files/progress_event.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

// The rows of the window's two file lists that a folder scan and a drop give: name or path,
// last-write time, type (the extension without its dot), size in bytes and creation time. Free of
// widgets, so that the window runs them off its own thread and tests call them directly.
namespace zentavo {

// The folder browser's rows for a folder: every file matching the mask ("*.*" when blank),
// read-only ones included, hidden ones not, in subfolders too with subDirs, named relative to the
// folder, in the order the scanner finds them. A folder that cannot be read gives no rows.
// progress is called after every file with the count so far and the file's name; a cancel ends
// the scan and keeps what was found so far. Names a list cannot keep and folders that could not
// be read to the end are added to problems.
std::vector<QStringList> scanFolderRows(const QString& folder, const QString& mask, bool subDirs,
                                        const TProgressEvent& progress, TListProblems& problems);

// What a drop adds to the source list: the rows of the files to append and their paths.
struct TDroppedFiles {
    std::vector<QStringList> Rows;
    QStringList Paths;
    TListProblems Problems;
};

// The files a drop adds, in the order dropped: an existing file as it is, an existing folder as
// every file found in it and its subfolders (hidden and read-only files skipped); a name that is
// neither, or a folder that cannot be read, adds nothing. A name a list cannot keep adds nothing
// and goes to Problems, as do folders whose listing broke off. A path whose list key
// (listEntryKey) is in listed, or that the drop already added, is skipped, so a drop never adds a
// duplicate. progress is called after every file added or found with the count added so far; a
// cancel ends the drop and keeps what was found so far.
TDroppedFiles droppedFileRows(const QStringList& names, QSet<QString> listed,
                              const TProgressEvent& progress);

} // namespace zentavo
