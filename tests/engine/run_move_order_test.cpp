// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/execution_run.h"
#include "engine/execution_undo.h"
#include "run_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace zentavo {
namespace {

using test::RunProject;

// Files named by number whose new names are numbers again: the list's first file becomes
// `first`, the next one first + 1, and so on.
struct NumberedRun {
    TestDir dir;
    RunProject p;
    QMap<QString, QByteArray> before;

    NumberedRun(const QStringList& names, int first, const QStringList& others = {}) {
        QStringList files;
        for (const QString& name : names)
            files << dir.write(name, "content of " + name.toUtf8());
        for (const QString& name : others)
            dir.write(name, "unrelated " + name.toUtf8());
        p.files(files).actions(
            {QStringLiteral("USE_NUMERIC_SCHEMA:%1;APPLYING:REPLACE;SEPARATOR:;").arg(first)});
        p->SetRenaming(true);
        before = test::treeOf(dir.path());
    }
    QByteArray content(const QString& name) const { return dir.read(name); }
};

QStringList numbers(int from, int to) {
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << QString::number(i);
    return names;
}

// Swaps and cycles of any length end with every file under its new name, and the undo brings
// back the tree as it was; both overwrite settings, as neither may skip or clobber a file of the
// run itself.
TEST(RunMoveOrder, ChainsAndCyclesMakeRoomAndUndoExactly) {
    struct Case {
        const char* what;
        QStringList names;
        int first;
    };
    const Case cases[] = {
        {"shift of 1000 by one", numbers(1, 1000), 2},
        {"shift listed from its end", {"3", "2", "1"}, 4},
        {"swap", {"2", "1"}, 1},
        {"cycle of three", {"2", "3", "1"}, 1},
        {"cycle of three in the other order", {"3", "1", "2"}, 1},
        {"two cycles", {"2", "1", "4", "3"}, 1},
    };
    for (const Case& c : cases) {
        for (const bool overwrite : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (overwrite ? ", overwriting" : ""));
            NumberedRun run(c.names, c.first);
            run.p->SetOverwriteExisting(overwrite);
            const TRunResult result = RunLoop(run.p.project, test::realRun());
            EXPECT_EQ(result.ProcessedCount, c.names.size());
            EXPECT_EQ(result.SkippedCount + result.FailedCount, 0);
            for (int i = 0; i < c.names.size(); ++i)
                ASSERT_EQ(run.content(QString::number(c.first + i)), "content of " + c.names[i]);
            EXPECT_EQ(QDir(run.dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
                      c.names.size());
            EXPECT_EQ(UndoExecution(run.p.project).Error, "");
            EXPECT_EQ(test::treeOf(run.dir.path()), run.before);
        }
    }
}

// A chain whose end is held by a file outside the run moves nothing; copies keep their sources,
// so a copy never waits for another.
TEST(RunMoveOrder, HeldEndsAndCopiesMakeNoRoom) {
    {
        NumberedRun run({"1", "2"}, 2, {"3"});
        const TRunResult result = RunLoop(run.p.project, test::realRun());
        EXPECT_EQ(result.ProcessedCount, 0);
        EXPECT_EQ(result.SkippedCount, 2);
        EXPECT_EQ(test::treeOf(run.dir.path()), run.before);
    }
    {
        NumberedRun run({"1", "2"}, 2);
        run.p->SetRenaming(false);
        const TRunResult result = RunLoop(run.p.project, test::realRun());
        EXPECT_EQ(result.ProcessedCount, 1);
        EXPECT_EQ(result.SkippedCount, 1);
        EXPECT_EQ(run.content("1"), "content of 1");
        EXPECT_EQ(run.content("2"), "content of 2");
        EXPECT_EQ(run.content("3"), "content of 2");
        EXPECT_EQ(UndoExecution(run.p.project).Error, "");
        EXPECT_EQ(test::treeOf(run.dir.path()), run.before);
    }
}

// Each file keeps one Source and Target pair with its list number, written as it is done: a
// chain from its end backwards, a cycle's opener after the files it made room for.
TEST(RunMoveOrder, LogHoldsEachFileOnceInTheOrderDone) {
    const auto sourceNumbers = [](const QStringList& log) {
        QStringList found;
        for (const QString& line : log)
            if (line.startsWith("Source"))
                found << line.mid(6, line.indexOf(':') - 6);
        return found;
    };
    {
        NumberedRun run({"1", "2", "3"}, 2);
        QStringList screen;
        TRunOptions options = test::realRun(&screen);
        RunLoop(run.p.project, options);
        EXPECT_EQ(sourceNumbers(screen), QStringList({"3", "2", "1"}));
        EXPECT_TRUE(screen.contains("Target1: " + run.dir.file("2")));
        EXPECT_TRUE(screen.contains("Target3: " + run.dir.file("4")));
    }
    {
        NumberedRun run({"2", "3", "1"}, 1);
        QStringList screen;
        TRunOptions options = test::realRun(&screen);
        RunLoop(run.p.project, options);
        EXPECT_EQ(sourceNumbers(screen), QStringList({"1", "2", "3"}));
        EXPECT_TRUE(screen.contains("Target3: " + run.dir.file("3")));
        // The undo records hold the temporary name as two steps of the file that opened it.
        const auto& undo = run.p->UndoFileList();
        ASSERT_EQ(undo.size(), 4);
        EXPECT_EQ(undo.first().Source, run.dir.file("1"));
        EXPECT_EQ(undo.last().Source, undo.first().Target);
        EXPECT_EQ(undo.last().Target, run.dir.file("3"));
    }
}

// The test run shows the plan the real run follows: a target that a later or earlier file of the
// run gives up is no clash, one held by a file that stays is. Rows handed on one by one as they
// become final are the same rows, and a file's rows leave before the run ends unless it waits.
TEST(RunMoveOrder, TestRunShowsTheSamePlan) {
    std::vector<size_t> handedAtProgress; // rows handed on when each file's turn came
    const auto errors = [&handedAtProgress](NumberedRun& run) {
        std::vector<TPreviewRow> rows;
        TRunOptions options = test::realRun();
        options.Test = true;
        options.PreviewRows = &rows;
        RunLoop(run.p.project, options);

        std::vector<TPreviewRow> streamed;
        handedAtProgress.clear();
        TRunOptions streaming = test::realRun();
        streaming.Test = true;
        streaming.PreviewSink = [&](TPreviewRow& row) { streamed.push_back(row); };
        streaming.OnProgress = [&](int, int, const QString&, const QString&, bool, bool&) {
            handedAtProgress.push_back(streamed.size());
        };
        RunLoop(run.p.project, streaming);
        EXPECT_EQ(streamed, rows);
        QStringList found;
        for (const TPreviewRow& row : rows)
            if (!row[3].isEmpty())
                found << row[4];
        return found;
    };
    NumberedRun shift({"1", "2", "3"}, 2);
    EXPECT_EQ(errors(shift), QStringList({"", "", ""}));
    // Each waits for the next: only the first file's number row, which no wait changes, leaves.
    EXPECT_EQ(handedAtProgress, std::vector<size_t>({0, 1, 1}));
    NumberedRun cycle({"2", "3", "1"}, 1);
    EXPECT_EQ(errors(cycle), QStringList({"", "", ""}));
    NumberedRun held({"1", "2"}, 2, {"3"});
    EXPECT_EQ(errors(held), QStringList({"File already exists.", "File already exists."}));
    NumberedRun copies({"1", "2"}, 2);
    copies.p->SetRenaming(false);
    EXPECT_EQ(errors(copies), QStringList({"File already exists.", ""}));
    EXPECT_EQ(handedAtProgress, std::vector<size_t>({0, 2})); // a file row and an action row
    NumberedRun chain({"1", "2", "3", "4"}, 2);
    EXPECT_EQ(errors(chain), QStringList({"", "", "", ""}));
    // Lists long enough to be planned on another thread, which asks ahead whether targets exist.
    NumberedRun longShift(numbers(1, 600), 2);
    EXPECT_EQ(errors(longShift), QStringList(600, QString()));
    NumberedRun longHeld(numbers(1, 600), 2, {"601"});
    EXPECT_EQ(errors(longHeld), QStringList(600, QStringLiteral("File already exists.")));
    EXPECT_EQ(test::treeOf(shift.dir.path()), shift.before);
}

} // namespace
} // namespace zentavo
