// SPDX-License-Identifier: GPL-3.0-or-later
// What the view paints: sort marks in the captions, merged cells and note marks.
#include "grid_view_fixture.h"

#include "ui/grid/cell_painter.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>

using namespace zentavo;

namespace {

// The colour tested for sort marks; it matches the error note colour below.
const QColor kRed(255, 0, 0);

// The widget's pixels in its own coordinates, one image pixel per widget pixel.
QImage pixelsOf(QWidget* widget) {
    // The magenta fill makes any pixel the widget leaves unpainted show up.
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    widget->render(&image);
    return image;
}

// Pixels of only a part of the widget painted (in place), the rest left magenta.
QImage pixelsOfPart(QWidget* widget, const QRect& part) {
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    // Only the part region is painted, in place. A pixel 3 to the left of it must stay magenta,
    // which shows the painting was held to the part.
    widget->render(&image, part.topLeft(), QRegion(part), QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(part.left() - 3, part.center().y()), QColor(Qt::magenta));
    return image;
}

// Counts exactly red pixels, with area's right and bottom included.
int redPixels(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == kRed;
    }
    return count;
}

} // namespace

TEST_F(GridViewTest, SortedCaptionsShowRedMarksPointingTheirWay) {
    // Column 0 sorts ascending, column 2 descending, and column 1 is not a key.
    grid->SortBy(QStringLiteral("0;2 desc"));
    QWidget* captions = header()->viewport();
    const QImage image = pixelsOf(captions);
    auto markArea = [this](int col) {
        const int right = header()->sectionViewportPosition(col) + header()->sectionSize(col);
        // The 9 by 5 box from right minus 12 to right minus 4 and y 4 to 8, which is where
        // sortMarkPolygon puts an unpressed mark.
        return QRect(right - 12, 4, 9, 5);
    };
    // Ascending: the widest row of the triangle is its bottom; descending: its top.
    const QRect up = markArea(0);
    // At least 7 red pixels on the bottom row and at most 2 on the top row.
    EXPECT_GE(redPixels(image, QRect(up.left(), up.bottom(), 9, 1)), 7);
    EXPECT_LE(redPixels(image, QRect(up.left(), up.top(), 9, 1)), 2);
    const QRect down = markArea(2);
    EXPECT_GE(redPixels(image, QRect(down.left(), down.top(), 9, 1)), 7);
    EXPECT_LE(redPixels(image, QRect(down.left(), down.bottom(), 9, 1)), 2);
    // Even with its area grown by 4 pixels on every side, the unsorted column shows no red.
    EXPECT_EQ(redPixels(image, markArea(1).adjusted(-4, -4, 4, 4)), 0);

    // Unsort clears every key, and the repainted captions lose every mark.
    grid->Unsort();
    EXPECT_EQ(redPixels(pixelsOf(captions), captions->rect()), 0);
}

TEST_F(GridViewTest, MergedCellPaintsOverTheCellsItCoversEvenWhenOnlyOneOfThemRepaints) {
    const QColor anchorColor(0, 0, 200);
    const QColor ownColor(0, 200, 0);
    QList<int> askedInRow1;
    // Row 1, column 0 merges one extra column, so it covers column 1 there. Every other cell gets
    // ownColor.
    view->OnGetCellParams = [&](int col, int row, ui::TCellParams& params) {
        if (row == 1)
            askedInRow1.append(col);
        params.BackColor = ownColor;
        if (row == 1 && col == 0) {
            params.MergeCols = 1;
            params.BackColor = anchorColor;
        }
    };
    // The cell at data row 1, column 1, which the merged cell covers.
    const QRect covered = view->visualRect(grid->index(0, 1));
    // Only the covered cell is repainted, yet it shows the anchor's colour.
    const QImage part = pixelsOfPart(view->viewport(), covered);
    EXPECT_EQ(part.pixelColor(covered.center()), anchorColor);
    EXPECT_EQ(part.pixelColor(covered.left() + 2, covered.top() + 2), anchorColor);
    // Params are never asked for the covered cell in row 1.
    EXPECT_FALSE(askedInRow1.contains(1)) << "a covered cell is never asked for itself";

    const QImage all = pixelsOf(view->viewport());
    EXPECT_EQ(all.pixelColor(view->visualRect(grid->index(0, 2)).center()), ownColor);
    EXPECT_EQ(all.pixelColor(view->visualRect(grid->index(1, 1)).center()), ownColor);
    // No line between the merged columns: the pixel on the former border is the cell's colour.
    EXPECT_EQ(all.pixelColor(covered.left() - 1, covered.center().y()), anchorColor);

    // Scrolled sideways by pixels, the covered part still shows the merged cell.
    view->setColumnWidth(0, 300);
    view->setColumnWidth(1, 300);
    view->horizontalScrollBar()->setValue(250);
    const QRect scrolled = view->visualRect(grid->index(0, 1));
    EXPECT_EQ(pixelsOfPart(view->viewport(), scrolled).pixelColor(scrolled.center()), anchorColor);
}

TEST_F(GridViewTest, NoteMarksSitInTheTopRightCornerInTheirColours) {
    // Rows 1 to 3 of column 0 each get one note style with its expected colour.
    const QList<std::pair<TCellNoteStyle, QColor>> notes = {{cnsNeutral, QColor(0, 128, 0)},
                                                            {cnsWarning, QColor(255, 160, 120)},
                                                            {cnsError, QColor(255, 0, 0)}};
    view->OnGetCellParams = [&](int col, int row, ui::TCellParams& params) {
        if (col == 0 && row <= notes.size())
            params.NoteStyle = notes[row - 1].first;
    };
    const QImage image = pixelsOf(view->viewport());
    // The leg follows the default row height, as in noteMarkLeg.
    const int leg = ui::noteMarkLeg(ui::TktGridView::kDefaultRowHeight);
    for (int row = 1; row <= notes.size(); ++row) {
        const QRect cell = view->visualRect(grid->index(row - 1, 0));
        // One pixel in from the top-right corner shows the note colour, while leg + 1 pixels to
        // the left is outside the triangle.
        EXPECT_EQ(image.pixelColor(cell.right() - 1, cell.top() + 1), notes[row - 1].second);
        EXPECT_NE(image.pixelColor(cell.right() - leg - 1, cell.top() + 1), notes[row - 1].second);
    }
    const QRect plain = view->visualRect(grid->index(0, 1));
    // Row 1, column 1 has no note, so its corner lacks the colour.
    EXPECT_NE(image.pixelColor(plain.right() - 1, plain.top() + 1), notes[0].second);
}
