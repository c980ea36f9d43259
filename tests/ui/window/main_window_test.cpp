// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a user meets it: the project lifecycle with its questions, the options page
// bound to the project with undo and redo through the menu, the status counter and the recent
// list, driven through real widgets on the offscreen platform.
#include "window/test_window.h"

#include "project/zentavo_project.h"
#include "ui/grid/grid_view.h"
#include "ui/main_window.h"
#include "ui/pages/select_files_page.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zentavo;
using namespace zentavo::ui;

namespace {

// A window with a helper that saves a project of the given files in the test folder.
struct Window : TestWindow {
    QString projectFile(const QString& name, const QStringList& files) const {
        TZentavoProject project;
        project.AddFiles(files);
        const QString path = dir.file(name);
        project.SaveToFile(path);
        return path;
    }
    template <typename T> T* find(const char* name) const {
        return TestWindow::find<T>(QString::fromLatin1(name));
    }
};

// A click on the box of a check box, where a user clicks.
void clickCheckBox(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

const QString kChanged = QStringLiteral("Project '%1' was changed. Do you want to save it?");

} // namespace

TEST(MainWindow, NewAsksAboutChangesAndFollowsTheAnswer) {
    Window w;
    TZentavoProject& project = w.form->Project();
    EXPECT_EQ(w.form->windowTitle(), "New project - Zentavo Pro");

    project.SetLogFile(QStringLiteral("/tmp/a.log"));
    ASSERT_TRUE(project.Modified());
    w.prompts->answers = {TPromptAnswer::Cancel};
    w.action("MnuNew")->trigger();
    EXPECT_EQ(w.prompts->asked, QStringList{kChanged.arg("New project")});
    EXPECT_EQ(project.LogFile(), "/tmp/a.log");

    w.prompts->answers = {TPromptAnswer::No};
    w.action("MnuNew")->trigger();
    EXPECT_EQ(w.form->Project().LogFile(), QString());
    EXPECT_FALSE(w.form->Project().Modified());

    // Yes on an unnamed project saves it under the name the Save As dialog gives.
    w.form->Project().SetLogFile(QStringLiteral("/tmp/b.log"));
    w.prompts->answers = {TPromptAnswer::Yes};
    w.prompts->fileNames = {w.dir.file("saved.zvp")};
    w.action("MnuNew")->trigger();
    EXPECT_TRUE(QFileInfo::exists(w.dir.file("saved.zvp")));
    EXPECT_EQ(w.form->Project().FileName(), QString());
}

TEST(MainWindow, ClosingAModifiedUnnamedProject) {
    Window w;
    w.form->show();
    w.form->Project().SetBreakOnError(false);

    w.prompts->answers = {TPromptAnswer::Cancel};
    EXPECT_FALSE(w.form->close());

    // Yes, then a cancelled Save As: the window still closes.
    w.prompts->answers = {TPromptAnswer::Yes};
    EXPECT_TRUE(w.form->close());
    EXPECT_EQ(w.prompts->asked.size(), 3);
    EXPECT_TRUE(QFileInfo::exists(w.dir.file("settings/1.ini")));
}

TEST(MainWindow, OpenReopenAndAFileThatCannotBeRead) {
    Window w;
    const QString first = w.projectFile("first.zvp", {"/x/a.txt", "/x/b.txt"});
    ASSERT_TRUE(w.form->OpenProject(first));
    EXPECT_EQ(w.form->windowTitle(), "first.zvp - Zentavo Pro");
    EXPECT_EQ(w.form->SelectFilesPage()->SourceGrid().Cells(0, 2), "/x/b.txt");

    // Reopening the open project asks nothing, even when it was changed.
    w.form->Project().SetLogFile(QStringLiteral("/tmp/c.log"));
    EXPECT_TRUE(w.form->OpenProject(first));
    EXPECT_TRUE(w.prompts->asked.isEmpty());
    EXPECT_EQ(w.form->Project().LogFile(), "/tmp/c.log");

    // A broken file: the loader's message, and the open project stays as it was.
    const QString broken = w.dir.write("broken.zvp", "object TZentavoProject\n  Files = 'x");
    w.prompts->answers = {TPromptAnswer::No};
    EXPECT_FALSE(w.form->OpenProject(broken));
    ASSERT_EQ(w.prompts->errors.size(), 1);
    EXPECT_EQ(w.form->Project().FileName(), first);
    EXPECT_EQ(w.form->Project().LogFile(), "/tmp/c.log");
    EXPECT_EQ(w.form->Project().FileList().size(), 2);

    // Entries a list cannot keep are left out of the opened project and named in one message.
    const QString odd = w.dir.write("odd.zvp", "object TZentavoProject\n"
                                               "  Files = '/a'#9'b'#13#10'/ok'#13#10\n"
                                               "end\n");
    w.prompts->errors.clear();
    w.prompts->answers = {TPromptAnswer::No};
    ASSERT_TRUE(w.form->OpenProject(odd));
    EXPECT_EQ(w.form->Project().FileList(), QStringList{"/ok"});
    ASSERT_EQ(w.prompts->errors.size(), 1);
    EXPECT_TRUE(w.prompts->errors[0].contains("'/a\\tb'")) << w.prompts->errors[0].toStdString();
    ASSERT_TRUE(w.form->OpenProject(first));

    // The recent list holds the opened project once, at the top.
    QMenu* reopen = w.find<QMenu>("MnuReopen");
    ASSERT_NE(reopen, nullptr);
    EXPECT_EQ(reopen->actions().first()->text(), "first.zvp");
    EXPECT_EQ(reopen->actions().at(1)->text(), "odd.zvp");
    EXPECT_FALSE(w.action("MnuReopenEmpty")->isVisible());
}

TEST(MainWindow, OptionsPageEditsWithUndoAndRedoThroughTheMenu) {
    Window w;
    w.form->show();
    w.form->SetCurrentPage(piOptions);
    auto* logFile = w.find<QLineEdit>("EdtLogFile");
    QAction* undo = w.action("MnuUndo");
    QAction* redo = w.action("MnuRedo");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "Undo");

    logFile->setFocus();
    QTest::keyClicks(logFile, QStringLiteral("  /tmp/run.log "));
    QTest::keyClick(logFile, Qt::Key_Return);
    EXPECT_EQ(w.form->Project().LogFile(), "/tmp/run.log");
    EXPECT_EQ(undo->text(), "Undo (Change LogFile)");
    EXPECT_TRUE(w.action("MnuSave")->isEnabled());

    auto* breakOnError = w.find<QCheckBox>("ChkBreakOnError");
    clickCheckBox(breakOnError);
    EXPECT_FALSE(w.form->Project().BreakOnError());
    EXPECT_EQ(undo->text(), "Undo (Change BreakOnError)");

    undo->trigger();
    EXPECT_TRUE(breakOnError->isChecked());
    EXPECT_EQ(redo->text(), "Redo (Change BreakOnError)");
    undo->trigger();
    EXPECT_EQ(logFile->text(), QString());
    EXPECT_EQ(undo->text(), "Undo");
    EXPECT_FALSE(undo->isEnabled());
    redo->trigger();
    EXPECT_EQ(logFile->text(), "/tmp/run.log");
    EXPECT_EQ(w.form->Project().LogFile(), "/tmp/run.log");

    // The overwrite prompt follows "Overwite existing files".
    auto* overwrite = w.find<QCheckBox>("ChkOverwriteExisting");
    auto* prompt = w.find<QCheckBox>("ChkOverwritePrompt");
    EXPECT_FALSE(prompt->isEnabled());
    clickCheckBox(overwrite);
    EXPECT_TRUE(prompt->isEnabled());
    EXPECT_TRUE(w.form->Project().OverwriteExisting());
}

TEST(MainWindow, StatusCounterCountsRowsAndSizes) {
    Window w;
    EXPECT_EQ(w.form->StatusCounter(), " 0  (0 b)");

    QStringList files;
    for (int i = 0; i < 10; ++i)
        files.append(
            w.dir.write(QStringLiteral("f%1.txt").arg(i), QByteArray(i < 3 ? 512 : 0, 'x')));
    ASSERT_TRUE(w.form->OpenProject(w.projectFile("ten.zvp", files)));
    w.form->SelectFilesPage()->SourceView()->SelectRow(3);
    EXPECT_EQ(w.form->StatusCounter(), " 3/10  (1.5 Kb)");

    // Other pages leave the counter blank; the rules page counts actions.
    w.form->SetCurrentPage(piOptions);
    EXPECT_EQ(w.form->StatusCounter(), QString());
    w.form->SetCurrentPage(piRenamingActions);
    EXPECT_EQ(w.form->StatusCounter(), " 0");
}

TEST(MainWindow, UndoOfAFileListEditBringsTheListBackInStep) {
    Window w;
    TZentavoProject& project = w.form->Project();
    project.AddFiles({"/x/b.txt", "/x/a.txt"});
    w.form->SelectFilesPage()->ReloadSourceList();
    // A sort of the list records the new order without reloading.
    project.SetFiles({"/x/a.txt", "/x/b.txt"}, false);
    w.form->SelectFilesPage()->ReloadSourceList(true);
    EXPECT_EQ(w.form->SelectFilesPage()->SourceGrid().Cells(0, 1), "/x/a.txt");
    w.action("MnuUndo")->trigger();
    EXPECT_EQ(w.form->SelectFilesPage()->SourceGrid().Cells(0, 1), "/x/b.txt");
    w.action("MnuUndo")->trigger();
    EXPECT_TRUE(w.form->SelectFilesPage()->SourceGrid().IsEmpty());
}

// The project commands take the desktop's standard keys, and the toolbar's hints name the keys
// their actions have.
TEST(MainWindow, ToolbarHintsNameTheStandardKeysOfTheirActions) {
    TestWindow w;
    const struct {
        const char* button;
        const char* action;
        QKeySequence key;
        QString hint;
    } cases[] = {
        {"ProjNewBtn", "MnuNew", QKeySequence(Qt::CTRL | Qt::Key_N), "New project  (Ctrl+N)"},
        {"ProjOpenBtn", "MnuOpen", QKeySequence(Qt::CTRL | Qt::Key_O), "Open project  (Ctrl+O)"},
        {"ProjSaveBtn", "MnuSave", QKeySequence(Qt::CTRL | Qt::Key_S), "Save project  (Ctrl+S)"},
        {"BtnProjUndo", "MnuUndo", QKeySequence(Qt::CTRL | Qt::Key_Z), "Undo  (Ctrl+Z)"},
        {"BtnProjRedo", "MnuRedo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
         "Redo  (Ctrl+Shift+Z)"},
        {"HelpBtn", "MnuContents", QKeySequence(Qt::Key_F1), "Help  (F1)"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(w.action(c.action)->shortcuts().contains(c.key)) << c.action;
        EXPECT_EQ(w.find<QToolButton>(QString::fromLatin1(c.button))->toolTip(), c.hint)
            << c.button;
    }
}
