// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/grid_find.h"

#include "grid/string_grid.h"

namespace zentavo::ui {

namespace {

// ASCII digits, letters and the underscore count as word characters, and so does every UTF-16 unit
// of 128 or above, so any non-ASCII character counts as part of a word.
bool isWordChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' ||
           u >= 128;
}

} // namespace

// An empty search text never matches. With WholeWord set, the match found must have no word
// character just before it and none just after it, or must touch the cell's edge.
bool cellMatches(const QString& cell, const QString& text, const TFindOptions& options) {
    if (text.isEmpty())
        return false;
    const qsizetype at =
        cell.indexOf(text, 0, options.MatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
    if (at < 0)
        return false;
    if (!options.WholeWord)
        return true;
    const qsizetype end = at + text.size();
    return (at == 0 || !isWordChar(cell.at(at - 1))) &&
           (end == cell.size() || !isWordChar(cell.at(end)));
}

// The search starts one row past currentRow in the chosen direction and stops at row 1 or at the
// last row, without wrapping. It returns -1 when no row matches.
int findGridRow(const TktStringGrid& grid, int currentRow, const QString& text,
                const TFindOptions& options) {
    const int last = grid.RowCount() - 1;
    const int lastCol = options.AllColumns ? grid.ColCount() - 1 : 0;
    const auto rowMatches = [&](int row) {
        for (int col = 0; col <= lastCol; ++col) {
            if (cellMatches(grid.Cells(col, row), text, options))
                return true;
        }
        return false;
    };
    if (options.Down) {
        for (int row = qMax(1, currentRow + 1); row <= last; ++row) {
            if (rowMatches(row))
                return row;
        }
    } else {
        for (int row = qMin(last, currentRow - 1); row >= 1; --row) {
            if (rowMatches(row))
                return row;
        }
    }
    return -1;
}

} // namespace zentavo::ui
