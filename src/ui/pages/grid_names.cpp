// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/grid_names.h"

#include "grid/string_grid.h"
#include "platform/paths.h"
#include "ui/grid/grid_view.h"
#include "ui/grid/selected_rows.h"

#include <QStackedWidget>

#include <algorithm>

namespace zentavo::ui {

// Selection spans hold view rows, which start at 0, while the block holds grid rows one higher. A
// view with no grid or no selection model gives Top 0.
TRowBlock selectedBlock(const TktGridView& view) {
    if (!view.Grid() || !view.selectionModel())
        return {};
    const auto spans = selectedRowSpans(view.selectionModel()->selection());
    // The block runs from the front span's first row to the back span's last row, so unselected
    // rows between spans fall inside it; e.g. spans (2,4) and (7,7) give Top 3, Bottom 8.
    if (!spans.empty())
        return {spans.front().first + 1, spans.back().second + 1};
    const QModelIndex current = view.currentIndex();
    if (!current.isValid())
        return {};
    return {current.row() + 1, current.row() + 1};
}

QStringList columnTexts(const TktStringGrid& grid, int top, int bottom, const QString& base) {
    QStringList texts;
    const int first = qMax(1, top);
    // Row 0 is never read and the last row read is RowCount() - 1; e.g. top 0, bottom 99 on a
    // 10-row grid reads rows 1 ... 9, and bottom below top reads nothing.
    const int last = qMin(grid.RowCount() - 1, bottom);
    texts.reserve(qMax(0, last - first + 1));
    for (int row = first; row <= last; ++row) {
        const QString cell = grid.Cells(0, row);
        if (!cell.isEmpty())
            texts.append(base + cell);
    }
    return texts;
}

QList<TFolderGroup> groupByFolder(QStringList names) {
    // The stable sort keeps the given order of names that comparePaths ranks equal.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return platform::comparePaths(a, b) < 0;
    });
    QList<TFolderGroup> groups;
    for (const QString& name : std::as_const(names)) {
        const QString folder = platform::excludeTrailingDelimiter(platform::extractFilePath(name));
        // A group ends as soon as the folder differs from the previous name's, so a folder whose
        // names are not adjacent after sorting yields more than one group.
        if (groups.isEmpty() || !platform::samePath(groups.constLast().Folder, folder))
            groups.append({folder, {}});
        groups.last().Names.append(name);
    }
    return groups;
}

bool isOnCurrentPage(const QWidget* widget) {
    // Each ancestor lying directly in a QStackedWidget must be that stack's current widget; a
    // widget without a parent counts as shown.
    for (const QWidget* child = widget; child && child->parentWidget();
         child = child->parentWidget()) {
        const auto* stack = qobject_cast<const QStackedWidget*>(child->parentWidget());
        if (stack && stack->currentWidget() != child)
            return false;
    }
    return true;
}

} // namespace zentavo::ui
