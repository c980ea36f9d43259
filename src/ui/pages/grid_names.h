// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace zentavo {
class TktStringGrid;
}

// Rows and names the commands on the window's grids work on.
namespace zentavo::ui {

class TktGridView;

// The selected block of a grid view: its top and bottom selected data rows (grid rows), or the
// current row when nothing is selected; Top 0 when the view has no row at all.
struct TRowBlock {
    int Top = 0;
    int Bottom = 0;
};
TRowBlock selectedBlock(const TktGridView& view);

// Column 0 of the data rows top ... bottom (clipped to the grid) with base in front of each;
// empty cells are left out.
QStringList columnTexts(const TktStringGrid& grid, int top, int bottom, const QString& base = {});

// The files of one folder, as the file manager is asked to show them.
struct TFolderGroup {
    QString Folder; // without a trailing delimiter (the root keeps it)
    QStringList Names;
};

// The names sorted without regard to case, then grouped by folder: consecutive names whose
// folders are equal without regard to case form one group, in that order.
QList<TFolderGroup> groupByFolder(QStringList names);

// Whether the widget is on the current page of every page stack (tab widget) it is inside.
bool isOnCurrentPage(const QWidget* widget);

} // namespace zentavo::ui
