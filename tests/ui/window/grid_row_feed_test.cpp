// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/string_grid.h"
#include "ui/pages/grid_row_feed.h"

#include <QTest>
#include <gtest/gtest.h>

#include <thread>

using namespace zentavo;
using namespace zentavo::ui;

// A worker's rows reach the grid in their order, in several slices while it works: the first
// slice replaces the list shown before, and Finish puts in what is still queued.
TEST(GridRowFeed, RowsFromAWorkerFillTheGridInOrder) {
    TktStringGrid grid(2);
    grid.SetDataRows({{"old", "list"}});
    TGridRowFeed feed(grid);
    constexpr int kRows = 20000;
    std::thread worker([&feed] {
        for (int i = 0; i < kRows; ++i)
            feed.Add({QString::number(i), QStringLiteral("x")});
    });
    EXPECT_TRUE(QTest::qWaitFor([&grid] { return grid.RowCount() > 1 + kRows / 2; }, 30000));
    worker.join();
    feed.Finish();
    ASSERT_EQ(grid.RowCount(), 1 + kRows);
    for (int i = 0; i < kRows; ++i)
        ASSERT_EQ(grid.Cells(0, i + 1), QString::number(i));
}

TEST(GridRowFeed, FinishWithoutRowsEmptiesTheGrid) {
    TktStringGrid grid(2);
    grid.SetDataRows({{"old", "list"}});
    TGridRowFeed feed(grid);
    feed.Finish();
    EXPECT_TRUE(feed.Started());
    EXPECT_TRUE(grid.IsEmpty());
}
