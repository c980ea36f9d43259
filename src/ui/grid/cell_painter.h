// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/grid_types.h"
#include "ui/grid/cell_params.h"

#include <QColor>
#include <QPolygon>
#include <QRect>

class QPainter;

// Drawing one prepared cell of a grid view: its picture, its text, the note mark of a data cell
// and the sort mark of a caption. Rectangles are the cell's full rectangle in the painter's
// coordinates; the caller clips.
namespace zentavo::ui {

// Text room a caption loses on the side of its sort mark.
inline constexpr int kSortMarkRoom = 14;

// Legs of the note triangle for a grid whose rows are defaultRowHeight pixels high.
constexpr int noteMarkLeg(int defaultRowHeight) {
    return defaultRowHeight / 3 + 1;
}

struct TCellPaintOptions {
    bool Pressed = false;      // a caption cell held down: text and mark move one pixel
    bool RightAligned = false; // numeric data: text ends 3 pixels left of the right edge
    int MarkRoom = 0;          // pixels of text room taken by a sort mark
    bool Wrap = false;         // several lines from the top instead of one centred line
    bool RightToLeft = false;  // the mark room is on the left
};

// The rectangle the text of a cell is laid out in: from left + TextOffset + 1 (one more when
// pressed; never left of the cell) and top + 1 (2 pressed) to the right edge less the mark
// room. A right-aligned text of textWidth pixels starts 3 pixels plus its width left of the
// right edge, but never before the normal start.
QRect cellTextRect(const QRect& cell, const TCellParams& params, const TCellPaintOptions& options,
                   int textWidth);

// Whether a text of textWidth pixels is cut by the right edge of the cell.
bool cellTextIsCut(const QRect& cell, const TCellParams& params, int textWidth);

// The filled triangle of a sort mark: 8 pixels wide and 4 high, 4 to 8 pixels below the top, its
// left corner 12 pixels left of the right edge (4 right of the left edge right-to-left); apex up
// for ascending, down for descending; one pixel right and down while pressed. Empty for sdNone
// and for a cell not wider than the mark room.
QPolygon sortMarkPolygon(const QRect& cell, TSortDirection direction, bool pressed,
                         bool rightToLeft);

// The filled right triangle of a note in the cell's top-right corner; empty for cnsNone.
QPolygon noteMarkPolygon(const QRect& cell, int leg);

// Green for cnsNeutral, RGB(255, 160, 120) for cnsWarning, red for cnsError.
QColor noteMarkColor(TCellNoteStyle style);

// The square at the cell's top-right corner (two legs each way) where a note has its tooltip.
QRect noteHintSquare(const QRect& cell, int leg);

// Draws params.Bitmap into the leftmost TextOffset pixels (the whole cell when TextOffset is
// negative), centred there, scaled down proportionally inside a 2-pixel margin when larger.
void paintCellBitmap(QPainter& painter, const TCellParams& params, const QRect& cell);

// Draws params.Text with params.Font and params.FontColor, clipped to the cell, without prefix
// processing; line breaks show as blanks unless wrapping.
void paintCellText(QPainter& painter, const TCellParams& params, const QRect& cell,
                   const TCellPaintOptions& options);

// Fills a polygon in one colour, its edges included.
void paintMark(QPainter& painter, const QPolygon& polygon, const QColor& color);

} // namespace zentavo::ui
