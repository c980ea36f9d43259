// SPDX-License-Identifier: GPL-3.0-or-later
// Column widths: autosizing, the border double click, the width keys, and widths as lists.
#include "grid_view_fixture.h"

#include "ui/grid/cell_painter.h"
#include "ui/grid/grid_header.h"

#include <QFontMetrics>
#include <QSignalSpy>

using namespace zentavo;

namespace {

// Measures with the widget's own font, so the expected widths follow whatever font the view or
// header uses.
int textWidth(const QWidget& widget, const QString& text) {
    return QFontMetrics(widget.font()).horizontalAdvance(text);
}

} // namespace

// SetCells takes the column, then the row. Grid row 3 is read back through index(2, 0), so model
// rows sit one below the grid's caption row.
TEST_F(GridViewTest, AutoadjustColWidthsMakesTheWidestTextFit) {
    const QString name = QStringLiteral("a rather long file name that needs room.txt");
    grid->SetCells(0, 3, name);
    view->setColumnWidth(0, 40);
    QSignalSpy changed(view.get(), &ui::TktGridView::ColumnSizeChanged);
    view->AutoadjustColWidths(0);
    // The column grows from 40 pixels to the widest text plus 8 and 6 pixels, and
    // ColumnSizeChanged fires at least once on the way.
    EXPECT_EQ(view->columnWidth(0), textWidth(*view, name) + 8 + 6);
    const ui::TCellParams params = view->CellParams(0, 3);
    // cellTextIsCut checks the painted cell rectangle against the measured text, so the autosize
    // formula must agree with the painter.
    EXPECT_FALSE(
        ui::cellTextIsCut(view->visualRect(grid->index(2, 0)), params, textWidth(*view, name)));
    EXPECT_GE(changed.size(), 1);

    // A text wider than the view asks for the view's width only.
    grid->SetCells(0, 2, QString(400, u'W'));
    // Row 2 now holds 400 'W' characters, which is wider than the viewport. The width is capped at
    // viewport width - 8 + 6, so the column ends 2 pixels short of the viewport's width.
    view->AutoadjustColWidths(0);
    EXPECT_EQ(view->columnWidth(0), view->viewport()->width() - 8 + 6);
}

TEST_F(GridViewTest, AutoadjustColWidthsLeavesRoomForAPictureLeftOfTheText) {
    // Rows above 0 are data rows. The caption row gets no offset, so only data cells move their
    // text 20 pixels right.
    view->OnGetCellParams = [](int col, int row, ui::TCellParams& params) {
        if (col == 0 && row > 0)
            params.TextOffset = 20;
    };
    view->AutoadjustColWidths(0);
    const ui::TCellParams params = view->CellParams(0, 3);
    EXPECT_FALSE(ui::cellTextIsCut(view->visualRect(grid->index(2, 0)), params,
                                   textWidth(*view, params.Text)));
    // Compared with the plain formula, text + 8 + 6, a text offset of 20 adds 18 pixels, not 20.
    // 'charlie' is the widest data text of column 0 here.
    EXPECT_EQ(view->columnWidth(0), textWidth(*view, "charlie") + 18 + 8 + 6);
}

TEST_F(GridViewTest, AutoadjustColWidthsCountsCaptionsWithTheirMarks) {
    const QString caption = QStringLiteral("Size of the file in bytes, as a long caption");
    grid->SetCells(1, 0, caption);
    view->AutoadjustColWidths(1);
    // Captions are measured with the header's font and add only 6 pixels, without the 8 that data
    // cells add.
    const int plain = textWidth(*header(), caption) + 6;
    EXPECT_EQ(view->columnWidth(1), plain);
    // Sorting by column 1 puts a sort mark in its caption. Autosizing all columns (-1) then adds
    // 12 pixels for the mark.
    grid->SortBy(QStringLiteral("1"));
    view->AutoadjustColWidths(-1);
    EXPECT_EQ(view->columnWidth(1), plain + 12);
    // The owner's caption text is the one measured.
    view->OnGetCellParams = [](int col, int row, ui::TCellParams& params) {
        if (row == 0 && col == 1)
            params.Text = QStringLiteral("S");
    };
    view->AutoadjustColWidths(1);
    EXPECT_LT(view->columnWidth(1), plain);
}

TEST_F(GridViewTest, DoubleClickOnACaptionBorderAutosizesThatColumnOrAllWithCtrl) {
    grid->SetCells(0, 1, QStringLiteral("a name long enough to need a wider column.txt"));
    grid->SetCells(2, 1, QStringLiteral("a type long enough to need a wider column"));
    view->SetColumnWidths({50, 50, 50});
    // A point 2 pixels inside the right edge of a caption, at half the header's height, lands on
    // that column's border.
    auto border = [this](int col) {
        return QPoint(header()->sectionViewportPosition(col) + header()->sectionSize(col) - 2,
                      header()->height() / 2);
    };
    // Without a modifier only the clicked column autosizes, so column 2 keeps its 50 pixels.
    QTest::mouseDClick(header()->viewport(), Qt::LeftButton, {}, border(0));
    EXPECT_GT(view->columnWidth(0), 200);
    EXPECT_EQ(view->columnWidth(2), 50);

    // Away from a border nothing changes; with autosizing off neither.
    const QList<int> before = view->ColumnWidths();
    // captionCentre hits the middle of a caption, away from any border.
    QTest::mouseDClick(header()->viewport(), Qt::LeftButton, {}, captionCentre(2));
    view->ColAutosizing = false;
    // With ColAutosizing off, even a Ctrl double click on a border is ignored.
    QTest::mouseDClick(header()->viewport(), Qt::LeftButton, Qt::ControlModifier, border(1));
    EXPECT_EQ(view->ColumnWidths(), before);

    view->ColAutosizing = true;
    // With Ctrl, a double click on column 1's border autosizes every column, so column 2 widens
    // too.
    QTest::mouseDClick(header()->viewport(), Qt::LeftButton, Qt::ControlModifier, border(1));
    EXPECT_GT(view->columnWidth(2), 200);
}

TEST_F(GridViewTest, BorderUnderTheMouseIsTheNearestRightEdge) {
    view->SetColumnWidths({60, 80, 100});
    ui::TGridHeader* captions = static_cast<ui::TGridHeader*>(header());
    // Widths of 60, 80 and 100 put the right edges at 60, 140 and 240. A border counts within 4
    // pixels on either side: 56 and 64 hit column 0, 55 is 5 away and misses, and 139 hits column
    // 1.
    EXPECT_EQ(captions->ColumnAtBorder(60), 0);
    EXPECT_EQ(captions->ColumnAtBorder(56), 0);
    EXPECT_EQ(captions->ColumnAtBorder(64), 0);
    EXPECT_EQ(captions->ColumnAtBorder(55), -1);
    EXPECT_EQ(captions->ColumnAtBorder(139), 1);
    EXPECT_EQ(captions->ColumnAtBorder(0), -1); // the first column's left border
    // 100 lies inside column 1, 40 pixels from either of its edges.
    EXPECT_EQ(captions->ColumnAtBorder(100), -1);
}

TEST_F(GridViewTest, ShiftArrowsStepTheCurrentColumnAndKeypadPlusAutosizes) {
    view->SetColumnWidths({4, 80, 80});
    clickCell(0, 1);
    // Shift+Left narrows the current column by one pixel, so 4 becomes 3.
    QTest::keyClick(view.get(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(view->columnWidth(0), 3);
    QTest::keyClick(view.get(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(view->columnWidth(0), 3) << "never below 3 pixels";
    // Two Shift+Right steps from 3 give 5.
    QTest::keyClick(view.get(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(view.get(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(view->columnWidth(0), 5);
    EXPECT_EQ(view->currentIndex().column(), 0) << "the keys do not move the current cell";

    // Keypad plus autosizes the current column with the same text + 8 + 6 formula as
    // AutoadjustColWidths.
    QTest::keyClick(view.get(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(view->columnWidth(0), textWidth(*view, "charlie") + 8 + 6);
}

TEST_F(GridViewTest, ColumnWidthsAsListsSkipMissingAndUnusableWidths) {
    view->SetColumnWidths({70, 90, 110});
    EXPECT_EQ(view->ColumnWidths(), QList<int>({70, 90, 110}));
    // The 0 entry leaves column 0 at 70 while 45 goes to column 1. A shorter list leaves the later
    // columns alone.
    view->SetColumnWidths({0, 45});
    EXPECT_EQ(view->ColumnWidths(), QList<int>({70, 45, 110}));
    // Never narrower than 2 pixels; widths past the columns are left out.
    view->SetColumnWidths({1, 2, 3, 4, 5});
    // A width of 1 is raised to 2 rather than skipped, and the entries 4 and 5 are dropped because
    // there are only 3 columns.
    EXPECT_EQ(view->ColumnWidths(), QList<int>({2, 2, 3}));
}
