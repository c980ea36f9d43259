// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/list_problems.h"
#include "grid/grid_types.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace zentavo {
class TktStringGrid;
}

// The file work of the page "Select files" that needs no widget and runs off the window thread:
// the scan of the folder browser's file grid and the files a drop from a file manager adds.
namespace zentavo::ui {

class TWorkerProgress;

// Gives a grid the sorting rules of the two file grids (dates, numeric size, names in natural
// order as naturalNames() says at each sort, or without case), so that a grid that is never shown
// sorts its rows exactly as the shown ones do.
void setFileGridSorting(TktStringGrid& grid, std::function<bool()> naturalNames);

// Replaces every data row of the grid (as SetDataRows does). The rows it held are freed on a
// thread of their own when there are many, so that the window thread does not spend its time
// releasing 100,000 rows of texts.
void replaceGridRows(TktStringGrid& grid, std::vector<QStringList> rows);
// Frees the rows on a thread of their own.
void releaseOffWindowThread(std::vector<QStringList> rows);

// The key under which a path is compared with the list's paths (the platform's rule).
QString listPathKey(const QString& path);

// The file grid's rows for a folder: every file matching the mask ("*.*" when blank), read-only
// ones included, hidden ones not, in subfolders too with subDirs, named relative to the folder;
// the columns are name, last-write time, type, size and creation time, sorted by the keys (names
// in natural order with naturalNames). A
// folder that cannot be read gives no rows. Progress reports the count and the last name found;
// a cancel ends the scan and keeps what was found so far. Names a list cannot keep and folders
// that could not be read to the end are added to problems.
std::vector<QStringList> scanFileGridRows(const QString& folder, const QString& mask, bool subDirs,
                                          const TktGridSortItems& sortKeys, bool naturalNames,
                                          TWorkerProgress& progress, TListProblems& problems);

// What a drop adds to the source list: the rows of the files to append and their paths.
struct TDroppedFiles {
    std::vector<QStringList> Rows;
    QStringList Paths;
    TListProblems Problems;
};

// The files a drop adds, in the order dropped: an existing file as it is, an existing folder as
// every file found in it and its subfolders (hidden and read-only files skipped); a name that is
// neither, or a folder that cannot be read, adds nothing. A name a list cannot keep adds nothing
// and goes to Problems, as do folders whose listing broke off. A path whose key is in listed, or
// that the drop already added, is skipped, so a drop never adds a duplicate. A cancel ends the drop
// and keeps what was found so far.
TDroppedFiles droppedFileRows(const QStringList& names, QSet<QString> listed,
                              TWorkerProgress& progress);

} // namespace zentavo::ui
