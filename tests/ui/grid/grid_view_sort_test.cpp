// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting by clicks on the captions, with the mouse on the real header.
#include "grid_view_fixture.h"

using namespace zentavo;

namespace {

int direction(const TktStringGrid& grid, int col) {
    return grid.headerData(col, Qt::Horizontal, TktStringGrid::SortDirectionRole).toInt();
}

} // namespace

TEST_F(GridViewTest, CaptionClicksCycleDirectionsAndShiftAppendsOrToggles) {
    grid->AutoSort = true;
    view->SetCaptionClickSort(true);
    struct Step {
        int col;
        Qt::KeyboardModifiers modifiers;
        TktGridSortItems keys;
        QStringList names;
    };
    const QList<Step> steps = {
        {2, {}, {{2, sdAscending}}, {"alpha", "bravo", "delta", "charlie"}},
        {2, {}, {{2, sdDescending}}, {"delta", "charlie", "alpha", "bravo"}},
        {2, {}, {{2, sdAscending}}, {"alpha", "bravo", "delta", "charlie"}},
        {0,
         Qt::ShiftModifier,
         {{2, sdAscending}, {0, sdAscending}},
         {"alpha", "bravo", "charlie", "delta"}},
        {2,
         Qt::ShiftModifier,
         {{2, sdDescending}, {0, sdAscending}},
         {"charlie", "delta", "alpha", "bravo"}},
        {1, {}, {{1, sdAscending}}, {"charlie", "alpha", "delta", "bravo"}},
    };
    for (const Step& step : steps) {
        clickCaption(step.col, step.modifiers);
        EXPECT_EQ(grid->SortItems(), step.keys) << "click on " << step.col;
        EXPECT_EQ(column(0), step.names) << "click on " << step.col;
    }
    // The captions report the keys' directions, and nothing for a column that is no key.
    EXPECT_EQ(direction(*grid, 1), sdAscending);
    EXPECT_EQ(direction(*grid, 0), sdNone);
    EXPECT_EQ(direction(*grid, 2), sdNone);
}

TEST_F(GridViewTest, CaptionClicksDoNothingUnlessCaptionSortingIsOn) {
    grid->AutoSort = true;
    clickCaption(0);
    EXPECT_TRUE(grid->SortItems().isEmpty());
    EXPECT_EQ(column(0), QStringList({"delta", "alpha", "charlie", "bravo"}));

    // The view's switch on, the grid's AutoSort off: still no sort.
    grid->AutoSort = false;
    view->SetCaptionClickSort(true);
    clickCaption(0);
    EXPECT_TRUE(grid->SortItems().isEmpty());
}

TEST_F(GridViewTest, SortKeepsTheCurrentRowInViewAndGrid) {
    grid->AutoSort = true;
    view->SetCaptionClickSort(true);
    clickCell(0, 3); // charlie
    ASSERT_EQ(grid->Row(), 3);
    clickCaption(0);
    const QModelIndex current = view->currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(current.data().toString(), "charlie");
    EXPECT_EQ(current.row(), 2);
    EXPECT_EQ(view->SelectedRows(), QList<int>({3}));
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->Row(), 3);

    // A sort the owner starts keeps the same row.
    grid->SortBy(QStringLiteral("0 desc"));
    QCoreApplication::processEvents();
    EXPECT_EQ(view->currentIndex().data().toString(), "charlie");
    EXPECT_EQ(grid->Row(), 2);
}

TEST_F(GridViewTest, CurrentRowFollowsClicksAndSelectRow) {
    QList<int> reported;
    QObject::connect(view.get(), &ui::TktGridView::CurrentRowChanged,
                     [&reported](int row) { reported.append(row); });
    clickCell(1, 2);
    view->SelectRow(4);
    view->SelectRow(0); // the caption row is no data row
    view->SelectRow(5); // past the end
    EXPECT_EQ(reported, QList<int>({2, 4}));
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(view->SelectedRows(), QList<int>({4}));
    EXPECT_EQ(view->currentIndex().column(), 1);
}
