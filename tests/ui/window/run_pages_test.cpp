// SPDX-License-Identifier: GPL-3.0-or-later
// Runs from the window as a user starts them from the menu: the test run into the preview grid,
// the real run into the log with its undo, the run's questions answered each way and Cancel in
// the progress dialog, with the files checked on disk.
#include "window/show_watcher.h"
#include "window/test_window.h"

#include "common/raw_tree.h"
#include "engine/engine_error.h"
#include "grid/string_grid.h"
#include "platform/file_manager.h"
#include "platform/file_name.h"
#include "project/zentavo_project.h"
#include "ui/dialogs/progress_dialog.h"
#include "ui/grid/grid_view.h"
#include "ui/main_window.h"
#include "ui/pages/grid_popup_menu.h"
#include "ui/pages/run_pages.h"
#include "ui/pages/select_files_page.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSemaphore>
#include <QStringListModel>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>

using namespace zentavo;
using namespace zentavo::ui;

namespace {

// Runs that would open a file open nothing here, because the OpenFile hook is replaced by one that
// does nothing.
struct RunWindow : TestWindow {
    // stateFolder goes to TestWindow; passing an earlier window's state folder lets a new window
    // find that window's journal.
    explicit RunWindow(const QString& stateFolder = QString()) : TestWindow(stateFolder) {
        form->RunPages()->OpenFile = [](const QString&) {};
    }
    // Opens the project that setUp makes, saved as job.zvp in the test folder.
    void open(const std::function<void(TZentavoProject&)>& setUp) {
        // The project is saved and reopened through the form, so each test starts as if the user
        // had opened job.zvp; the ASSERT returns from this helper only.
        TZentavoProject project;
        setUp(project);
        project.SaveToFile(dir.file("job.zvp"));
        ASSERT_TRUE(form->OpenProject(dir.file("job.zvp")));
    }
    TRunPages& run() const { return *form->RunPages(); }
    QStringList log() const { return run().Log().stringList(); }
    // The Undo Execution button and menu entry must agree; a mismatch is reported, and the
    // button's state is returned.
    bool undoEnabled() const {
        const bool button = run().UndoExecutionButton()->isEnabled();
        EXPECT_EQ(form->findChild<QAction*>(QStringLiteral("MnuUndoExecution"))->isEnabled(),
                  button);
        return button;
    }
    // Lists only files, sorted by name, so a renamed or copied file shows up by its new name.
    QStringList files(const QString& folder) const {
        return QDir(dir.file(folder)).entryList(QDir::Files, QDir::Name);
    }
};

const TPromptAnswer Yes = TPromptAnswer::Yes;
const TPromptAnswer No = TPromptAnswer::No;
const TPromptAnswer Cancel = TPromptAnswer::Cancel;

// Keeps the lines that contain text, so log entries can be counted by a marker such as USER_ABORT.
QStringList linesWith(const QStringList& lines, const QString& text) {
    return lines.filter(text);
}

} // namespace

TEST(RunPages, TestRunShowsFileRowsAndActionRowsAndTouchesNoFile) {
    RunWindow w;
    const QString a = w.dir.write("src/Alpha.TXT", "1");
    const QString b = w.dir.write("src/Beta.TXT", "2");
    w.open([&](TZentavoProject& p) {
        p.AddFiles({a, b});
        p.AddActions({QStringLiteral("TO_LOWER")});
        p.AddExtActions({QStringLiteral("CHANGE_EXTENSION:.md;")});
    });
    // A test run moves to the preview page and asks only the closing message.
    w.trigger("MnuTest");

    EXPECT_EQ(w.form->CurrentPage(), piPreview);
    EXPECT_EQ(w.prompts->asked, QStringList{"Test finished. Please see log for details."});
    const TktStringGrid& grid = w.run().PreviewGrid();
    // One row on top, then for each of the two files a file row plus one row for each of its two
    // actions.
    ASSERT_EQ(grid.RowCount(), 1 + 2 * 3);
    // A file row holds the file's number and its source path; its other cells stay empty.
    EXPECT_EQ(grid.Rows(1), QStringList({"1", a, "", "", ""}));
    // An action row holds the action in column 2 and the result so far in column 3.
    EXPECT_EQ(grid.Rows(2), QStringList({"", "", "TO_LOWER", "alpha.TXT", ""}));
    // The extension action row shows the full target path, built on the lower-cased name from the
    // row above.
    EXPECT_EQ(grid.Rows(3),
              QStringList({"", "", "CHANGE_EXTENSION:.md;", w.dir.file("src/alpha.md"), ""}));
    // Cells takes the column first: column 0 of row 4 is the second file's number, and column 3 of
    // row 6 is its final target.
    EXPECT_EQ(grid.Cells(0, 4), "2");
    EXPECT_EQ(grid.Cells(3, 6), w.dir.file("src/beta.md"));
    EXPECT_EQ(w.run().PreviewView()->currentIndex().row(), 0); // the first data row
    // A test run renames nothing on disk.
    EXPECT_EQ(w.files("src"), QStringList({"Alpha.TXT", "Beta.TXT"}));

    // File rows are bold on light blue with source, action and target merged into one cell;
    // actions are green and errors red in every row.
    const auto params = [&](int col, int row) {
        // Fills a cell's parameters as the view would draw them, starting from the grid's text.
        TCellParams p;
        p.Text = grid.Cells(col, row);
        w.run().PreviewView()->OnGetCellParams(col, row, p);
        return p;
    };
    const TCellParams fileRow = params(1, 1);
    EXPECT_EQ(fileRow.BackColor, QColor(196, 232, 255));
    EXPECT_TRUE(fileRow.Font.bold());
    EXPECT_EQ(fileRow.MergeCols, 2);
    EXPECT_FALSE(params(2, 2).Font.bold());
    EXPECT_EQ(params(2, 2).FontColor, QColor(0, 128, 0));
    EXPECT_EQ(params(4, 3).FontColor, QColor(255, 0, 0));
    // Column 2 of a file row is green as well, as the action cells are.
    EXPECT_EQ(params(2, 1).FontColor, QColor(0, 128, 0));
}

TEST(RunPages, RealRunAndItsUndoFromTheMenu) {
    RunWindow w;
    const QString a = w.dir.write("src/Alpha.TXT", "1");
    const QString b = w.dir.write("src/Beta.TXT", "2");
    w.open([&](TZentavoProject& p) {
        p.AddFiles({a, b});
        p.AddActions({QStringLiteral("TO_LOWER")});
        p.AddExtActions({QStringLiteral("TO_LOWER")});
        p.SetRenaming(true);
    });
    // Undo is off before any run.
    EXPECT_FALSE(w.undoEnabled());
    // One Yes answers the run's confirmation; the closing message is only shown.
    w.prompts->answers = {Yes};
    w.trigger("MnuExecute");

    EXPECT_EQ(w.form->CurrentPage(), piExecute);
    EXPECT_EQ(w.prompts->asked, QStringList({"Execute specified actions for selected files (2)?",
                                             "2 files succesffully processed."}));
    // Renaming in place lower-cases both the name and the extension, through the two actions.
    EXPECT_EQ(w.files("src"), QStringList({"alpha.txt", "beta.txt"}));
    const QStringList log = w.log();
    ASSERT_FALSE(log.isEmpty());
    // The log ends with its finish line and names each target, and its view is scrolled to the
    // last line.
    EXPECT_TRUE(log.constLast().startsWith("FinishTime: "));
    EXPECT_TRUE(log.contains("Target2: " + w.dir.file("src/beta.txt")));
    auto* logView = w.form->findChild<QListView*>(QStringLiteral("LstLog"));
    EXPECT_EQ(logView->currentIndex().row(), log.size() - 1);
    EXPECT_TRUE(w.undoEnabled());
    const QString hint = w.run().UndoExecutionButton()->toolTip();
    // After a run, the tooltip names the project file it came from.
    EXPECT_TRUE(hint.startsWith("Undo Execution (job.zvp - ")) << hint.toStdString();

    // asked is cleared so that the undo can be seen to ask nothing.
    w.prompts->asked.clear();
    w.trigger("MnuUndoExecution");
    EXPECT_TRUE(w.prompts->asked.isEmpty());
    EXPECT_EQ(w.files("src"), QStringList({"Alpha.TXT", "Beta.TXT"}));
    // A successful undo clears the log, turns itself off and resets its tooltip.
    EXPECT_TRUE(w.log().isEmpty());
    EXPECT_FALSE(w.undoEnabled());
    EXPECT_EQ(w.run().UndoExecutionButton()->toolTip(), "Undo Execution");
}

TEST(RunPages, UndoThatFailsShowsItsErrorAndStaysEnabled) {
    RunWindow w;
    const QString a = w.dir.write("src/a.txt", "1");
    const QString target = w.dir.file("out/new");
    w.open([&](TZentavoProject& p) {
        p.AddFiles({a});
        p.AddActions({QStringLiteral("TO_UPPER")});
        p.SetTargetDir(target);
    });
    // The first Yes confirms the run and the second lets it create the missing target folder.
    w.prompts->answers = {Yes, Yes};
    w.trigger("MnuExecute");
    // The three prompts are the confirmation, the folder question and the closing message.
    ASSERT_EQ(w.prompts->asked.size(), 3);
    EXPECT_EQ(w.prompts->asked[1], "Folder '" + target + "' does not exist. Create it now?");
    // With a target folder the file is copied, so the source keeps its name and A.txt appears in
    // the new folder.
    EXPECT_EQ(w.files("out/new"), QStringList{"A.txt"});

    // Something the user put into the created folder keeps it from being removed.
    w.dir.write("out/new/mine.txt", "x");
    // Undo removes the copy, then fails to remove the folder.
    w.trigger("MnuUndoExecution");
    EXPECT_EQ(w.prompts->errors, QStringList{"Unable to delete folder\r\n'" + target + "'."});
    EXPECT_EQ(w.files("out/new"), QStringList{"mine.txt"}); // the copy is gone all the same
    EXPECT_EQ(w.files("src"), QStringList{"a.txt"});
    // The failed undo stays available and keeps its log.
    EXPECT_TRUE(w.undoEnabled());
    EXPECT_FALSE(w.log().isEmpty());
}

// After an undo the folder browser, when it shows the target folder, shows it as it is now.
TEST(RunPages, UndoRescansTheFolderBrowserShowingTheTargetFolder) {
    RunWindow w;
    const QString a = w.dir.write("src/a.txt", "1");
    const QString out = w.dir.file("out");
    // The target exists beforehand, so the only question is the run's confirmation.
    ASSERT_TRUE(QDir().mkpath(out));
    w.open([&](TZentavoProject& p) {
        p.AddFiles({a});
        p.AddActions({QStringLiteral("TO_UPPER")});
        p.SetTargetDir(out);
    });
    TSelectFilesPage* page = w.form->SelectFilesPage();
    w.prompts->answers = {Yes};
    w.trigger("MnuExecute");
    // The file browser is pointed at the target and rescanned, so it shows the copy before the
    // undo.
    page->SetFolder(out);
    page->RescanFileGrid();
    EXPECT_EQ(page->FileGrid().Cells(0, 1), "A.txt");

    w.trigger("MnuUndoExecution");
    EXPECT_EQ(w.files("out"), QStringList());
    // Waits up to 10 seconds, processing events, for the browser to empty, rather than expecting
    // it at once.
    EXPECT_TRUE(QTest::qWaitFor([page] { return page->FileGrid().IsEmpty(); }, 10000));
}

TEST(RunPages, OverwriteQuestionAnsweredEachWay) {
    RunWindow w;
    QStringList sources;
    // Each source a.txt to d.txt holds "new"; each upper-case target in out holds "old".
    for (const char* name : {"a", "b", "c", "d"}) {
        sources << w.dir.write(QStringLiteral("src/%1.txt").arg(name), "new");
        w.dir.write(QStringLiteral("out/%1.txt").arg(QString::fromLatin1(name).toUpper()), "old");
    }
    w.open([&](TZentavoProject& p) {
        p.AddFiles(sources);
        p.AddActions({QStringLiteral("TO_UPPER")});
        p.SetTargetDir(w.dir.file("out"));
        p.SetOverwriteExisting(true);
        p.SetOverwritePrompt(true);
    });
    // Run, then Yes for a, No for b, Cancel for c; d is never reached.
    w.prompts->answers = {Yes, Yes, No, Cancel};
    // The run asks about A, B and C in turn. Cancel at C ends the run, so D keeps "old" and is
    // never asked about.
    w.trigger("MnuExecute");

    const QString question = QStringLiteral("File '%1' already exists. Overwrite it?");
    // The confirmation warns that overwriting disables undo. The closing message names the skipped
    // source, b.txt.
    EXPECT_EQ(
        w.prompts->asked,
        QStringList({"Execute specified actions for selected files (4)?\r\n\r\nAttention! "
                     "The project parameters will disable undo function.",
                     question.arg(w.dir.file("out/A.txt")), question.arg(w.dir.file("out/B.txt")),
                     question.arg(w.dir.file("out/C.txt")),
                     "1 file succesffully processed.\r\n\r\nFiles left out: 1 (1 skipped because "
                     "the target exists, 0 failed). The log names them.\r\n\r\n" +
                         sources[1] + ": the target exists"}));
    // The questions of the run come up over its progress dialog, which is up by then; the final
    // message comes once it has gone.
    EXPECT_EQ(w.prompts->askedOver,
              QStringList({"", "ProgressFrm", "ProgressFrm", "ProgressFrm", ""}));
    // Only the target answered Yes gets the new content.
    EXPECT_EQ(w.dir.read("out/A.txt"), "new");
    EXPECT_EQ(w.dir.read("out/B.txt"), "old");
    EXPECT_EQ(w.dir.read("out/C.txt"), "old");
    EXPECT_EQ(w.dir.read("out/D.txt"), "old");
    // The log records the skip for B and the abort at C once each.
    EXPECT_EQ(linesWith(w.log(), "SKIPPED_EXISTING").size(), 1);
    EXPECT_EQ(linesWith(w.log(), "USER_ABORT").size(), 1);
    EXPECT_FALSE(w.undoEnabled()); // overwriting runs cannot be undone
}

TEST(RunPages, CreateTheFolderQuestionAnsweredEachWay) {
    RunWindow w;
    const QString a = w.dir.write("src/a.txt", "1");
    const QString target = w.dir.file("out/new");
    w.open([&](TZentavoProject& p) {
        p.AddFiles({a});
        p.AddActions({QStringLiteral("TO_UPPER")});
        p.SetTargetDir(target);
    });
    const QString question = "Folder '" + target + "' does not exist. Create it now?";

    // Cancel at the folder question ends the test run before anything happens: no folder, empty
    // preview.
    w.prompts->answers = {Cancel};
    w.trigger("MnuTest");
    EXPECT_EQ(w.prompts->asked, QStringList{question});
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(w.run().PreviewGrid().IsEmpty());

    // A test run creates the folder when told to, and nothing in it.
    w.prompts->asked.clear();
    w.prompts->answers = {Yes};
    w.trigger("MnuTest");
    EXPECT_EQ(w.prompts->asked,
              QStringList({question, "Test finished. Please see log for details."}));
    // With Yes, the test run creates the folder but writes no file into it.
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_TRUE(w.files("out/new").isEmpty());
    // The target column of the first action row shows the path inside the new folder.
    EXPECT_EQ(w.run().PreviewGrid().Cells(3, 2), target + "/A.txt");
}

TEST(RunPages, CancelStopsTheRunBetweenTwoFiles) {
    RunWindow w;
    constexpr int kFiles = 5;
    QStringList sources;
    for (int i = 0; i < kFiles; ++i)
        sources << w.dir.write(QStringLiteral("src/f%1.txt").arg(i), "x");
    w.open([&](TZentavoProject& p) {
        p.AddFiles(sources);
        p.AddActions({QStringLiteral("TO_UPPER")});
        p.SetRenaming(true);
    });
    // The first file waits until Cancel has been clicked in the progress dialog, which shows the
    // progress of that file; the run stops before the next one.
    QSemaphore cancelled;
    // The counter and the semaphore are shared between the file callback and the dialog watcher
    // below.
    std::atomic_int operations = 0;
    // Counts every file operation; the first blocks for up to 60 seconds until the watcher has
    // clicked Cancel.
    w.run().LoopOptions.BeforeFileOperation = [&](const QString&, const QString&) {
        if (operations++ == 0) {
            EXPECT_TRUE(cancelled.tryAcquire(1, 60000));
        }
    };
    QString progressLine;
    // When the progress dialog shows, the watcher records its first line and checks that the
    // window refuses to close. It clicks Cancel before releasing the semaphore, so the cancel is
    // already set when the first file goes on.
    ShowWatcher<TProgressFrm> canceller([&](TProgressFrm& dialog) {
        progressLine = dialog.Line(0);
        EXPECT_FALSE(w.form->close()); // the window stays while the run goes on
        EXPECT_EQ(dialog.windowTitle(), "Copying / Renaming in progress...");
        EXPECT_EQ(dialog.Line(1), "Source:");
        EXPECT_EQ(dialog.Line(3), "Target:");
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnCancel")),
                          Qt::LeftButton);
        cancelled.release();
    });
    w.prompts->answers = {Yes};
    w.trigger("MnuExecute");

    // The dialog showed once and is gone after the run, and only one file operation took place.
    EXPECT_EQ(canceller.shown, 1);
    EXPECT_EQ(progressLine, "Processing file 1 of 5...");
    EXPECT_EQ(w.form->findChild<TProgressFrm*>(QStringLiteral("ProgressFrm")), nullptr);
    EXPECT_EQ(operations, 1);
    EXPECT_EQ(linesWith(w.log(), "USER_ABORT").size(), 1);
    // Only f0.txt was renamed, and TO_UPPER touched its name, not its extension.
    EXPECT_EQ(w.files("src"), QStringList({"F0.txt", "f1.txt", "f2.txt", "f3.txt", "f4.txt"}));
    EXPECT_EQ(w.prompts->asked.constLast(), "1 file succesffully processed.");
    // The partial run can still be undone.
    EXPECT_TRUE(w.undoEnabled());
}

namespace {

// Runs a renaming of a.txt and b.txt to upper case that dies (by an error thrown from inside it)
// before b.txt, as a crash would.
void runThatDies(RunWindow& w) {
    const QString a = w.dir.write("src/a.txt", "1");
    const QString b = w.dir.write("src/b.txt", "2");
    w.open([&](TZentavoProject& p) {
        p.AddFiles({a, b});
        p.AddActions({QStringLiteral("TO_UPPER")});
        p.SetRenaming(true);
    });
    // Throws an EngineError before the operation on b.txt, so the run ends with a.txt renamed and
    // b.txt untouched.
    w.run().LoopOptions.BeforeFileOperation = [b](const QString& source, const QString&) {
        if (source == b)
            throw EngineError(QStringLiteral("the process dies"));
    };
    w.prompts->answers = {Yes};
    w.trigger("MnuExecute");
    EXPECT_EQ(w.files("src"), QStringList({"A.txt", "b.txt"}));
}

} // namespace

// A run that died half-way is offered for undo by the next window, from its journal, and taken
// back exactly; once taken back, it is offered no more.
TEST(RunPages, InterruptedRunIsOfferedForUndoAfterARestart) {
    // The first window is on the heap so that its form can be destroyed while its test folder, and
    // the journal in it, stay for the next window.
    auto first = std::make_unique<RunWindow>();
    runThatDies(*first);
    const QString state = first->dir.file("state");
    // Destroying the form ends the first window with its run still in the journal.
    first->form.reset();

    // A new window on the same state folder finds the journal and offers its undo.
    RunWindow next(state);
    ASSERT_TRUE(next.undoEnabled());
    const QString hint = next.run().UndoExecutionButton()->toolTip();
    EXPECT_TRUE(hint.startsWith("Undo Execution (job.zvp - ")) << hint.toStdString();
    next.trigger("MnuUndoExecution");
    EXPECT_EQ(next.prompts->errors, QStringList());
    // The first window's folder is still there, so the files can be checked after the undo.
    EXPECT_EQ(first->files("src"), QStringList({"a.txt", "b.txt"}));
    EXPECT_FALSE(next.undoEnabled());

    // A third window on the same state finds nothing left to undo.
    RunWindow third(state);
    EXPECT_FALSE(third.undoEnabled());
}

// The window that saw its run die takes it back through the journal too, so that no later
// window offers it again.
TEST(RunPages, RunEndedByAnErrorIsTakenBackFromItsJournal) {
    RunWindow w;
    runThatDies(w);
    ASSERT_TRUE(w.undoEnabled());
    w.trigger("MnuUndoExecution");
    EXPECT_EQ(w.files("src"), QStringList({"a.txt", "b.txt"}));
    EXPECT_FALSE(w.undoEnabled());
    // The journal was used up by the undo here, so a later window on the same state offers
    // nothing.
    RunWindow next(w.dir.file("state"));
    EXPECT_FALSE(next.undoEnabled());
}

TEST(RunPages, FailedRunShowsTheEngineMessageAndKeepsTheLog) {
    RunWindow w;
    const QString a = w.dir.write("src/a.txt", "1");
    w.open([&](TZentavoProject& p) {
        p.AddFiles({a});
        p.AddActions({QStringLiteral("TO_UPPER")});
        p.SetRenaming(true);
    });
    w.prompts->answers = {Yes};
    w.trigger("MnuExecute");
    // The log of the good run is kept, to compare after the failing run.
    const QStringList before = w.log();
    ASSERT_FALSE(before.isEmpty());

    // The suffix '<' makes the run fail. The engine's message comes as the second prompt, and the
    // log and files stay as they were.
    w.form->Project().SetActions({QStringLiteral("ADD_SUFFIX:<;")});
    w.prompts->asked.clear();
    w.prompts->answers = {Yes};
    w.trigger("MnuExecute");
    EXPECT_EQ(w.prompts->asked, QStringList({"Execute specified actions for selected files (1)?",
                                             "Invalid characters in path"}));
    EXPECT_EQ(w.log(), before);
    EXPECT_EQ(w.files("src"), QStringList{"A.txt"});

    w.prompts->asked.clear();
    // A test run shows the same message without a confirmation and leaves the preview empty.
    w.trigger("MnuTest");
    EXPECT_EQ(w.prompts->asked, QStringList{"Invalid characters in path"});
    EXPECT_TRUE(w.run().PreviewGrid().IsEmpty());
}

TEST(RunPages, RunPanelMovesWithTheSettingsReport) {
    RunWindow w;
    w.open([&](TZentavoProject& p) {
        // Only the page layout is checked here, so the file need not exist.
        p.AddFiles({w.dir.file("a.txt")});
        p.AddActions({QStringLiteral("TO_UPPER")});
    });
    auto* panel = w.form->findChild<QWidget*>(QStringLiteral("PnlRun"));
    auto* report = w.form->findChild<QListView*>(QStringLiteral("LstSetting"));
    // Names the run buttons that are not hidden, in a fixed order.
    const auto shown = [&] {
        QStringList names;
        for (const char* name : {"BtnTest", "BtnExec", "BtnUndoExecution"}) {
            if (!w.form->findChild<QPushButton*>(QString::fromLatin1(name))->isHidden())
                names << QString::fromLatin1(name);
        }
        return names;
    };
    // On the preview page the run panel sits inside that page and shows only Test.
    w.form->SetCurrentPage(piPreview);
    EXPECT_TRUE(w.run().PreviewPage()->isAncestorOf(panel));
    EXPECT_EQ(shown(), QStringList{"BtnTest"});
    const auto* model = qobject_cast<QStringListModel*>(report->model());
    EXPECT_EQ(model->stringList(), w.form->Project().GetSettings(false, true, true));

    // After XMLLog is set and the execute page shown, the report must match GetSettings with its
    // first argument true, and Run and Undo are the buttons shown.
    w.form->Settings().XMLLog = true;
    w.form->SetCurrentPage(piExecute);
    EXPECT_TRUE(w.run().ExecutePage()->isAncestorOf(panel));
    EXPECT_EQ(shown(), QStringList({"BtnExec", "BtnUndoExecution"}));
    EXPECT_EQ(model->stringList(), w.form->Project().GetSettings(true, true, true));
}

// A project and its log in a folder whose name is not UTF-8: saved, listed for reopening, opened,
// run, and the log written, named and opened there under the folder's own bytes.
TEST(RunPages, ProjectAndLogInAFolderThatIsNotUtf8) {
    RunWindow w;
    // writeRaw creates the file under the raw byte name. decodeFileName turns that path into the
    // QString the program uses.
    ASSERT_TRUE(test::writeRaw(w.dir.path(), "caf\xE9/a.txt", "1"));
    const QString folder = platform::decodeFileName(test::rawPath(w.dir.path(), "caf\xE9"));
    // The folder as messages and tooltips show it, with the byte escaped rather than decoded.
    const QString shownFolder = w.dir.path() + "/caf\\xE9";
    QString opened;
    w.run().OpenFile = [&opened](const QString& path) { opened = path; };
    TZentavoProject& p = w.form->Project();
    p.AddFiles({folder + "/a.txt"});
    p.AddActions({QStringLiteral("TO_UPPER")});
    p.SetRenaming(true);
    p.SetLogFile(folder + "/run.log");
    // The save dialog is answered with a path inside that folder.
    w.prompts->fileNames = {folder + "/job.zvp"};
    w.trigger("MnuSaveAs");
    EXPECT_EQ(w.form->windowTitle(), "job.zvp - Zentavo Pro");
    // The first entry of the Reopen menu shows the escaped path in its tooltip.
    QAction* recent = w.find<QMenu>(QStringLiteral("MnuReopen"))->actions().constFirst();
    EXPECT_EQ(recent->toolTip(), shownFolder + "/job.zvp");

    // A new project, then the saved one reopened from the raw path; the log file path must come
    // back the same.
    w.trigger("MnuNew");
    ASSERT_TRUE(w.form->OpenProject(folder + "/job.zvp"));
    EXPECT_EQ(w.form->Project().LogFile(), folder + "/run.log");
    // "Show in Folder" hands the file manager the folder's own bytes.
    QStringList shown;
    TSelectFilesPage* page = w.form->SelectFilesPage();
    // Instead of opening a file manager, this records the URIs it would be handed, and reports
    // success.
    page->PopupMenu()->ShowInFolderCall = [&shown](const QString& at, const QStringList& names) {
        shown = platform::showItemsUris(at, names);
        return true;
    };
    page->SourceView()->selectAll();
    page->PopupMenu()->ShowInFolder(page->SourceView());
    EXPECT_EQ(shown, QStringList{platform::fileUrlOfPath(QString(folder + "/a.txt"))});
    // The URI percent-encodes the raw byte instead of the decoded name.
    EXPECT_TRUE(shown.value(0).endsWith("/caf%E9/a.txt")) << shown.value(0).toStdString();
    w.prompts->asked.clear();
    // Two prompts come: the confirmation and the closing message, which names the log in its
    // escaped form.
    w.prompts->answers = {Yes, Yes};
    w.trigger("MnuExecute");
    ASSERT_EQ(w.prompts->asked.size(), 2);
    EXPECT_TRUE(
        w.prompts->asked[1].contains("Execution log written to file '" + shownFolder + "/run.log'"))
        << w.prompts->asked[1].toStdString();
    EXPECT_EQ(opened, folder + "/run.log");
    // The raw listing shows the renamed A.txt, the project and the log under the folder's own
    // bytes, and no a.txt.
    const auto tree = test::rawTree(w.dir.path());
    for (const char* name : {"caf\xE9/A.txt", "caf\xE9/job.zvp", "caf\xE9/run.log"})
        EXPECT_EQ(tree.count(name), 1u) << name;
    EXPECT_EQ(tree.count("caf\xE9/a.txt"), 0u);
}
