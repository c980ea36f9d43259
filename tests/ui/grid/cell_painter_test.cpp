// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry of marks and texts inside a cell.
#include "ui/grid/cell_painter.h"
#include "ui/grid/selected_rows.h"

#include <QStandardItemModel>
#include <gtest/gtest.h>

using namespace zentavo;
using namespace zentavo::ui;

TEST(CellPainter, SortMarkSitsLeftOfTheRightEdgeAndPointsByDirection) {
    // The cell runs from x 100 to 179, so its exclusive right edge is 180.
    const QRect cell(100, 0, 80, 20);
    struct Case {
        TSortDirection direction;
        bool pressed;
        bool rightToLeft;
        QPolygon mark;
    };
    // Unpressed marks span x 168 to 176 (right edge minus 12 to minus 4) and y 4 to 8. Pressing
    // moves the mark one pixel right and down. Right to left puts it 4 pixels in from the left
    // edge, at 104. sdNone gives no polygon.
    const QList<Case> cases = {
        {sdAscending, false, false, QPolygon({{168, 8}, {176, 8}, {172, 4}})},
        {sdDescending, false, false, QPolygon({{168, 4}, {176, 4}, {172, 8}})},
        {sdAscending, true, false, QPolygon({{169, 9}, {177, 9}, {173, 5}})},
        {sdDescending, false, true, QPolygon({{104, 4}, {112, 4}, {108, 8}})},
        {sdNone, false, false, QPolygon()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sortMarkPolygon(cell, c.direction, c.pressed, c.rightToLeft), c.mark)
            << c.direction << c.pressed << c.rightToLeft;
    // A cell 14 pixels wide gets no mark, and 15 is the narrowest that does.
    EXPECT_TRUE(sortMarkPolygon(QRect(0, 0, 14, 20), sdAscending, false, false).isEmpty());
    EXPECT_FALSE(sortMarkPolygon(QRect(0, 0, 15, 20), sdAscending, false, false).isEmpty());
}

TEST(CellPainter, TextStartsAfterTheOffsetAndNumbersEndThreePixelsFromTheRight) {
    // The cell runs from x 10 to 109 and from y 20 to 37.
    const QRect cell(10, 20, 100, 18);
    TCellParams params;
    params.TextOffset = 2;
    TCellPaintOptions left;
    // Left is 10 + 2 offset + 1 = 13 and top is 21. The width 97 and height 17 keep the right and
    // bottom edges at 110 and 38.
    EXPECT_EQ(cellTextRect(cell, params, left, 30), QRect(13, 21, 97, 17));

    TCellPaintOptions right;
    right.RightAligned = true;
    // A 30-pixel number ends 3 pixels before 110, so it starts at 77.
    EXPECT_EQ(cellTextRect(cell, params, right, 30).left(), 110 - 3 - 30);
    // A number wider than the cell starts where any text starts.
    EXPECT_EQ(cellTextRect(cell, params, right, 500).left(), 13);

    TCellPaintOptions caption;
    caption.Pressed = true;
    caption.MarkRoom = kSortMarkRoom;
    // Pressed shifts the text one pixel right and down (14, 22), and the mark room cuts the width
    // to 82, so the text ends at 96.
    EXPECT_EQ(cellTextRect(cell, params, caption, 30), QRect(14, 22, 82, 16));

    params.TextOffset = 20; // room for a picture
    // 10 + 20 + 1 = 31.
    EXPECT_EQ(cellTextRect(cell, params, left, 30).left(), 31);
    // The text area from 31 to 110 is 79 wide, so a 79-pixel text fits and an 80-pixel text is
    // cut.
    EXPECT_FALSE(cellTextIsCut(cell, params, 79));
    EXPECT_TRUE(cellTextIsCut(cell, params, 80));
}

TEST(CellPainter, NoteMarkIsARightTriangleInTheTopRightCorner) {
    const QRect cell(0, 36, 50, 18);
    // An 18-pixel row gives a leg of 7.
    const int leg = noteMarkLeg(18);
    EXPECT_EQ(leg, 7);
    // The right angle sits at (49, 36), the cell's top-right pixel, and both legs reach 6 pixels
    // back from it.
    EXPECT_EQ(noteMarkPolygon(cell, leg), QPolygon({{43, 36}, {49, 36}, {49, 42}}));
    // The hint square is twice the leg (14) and flush with the top-right corner: 36 + 14 = 50.
    EXPECT_EQ(noteHintSquare(cell, leg), QRect(36, 36, 14, 14));
}

TEST(SelectedRows, RangesBecomeJoinedSpans) {
    QStandardItemModel model(20, 3);
    // Each range covers all three columns from row top to row bottom.
    auto range = [&model](int top, int bottom) {
        return QItemSelectionRange(model.index(top, 0), model.index(bottom, 2));
    };
    struct Case {
        const char* name;
        QList<QItemSelectionRange> ranges;
        std::vector<std::pair<int, int>> spans;
        int count;
    };
    const QList<Case> cases = {
        {"nothing", {}, {}, 0},
        {"apart, out of order", {range(8, 9), range(1, 3)}, {{1, 3}, {8, 9}}, 5},
        {"overlapping", {range(1, 5), range(3, 7)}, {{1, 7}}, 7},
        {"adjoining", {range(1, 2), range(3, 3)}, {{1, 3}}, 3},
        {"one cell of a row counts the row", {QItemSelectionRange(model.index(4, 1))}, {{4, 4}}, 1},
    };
    for (const Case& c : cases) {
        QItemSelection selection;
        for (const QItemSelectionRange& r : c.ranges)
            selection.append(r);
        // Spans come out sorted, and overlapping or adjoining ranges are joined. The count is then
        // the number of rows they cover, for example 3 + 2 = 5 for rows 1 to 3 and 8 to 9.
        const auto spans = selectedRowSpans(selection);
        EXPECT_EQ(spans, c.spans) << c.name;
        EXPECT_EQ(rowCountOfSpans(spans), c.count) << c.name;
    }
}
