// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/grid_types.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

namespace zentavo {
class TktStringGrid;
}

// The columns shared by the folder browser's file grid and the project's source list: path,
// last-write time, type, size in bytes, creation time and the date taken that a photo's or video's
// metadata records (shown only when the user asks for it), and how they are sorted and shown.
namespace zentavo::ui {

enum TFileGridColumn {
    fgcPath,
    fgcLastModified,
    fgcType,
    fgcSize,
    fgcCreated,
    fgcDateTaken,
    fgcCount
};

// Dates sort as dates, the size as a number, the path in natural order ("IMG_2" before "IMG_10")
// when naturalNames is set, the other columns (and the path without it) alphabetically without
// case.
TSortStyle fileGridSortStyle(int column, bool naturalNames);

// The "Size" cell as shown: the size in kilobytes with two decimals ("1.50"), computed from the
// 64-bit byte count; an empty cell stays empty.
QString fileSizeKbText(const QString& bytes);

// Sum of the "Size" cells as 64-bit byte counts (empty or unreadable cells count 0).
qint64 fileGridSizeTotal(const TktStringGrid& grid);

} // namespace zentavo::ui
