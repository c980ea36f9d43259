// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/grid_types.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

// What the owner of a grid view may change about one cell before it is drawn or measured.
namespace zentavo::ui {

struct TCellParams {
    QFont Font;            // the font the text is drawn with
    QColor FontColor;      // the text colour
    QColor BackColor;      // the background colour
    QPixmap Bitmap;        // optional picture drawn in the leftmost TextOffset pixels
    QString Text;          // initially the cell's text
    int TextOffset = 2;    // pixels between the cell's left edge and the text
    bool LayoutTop = true; // text from the top (wrapped in rows taller than the default)
    bool Selected = false; // read-only for handlers: the cell is selected
    bool Fixed = false;    // read-only for handlers: a caption cell
    // Further columns to the right drawn as part of this cell (a merged rectangle); the covered
    // cells then draw nothing of their own.
    int MergeCols = 0;
    TCellNoteStyle NoteStyle = cnsNone; // a note mark is drawn unless cnsNone
};

} // namespace zentavo::ui
