// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the window's file lists that a folder scan and a drop give, without the window.
#include "common/temp_dir.h"
#include "files/scan_rows.h"
#include "project/list_edits.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zentavo;

namespace {

QStringList column0(const std::vector<QStringList>& rows) {
    QStringList cells;
    for (const QStringList& row : rows)
        cells.append(row.at(0));
    return cells;
}

// A progress callback that counts its calls, keeps the last count and cancels after cancelAfter
// calls (never when negative).
struct Progress {
    int calls = 0;
    int lastCount = -1;
    int cancelAfter = -1;
    TProgressEvent event() {
        return [this](QObject*, int, int count, const QString&, const QString&, bool& cancel) {
            ++calls;
            lastCount = count;
            if (cancelAfter >= 0 && calls >= cancelAfter)
                cancel = true;
        };
    }
};

} // namespace

TEST(ScanRows, FolderRowsByMaskAndSubfoldersAndACancelKeepsWhatWasFound) {
    TestDir dir;
    for (const char* name : {"top1.txt", "top2.jpg", ".hidden.txt", "sub/s1.txt"})
        dir.write(QString::fromLatin1(name), "xy");
    TListProblems problems;
    Progress all;
    auto rows = scanFolderRows(dir.path(), QStringLiteral(" *.txt "), true, all.event(), problems);
    QStringList names = column0(rows);
    names.sort();
    EXPECT_EQ(names, QStringList({"sub/s1.txt", "top1.txt"}));
    EXPECT_EQ(all.lastCount, 2);
    const auto top = std::find_if(rows.begin(), rows.end(),
                                  [](const QStringList& row) { return row.at(0) == "top1.txt"; });
    ASSERT_NE(top, rows.end());
    EXPECT_EQ(top->at(2), "txt");
    EXPECT_EQ(top->at(3), "2");
    EXPECT_FALSE(top->at(1).isEmpty());

    // A blank mask is every file; without subfolders only the folder's own.
    EXPECT_EQ(scanFolderRows(dir.path(), QString(), false, {}, problems).size(), 2u);

    // Cancelled at the first file: that file stays.
    Progress first;
    first.cancelAfter = 1;
    EXPECT_EQ(scanFolderRows(dir.path(), QString(), true, first.event(), problems).size(), 1u);

    EXPECT_TRUE(scanFolderRows(dir.file("missing"), QString(), true, {}, problems).empty());
    EXPECT_TRUE(problems.IsEmpty());
}

TEST(ScanRows, DropAddsEachFileOnceSkipsListedOnesAndStopsOnCancel) {
    TestDir dir;
    const QString a = dir.write(QStringLiteral("drop/a.txt"), "x");
    const QString b = dir.write(QStringLiteral("drop/sub/b.txt"), "x");
    const QString listed = dir.write(QStringLiteral("drop/listed.txt"), "x");
    const QString loose = dir.write(QStringLiteral("loose.txt"), "x");
    const QString refused = QStringLiteral("two\nlines.txt");

    Progress progress;
    TDroppedFiles dropped =
        droppedFileRows({a, dir.file("drop"), refused, dir.file("gone"), loose, loose},
                        {listEntryKey(listed)}, progress.event());
    // The folder adds only b: a came first, listed.txt is listed, loose.txt comes once.
    EXPECT_EQ(dropped.Paths, QStringList({a, b, loose}));
    ASSERT_EQ(dropped.Rows.size(), 3u);
    EXPECT_EQ(dropped.Rows[2],
              QStringList({loose, dropped.Rows[2].at(1), "txt", "1", dropped.Rows[2].at(4), ""}));
    EXPECT_EQ(dropped.Problems.Refused, QStringList{refused});
    EXPECT_GT(progress.calls, 0);

    // A cancel at the first file ends the drop there.
    Progress cancel;
    cancel.cancelAfter = 1;
    EXPECT_EQ(droppedFileRows({a, loose}, {}, cancel.event()).Paths, QStringList{a});
}
