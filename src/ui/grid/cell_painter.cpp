// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid/cell_painter.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace zentavo::ui {

// Works out where one grid cell's text, sort mark and note mark go, and paints the cell's picture,
// text and marks with a QPainter. The geometry functions are pure: from the cell rectangle and
// TCellParams or flags they return rectangles or polygons, which the paint functions then draw.
// paintCellText takes its layout from cellTextRect, and paintMark fills what sortMarkPolygon or
// noteMarkPolygon return. paintCellBitmap and paintMark save and restore the painter's state,
// while paintCellText leaves its font and pen set on the painter.
QRect cellTextRect(const QRect& cell, const TCellParams& params, const TCellPaintOptions& options,
                   int textWidth) {
    const int right = cell.x() + cell.width();
    // Example: a cell at x 100, width 80, TextOffset 2, pressed gives left 100+2+1+1 = 104. A
    // TextOffset of -5 would give 96, which the max raises to the cell's edge at 100.
    int left = std::max(cell.x(), cell.x() + params.TextOffset + 1 + (options.Pressed ? 1 : 0));
    const int top = cell.y() + (options.Pressed ? 2 : 1);
    int end = right;
    if (options.RightToLeft)
        left += options.MarkRoom;
    else
        end -= options.MarkRoom;
    // In that example, a right-aligned text 30 pixels wide gives max(104, 180-3-30 = 147) = 147. A
    // text wider than the room keeps the normal start and is cut at the rectangle's end.
    if (options.RightAligned)
        left = std::max(left, right - 3 - textWidth);
    // Width and height are clamped at 0, so a mark room wider than the cell gives an empty
    // rectangle, which paintCellText skips.
    return QRect(left, top, std::max(0, end - left), std::max(0, cell.y() + cell.height() - top));
}

bool cellTextIsCut(const QRect& cell, const TCellParams& params, int textWidth) {
    // Only the offset is counted, not the mark room or the pressed shift. With TextOffset 2, a
    // 78-pixel text fits an 81-pixel cell (2+1+78 = 81) but is cut in an 80-pixel one.
    return params.TextOffset + 1 + textWidth > cell.width();
}

QPolygon sortMarkPolygon(const QRect& cell, TSortDirection direction, bool pressed,
                         bool rightToLeft) {
    if (direction == sdNone || cell.width() <= kSortMarkRoom)
        return {};
    // Example: a cell at x 100, width 80, ascending, not pressed gives x 168. The base runs from
    // 168 to 176 at top + 8, and the apex sits at 172, top + 4.
    int x = rightToLeft ? cell.x() + 4 : cell.x() + cell.width() - 12;
    int top = cell.y() + 4;
    if (pressed) {
        ++x;
        ++top;
    }
    const int bottom = top + 4;
    if (direction == sdAscending)
        return QPolygon({QPoint(x, bottom), QPoint(x + 8, bottom), QPoint(x + 4, top)});
    return QPolygon({QPoint(x, top), QPoint(x + 8, top), QPoint(x + 4, bottom)});
}

QPolygon noteMarkPolygon(const QRect& cell, int leg) {
    // The legs run left and down from the cell's last pixel column on its top row, each leg pixels
    // long counting both end points.
    const int right = cell.x() + cell.width() - 1;
    const int top = cell.y();
    return QPolygon(
        {QPoint(right - leg + 1, top), QPoint(right, top), QPoint(right, top + leg - 1)});
}

QColor noteMarkColor(TCellNoteStyle style) {
    switch (style) {
    case cnsNeutral:
        return QColor(0, 128, 0);
    case cnsWarning:
        return QColor(255, 160, 120);
    case cnsError:
        return QColor(255, 0, 0);
    case cnsNone:
        break;
    }
    // cnsNone, or any other value, gives an invalid QColor.
    return {};
}

QRect noteHintSquare(const QRect& cell, int leg) {
    // The square's side is twice the leg, so the hint area is larger than the drawn triangle.
    return QRect(cell.x() + cell.width() - 2 * leg, cell.y(), 2 * leg, 2 * leg);
}

void paintCellBitmap(QPainter& painter, const TCellParams& params, const QRect& cell) {
    if (params.Bitmap.isNull())
        return;
    // A TextOffset of 0 gives an empty strip, so no picture is drawn.
    const QRect area =
        params.TextOffset < 0 ? cell : QRect(cell.x(), cell.y(), params.TextOffset, cell.height());
    if (area.isEmpty())
        return;
    // The device-independent size lays out a high-DPI pixmap by its logical size.
    QSizeF size = params.Bitmap.deviceIndependentSize();
    const bool scaled = size.width() > area.width() || size.height() > area.height();
    // Only a picture larger than the area is scaled. Example: a 32x32 picture in a 24x20 strip
    // gets a 20x16 room and scales, keeping its aspect, to 16x16.
    if (scaled) {
        const QSize room = area.adjusted(2, 2, -2, -2).size();
        if (room.isEmpty())
            return;
        size.scale(QSizeF(room), Qt::KeepAspectRatio);
    }
    const QRectF target(area.x() + (area.width() - size.width()) / 2,
                        area.y() + (area.height() - size.height()) / 2, size.width(),
                        size.height());
    painter.save();
    // Smooth filtering is switched on only for scaled pictures.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scaled);
    painter.drawPixmap(target, params.Bitmap, QRectF(params.Bitmap.rect()));
    painter.restore();
}

void paintCellText(QPainter& painter, const TCellParams& params, const QRect& cell,
                   const TCellPaintOptions& options) {
    if (params.Text.isEmpty())
        return;
    painter.setFont(params.Font);
    painter.setPen(params.FontColor);
    // The text is measured only for right alignment, the one case where cellTextRect uses its
    // width.
    const int width =
        options.RightAligned ? painter.fontMetrics().horizontalAdvance(params.Text) : 0;
    const QRect rect = cellTextRect(cell, params, options, width);
    if (rect.isEmpty())
        return;
    // One line shows line breaks as blanks; clipping happens only when the text overflows.
    const int flags = options.Wrap ? Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap
                                   : Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    painter.drawText(rect, flags, params.Text);
}

void paintMark(QPainter& painter, const QPolygon& polygon, const QColor& color) {
    if (polygon.isEmpty())
        return;
    painter.save();
    // Antialiasing off keeps the small triangles' edges hard, and a pen in the fill colour adds
    // the outline pixels to the fill.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(color);
    painter.setBrush(color);
    painter.drawPolygon(polygon);
    painter.restore();
}

} // namespace zentavo::ui
