// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/run_checks.h"
#include "engine/run_controller.h"
#include "run_fixture.h"

#include <gtest/gtest.h>

#include <QFile>

namespace zentavo {
namespace {

using test::RunProject;
using test::ScriptedDialogs;

TEST(RunChecks, FirstFailingCheckGivesItsMessage) {
    // A thousand files need a schema with enough digits: "001" has three digits and fails, while
    // "0001" passes.
    QStringList thousand;
    for (int i = 0; i < 1000; ++i)
        thousand << QString("/f%1").arg(i);
    struct Case {
        QStringList files;
        QStringList actions;
        bool sourceLocation;
        QString message;
    };
    const QString dimension =
        "Action 2: Enumeration schema dimension does not correspond to the number of "
        "files.\r\nPlease extend the schema dimension by adding symbols to the left.";
    // Without actions, a run at the source location is refused, but with another target (false)
    // there is no message. "Action 2" points at the schema, the second entry of its list.
    const QList<Case> cases = {
        {{}, {"TO_UPPER"}, true, "Please select files to rename or copy."},
        {{"/a"},
         {},
         true,
         "The project settings do not allow to copy/rename files.\r\nPlease select another "
         "target location or add action(s) to change file name(s)."},
        {{"/a"}, {}, false, ""},
        {{"/a"},
         {"USE_NUMERIC_SCHEMA:x1;APPLYING:PREFIX;SEPARATOR:;"},
         true,
         "Action 1: Invalid enumeration schema."},
        {{"/a"}, {"USE_NUMERIC_SCHEMA:##5;APPLYING:PREFIX;SEPARATOR:;"}, true, ""},
        {thousand,
         {"TO_UPPER", "USE_NUMERIC_SCHEMA:001;APPLYING:PREFIX;SEPARATOR:;"},
         true,
         dimension},
        {thousand, {"USE_NUMERIC_SCHEMA:0001;APPLYING:PREFIX;SEPARATOR:;"}, true, ""},
    };
    for (const Case& c : cases) {
        // A fresh RunProject per case keeps the file and action lists from carrying over.
        RunProject p;
        p.files(c.files).actions(c.actions);
        EXPECT_EQ(checkProjectForRun(p.project, c.sourceLocation), c.message)
            << c.message.toStdString();
    }
}

// Members are built in declaration order, so the project and the dialogs exist before the
// controller takes them. The fixed clock makes time-based text repeatable.
struct ControllerRun {
    TestDir dir;
    RunProject p;
    ScriptedDialogs dialogs;
    TRunController controller{p.project, dialogs};
    ControllerRun() { controller.LoopOptions.Now = test::fixedTime; }
};

TEST(RunController, ConfirmationGuardsTheRealRun) {
    ControllerRun r;
    r.p.files({r.dir.write("a", "1")}).actions({"TO_UPPER"});
    r.p->SetOverwriteExisting(true);
    // Scripting false cancels the confirmation. With overwriting on, that question carries the
    // undo warning, and after cancelling no file is created and no final message is shown.
    r.dialogs.okCancel = {false};
    r.controller.ExecuteProject(false);
    EXPECT_EQ(r.dialogs.questions,
              QStringList({"Execute specified actions for selected files (1)?\r\n\r\nAttention! "
                           "The project parameters will disable undo function."}));
    EXPECT_FALSE(QFile::exists(r.dir.file("A")));
    EXPECT_TRUE(r.dialogs.informations.isEmpty());
}

// The final message counts the processed files and those left out, and names each of these
// with its reason, an error of several lines on one.
TEST(RunController, FinalMessagesCountTheProcessedFilesAndNameThoseLeftOut) {
    for (const bool breakOnError : {false, true}) {
        ControllerRun r;
        r.dir.write("B", "taken");
        // "b" is skipped because "B" is taken, and "vanished" was never written, so its copy
        // fails. With breaking on, the run stops after that failure, so "c" is neither processed
        // nor counted as left out, and one file is processed instead of two.
        r.p.files({r.dir.write("a", "1"), r.dir.write("b", "2"), r.dir.file("vanished"),
                   r.dir.write("c", "3")})
            .actions({"TO_UPPER"});
        r.p->SetBreakOnError(breakOnError);
        r.controller.ExecuteProject(false);
        const QString leftOut =
            "\r\n\r\nFiles left out: 2 (1 skipped because the target exists, 1 failed). The "
            "log names them.\r\n\r\n" +
            r.dir.file("b") + ": the target exists\r\n" + r.dir.file("vanished") +
            ": Unable to copy file '" + r.dir.file("vanished") + "'.";
        EXPECT_EQ(r.dialogs.informations,
                  QStringList({(breakOnError ? "1 file succesffully processed."
                                             : "2 files succesffully processed.") +
                               leftOut}));
        EXPECT_EQ(r.dialogs.errors.size(), breakOnError ? 1 : 0); // the last file's error only
        EXPECT_TRUE(r.controller.UndoEnabled);
    }
}

// However many files a run leaves out, the message names the first few and counts the rest.
TEST(RunController, FinalMessageNamesAtMostTheFirstFilesLeftOut) {
    ControllerRun r;
    QStringList files;
    // Each file's upper-case target is taken, so all kLeftOutNamed + 2 files are skipped. The line
    // expects 17, so it assumes kLeftOutNamed is 15.
    for (int i = 0; i < kLeftOutNamed + 2; ++i) {
        files << r.dir.write(QStringLiteral("f%1").arg(i), "1");
        r.dir.write(QStringLiteral("F%1").arg(i), "taken");
    }
    r.p.files(files).actions({"TO_UPPER"});
    r.controller.ExecuteProject(false);
    ASSERT_EQ(r.dialogs.informations.size(), 1);
    const QStringList lines = r.dialogs.informations[0].split("\r\n");
    // The lines are the summary, a blank, the count, a blank, one line per named file and the
    // closing "more" line.
    ASSERT_EQ(lines.size(), 4 + kLeftOutNamed + 1);
    EXPECT_EQ(lines[2], "Files left out: 17 (17 skipped because the target exists, 0 failed). "
                        "The log names them.");
    EXPECT_EQ(lines[4], files[0] + ": the target exists");
    EXPECT_EQ(lines[4 + kLeftOutNamed - 1], files[kLeftOutNamed - 1] + ": the target exists");
    EXPECT_EQ(lines.constLast(), "... and 2 more.");
}

TEST(RunController, OffersToOpenTheLogAndSetsTheUndoHint) {
    ControllerRun r;
    r.p.files({r.dir.write("a", "1")}).actions({"TO_UPPER"});
    r.p->SetLogFile(r.dir.file("run.log"));
    // The first question is the run confirmation. The scripted yes answers the second, the final
    // message that offers to open the log.
    r.dialogs.yesNo = {true};
    r.controller.ExecuteProject(false);
    ASSERT_EQ(r.dialogs.questions.size(), 2);
    EXPECT_EQ(r.dialogs.questions[1], "1 file succesffully processed.\r\n\r\nExecution log written "
                                      "to file '" +
                                          r.dir.file("run.log") +
                                          "'.\r\n\r\nDo you want to open log file?");
    EXPECT_EQ(r.dialogs.opened, QStringList({r.dir.file("run.log")}));
    EXPECT_TRUE(r.controller.UndoHint.startsWith("Undo Execution ( - "));
    EXPECT_TRUE(r.controller.ScreenLog().contains("Source1: " + r.dir.file("a")));

    // After the undo, UndoEnabled is false and UndoHint loses its time suffix.
    r.controller.UndoExecution();
    EXPECT_FALSE(r.controller.UndoEnabled);
    EXPECT_EQ(r.controller.UndoHint, "Undo Execution");
    EXPECT_EQ(r.dir.read("a"), "1");
}

// An undo that cannot take back every step says which it left, and the undo stays offered.
TEST(RunController, PartialUndoIsReportedAndStaysOffered) {
    ControllerRun r;
    r.controller.LoopOptions.JournalFolder = r.dir.file("journals");
    r.p.files({r.dir.write("a", "1"), r.dir.write("b", "2")}).actions({"TO_UPPER"});
    // In renaming mode the files are moved. Deleting "B" afterwards makes that one step impossible
    // to take back, while "A" still returns to "a".
    r.p->SetRenaming(true);
    r.controller.ExecuteProject(false);
    QFile::remove(r.dir.file("B"));
    r.controller.UndoExecution();
    EXPECT_EQ(r.dialogs.errors,
              QStringList({"1 step of the run could not be taken back:\r\n'" + r.dir.file("B") +
                           "' is missing: it was deleted or moved after the run."}));
    EXPECT_TRUE(r.controller.UndoEnabled);
    EXPECT_EQ(r.dir.read("a"), "1");
}

TEST(RunController, TestRunMayCreateTheTargetFolderAfterAsking) {
    ControllerRun r;
    r.p.files({r.dir.write("a", "1")}).actions({"TO_UPPER"});
    r.p->SetTargetDir(r.dir.file("out/new"));
    r.controller.UseTargetFolder = true;
    // true requests a test run. The missing target folder is created after the question, but no
    // file is copied into it.
    r.controller.ExecuteProject(true);
    EXPECT_EQ(r.dialogs.questions, QStringList({"Folder '" + r.dir.file("out/new") +
                                                "' does not exist. Create it now?"}));
    EXPECT_TRUE(QFile::exists(r.dir.file("out/new")));
    EXPECT_FALSE(QFile::exists(r.dir.file("out/new/A")));
    EXPECT_TRUE(r.p->UndoFolderList().isEmpty()); // a test run leaves the records alone
    EXPECT_EQ(r.dialogs.informations, QStringList({"Test finished. Please see log for details."}));
    EXPECT_EQ(r.controller.PreviewRows().size(), 2u);

    ControllerRun empty;
    empty.p.files({empty.dir.write("a", "1")});
    // A target made only of blanks counts as no target and is refused before any file is handled.
    empty.p->SetTargetDir("  ");
    empty.controller.UseTargetFolder = true;
    empty.controller.ExecuteProject(true);
    EXPECT_EQ(empty.dialogs.errors, QStringList({"Please specify target location."}));
}

TEST(RunController, InvalidNameSkipsTheFinalMessage) {
    ControllerRun r;
    // "<" makes the new path invalid, so the run shows that error and no final message.
    r.p.files({r.dir.write("a", "1")}).actions({"ADD_SUFFIX:<;"});
    r.controller.ExecuteProject(false);
    EXPECT_EQ(r.dialogs.errors, QStringList({"Invalid characters in path"}));
    EXPECT_TRUE(r.dialogs.informations.isEmpty());
}

} // namespace
} // namespace zentavo
