// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/engine_error.h"
#include "engine/execution_run.h"
#include "run_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>

#include <unistd.h>

namespace zentavo {
namespace {

using test::RunProject;

// Action that upper-cases a file's name; in these tests "a.txt" becomes "A.txt" with the extension
// unchanged.
const QString kUpper = "TO_UPPER";

TEST(RunLoop, CopiesOrMovesEachFileAndRecordsItsUndo) {
    // With renaming off, each file is copied and its source kept; with it on, the file is moved.
    for (const bool renaming : {false, true}) {
        TestDir dir;
        const QString a = dir.write("a.txt", "one");
        const QString b = dir.write("b.txt", "two");
        RunProject p;
        p.files({a, b}).actions({kUpper});
        p->SetRenaming(renaming);
        const TRunResult result = RunLoop(p.project, test::realRun());
        EXPECT_EQ(result.ProcessedCount, 2);
        EXPECT_EQ(dir.read("A.txt"), "one");
        EXPECT_EQ(dir.read("B.txt"), "two");
        EXPECT_EQ(QFile::exists(a), !renaming);
        // The undo list holds one source and target pair per processed file, in list order,
        // whether the file was copied or moved.
        EXPECT_EQ(p->UndoFileList(),
                  QList<TUndoFileRecord>({{a, dir.file("A.txt")}, {b, dir.file("B.txt")}}));
    }
}

TEST(RunLoop, UnchangedNameIsNeitherTargetedNorCounted) {
    TestDir dir;
    // "A.TXT" upper-cased is unchanged, so the file has no new name.
    const QString a = dir.write("A.TXT", "x");
    RunProject p;
    p.files({a}).actions({kUpper}, {kUpper});
    QStringList screen;
    TRunOptions options = test::realRun(&screen);
    // Nothing is counted, though the source is still logged; no Target line is written.
    EXPECT_EQ(RunLoop(p.project, options).ProcessedCount, 0);
    EXPECT_TRUE(screen.contains("Source1: " + a));
    EXPECT_FALSE(screen.join('\n').contains("Target1"));
}

// What happens to an existing target under each overwrite setting and answer.
TEST(RunLoop, ExistingTargetFollowsTheOverwriteSettings) {
    // One row of the table holds the overwrite and renaming settings and what AskOverwrite
    // answers. It also holds the remark expected on screen, the bytes "A" holds afterwards,
    // whether "a" still exists and the expected processed count.
    struct Case {
        bool overwrite;
        bool renaming;
        TOverwriteAnswer answer;
        QString remark;
        QByteArray target;
        bool sourceKept;
        int processed;
    };
    const QList<Case> cases = {
        {false, true, TOverwriteAnswer::Yes, "SKIPPED_EXISTING", "old", true, 0},
        {true, true, TOverwriteAnswer::Yes, "REPLACED_OLD", "new", false, 1},
        {true, false, TOverwriteAnswer::Yes, "", "new", true, 1},
        {true, true, TOverwriteAnswer::No, "SKIPPED_EXISTING", "old", true, 0},
        {true, true, TOverwriteAnswer::Cancel, "USER_ABORT", "old", true, 0},
    };
    for (const Case& c : cases) {
        TestDir dir;
        const QString a = dir.write("a", "new");
        dir.write("A", "old");
        RunProject p;
        p.files({a}).actions({kUpper});
        p->SetOverwriteExisting(c.overwrite);
        p->SetRenaming(c.renaming);
        QStringList screen, asked;
        TRunOptions options = test::realRun(&screen);
        // Interactive makes the run consult AskOverwrite, which records each target it is asked
        // about.
        options.Interactive = true;
        options.AskOverwrite = [&](const QString& t) {
            asked << t;
            return c.answer;
        };
        EXPECT_EQ(RunLoop(p.project, options).ProcessedCount, c.processed);
        EXPECT_EQ(dir.read("A"), c.target);
        EXPECT_EQ(QFile::exists(a), c.sourceKept);
        if (!c.remark.isEmpty()) {
            EXPECT_TRUE(screen.contains(c.remark)) << c.remark.toStdString();
        }
        // The question is asked once, and only when overwriting is allowed.
        EXPECT_EQ(asked.size(), c.overwrite ? 1 : 0);
        // The unattended form never asks.
    }
}

// Three files, the second vanished before its turn.
TEST(RunLoop, BreakOnErrorDecidesWhetherTheRunGoesOn) {
    for (const bool breakOnError : {false, true}) {
        TestDir dir;
        // "b" is only a path; no file is written there, so its copy fails.
        const QString a = dir.write("a", "1"), b = dir.file("b"), c = dir.write("c", "3");
        RunProject p;
        p.files({a, b, c}).actions({kUpper});
        p->SetBreakOnError(breakOnError);
        QStringList screen;
        TRunOptions options = test::realRun(&screen);
        const TRunResult result = RunLoop(p.project, options);
        // With breakOnError the run stops after b's error, so only a counts and C is never made;
        // without it, c is processed as well.
        EXPECT_EQ(result.ProcessedCount, breakOnError ? 1 : 2);
        EXPECT_EQ(QFile::exists(dir.file("C")), !breakOnError);
        EXPECT_TRUE(screen.contains("Error: Unable to copy file '" + b + "'."));
        EXPECT_EQ(screen.contains("Source3: " + c), !breakOnError);
        // Either way, the last line shown is FinishTime.
        EXPECT_EQ(screen.last().left(10), "FinishTime");
    }
}

// A file that appears at the target after the check is never replaced.
TEST(RunLoop, TargetAppearingBeforeTheOperationIsKept) {
    for (const bool renaming : {false, true}) {
        TestDir dir;
        const QString a = dir.write("a", "mine");
        RunProject p;
        p.files({a}).actions({kUpper});
        p->SetRenaming(renaming);
        QStringList screen;
        TRunOptions options = test::realRun(&screen);
        // Called just before the file operation, this creates the target after the run has checked
        // it.
        options.BeforeFileOperation = [&](const QString&, const QString& target) {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("theirs");
        };
        // The late file is replaced in neither the copy nor the moving run, and the source keeps
        // its data.
        EXPECT_EQ(RunLoop(p.project, options).ProcessedCount, 0);
        EXPECT_EQ(dir.read("A"), "theirs");
        EXPECT_EQ(dir.read("a"), "mine");
        EXPECT_TRUE(screen.contains("SKIPPED_EXISTING"));
        // A skipped file leaves no undo record.
        EXPECT_TRUE(p->UndoFileList().isEmpty());
        EXPECT_EQ(test::treeOf(dir.path()).size(), 2); // no temporary copy left behind
    }
}

// On this case-sensitive file system photo.JPG and photo.jpg are two files, and so are two hard
// links of one file, whatever their spelling: the target is taken, and nothing is renamed or
// deleted in either overwrite setting.
TEST(RunLoop, OtherCaseAndHardLinksAreOtherEntries) {
    TestDir dir;
    const QString upper = dir.write("photo.JPG", "photo");
    dir.write("photo.jpg", "other");
    RunProject p;
    // "photo.JPG" lowered becomes "photo.jpg", a distinct existing file, so it is skipped and that
    // file's content is kept.
    p.files({upper}).actions({}, {"TO_LOWER"});
    EXPECT_EQ(RunLoop(p.project, test::realRun()).ProcessedCount, 0);
    EXPECT_EQ(dir.read("photo.jpg"), "other");

    const QString a = dir.write("a.txt", "data");
    // A.txt is made a hard link to a.txt, so upper-casing a.txt targets another directory entry of
    // the same file.
    ASSERT_EQ(::link(QFile::encodeName(a), QFile::encodeName(dir.file("A.txt"))), 0);
    for (const bool renaming : {false, true}) {
        for (const bool overwrite : {false, true}) {
            RunProject q;
            q.files({a}).actions({"TO_UPPER"});
            q->SetRenaming(renaming);
            q->SetOverwriteExisting(overwrite);
            QStringList screen;
            TRunOptions options = test::realRun(&screen);
            // In all four combinations the file is skipped; both names still hold the data and no
            // undo record exists.
            EXPECT_EQ(RunLoop(q.project, options).ProcessedCount, 0);
            EXPECT_TRUE(screen.contains("SKIPPED_EXISTING"));
            EXPECT_EQ(dir.read("a.txt"), "data");
            EXPECT_EQ(dir.read("A.txt"), "data");
            EXPECT_TRUE(q->UndoFileList().isEmpty());
        }
    }
}

// A pipe in the list of a copy run gets its error entry and is skipped at once; the run goes on.
TEST(RunLoop, PipeInACopyRunIsAnErrorNotAWait) {
    TestDir dir;
    // A named pipe with no writer; opening it for reading would block until a writer appears.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("pipe")).constData(), 0600), 0);
    const QString b = dir.write("b", "data");
    RunProject p;
    p.files({dir.file("pipe"), b}).actions({"ADD_SUFFIX:2;"});
    p->SetBreakOnError(false);
    QStringList screen;
    TRunOptions options = test::realRun(&screen);
    const TRunResult result = RunLoop(p.project, options);
    // The pipe fails and b is still copied to "b2", so one file is processed and one failed.
    EXPECT_EQ(result.ProcessedCount, 1);
    EXPECT_EQ(result.FailedCount, 1);
    EXPECT_TRUE(screen.contains("Error: Unable to copy file '" + dir.file("pipe") + "'."));
    EXPECT_EQ(dir.read("b2"), "data");
    EXPECT_FALSE(QFile::exists(dir.file("pipe2")));
}

// Blanks next to "/" go only from the part the run composes; a folder whose name ends in a blank
// is where the file stays.
TEST(RunLoop, BlanksNextToDelimitersGoOnlyFromTheNewName) {
    TestDir dir;
    const QString a = dir.write("My Music /a.txt", "a");
    const QString b = dir.write("My Music /b.txt", "b");
    RunProject p;
    // REPLACE_SUBSTRING turns "b" into "sub / b", and upper-casing gives "SUB / B". Dropping the
    // blanks next to "/" yields the folder SUB and the file B.txt; "a.txt" simply becomes "A.txt".
    p.files({a, b}).actions({"REPLACE_SUBSTRING:b;REPLACE_WITH:sub / b;", "TO_UPPER"});
    p->SetRenaming(true);
    EXPECT_EQ(RunLoop(p.project, test::realRun()).ProcessedCount, 2);
    EXPECT_EQ(dir.read("My Music /A.txt"), "a");
    EXPECT_EQ(dir.read("My Music /SUB/B.txt"), "b");
    // Only the new folder SUB is recorded as created; "My Music " already existed.
    EXPECT_EQ(p->UndoFolderList(), QStringList({dir.file("My Music /SUB")}));
    // No folder was made under the name without the trailing blank.
    EXPECT_FALSE(QFile::exists(dir.file("My Music")));
}

TEST(RunLoop, SecondFileNeverReplacesWhatTheFirstBecame) {
    TestDir dir;
    const QString a = dir.write("a.txt", "first"), b = dir.write("b.txt", "second");
    RunProject p;
    // The expression names both files "same", so both targets are same.txt.
    p.files({a, b}).actions({"EXPRESSION:'same';"});
    p->SetOverwriteExisting(true);
    p->SetRenaming(true);
    p->SetBreakOnError(false);
    QStringList screen;
    TRunOptions options = test::realRun(&screen);
    // "a.txt" moves to same.txt. "b.txt" would replace what a became, so even with overwrite on it
    // fails and stays in place.
    EXPECT_EQ(RunLoop(p.project, options).ProcessedCount, 1);
    EXPECT_EQ(dir.read("same.txt"), "first");
    EXPECT_EQ(dir.read("b.txt"), "second");
    EXPECT_TRUE(screen.contains("Error: " + writtenTwiceError(dir.file("same.txt"))));

    // The test run shows the clash before anything is run, whatever the overwrite setting.
    for (const bool overwrite : {true, false}) {
        TestDir fresh;
        // The same project is run again on fresh files, so no same.txt exists yet.
        p.files({fresh.write("a.txt", "1"), fresh.write("b.txt", "2")});
        p->SetOverwriteExisting(overwrite);
        std::vector<TPreviewRow> rows;
        TRunOptions preview;
        preview.Test = true;
        preview.PreviewRows = &rows;
        RunLoop(p.project, preview);
        // Two rows per file: its number row and one action row, whose column 4 holds the error.
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[1][4], "");
        // Only the second file's action row shows the clash.
        EXPECT_EQ(rows[3][4], writtenTwiceError(fresh.file("same.txt")));
    }
}

TEST(RunLoop, TestRunFillsPreviewRowsAndTouchesNothing) {
    TestDir dir;
    const QString a = dir.write("a.txt", "1");
    dir.write("A.txt", "exists");
    RunProject p;
    // The two actions show as separate rows in turn: "a.txt" becomes "A.txt", then "A.md".
    p.files({a, dir.write("b.txt", "2")}).actions({kUpper}, {"CHANGE_EXTENSION:.md;"});
    const auto before = test::treeOf(dir.path());
    std::vector<TPreviewRow> rows;
    TRunOptions options;
    options.Test = true;
    options.PreviewRows = &rows;
    // Even with a log file set, the test run leaves the tree unchanged, so no log is created.
    p->SetLogFile(dir.file("run.log"));
    RunLoop(p.project, options);
    EXPECT_EQ(test::treeOf(dir.path()), before);
    ASSERT_EQ(rows.size(), 6u);
    // Each file starts with a row holding its number and source path, with the other columns
    // empty.
    EXPECT_EQ(rows[0], (TPreviewRow{"1", a, "", "", ""}));
    // The first action row holds only the name after upper-casing.
    EXPECT_EQ(rows[1], (TPreviewRow{"", "", kUpper, "A.txt", ""}));
    // The last action row holds the full target path. Its error column is empty despite the
    // existing "A.txt", as that is not the final target.
    EXPECT_EQ(rows[2], (TPreviewRow{"", "", "CHANGE_EXTENSION:.md;", dir.file("A.md"), ""}));
    // b's rows are 3 to 5; its last row names "B.md".
    EXPECT_EQ(rows[5][3], dir.file("B.md"));
}

TEST(RunLoop, TargetFoldersAreCreatedLevelByLevel) {
    TestDir dir;
    const QString a = dir.write("in/a", "1");
    RunProject p;
    p.files({a}).actions({"ADD_PREFIX:sub/;"});
    p->SetTargetDir(dir.file("out/new"));
    EXPECT_EQ(RunLoop(p.project, test::realRun()).ProcessedCount, 1);
    // Each folder the run creates is recorded, from the outermost down, ending with "sub" from the
    // prefix.
    EXPECT_EQ(p->UndoFolderList(),
              QStringList({dir.file("out"), dir.file("out/new"), dir.file("out/new/sub")}));
    EXPECT_EQ(dir.read("out/new/sub/a"), "1");
}

TEST(RunLoop, NameThatIsNoPathEndsTheRun) {
    TestDir dir;
    RunProject p;
    // A "|" in the new name fails the whole run, not just the file.
    p.files({dir.write("a", "1")}).actions({"ADD_SUFFIX:|;"});
    try {
        RunLoop(p.project, test::realRun());
        // Reached only if RunLoop returns without throwing.
        FAIL();
    } catch (const EngineError& e) {
        EXPECT_EQ(e.message(), "Invalid characters in path");
    }
}

// A control character in a new name, most often from the source's own name, fails that file
// alone, named in its error; the other files are renamed, and a test run shows the error in the
// file's row.
TEST(RunLoop, NameWithAControlCharacterFailsThatFileAlone) {
    TestDir dir;
    // Names with a control byte: 0x01, an ESC sequence and DEL.
    const QString odd[] = {dir.write("b\x01", "2"), dir.write("c\x1B[2J", "3"),
                           dir.write("d\x7F", "4")};
    // How each name appears in messages, with the control byte written as \x and two hex digits.
    const QString visible[] = {"b\\x01", "c\\x1B[2J", "d\\x7F"};
    RunProject p;
    // Five files, numbered 1 to 5: "a", the three odd names and "e".
    p.files({dir.write("a", "1"), odd[0], odd[1], odd[2], dir.write("e", "5")})
        .actions({"ADD_SUFFIX:-2;"});
    p->SetBreakOnError(false);
    p->SetRenaming(true);
    // The expected error for odd file i; both the new name and the source path appear in their
    // escaped form.
    const auto refusal = [&](int i) -> QString {
        return "Invalid characters in path: the new name '" + visible[i] + "-2' of '" +
               dir.file(visible[i]) + "' holds a control character.";
    };

    std::vector<TPreviewRow> rows;
    TRunOptions preview;
    preview.Test = true;
    preview.PreviewRows = &rows;
    RunLoop(p.project, preview);
    // Two rows per file. Odd file i has its number row at 2i+2 and its action row at 2i+3; for
    // example "c\x1B[2J" (i = 1) is at rows 4 and 5 with number 3.
    ASSERT_EQ(rows.size(), 10u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[size_t(2 * i + 2)],
                  (TPreviewRow{QString::number(i + 2), odd[i], "", "", ""}));
        EXPECT_EQ(rows[size_t(2 * i + 3)],
                  (TPreviewRow{"", "", "ADD_SUFFIX:-2;", "???", refusal(i)}));
    }
    EXPECT_EQ(rows[9], (TPreviewRow{"", "", "ADD_SUFFIX:-2;", dir.file("e-2"), ""}));

    QStringList screen;
    const TRunResult result = RunLoop(p.project, test::realRun(&screen));
    // a and e are renamed; each odd file fails alone, and FirstError keeps the first failure.
    EXPECT_EQ(result.ProcessedCount, 2);
    EXPECT_EQ(result.FailedCount, 3);
    EXPECT_EQ(result.FirstError, refusal(0));
    for (int i = 0; i < 3; ++i) {
        // The odd files keep their names.
        EXPECT_TRUE(QFile::exists(odd[i]));
        EXPECT_TRUE(screen.contains("Error: " + refusal(i))) << i;
    }
    EXPECT_EQ(dir.read("a-2"), "1");
    EXPECT_EQ(dir.read("e-2"), "5");
}

TEST(RunLoop, ProgressCanCancel) {
    TestDir dir;
    RunProject p;
    p.files({dir.write("a", "1"), dir.write("b", "2")}).actions({kUpper});
    QStringList screen;
    TRunOptions options = test::realRun(&screen);
    options.OnProgress = [](int index, int count, const QString&, const QString&, bool test,
                            bool& cancel) {
        EXPECT_EQ(count, 2);
        EXPECT_FALSE(test);
        // Cancelling at index 1 stops before b, so only a is processed and "B" is never created.
        cancel = index == 1;
    };
    EXPECT_EQ(RunLoop(p.project, options).ProcessedCount, 1);
    EXPECT_TRUE(screen.contains("USER_ABORT"));
    EXPECT_FALSE(QFile::exists(dir.file("B")));
}

// Long lists have their names worked out ahead on another thread; the run must still see them
// in list order, stop where the list says, and end cleanly when it breaks off early.
// Names that read the files are worked out ahead in a moving run: each file's data goes with it,
// and no later file of the list is touched before its turn. Here every name comes from the file's
// size and takes the name of the next file, so a size read after an earlier move gives a name
// one too far.
TEST(RunLoop, MovingRunWorksOutNamesThatReadFilesAhead) {
    const int count = 600;
    TestDir dir;
    QStringList files;
    // File n(i+1) holds i+2 bytes, so the expression names it n(i+2). Thus n1 (2 bytes) becomes
    // n2, n2 (3 bytes) becomes n3, and n600 (601 bytes) becomes the free name n601.
    for (int i = 0; i < count; ++i)
        files << dir.write(QStringLiteral("n%1").arg(i + 1), QByteArray(i + 2, 'x'));
    RunProject p;
    p.files(files).actions({"EXPRESSION:'n' + to_string(file_size(<FILE_PATH>));"});
    p->SetRenaming(true);
    TRunOptions options = test::realRun();
    const TRunResult result = RunLoop(p.project, options);
    EXPECT_EQ(result.ProcessedCount, count);
    EXPECT_EQ(result.FailedCount, 0);
    // Sampled every 53rd file: n(i+2) must hold the i+2 bytes of the file that was n(i+1).
    for (int i = 0; i < count; i += 53)
        EXPECT_EQ(dir.read(QStringLiteral("n%1").arg(i + 2)), QByteArray(i + 2, 'x')) << i;
    // No file takes the name n1, so it is gone after the run.
    EXPECT_FALSE(QFileInfo::exists(dir.file("n1")));
}

TEST(RunLoop, LongListKeepsOrderFailureAndCancelOfTheNamesWorkedOutAhead) {
    // File 600 is named "x600.txt" instead of "f600.txt"; its "x" is replaced by "|", a name that
    // is no path and so ends the run.
    const int count = 700, failing = 600;
    const QStringList actions = {"USE_NUMERIC_SCHEMA:0001;APPLYING:PREFIX;SEPARATOR:_;",
                                 "REPLACE_SUBSTRING:x;REPLACE_WITH:|;"};
    const auto makeFiles = [&](TestDir& dir) {
        QStringList files;
        for (int i = 0; i < count; ++i)
            files << dir.write(QString::asprintf(i == failing ? "x%03d.txt" : "f%03d.txt", i),
                               QByteArray::number(i));
        return files;
    };
    {
        TestDir dir;
        RunProject p;
        // The preview takes only the 600 files before the failing one.
        p.files(makeFiles(dir).mid(0, failing)).actions(actions);
        std::vector<TPreviewRow> rows;
        TRunOptions options;
        options.Test = true;
        options.PreviewRows = &rows;
        RunLoop(p.project, options);
        // Three rows per file: the number row and one row per action.
        ASSERT_EQ(rows.size(), size_t(failing) * 3);
        EXPECT_EQ(rows[3 * 599], (TPreviewRow{"600", dir.file("f599.txt"), "", "", ""}));
        // File 599 is number 600, so the prefix action gives "0600_f599.txt".
        EXPECT_EQ(rows[3 * 599 + 2][3], dir.file("0600_f599.txt"));
    }
    {
        TestDir dir;
        RunProject p;
        const QStringList files = makeFiles(dir);
        p.files(files).actions(actions);
        QStringList screen;
        TRunOptions options = test::realRun(&screen);
        // The run throws at file 601, the failing one.
        EXPECT_THROW(RunLoop(p.project, options), EngineError);
        // The 600 files before it were renamed and recorded for undo, in order.
        ASSERT_EQ(p->UndoFileList().size(), failing);
        // Every 97th file is sampled: file i becomes "%04d_f%03d.txt" with number i+1, for example
        // 0001_f000.txt, and keeps its content.
        for (int i = 0; i < failing; i += 97) {
            EXPECT_EQ(p->UndoFileList()[i],
                      TUndoFileRecord(
                          {files[i], dir.file(QString::asprintf("%04d_f%03d.txt", i + 1, i))}));
            EXPECT_EQ(dir.read(QString::asprintf("%04d_f%03d.txt", i + 1, i)),
                      QByteArray::number(i));
        }
        // The failing file's Source line is still shown; nothing after it is.
        EXPECT_TRUE(screen.contains("Source601: " + files[failing]));
        EXPECT_FALSE(screen.join('\n').contains("Source602"));
        // The failing file and the last file of the list are left untouched.
        EXPECT_TRUE(QFile::exists(files[failing]) && QFile::exists(files[count - 1]));
    }
    {
        TestDir dir;
        RunProject p;
        p.files(makeFiles(dir)).actions(actions);
        TRunOptions options = test::realRun();
        options.OnProgress = [](int index, int, const QString&, const QString&, bool,
                                bool& cancel) { cancel = index == 100; };
        EXPECT_EQ(RunLoop(p.project, options).ProcessedCount, 100);
    }
}

} // namespace
} // namespace zentavo
