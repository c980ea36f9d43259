// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/grid_types.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace zentavo {
class TktStringGrid;
}

// The file grids' rows as the window shows them: sorted by the grids' own rules, and swapped in
// without the window thread paying for the rows they replace.
namespace zentavo::ui {

// Gives a grid the sorting rules of the two file grids (dates, numeric size, names in natural
// order as naturalNames() says at each sort, or without case), so that a grid that is never shown
// sorts its rows exactly as the shown ones do.
void setFileGridSorting(TktStringGrid& grid, std::function<bool()> naturalNames);

// The rows sorted by the keys as the file grid sorts them (names in natural order with
// naturalNames); no keys leave the order as it is. For a worker thread: it needs no widget.
std::vector<QStringList> sortedFileGridRows(std::vector<QStringList> rows,
                                            const TktGridSortItems& sortKeys, bool naturalNames);

// Replaces every data row of the grid (as SetDataRows does). The rows it held are freed on a
// worker thread when there are many, so that the window thread does not spend its time
// releasing 100,000 rows of texts.
void replaceGridRows(TktStringGrid& grid, std::vector<QStringList> rows);
// Frees the rows on a worker thread.
void releaseOffWindowThread(std::vector<QStringList> rows);

} // namespace zentavo::ui
