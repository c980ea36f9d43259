// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/file_grid_columns.h"

#include "files/file_rows.h"
#include "grid/string_grid.h"

#include <QLocale>

namespace zentavo::ui {

// Rows read from the disk have a cell for every column, so that a grid takes them as they are.
static_assert(fgcCount == kFileRowCells);

TSortStyle fileGridSortStyle(int column, bool naturalNames) {
    switch (column) {
    case fgcPath:
        return naturalNames ? ssNatural : ssAlphaNoCase;
    case fgcLastModified:
    case fgcCreated:
    case fgcDateTaken:
        return ssDate;
    case fgcSize:
        return ssNumeric;
    default:
        return ssAlphaNoCase;
    }
}

QString fileSizeKbText(const QString& bytes) {
    if (bytes.isEmpty())
        return bytes;
    bool ok = false;
    const qint64 size = bytes.toLongLong(&ok);
    if (!ok)
        return bytes;
    return QLocale().toString(double(size) / 1024, 'f', 2).remove(QLocale().groupSeparator());
}

qint64 fileGridSizeTotal(const TktStringGrid& grid) {
    qint64 total = 0;
    for (int row = 1; row < grid.RowCount(); ++row)
        total += grid.Cells(fgcSize, row).toLongLong();
    return total;
}

} // namespace zentavo::ui
