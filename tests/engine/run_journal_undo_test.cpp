#include "engine/execution_run.h"
#include "engine/journal_undo.h"
#include "engine/run_journal.h"
#include "engine/run_journals.h"
#include "run_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <random>

#include <sys/wait.h>
#include <unistd.h>

namespace zentavo {
namespace {

using test::RunProject;

// Files named by number, listed in the given order and renamed to 1, 2, 3, ... by that order:
// whatever the order, chains and cycles follow.
struct NumberedTree {
    TestDir dir;
    TestDir journals;
    RunProject p;
    QMap<QString, QByteArray> before;

    NumberedTree(const QStringList& names, bool moving, bool overwrite) {
        QStringList files;
        for (const QString& name : names)
            files << dir.write(name, "content of " + name.toUtf8());
        p.files(files).actions({"USE_NUMERIC_SCHEMA:1;APPLYING:REPLACE;SEPARATOR:;"});
        p->SetRenaming(moving);
        p->SetOverwriteExisting(overwrite);
        before = test::treeOf(dir.path());
    }
    TRunOptions options() const {
        TRunOptions o = test::realRun();
        o.JournalFolder = journals.path();
        return o;
    }
    QString journal() const {
        const QStringList all = runJournals(journals.path());
        EXPECT_EQ(all.size(), 1);
        return all.value(0);
    }
};

// Shifts, swaps, cycles and copies are taken back from the journal alone, and a second undo
// finds nothing left to do.
TEST(JournalUndo, TakesBackEveryKindOfRun) {
    const QList<QStringList> orders = {
        {"2", "3", "4"}, {"2", "1"}, {"2", "3", "1"}, {"3", "1", "2", "9"}};
    for (const QStringList& order : orders) {
        for (const bool moving : {true, false}) {
            SCOPED_TRACE(order.join(',').toStdString() + (moving ? " moved" : " copied"));
            NumberedTree tree(order, moving, false);
            tree.dir.write("sub/unrelated", "stays");
            tree.before = test::treeOf(tree.dir.path());
            const TRunResult run = RunLoop(tree.p.project, tree.options());
            EXPECT_EQ(run.ProcessedCount + run.SkippedCount, order.size());
            const TJournalUndoResult undo = UndoRunJournal(run.JournalPath);
            EXPECT_EQ(undo.Error, "");
            EXPECT_EQ(test::treeOf(tree.dir.path()), tree.before);
            QFile file(run.JournalPath);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(readRunJournal(file.readAll()).state(), TJournalState::Undone);
            EXPECT_EQ(UndoRunJournal(run.JournalPath).UndoneCount, 0);
        }
    }
}

// An undo that meets a file in the way stops there and goes on, after the way is clear, from
// where it stopped; a copy whose source is gone is moved back, never deleted.
TEST(JournalUndo, ResumesAndNeverDeletesAnOnlyCopy) {
    NumberedTree tree({"5", "6"}, true, false);
    const TRunResult run = RunLoop(tree.p.project, tree.options());
    tree.dir.write("6", "in the way");
    TJournalUndoResult undo = UndoRunJournal(run.JournalPath);
    EXPECT_EQ(undo.Error, "Unable to rename file\r\n'" + tree.dir.file("2") + "'.");
    EXPECT_EQ(undo.UndoneCount, 0);
    QFile::remove(tree.dir.file("6"));
    undo = UndoRunJournal(run.JournalPath);
    EXPECT_EQ(undo.Error, "");
    EXPECT_EQ(test::treeOf(tree.dir.path()), tree.before);

    NumberedTree copies({"5"}, false, false);
    const TRunResult copyRun = RunLoop(copies.p.project, copies.options());
    QFile::remove(copies.dir.file("5"));
    EXPECT_EQ(UndoRunJournal(copyRun.JournalPath).Error, "");
    EXPECT_EQ(copies.dir.read("5"), "content of 5");
    EXPECT_FALSE(QFile::exists(copies.dir.file("1")));
}

// While the run writes its journal, an undo of it is turned away and the journal is listed as in
// use; once the run has ended, the undo goes through.
TEST(JournalUndo, RunStillGoingIsNotTakenBack) {
    NumberedTree tree({"5", "6"}, true, false);
    TRunOptions options = tree.options();
    QStringList seen;
    options.OnProgress = [&](int, int, const QString&, const QString&, bool, bool&) {
        const QString journal = tree.journal();
        const TJournalUndoResult undo = UndoRunJournal(journal);
        seen << undo.Error.section(QLatin1Char('\n'), -1) << summarizeRunJournal(journal).State;
        EXPECT_EQ(undo.UndoneCount, 0);
    };
    const TRunResult run = RunLoop(tree.p.project, options);
    EXPECT_EQ(run.ProcessedCount, 2);
    const QString busy = "is in use: its run is still going, or another undo works on it.";
    EXPECT_EQ(seen, QStringList({busy, "in use", busy, "in use"}));
    EXPECT_EQ(summarizeRunJournal(run.JournalPath).State, "done");
    EXPECT_EQ(UndoRunJournal(run.JournalPath).Error, "");
    EXPECT_EQ(test::treeOf(tree.dir.path()), tree.before);
}

// Random small trees with random chains and cycles, killed at a random step of the run: the
// undo from the journal, with the disk looked at for the steps without a mark, brings back the
// very tree of before.
TEST(JournalUndo, KilledRunsAreTakenBackExactly) {
    std::mt19937 random(20261213);
    for (int round = 0; round < 60; ++round) {
        const int count = 2 + int(random() % 7);
        QStringList names;
        for (int n = 1; n <= 2 * count; ++n)
            names << QString::number(n);
        std::shuffle(names.begin(), names.end(), random);
        names = names.mid(0, count);
        const bool overwrite = random() % 4 == 0;
        NumberedTree tree(names, true, overwrite);
        const int killAt = int(random() % (count + 2));
        SCOPED_TRACE(names.join(',').toStdString() + " killed at step " + std::to_string(killAt) +
                     (overwrite ? ", overwriting" : ""));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            TRunOptions options = tree.options();
            int step = 0;
            options.BeforeFileOperation = [&](const QString&, const QString&) {
                if (step++ == killAt)
                    ::_exit(9);
            };
            RunLoop(tree.p.project, options);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        const TJournalUndoResult undo = UndoRunJournal(tree.journal());
        EXPECT_EQ(undo.Error, "");
        EXPECT_EQ(test::treeOf(tree.dir.path()), tree.before);
    }
}

} // namespace
} // namespace zentavo
