// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/execution_run.h"
#include "engine/journal_undo.h"
#include "engine/run_journal.h"
#include "engine/run_journal_format.h"
#include "engine/run_journals.h"
#include "run_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <random>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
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

// Runs the work in a child process and returns its exit code; 9 means it stopped itself there,
// as a process killed at that instant would.
template <typename Work> int inChild(Work work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Undoes the journal in a child that is killed at its stop-th point (right before or right after
// a file operation). Whether it was killed; false when the undo ended before that point.
bool undoKilledAt(const QString& journal, int stop) {
    const int code = inChild([&] {
        int point = 0;
        TJournalUndoOptions options;
        options.FileOperationPoint = [&] {
            if (point++ == stop)
                ::_exit(9);
        };
        UndoRunJournal(journal, options);
    });
    EXPECT_TRUE(code == 0 || code == 9) << code;
    return code == 9;
}

// Runs the tree's project in a child that is killed before its stop-th file operation. Whether
// it was killed.
bool runKilledAt(NumberedTree& tree, int stop) {
    const int code = inChild([&] {
        TRunOptions options = tree.options();
        int step = 0;
        options.BeforeFileOperation = [&](const QString&, const QString&) {
            if (step++ == stop)
                ::_exit(9);
        };
        RunLoop(tree.p.project, options);
    });
    EXPECT_TRUE(code == 0 || code == 9) << code;
    return code == 9;
}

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

// An undo that meets a file in the way, or a file deleted since the run, leaves that step,
// takes back the rest and says the run is partly undone; once the way is clear, a new undo takes
// back what was left. A copy whose source is gone is moved back, never deleted.
TEST(JournalUndo, LeavesWhatItCannotTakeBackAndGoesOn) {
    NumberedTree tree({"5", "6", "7"}, true, false);
    const TRunResult run = RunLoop(tree.p.project, tree.options());
    tree.dir.write("6", "in the way");
    QFile::remove(tree.dir.file("3"));
    TJournalUndoResult undo = UndoRunJournal(run.JournalPath);
    EXPECT_EQ(undo.Error, "");
    EXPECT_EQ(undo.UndoneCount, 1);
    EXPECT_EQ(undo.Left, QStringList({"'" + tree.dir.file("3") +
                                          "' is missing: it was deleted or moved after the run.",
                                      "Unable to rename file\r\n'" + tree.dir.file("2") + "'."}));
    EXPECT_EQ(tree.dir.read("5"), "content of 5");
    EXPECT_EQ(summarizeRunJournal(run.JournalPath).State, "partly undone");
    QFile::remove(tree.dir.file("6"));
    undo = UndoRunJournal(run.JournalPath);
    EXPECT_EQ(undo.UndoneCount, 1);
    EXPECT_EQ(undo.Left.size(), 1);
    EXPECT_EQ(tree.dir.read("6"), "content of 6");
    EXPECT_EQ(summarizeRunJournal(run.JournalPath).State, "partly undone");

    NumberedTree copies({"5"}, false, false);
    const TRunResult copyRun = RunLoop(copies.p.project, copies.options());
    QFile::remove(copies.dir.file("5"));
    EXPECT_TRUE(UndoRunJournal(copyRun.JournalPath).complete());
    EXPECT_EQ(copies.dir.read("5"), "content of 5");
    EXPECT_FALSE(QFile::exists(copies.dir.file("1")));
}

// A copy is deleted only when it is the run's own copy, unchanged: one edited in place (to the
// same size) or replaced by another file is kept and reported.
TEST(JournalUndo, KeepsCopiesChangedSinceTheRun) {
    NumberedTree tree({"5", "6", "7"}, false, false);
    // Sources written long ago, as most are: a copy keeps their time.
    for (const char* name : {"5", "6", "7"}) {
        QFile source(tree.dir.file(name));
        ASSERT_TRUE(source.open(QIODevice::ReadWrite));
        source.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)),
                           QFileDevice::FileModificationTime);
    }
    const TRunResult run = RunLoop(tree.p.project, tree.options());
    ASSERT_EQ(run.ProcessedCount, 3);
    {
        QFile edited(tree.dir.file("1"));
        ASSERT_TRUE(edited.open(QIODevice::ReadWrite));
        edited.write("CONTENT");
    }
    QFile::remove(tree.dir.file("2"));
    tree.dir.write("2", "another file");
    const TJournalUndoResult undo = UndoRunJournal(run.JournalPath);
    EXPECT_EQ(undo.UndoneCount, 1);
    EXPECT_EQ(undo.Left,
              QStringList({"'" + tree.dir.file("2") + "' was kept: changed since the run.",
                           "'" + tree.dir.file("1") + "' was kept: changed since the run."}));
    EXPECT_FALSE(QFile::exists(tree.dir.file("3")));
    EXPECT_EQ(tree.dir.read("1"), "CONTENT of 5");
    EXPECT_EQ(tree.dir.read("5"), "content of 5");
    EXPECT_EQ(summarizeRunJournal(run.JournalPath).State, "partly undone");
    EXPECT_FALSE(undoReport(undo).isEmpty());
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
        runKilledAt(tree, killAt);
        const TJournalUndoResult undo = UndoRunJournal(tree.journal());
        EXPECT_EQ(undo.Error, "");
        EXPECT_EQ(test::treeOf(tree.dir.path()), tree.before);
    }
}

// An undo killed at any instant, and killed again while it resumes, ends with the very tree of
// before once it is given again: every point of a swap, a shift and a three-cycle, moved and
// copied, then random larger trees whose runs were killed too.
TEST(JournalUndo, KilledUndosResumeExactly) {
    const QList<QStringList> orders = {{"2", "1"}, {"2", "3", "4"}, {"2", "3", "1"}};
    for (const QStringList& order : orders) {
        for (const bool moving : {true, false}) {
            bool killed = true;
            for (int stop = 0; killed; ++stop) {
                SCOPED_TRACE(order.join(',').toStdString() + (moving ? " moved" : " copied") +
                             ", undo killed at point " + std::to_string(stop));
                NumberedTree tree(order, moving, false);
                const TRunResult run = RunLoop(tree.p.project, tree.options());
                killed = undoKilledAt(run.JournalPath, stop);
                const TJournalUndoResult undo = UndoRunJournal(run.JournalPath);
                EXPECT_TRUE(undo.complete()) << qPrintable(undoReport(undo));
                EXPECT_EQ(test::treeOf(tree.dir.path()), tree.before);
                EXPECT_EQ(summarizeRunJournal(run.JournalPath).State, "undone");
            }
        }
    }
    // ZENTAVO_PROPERTY_ROUNDS runs the longer form: more rounds, larger trees.
    const int rounds = qEnvironmentVariableIntValue("ZENTAVO_PROPERTY_ROUNDS");
    const bool longer = rounds > 0;
    const unsigned seed = longer ? std::random_device{}() : 20261214u;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    for (int round = 0; round < (longer ? rounds : 30); ++round) {
        const int count = 10 + int(random() % (longer ? 300 : 30));
        QStringList names;
        for (int n = 1; n <= 2 * count; ++n)
            names << QString::number(n);
        std::shuffle(names.begin(), names.end(), random);
        names = names.mid(0, count);
        const bool moving = random() % 4 != 0;
        NumberedTree tree(names, moving, false);
        const int runStop = random() % 2 ? int(random() % (count + 2)) : -1;
        const int firstStop = int(random() % (3 * count)), secondStop = int(random() % (3 * count));
        SCOPED_TRACE(names.join(',').toStdString() + (moving ? " moved" : " copied") +
                     ", run killed at " + std::to_string(runStop) + ", undo at " +
                     std::to_string(firstStop) + " and " + std::to_string(secondStop));
        runKilledAt(tree, runStop);
        const QString journal = tree.journal();
        undoKilledAt(journal, firstStop);
        undoKilledAt(journal, secondStop);
        const TJournalUndoResult undo = UndoRunJournal(journal);
        EXPECT_TRUE(undo.complete()) << qPrintable(undoReport(undo));
        EXPECT_EQ(test::treeOf(tree.dir.path()), tree.before);
    }
}

// A copy run killed in the middle leaves no copy behind after its undo: a copy's mark reaches the
// journal before the copy gets its name.
TEST(JournalUndo, InterruptedCopyRunLeavesNoCopy) {
    NumberedTree tree({"5", "6", "7", "8"}, false, false);
    EXPECT_TRUE(runKilledAt(tree, 2));
    EXPECT_TRUE(QFile::exists(tree.dir.file("2")));
    const TJournalUndoResult undo = UndoRunJournal(tree.journal());
    EXPECT_TRUE(undo.complete()) << qPrintable(undoReport(undo));
    EXPECT_EQ(undo.UndoneCount, 2);
    EXPECT_EQ(test::treeOf(tree.dir.path()), tree.before);
    EXPECT_EQ(summarizeRunJournal(tree.journal()).State, "undone");
}

// A journal line damaged after the run is a step not taken back: the undo says so, and the run
// is partly undone, not undone.
TEST(JournalUndo, DamagedLineIsAStepNotTakenBack) {
    NumberedTree tree({"5", "6"}, true, false);
    const TRunResult run = RunLoop(tree.p.project, tree.options());
    QFile file(run.JournalPath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const qsizetype at = bytes.indexOf(tree.dir.file("6").toUtf8());
    ASSERT_GT(at, 0);
    bytes[at + tree.dir.file("6").size() - 1] = '9';
    file.seek(0);
    file.write(bytes);
    file.close();
    const TJournalUndoResult undo = UndoRunJournal(run.JournalPath);
    EXPECT_FALSE(undo.complete());
    EXPECT_EQ(undo.leftCount(), 2); // the step's line and its mark
    EXPECT_EQ(undo.UndoneCount, 1);
    EXPECT_EQ(tree.dir.read("5"), "content of 5");
    EXPECT_EQ(tree.dir.read("2"), "content of 6");
    EXPECT_EQ(summarizeRunJournal(run.JournalPath).State, "partly undone");
    EXPECT_TRUE(undoReport(undo).startsWith("2 steps of the run could not be taken back:"));
}

// A run refused before its first step leaves no journal (here: no file may grow), and the last
// run that took a step is found past journals of runs that took none.
TEST(JournalUndo, RefusedRunsLeaveNoJournalInTheWay) {
    NumberedTree tree({"5"}, true, false);
    const TRunResult first = RunLoop(tree.p.project, tree.options());
    ASSERT_EQ(first.ProcessedCount, 1);
    tree.p.files({tree.dir.file("1")});
    EXPECT_EQ(inChild([&] {
                  ::signal(SIGXFSZ, SIG_IGN);
                  const struct rlimit none = {0, 0};
                  ::setrlimit(RLIMIT_FSIZE, &none);
                  const TRunResult refused = RunLoop(tree.p.project, tree.options());
                  ::_exit(refused.LogOpenFailed ? 7 : 1);
              }),
              7);
    EXPECT_EQ(runJournals(tree.journals.path()), QStringList({first.JournalPath}));
    // What older versions left: an empty journal, and one with a heading and no step.
    tree.journals.write("29991231-235959-998_job.journal", "");
    tree.journals.write("29991231-235959-999_job.journal",
                        journalLine({"zentavo-run-journal", "3"}));
    EXPECT_EQ(summarizeRunJournal(tree.journals.file("29991231-235959-998_job.journal")).State,
              "refused");
    EXPECT_EQ(latestRunJournal(tree.journals.path()), first.JournalPath);
    EXPECT_TRUE(UndoRunJournal(first.JournalPath).complete());
    EXPECT_EQ(test::treeOf(tree.dir.path()), tree.before);
}

// Journals are followed only when they are the user's own, in a folder no one else may write;
// the journals' folder is made for the user alone whatever the umask.
TEST(JournalUndo, OnlyTheUsersOwnJournalsAreFollowed) {
    NumberedTree tree({"5"}, true, false);
    const QString folder = tree.journals.file("state/zentavo/runs");
    TRunOptions options = tree.options();
    options.JournalFolder = folder;
    const mode_t umask = ::umask(0);
    const TRunResult run = RunLoop(tree.p.project, options);
    ::umask(umask);
    for (const QString& made : {folder, tree.journals.file("state/zentavo")})
        EXPECT_EQ(QFileInfo(made).permissions() & 0x0077, 0) << qPrintable(made);
    ASSERT_EQ(::chmod(folder.toUtf8().constData(), 0777), 0);
    TJournalUndoResult undo = UndoRunJournal(run.JournalPath);
    EXPECT_TRUE(undo.Error.contains("Its folder may be written by other users"))
        << qPrintable(undo.Error);
    EXPECT_EQ(summarizeRunJournal(run.JournalPath).State, "not trusted");
    EXPECT_EQ(latestRunJournal(folder), "");
    EXPECT_EQ(tree.dir.read("1"), "content of 5");
    ASSERT_EQ(::chmod(folder.toUtf8().constData(), 0700), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(run.JournalPath.toUtf8().constData(), 65534, 65534), 0);
        EXPECT_EQ(UndoRunJournal(run.JournalPath).Error, "Unable to write the undo journal\r\n'" +
                                                             run.JournalPath +
                                                             "': It belongs to another user.");
        ASSERT_EQ(::chown(run.JournalPath.toUtf8().constData(), 0, 0), 0);
    }
    EXPECT_TRUE(UndoRunJournal(run.JournalPath).complete());
    EXPECT_EQ(test::treeOf(tree.dir.path()), tree.before);
}

// Journals of the version before marks of intent and copy identities are still taken back: a
// move goes back, a copy with its source's bytes is deleted, one changed since is kept.
TEST(JournalUndo, JournalsOfTheLastVersionAreTakenBack) {
    TestDir dir, journals;
    dir.write("a", "1");
    dir.write("c", "3");
    dir.write("moved", "2");
    dir.write("copy-of-a", "1");
    dir.write("copy-of-c", "changed");
    QByteArray bytes = journalLine({"zentavo-run-journal", "2"});
    bytes += journalLine({"started", "2026-12-13T10:00:00.000"});
    bytes += journalLine({"action", "move"});
    bytes += journalLine({"S", "1", "M", dir.file("b").toUtf8(), "moved"});
    bytes += journalLine({"S", "2", "C", dir.file("a").toUtf8(), "copy-of-a"});
    bytes += journalLine({"S", "3", "C", dir.file("c").toUtf8(), "copy-of-c"});
    bytes += journalLine({"D", "1"}) + journalLine({"D", "2"}) + journalLine({"D", "3"});
    bytes += journalLine({"end", "2026-12-13T10:00:01.000"});
    const QString journal = journals.write("20261213-100000-000_job.journal", bytes);
    const TJournalUndoResult undo = UndoRunJournal(journal);
    EXPECT_EQ(undo.UndoneCount, 2);
    EXPECT_EQ(undo.Left,
              QStringList({"'" + dir.file("copy-of-c") + "' was kept: changed since the run."}));
    EXPECT_EQ(dir.read("b"), "2");
    EXPECT_FALSE(QFile::exists(dir.file("copy-of-a")));
    EXPECT_EQ(dir.read("copy-of-c"), "changed");
}

} // namespace
} // namespace zentavo
