// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zentavo {
class TktStringGrid;
}

// The search of the find dialog through the rows of a grid.
namespace zentavo::ui {

struct TFindOptions {
    bool Down = true;        // from the row after the current one to the last; else back to row 1
    bool MatchCase = false;  // otherwise letters match whatever their case
    bool WholeWord = false;  // the first occurrence must stand between non-word characters
    bool AllColumns = false; // every column of a row; otherwise column 0 only
};

// Whether a cell contains the text. With WholeWord, the first occurrence of the text must be
// bounded on each side by the cell's edge or a character that is not a word character (digits,
// A-Z, a-z, "_" and every character from code 128 up are). An empty text never matches.
bool cellMatches(const QString& cell, const QString& text, const TFindOptions& options);

// The first data row after (or, upwards, before) currentRow with a matching cell; -1 when there
// is none. currentRow outside the data rows searches from the grid's edge.
int findGridRow(const TktStringGrid& grid, int currentRow, const QString& text,
                const TFindOptions& options);

} // namespace zentavo::ui
