// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/select_files_scan.h"

#include "grid/string_grid.h"
#include "ui/pages/file_grid_columns.h"
#include "ui/pages/worker_run.h"

#include <QThreadPool>

namespace zentavo::ui {

// Both file grids and any hidden sorting grid get their sort rules here, so that rows sorted off
// screen come out in the same order as the shown grid.
void setFileGridSorting(TktStringGrid& grid, std::function<bool()> naturalNames) {
    grid.IgnoreObjectsOnSorting = true;
    // naturalNames is asked each time a column's format is requested, not once, so a change of the
    // setting takes effect at the next sort without setting the grid up again.
    grid.OnGetColFormat = [naturalNames = std::move(naturalNames)](int col, TSortStyle& style,
                                                                   QString&, QString&) {
        style = fileGridSortStyle(col, naturalNames());
    };
}

std::vector<QStringList> sortedFileGridRows(std::vector<QStringList> rows,
                                            const TktGridSortItems& sortKeys, bool naturalNames) {
    // With no keys or fewer than two rows a sort could not change anything, so the rows come back
    // as they were passed in.
    if (sortKeys.isEmpty() || rows.size() < 2)
        return rows;
    // Sorted by a grid of the same rules as the shown one.
    TktStringGrid sorter(fgcCount);
    setFileGridSorting(sorter, [naturalNames] { return naturalNames; });
    sorter.SetDataRows(std::move(rows));
    sorter.SortBy(sortKeys);
    rows.clear();
    // Row 0 of the grid is the caption row and the data rows are 1 to RowCount() - 1; for example,
    // 3 files give RowCount() 4 and 3 rows back.
    rows.reserve(size_t(sorter.RowCount() - 1));
    for (int row = 1; row < sorter.RowCount(); ++row)
        rows.push_back(sorter.Rows(row));
    return rows;
}

void replaceGridRows(TktStringGrid& grid, std::vector<QStringList> rows) {
    // Up to 5000 replaced rows are freed right here on the window thread; larger sets go to a
    // worker.
    constexpr size_t kReleasedHere = 5000;
    std::vector<QStringList> old = grid.ExchangeDataRows(std::move(rows));
    if (old.size() > kReleasedHere)
        releaseOffWindowThread(std::move(old));
}

void releaseOffWindowThread(std::vector<QStringList> rows) {
    // The task owns the rows, so clearing them frees the strings on a pool thread; an empty vector
    // starts no task.
    if (!rows.empty())
        windowWorkPool().start([released = std::move(rows)]() mutable { released.clear(); });
}

} // namespace zentavo::ui
