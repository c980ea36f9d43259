// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace zentavo {
class TktStringGrid;
}

// What the window's "Export" menus need beyond the export library: the formats in menu order,
// the save dialog's filter in Qt's form, and a copy of a grid that a worker thread may export
// while the window goes on.
namespace zentavo::ui {

struct TExportMenuItem {
    QString Text;      // "Text", "CSV", ...
    int Tag = 0;       // the export format tag
    QString Extension; // with its dot, for the item's icon
};

// The items of the "Export" submenu in their order: Text, CSV, XLS, XLSX, SYLK, HTML, XML.
QList<TExportMenuItem> exportMenuItems();

// A filter of the form "Text files (*.txt)|*.txt" (pairs of description and patterns, all
// joined by "|", patterns by ";") in Qt's form "Text files (*.txt)", pairs joined by ";;". The
// patterns in parentheses are always the pair's own. A description without patterns is dropped.
QString qtFileFilter(const QString& pipeFilter);

// A grid of its own with the captions and data rows of the grid (the texts are shared, so this
// is quick even for long lists), without the hidden columns (indexes outside the grid are
// ignored).
std::unique_ptr<TktStringGrid> gridSnapshot(const TktStringGrid& grid,
                                            const QList<int>& hiddenColumns = {});

} // namespace zentavo::ui
