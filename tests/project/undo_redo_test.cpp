// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/project_commands.h"
#include "project/project_error.h"
#include "project/undo_captions.h"
#include "project/zentavo_project.h"
#include "project_error_text.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace zentavo;

namespace {

// Gives "/f/0" up to "/f/<count-1>"; for 12 that is /f/0 to /f/11.
QStringList numbered(int count) {
    QStringList list;
    for (int i = 0; i < count; ++i) {
        list.append(QStringLiteral("/f/%1").arg(i));
    }
    return list;
}

} // namespace

// The four misuses are: EndTransaction without BeginTransaction, Undo inside a transaction, Redo
// inside a transaction, and a group's Redo before its Undo. A group whose Undo is called twice
// fails as well.
TEST(UndoRedoManager, MisuseRaisesTheFourErrors) {
    TUndoRedoManager manager;
    EXPECT_EQ(projectErrorOf([&] { manager.EndTransaction(); }),
              "Unmatched TUndoRedoManager.BeginTransaction and EndTransaction");
    manager.BeginTransaction();
    EXPECT_EQ(projectErrorOf([&] { manager.Undo(); }), "Cannot undo while in Transaction");
    EXPECT_EQ(projectErrorOf([&] { manager.Redo(); }), "Cannot Redo while in Transaction");
    manager.EndTransaction();
    EXPECT_FALSE(manager.CanUndo()) << "an empty group is not filed";

    TUndoRedoCommandGroup group;
    EXPECT_EQ(projectErrorOf([&] { group.Redo(); }),
              "Must call TUndoRedoCommandGroup.Undo before calling Redo.");
    group.Undo();
    EXPECT_EQ(projectErrorOf([&] { group.Undo(); }), "TUndoRedoCommandGroup.Undo already called");
}

// Commands run inside a transaction are held until ExecCommandGroup runs them, which returns how
// many ran, here 2. EndTransaction then files a single entry whose data joins the commands' data
// with '|'. The caption comes from the last command, and one Undo reverts both.
TEST(UndoRedoManager, TransactionsGroupCommandsUnderOneDescription) {
    TZentavoProject project;
    TUndoRedoManager& manager = project.UndoRedoManager();
    manager.BeginTransaction();
    manager.ExecCommand(
        std::make_shared<TChangeStringPropertyCommand>(&project, "TargetDir", "/t"));
    manager.ExecCommand(std::make_shared<TChangeIntegerPropertyCommand>(&project, "LogType", 1));
    EXPECT_EQ(project.TargetDir(), "") << "commands inside a transaction wait for the group";
    EXPECT_EQ(manager.ExecCommandGroup(), 2);
    manager.EndTransaction();
    EXPECT_EQ(manager.UndoList().back()->GetData(),
              "Type=ChangeStringProperty;PropertyName=TargetDir|"
              "Type=ChangeIntegerProperty;PropertyName=LogType");
    EXPECT_EQ(undoCaption(project), "Undo (Change LogType)");
    project.Undo();
    EXPECT_EQ(project.TargetDir(), "");
    EXPECT_EQ(project.LogType(), 0);
}

TEST(ProjectUndo, PropertyEditsUndoAndRedoInOrder) {
    TZentavoProject project;
    QStringList events;
    // OnUndoRedo fires once for each Undo or Redo and carries the command's data. The two undos
    // and the one redo below therefore give 3 events.
    QObject::connect(&project, &TZentavoProject::OnUndoRedo,
                     [&](TZentavoProject*, const QString& data) { events.append(data); });
    project.SetTargetDir("A");
    project.SetTargetDir("B");
    EXPECT_EQ(undoCaption(project), "Undo (Change TargetDir)");
    EXPECT_EQ(redoCaption(project), "Redo");
    project.Undo();
    project.Undo();
    EXPECT_EQ(project.TargetDir(), "");
    project.Redo();
    EXPECT_EQ(project.TargetDir(), "A");
    EXPECT_EQ(redoCaption(project), "Redo (Change TargetDir)");
    EXPECT_EQ(events.size(), 3);
    EXPECT_EQ(events.front(), "Type=ChangeStringProperty;PropertyName=TargetDir");

    project.SetRenaming(true);
    // A new edit after an undo empties the redo list.
    EXPECT_FALSE(project.CanRedo()) << "a new edit empties the redo list";
    project.Undo();
    EXPECT_FALSE(project.Renaming());
    project.SetLogType(3);
    EXPECT_EQ(project.UndoRedoManager().UndoList().back()->GetData(),
              "Type=ChangeIntegerProperty;PropertyName=LogType");
    EXPECT_EQ(undoCaption(project), "Undo (Change LogType)");
}

// Setting a property to the value it already has records nothing, fires no event and leaves
// Modified alone. Here BreakOnError is already True and TargetDir is already empty. A real change
// fires OnChange and OnUndoRedoChange once each, and both Undo and Redo mark the project modified.
TEST(ProjectUndo, ModifiedAndEventsFollowTheSetterProtocol) {
    TZentavoProject project;
    EXPECT_TRUE(project.Modified()) << "setting the engine version on creation marks it";
    project.SetModified(false);
    int changes = 0, undoRedoChanges = 0;
    QObject::connect(&project, &TZentavoProject::OnChange, [&] { ++changes; });
    QObject::connect(&project, &TZentavoProject::OnUndoRedoChange, [&] { ++undoRedoChanges; });
    project.SetBreakOnError(true);
    project.SetTargetDir("");
    EXPECT_FALSE(project.CanUndo());
    EXPECT_FALSE(project.Modified());
    EXPECT_EQ(changes + undoRedoChanges, 0);

    project.SetAuthor("x");
    EXPECT_TRUE(project.Modified());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(undoRedoChanges, 1);
    project.SetModified(false);
    project.Undo();
    EXPECT_TRUE(project.Modified());
    project.SetModified(false);
    project.Redo();
    EXPECT_TRUE(project.Modified());
    EXPECT_EQ(project.Author(), "x");

    // Between Lock and Unlock a setter still changes the value but records no undo entry. The only
    // entry left is the one from SetAuthor.
    project.Lock();
    project.SetModifier("quiet");
    project.Unlock();
    EXPECT_EQ(project.Modifier(), "quiet");
    EXPECT_EQ(project.UndoRedoManager().UndoList().size(), 1u) << "locked setters record nothing";
}

TEST(ProjectUndo, RemovingScatteredFilesUndoesToTheSameOrder) {
    TZentavoProject project;
    project.SetFiles(numbered(12));
    const QStringList before = project.FileList();
    // Each entry is "index=line", and the entries may come in any order. Removing indexes 8 to 11
    // of 12 leaves /f/0 to /f/7, and Undo puts each line back at its old position.
    project.RemoveFiles({"10=/f/10", "8=/f/8", "11=/f/11", "9=/f/9"});
    EXPECT_EQ(project.FileList(), before.mid(0, 8));
    EXPECT_EQ(project.Files(), before.mid(0, 8).join("\r\n") + "\r\n");
    project.Undo();
    EXPECT_EQ(project.FileList(), before);
    project.Redo();
    EXPECT_EQ(project.FileList().size(), 8);
    EXPECT_EQ(undoCaption(project), "Undo (Remove Files)");
}

TEST(ProjectUndo, UndoOfRemoveFilesPutsBackTheEntriesOwnLines) {
    TZentavoProject project;
    project.SetFiles({"/a", "/b", "/c", "/d"});
    const QString filesBefore = project.Files();
    // The second entry names another line than the one at its position.
    project.RemoveFiles({"1=/b", "3=/other"});
    EXPECT_EQ(project.FileList(), QStringList({"/a", "/c"}));
    EXPECT_EQ(filesBefore, "/a\r\n/b\r\n/c\r\n/d\r\n") << "a copy of the text stays as it was";
    // Two rounds show that Redo and Undo can be repeated and give the same list and text each
    // time.
    for (int round = 0; round < 2; ++round) {
        project.Undo();
        EXPECT_EQ(project.FileList(), QStringList({"/a", "/b", "/c", "/other"}));
        EXPECT_EQ(project.Files(), "/a\r\n/b\r\n/c\r\n/other\r\n");
        project.Redo();
        EXPECT_EQ(project.FileList(), QStringList({"/a", "/c"}));
        EXPECT_EQ(project.Files(), "/a\r\n/c\r\n");
    }
}

// Entries are equal only when spelled alike: /d/A.txt and /d/a.txt are two files here. Of two
// equal entries the first one goes, which is the older one.
TEST(ProjectUndo, UndoOfAddFilesDeletesTheFirstEqualEntry) {
    TZentavoProject project;
    project.AddFiles({"/d/A.txt", "/b.txt"});
    project.AddFiles({"/d/a.txt"});
    project.Undo();
    EXPECT_EQ(project.FileList(), QStringList({"/d/A.txt", "/b.txt"}));
    project.AddFiles({"/d/A.txt"});
    project.Undo();
    EXPECT_EQ(project.FileList(), QStringList({"/b.txt", "/d/A.txt"}));
    project.Redo();
    EXPECT_EQ(project.FileList(), QStringList({"/b.txt", "/d/A.txt", "/d/A.txt"}));
}

// The list edits change the text in place; after every step of a random history it must still
// be exactly the joined list.
TEST(ProjectUndo, TextStaysTheJoinedListThroughEveryEdit) {
    // The fixed seed makes the 600-step history the same on every run, so a failing step number
    // can be reproduced.
    QRandomGenerator random(5);
    // The pool holds pairs that differ only in case, an empty line and a long path, so that equal
    // lines, near-equal lines and empty lines all meet.
    const QStringList pool = {"/a", "/A", "/b", "/\u00e9", "/\u00c9", "", "/long/path/name"};
    TZentavoProject project;
    for (int step = 0; step < 600; ++step) {
        // This reference is read only in the removal case, and only before RemoveFiles is called.
        const QStringList& list = project.FileList();
        // Out of six outcomes, two add, one removes, one undoes and one redoes. The last outcome
        // clears the whole list with a chance of one in eight.
        switch (random.bounded(6)) {
        case 0:
        case 1: {
            QStringList lines;
            for (int i = random.bounded(1, 5); i > 0; --i) {
                lines.append(pool[random.bounded(pool.size())]);
            }
            project.AddFiles(lines);
            break;
        }
        case 2: {
            QStringList entries;
            for (qsizetype i = 0; i < list.size(); ++i) {
                if (random.bounded(3) == 0) {
                    // Sometimes the entry names another line than the one at its position.
                    const QString line = random.bounded(4) ? list[i] : pool[random.bounded(7)];
                    // Prepending puts the entries in falling index order, which is one of the
                    // orders RemoveFiles accepts.
                    entries.prepend(QString::number(i) + '=' + line);
                }
            }
            project.RemoveFiles(entries);
            break;
        }
        case 3:
            project.Undo();
            break;
        case 4:
            project.Redo();
            break;
        default:
            if (random.bounded(8) == 0) {
                project.RemoveAllFiles();
            }
        }
        // joinListText gives each line followed by CRLF, the same form Files has after any list
        // edit.
        ASSERT_EQ(project.Files(), joinListText(project.FileList())) << "step " << step;
    }
}

// Adding to an empty list is undone by emptying the list and redone by restoring it whole. Once /z
// is added on top, two undos are needed, and one redo brings back only the first add.
TEST(ProjectUndo, AddingToAnEmptyListUndoesAndRedoesWholesale) {
    TZentavoProject project;
    const QStringList lines = {"/x", "/X", "/y"};
    project.AddFiles(lines);
    for (int round = 0; round < 2; ++round) {
        project.Undo();
        EXPECT_TRUE(project.FileList().isEmpty());
        EXPECT_EQ(project.Files(), "");
        project.Redo();
        EXPECT_EQ(project.FileList(), lines);
        EXPECT_EQ(project.Files(), "/x\r\n/X\r\n/y\r\n");
    }
    // A list that is more than the lines gets the one-by-one undo.
    project.AddFiles({"/z"});
    project.Undo();
    project.Undo();
    EXPECT_TRUE(project.FileList().isEmpty());
    project.Redo();
    EXPECT_EQ(project.Files(), "/x\r\n/X\r\n/y\r\n");
}

TEST(ProjectUndo, ListCommandsOfAllThreeLists) {
    TZentavoProject project;
    project.SetActions({"A;", "B;", "C;"});
    project.SetActions({"C;", "A;", "B;"});
    project.Undo();
    EXPECT_EQ(project.FilenameActionList(), QStringList({"A;", "B;", "C;"}));
    project.Redo();
    EXPECT_EQ(project.FilenameActionList(), QStringList({"C;", "A;", "B;"}));
    EXPECT_EQ(project.FilenameActions(), "C;\r\nA;\r\nB;\r\n");

    // ReplaceAction records the index in its data, and Undo puts the earlier action back at that
    // index.
    project.ReplaceAction("X;", 1);
    EXPECT_EQ(project.FilenameActionList(), QStringList({"C;", "X;", "B;"}));
    EXPECT_EQ(project.UndoRedoManager().UndoList().back()->GetData(),
              "Type=ReplaceAction;ActionIndex=1");
    project.Undo();
    EXPECT_EQ(project.FilenameActionList().at(1), "A;");

    project.AddExtActions({"E1;", "E2;"});
    // The extension list is changed by add, then remove, then remove all. Undoing remove all gives
    // [E2;], and undoing the remove gives [E1;, E2;].
    project.RemoveExtActions({"0=E1;"});
    project.RemoveAllExtActions();
    EXPECT_TRUE(project.ExtensionActionList().isEmpty());
    EXPECT_EQ(undoCaption(project), "Undo (Remove All Extension Actions)");
    project.Undo();
    project.Undo();
    EXPECT_EQ(project.ExtensionActionList(), QStringList({"E1;", "E2;"}));

    project.RemoveAllActions();
    project.Undo();
    EXPECT_EQ(project.FilenameActionList().size(), 3);
}

TEST(ProjectUndo, FailingCommandsAreRecordedAndLeaveTheListIntact) {
    TZentavoProject project;
    project.AddActions({"A;"});
    // Index 3 is out of range, so RemoveActions throws, yet the command is still filed, giving 2
    // entries. Undoing it leaves the list as it was.
    EXPECT_THROW(project.RemoveActions({"0=A;", "3=A;"}), ProjectError);
    EXPECT_EQ(project.UndoRedoManager().UndoList().size(), 2u);
    project.Undo();
    EXPECT_EQ(project.FilenameActionList(), QStringList({"A;"}));
    // A failing ReplaceAction is filed too, which is why the caption names it.
    EXPECT_EQ(projectErrorOf([&] { project.ReplaceAction("X;", 5); }),
              "List index out of bounds (5)");
    EXPECT_EQ(undoCaption(project), "Undo (Replace Action)");
    // A set of an empty list changes nothing, and neither does its undo.
    project.SetActions({});
    project.Undo();
    EXPECT_EQ(project.FilenameActionList(), QStringList({"A;"}));
    // A property name the project does not know throws ProjectError.
    EXPECT_THROW(project.SetStringProperty(u"Nope", "x"), ProjectError);
}

// The Type key is matched without regard to case, as "type=setfiles" shows. When the data holds
// several commands joined by '|', the last one decides: AddFiles|SetActions counts as SetActions,
// type 8. Unknown or empty data gives type 0, kind Unknown and an empty caption.
TEST(UndoCaptions, TypesAndCaptionsFromDescriptionTexts) {
    const struct {
        const char* text;
        int type;
        TUndoCommandKind kind;
        const char* caption;
    } cases[] = {
        {"Type=InvertBooleanProperty;PropertyName=Renaming", 0,
         TUndoCommandKind::InvertBooleanProperty, "Change Renaming"},
        {"Type=ChangeStringProperty;PropertyName=LogFile", 2,
         TUndoCommandKind::ChangeStringProperty, "Change LogFile"},
        {"type=setfiles", 3, TUndoCommandKind::SetFiles, "Specify Files"},
        {"Type=RemoveAllFiles", 6, TUndoCommandKind::RemoveAllFiles, "Remove All Files"},
        {"Type=ReplaceExtAction;ActionIndex=3", 12, TUndoCommandKind::ReplaceExtAction,
         "Replace Extension Action"},
        {"Type=SetExtActions", 13, TUndoCommandKind::SetExtActions, "Specify Extension Actions"},
        {"Type=RemoveAllExtActions", 16, TUndoCommandKind::RemoveAllExtActions,
         "Remove All Extension Actions"},
        {"Type=AddFiles|Type=SetActions", 8, TUndoCommandKind::SetActions, "Specify Actions"},
        {"Type=ApplyRules", 17, TUndoCommandKind::ApplyRules, "Apply Preset"},
        {"Type=Unknown", 0, TUndoCommandKind::Unknown, ""},
        {"", 0, TUndoCommandKind::Unknown, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(commandTypeOf(QString::fromLatin1(c.text)), c.type) << c.text;
        EXPECT_EQ(undoCommandKind(QString::fromLatin1(c.text)), c.kind) << c.text;
        EXPECT_EQ(undoRedoCaption(QString::fromLatin1(c.text)).toStdString(), c.caption);
    }
}
