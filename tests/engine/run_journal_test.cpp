// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/execution_run.h"
#include "engine/run_journal.h"
#include "engine/run_journal_format.h"
#include "engine/run_journal_writer.h"
#include "engine/run_journals.h"
#include "run_fixture.h"

#include "common/raw_tree.h"
#include "engine/engine_error.h"
#include "platform/file_name.h"
#include "platform/file_op_faults.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace zentavo {
namespace {

using test::RunProject;

TRunJournal journalOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return readRunJournal(file.readAll());
}

// Every real run leaves a journal with its settings, each step meant and each step done in the
// order done; a test run leaves none.
TEST(RunJournal, EveryRealRunKeepsItsSteps) {
    TestDir dir;
    RunProject p;
    const QString a = dir.write("1", "a"), b = dir.write("2", "b"), c = dir.write("x", "c");
    p.files({a, b, c}).actions({"USE_NUMERIC_SCHEMA:2;APPLYING:REPLACE;SEPARATOR:;"});
    p->SetRenaming(true);
    TRunOptions options = test::realRun();
    options.JournalFolder = dir.file("journals");
    options.Test = true;
    EXPECT_EQ(RunLoop(p.project, options).JournalPath, "");
    options.Test = false;
    const TRunResult result = RunLoop(p.project, options);
    ASSERT_EQ(QFileInfo(result.JournalPath).path(), dir.file("journals"));
    const TRunJournal journal = journalOf(result.JournalPath);
    EXPECT_EQ(journal.Problems, QStringList());
    EXPECT_TRUE(journal.Moving);
    EXPECT_EQ(journal.FileCount, 3);
    EXPECT_EQ(journal.state(), TJournalState::Done);
    ASSERT_EQ(journal.Steps.size(), 3u);
    EXPECT_EQ(journal.Steps[2].Source, c);
    EXPECT_EQ(journal.Steps[2].Target, dir.file("4"));
    EXPECT_EQ(journal.DoneIds, std::vector<int>({2, 1, 3}));
    // A target in its source's folder is kept as its name alone.
    QFile file(result.JournalPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(QByteArray("\tM\t" + c.toUtf8() + "\t4\t")));
}

// A journal that cannot be made stops the run before any file is touched.
TEST(RunJournal, UnwritableJournalStopsTheRunFirst) {
    TestDir dir;
    RunProject p;
    p.files({dir.write("a", "1")}).actions({"TO_UPPER"});
    p->SetRenaming(true);
    dir.write("blocked", "a file where the folder would be");
    const auto before = test::treeOf(dir.path());
    TRunOptions options = test::realRun();
    options.JournalFolder = dir.file("blocked/journals");
    const TRunResult result = RunLoop(p.project, options);
    EXPECT_TRUE(result.LogOpenFailed);
    EXPECT_TRUE(result.FirstError.startsWith("Unable to write the undo journal"))
        << qPrintable(result.FirstError);
    EXPECT_EQ(test::treeOf(dir.path()), before);
    EXPECT_TRUE(p->UndoFileList().isEmpty());
}

// The journal reaches the disk before the first file is touched: a journal that cannot be synced
// stops the run with every file where it was.
TEST(RunJournal, JournalIsOnDiskBeforeTheFirstStep) {
    TestDir dir;
    RunProject p;
    p.files({dir.write("a", "1"), dir.write("b", "2")}).actions({"TO_UPPER"});
    p->SetRenaming(true);
    const auto before = test::treeOf(dir.path());
    TestDir journals;
    TRunOptions options = test::realRun();
    options.JournalFolder = journals.path();
    const platform::ScopedFileOpFaults faults({.syncError = EIO});
    EXPECT_THROW(RunLoop(p.project, options), EngineError);
    EXPECT_EQ(test::treeOf(dir.path()), before);
}

// Any name a folder can hold, control bytes and bytes that are not UTF-8 included, comes back
// exactly; a damaged, cut or unknown line is reported and left out, the rest is read.
TEST(RunJournal, ReaderTakesWhatIsWholeAndReportsTheRest) {
    const QString odd = platform::decodeFileName("/t/a\tb\nc\\d\x01\xff\xfe.txt");
    QByteArray bytes = journalLine({QByteArray(kJournalMagic.data(), kJournalMagic.size()), "1"});
    // The checksum is the one journals have always carried (qChecksum's), so that older journals
    // stay readable, at every length.
    EXPECT_EQ(bytes, "zentavo-run-journal\t1\t9f50\n");
    QByteArray field;
    for (int length = 0; length < 40; ++length) {
        const QByteArray line = journalLine({field});
        EXPECT_EQ(line.sliced(field.size() + 1, 4).toUInt(nullptr, 16), qChecksum(field)) << length;
        field += char(0x80 + 37 * length % 120);
    }
    bytes += journalLine({"action", "copy"});
    bytes += journalLine({"S", "1", "C", journalPathField(odd), journalPathField(u"/t/b")});
    bytes += journalLine({"S", "2", "M", "/t/c", "/t/d"});
    QByteArray damaged = journalLine({"S", "3", "M", "/t/e", "/t/f"});
    damaged[7] = 'X';
    bytes += damaged;
    bytes += journalLine({"D", "9"});                         // a mark of no step
    bytes += journalLine({"S", "4", "M", "/t/a\\q", "/t/g"}); // an unknown escape
    bytes += journalLine({"D", "1"});
    bytes += journalLine({"D", "1"});                   // marked twice
    bytes += journalLine({"S", "5", "M", "/t/h", "i"}); // a name alone: in the source's folder
    bytes += journalLine({"S", "6", "M", "/t/j", ".."});
    bytes += journalLine({"S", "7", "M", "j", "k"}); // a name alone needs a source with a folder
    bytes += journalLine({"D", "2"}).chopped(3);
    const TRunJournal journal = readRunJournal(bytes);
    EXPECT_FALSE(journal.Moving);
    ASSERT_EQ(journal.Steps.size(), 3u);
    EXPECT_EQ(journal.Steps[0].Source, odd);
    EXPECT_EQ(journal.Steps[2].Target, "/t/i");
    EXPECT_FALSE(journal.Steps[0].Move);
    EXPECT_EQ(journal.DoneIds, std::vector<int>({1}));
    EXPECT_EQ(journal.state(), TJournalState::Interrupted);
    EXPECT_EQ(journal.Problems, QStringList({"Line 5 cannot be read.", "Line 6 cannot be read.",
                                             "Line 7 cannot be read.", "Line 9 cannot be read.",
                                             "Line 11 cannot be read.", "Line 12 cannot be read.",
                                             "Line 13 is cut short."}));
    EXPECT_EQ(readRunJournal("not a journal\n").Problems,
              QStringList({"Line 1 is no journal heading."}));
    EXPECT_EQ(readRunJournal("").Problems, QStringList({"The journal is empty."}));
}

// Journals beyond the newest 100 go when a new one is made.
// A target's field made from its encoded bytes is the field made from its text, for names in the
// source's folder and elsewhere, with bytes that are not UTF-8, characters beyond 16 bits and
// names that stand for their folder.
TEST(RunJournal, TargetFieldFromBytesIsTheFieldFromText) {
    const QString odd = platform::decodeFileName("a\tb\xff\xfe \xf0\x9f\x93\xb7.jpg");
    const struct {
        QString Source, Target;
    } cases[] = {
        {"/t/a.jpg", "/t/" + odd},
        {"/t/" + odd, "/t/b.jpg"},
        {"/t/a.jpg", "/u/" + odd},
        {platform::decodeFileName("/t/\xff/a"), platform::decodeFileName("/t/\xff/b")},
        {"/t/a.jpg", "/t/sub/" + odd},
        {"/t/a.jpg", "/t/.."},
        {"a.jpg", "b.jpg"},
        {platform::decodeFileName("/\xfe/a"), platform::decodeFileName("/\xfe/\xfd")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(journalTargetFieldOfBytes(c.Source, c.Target, platform::encodeFileName(c.Target)),
                  journalTargetField(c.Source, c.Target))
            << c.Source.toStdString() << " -> " << c.Target.toStdString();
        EXPECT_EQ(TRunJournalWriter::intentLine(3, true, c.Source, c.Target),
                  journalLine({"S", "3", "M", journalPathField(c.Source),
                               journalTargetField(c.Source, c.Target)}));
        // And the field gives the target back, for every source in a folder.
        if (c.Source.contains(u'/'))
            EXPECT_EQ(journalTarget(c.Source, journalTargetField(c.Source, c.Target)), c.Target)
                << c.Source.toStdString() << " -> " << c.Target.toStdString();
    }
    EXPECT_EQ(journalTarget("/t/a", "b\\\\c"), "/t/b\\c");
    EXPECT_EQ(journalTarget("/t/a", "b\\c"), std::nullopt);
    EXPECT_EQ(journalTarget("/t/a", "."), std::nullopt);
    EXPECT_EQ(journalTarget("a", "b"), std::nullopt);
}

TEST(RunJournal, OldJournalsArePruned) {
    TestDir dir;
    const QDateTime start(QDate(2026, 1, 1), QTime(0, 0));
    for (int i = 0; i < kJournalsKept + 5; ++i)
        dir.write("journals/" + runJournalName(start.addSecs(i), "/p/job.zvp", 0), "");
    TRunJournalWriter writer;
    writer.open(dir.file("journals"), "/p/job.zvp", true, 0, start.addDays(1));
    writer.finish();
    const QStringList kept = runJournals(dir.file("journals"));
    EXPECT_EQ(kept.size(), kJournalsKept);
    EXPECT_EQ(kept.first(), writer.path());
    EXPECT_TRUE(writer.path().endsWith("_job.journal"));
}

// Over the folder's size bound the oldest journals go first, but never a run of the last day
// that can still be undone.
TEST(RunJournal, FolderStaysWithinItsSizeBound) {
    TestDir dir;
    const QDateTime start = QDateTime::currentDateTime().addSecs(-60);
    const QByteArray padding(1000, 'x');
    QStringList names;
    for (int i = 0; i < 6; ++i) {
        names << runJournalName(start.addSecs(i), "/p/job.zvp", 0);
        QByteArray bytes = journalLine({"zentavo-run-journal", "3"});
        bytes += journalLine({"S", "1", "M", "/t/a", "b"});
        // The second oldest is a run that can still be undone; the others are undone.
        bytes += journalLine({i == 1 ? "end" : "undone", padding});
        dir.write("journals/" + names.last(), bytes);
    }
    const qint64 each = QFileInfo(dir.file("journals/" + names[0])).size();
    pruneRunJournals(dir.file("journals"), kJournalsKept, 3 * each);
    QStringList left;
    for (const QString& path : runJournals(dir.file("journals")))
        left << QFileInfo(path).fileName();
    EXPECT_EQ(left, QStringList({names[5], names[4], names[1]}));
    EXPECT_EQ(summarizeRunJournal(dir.file("journals/" + names[1])).Size, each - 3);
}

} // namespace
} // namespace zentavo
