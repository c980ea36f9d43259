// SPDX-License-Identifier: GPL-3.0-or-later
// The window's start-up step with the command lines a user or a file manager starts the program
// with: switches that open, edit, save and run a project, and plain file and folder names.
#include "common/temp_dir.h"
#include "window/scripted_prompts.h"

#include "cli/command_line.h"
#include "grid/string_grid.h"
#include "project/zentavo_project.h"
#include "ui/dialogs/progress_dialog.h"
#include "ui/grid/grid_view.h"
#include "ui/main_window.h"
#include "ui/pages/select_files_page.h"
#include "ui/startup_step.h"
#include "ui/update_notifier.h"
#include "ui/window_free.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zentavo;
using namespace zentavo::ui;

namespace {

// A main window with scripted prompts, a settings file in its own temporary folder, and that
// folder as the current folder; it restores the previous current folder when it goes.
struct StartWindow {
    TestDir dir;
    ScriptedPrompts* prompts = nullptr;
    std::unique_ptr<TForm1> form;
    // The current folder is recorded in the member initializer, which runs before the constructor
    // body changes it.
    QString previousFolder = QDir::currentPath();

    StartWindow() {
        auto scripted = std::make_unique<ScriptedPrompts>();
        // The form takes ownership of the prompts, so the pointer is taken before the move and
        // stays valid while the form lives.
        prompts = scripted.get();
        form = std::make_unique<TForm1>(std::move(scripted), dir.file("settings/1.ini"));
        // Relative names on the command line are taken from the current folder.
        QDir::setCurrent(dir.path());
    }
    ~StartWindow() { QDir::setCurrent(previousFolder); }

    // Writes a project file with renaming turned on, creating parent folders first, since names
    // such as "My Files/a.zvp" include a folder.
    QString project(const QString& name, const QStringList& files,
                    const QStringList& actions = {}) const {
        TZentavoProject p;
        p.AddFiles(files);
        p.AddActions(actions);
        p.SetRenaming(true);
        const QString path = dir.file(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        p.SaveToFile(path);
        return path;
    }
    // Plain arguments, as a file manager passes them.
    void startWith(const QStringList& arguments) {
        // Only the plain arguments are set; every switch keeps its default.
        TCommandLine line;
        line.PlainArguments = arguments;
        RunStartupStep(*form, line);
    }
    void start(const TCommandLine& line) { RunStartupStep(*form, line); }
    // Reads back what a project file on disk holds, independent of the window's project.
    QStringList filesIn(const QString& projectFile) const {
        TZentavoProject p;
        p.LoadFromFile(projectFile);
        return p.FileList();
    }
};

const TPromptAnswer Yes = TPromptAnswer::Yes;
const TPromptAnswer No = TPromptAnswer::No;

} // namespace

TEST(StartupStep, SwitchesOpenEditSaveAsAndExecuteTheProject) {
    StartWindow w;
    const QString a = w.dir.write("a.txt", "1");
    const QString c = w.dir.write("c.txt", "3");
    const QString job = w.project("job.zvp", {a}, {"TO_UPPER"});
    w.prompts->answers = {Yes};
    TCommandLine line;
    // A relative project name is taken from the current folder, which is the test folder.
    line.ProjectFile = "job.zvp";
    line.ClearFiles = true;
    line.AddFiles = {"c.txt"};
    line.SaveAsFile = "Copy.zvp";
    line.Execute = true;
    w.start(line);

    EXPECT_EQ(w.form->Project().FileName(), w.dir.file("Copy.zvp"));
    // The files are cleared, then c is added, and the project is written under the new name only.
    EXPECT_EQ(w.filesIn(w.dir.file("Copy.zvp")), QStringList{c});
    EXPECT_EQ(w.filesIn(job), QStringList{a}); // "/save" was not asked for
    // The one "Yes" answers the execute question; the second entry is the report that follows,
    // with its text exactly as shown.
    EXPECT_EQ(w.prompts->asked, QStringList({"Execute specified actions for selected files (1)?",
                                             "1 file succesffully processed."}));
    EXPECT_EQ(w.form->CurrentPage(), piExecute);
    // TO_UPPER has renamed c.txt to C.txt, while a was cleared from the list and keeps its name.
    EXPECT_TRUE(QFile::exists(w.dir.file("C.txt")));
    EXPECT_TRUE(QFile::exists(a));
}

TEST(StartupStep, AddingAListedFileAddsNothingAndSaveKeepsTheProject) {
    StartWindow w;
    const QString a = w.dir.write("a.txt", "1");
    const QString job = w.project("job.zvp", {a});
    TCommandLine line;
    line.ProjectFile = job;
    line.AddFiles = {a};
    line.Save = true;
    w.start(line);
    EXPECT_EQ(w.form->Project().FileList(), QStringList{a});
    // Adding a file that is already listed leaves no undo step, and saving asks nothing.
    EXPECT_FALSE(w.form->Project().CanUndo());
    EXPECT_EQ(w.filesIn(job), QStringList{a});
    EXPECT_TRUE(w.prompts->asked.isEmpty());
}

TEST(StartupStep, EveryAddedFileIsAddedInOrder) {
    StartWindow w;
    const QString a = w.dir.write("a.txt", "1");
    const QString b = w.dir.write("b.txt", "2");
    const QString c = w.dir.write("c.txt", "3");
    const QString job = w.project("job.zvp", {a});
    TCommandLine line;
    line.ProjectFile = job;
    line.AddFiles = {"c.txt", a, b}; // a is listed already and not added again
    line.Save = true;
    w.start(line);
    // The new files come after a in the order given, and a is not added a second time.
    EXPECT_EQ(w.form->Project().FileList(), QStringList({a, c, b}));
    EXPECT_EQ(w.filesIn(job), QStringList({a, c, b}));
}

TEST(StartupStep, SwitchesWithoutAProjectDoNothing) {
    StartWindow w;
    TCommandLine line;
    line.ClearFiles = true;
    line.Execute = true;
    w.start(line);
    EXPECT_TRUE(w.prompts->asked.isEmpty());
    EXPECT_FALSE(w.form->Project().CanUndo());
    // Without a project file the switches are ignored and no update notifier is created.
    EXPECT_EQ(w.form->findChild<TUpdateNotifier*>(), nullptr); // no update check either
}

TEST(StartupStep, PlainArgumentsJoinedWithBlanksOpenAProject) {
    StartWindow w;
    const QString job = w.project("My Files/a.zvp", {w.dir.file("x.txt")});
    // The arguments are joined with one blank into "<dir>/My Files/a.zvp", a single name that
    // exists.
    w.startWith({w.dir.file("My"), "Files/a.zvp"});
    EXPECT_EQ(w.form->Project().FileName(), job);
    EXPECT_TRUE(w.prompts->asked.isEmpty());

    // A project file is known by its contents too.
    StartWindow other;
    // The extension is not .zvp, yet the file still opens as a project.
    const QString renamed = other.project("job.project", {other.dir.file("y.txt")});
    other.startWith({"job.project"});
    EXPECT_EQ(other.form->Project().FileName(), renamed);
}

TEST(StartupStep, PlainFilesAndFoldersAreDroppedOnTheSourceListAfterAsking) {
    const QString addFolder = "Do you wish to add the folder '%1' to the project 'New project'?";
    const QString addFiles = "Do you wish to add the files/folders to the project 'New project'?";
    struct Case {
        QStringList arguments;
        TPromptAnswer answer;
        QString question;
        QStringList added; // as a drop adds them: folders scanned, names of nothing left out
    };
    StartWindow w;
    const QString folder = w.dir.file("photos");
    const QString a = w.dir.write("photos/a.jpg", "1");
    const QString b = w.dir.write("b.txt", "2");
    const QList<Case> cases = {
        {{"photos"}, Yes, addFolder.arg(folder), {a}},
        {{"photos"}, No, addFolder.arg(folder), {}},
        {{"b.txt"}, Yes, addFiles, {b}},
        {{a, "b.txt", "gone.txt"}, Yes, addFiles, {a, b}},
        {{a, "b.txt"}, No, addFiles, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // Each case gets a fresh window, and its constructor sets the current folder to its own
        // empty folder; the next line points it back at the folder holding the test files.
        StartWindow run;
        QDir::setCurrent(w.dir.path());
        run.prompts->answers = {c.answer};
        run.startWith(c.arguments);
        // Exactly one question: a single folder is named in it, while any other argument list gets
        // the general question.
        EXPECT_EQ(run.prompts->asked, QStringList{c.question});
        EXPECT_EQ(run.form->Project().FileList(), c.added);
        // The page switches to "Select files" only when something was added.
        if (!c.added.isEmpty())
            EXPECT_EQ(run.form->CurrentPage(), piSelectFiles);
    }
}

TEST(StartupStep, NameThatExistsNowhereIsAnError) {
    StartWindow w;
    w.startWith({"no", "such.zvp"});
    // The error names the joined argument "no such.zvp", and no project is opened.
    EXPECT_EQ(w.prompts->errors, QStringList{"File 'no such.zvp' does not exist."});
    EXPECT_EQ(w.form->Project().FileName(), QString());
}

TEST(StartupStep, WaitsForAFolderScanThatIsUnderWay) {
    StartWindow w;
    const QString job = w.project("job.zvp", {w.dir.file("x.txt")});
    TProgressFrm scan(w.form.get());
    scan.show();
    TCommandLine line;
    line.PlainArguments = {job};
    // Scheduled rather than run, so the step can find the window held by the shown progress form.
    ScheduleStartupStep(*w.form, line);
    // It waits once the step has looked at the window and found it held.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto* wait =
                w.form->findChild<TWindowFreeStep*>(QStringLiteral("StartupStepWait"));
            // Looked() shows that the step has checked the window once and is waiting.
            return wait && wait->Looked();
        },
        60000));
    // While the progress form is shown, the project stays unopened.
    EXPECT_EQ(w.form->Project().FileName(), QString());
    scan.hide();
    // Hiding the progress form frees the window, and the step then opens the project.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.form->Project().FileName() == job; }, 60000));
}
