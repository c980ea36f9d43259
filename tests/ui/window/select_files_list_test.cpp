// SPDX-License-Identifier: GPL-3.0-or-later
// The project's source list on the page "Select files": adding from the file grid, drops, sorts,
// moves, removals and shuffles, each one undoable command that undo and redo take back and
// bring again, with the list always showing the project's files.
#include "window/select_files_fixture.h"

#include "ui/dialogs/new_position_dialog.h"
#include "ui/pages/file_grid_columns.h"
#include "ui/services/environment_settings.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <sys/stat.h>
#include <sys/types.h>

using namespace zentavo;
using namespace zentavo::ui;

namespace {

// Joins the folder and each name with a slash, keeping order and duplicates, so under("/t/src",
// {"a.txt", "a.txt"}) gives two equal paths "/t/src/a.txt".
QStringList under(const QString& folder, const QStringList& names) {
    QStringList paths;
    for (const QString& name : names)
        paths.append(folder + QLatin1Char('/') + name);
    return paths;
}

} // namespace

TEST(SelectFilesList, AddingTwiceFollowsTheDuplicatesSetting) {
    SelectFilesWindow w;
    const QString folder = w.folder("src", {"a.txt", "b.txt", "c.txt"});
    w.scan(folder);
    // Three files give four rows because grid row 0 holds no file; shown() and the row counts
    // below likewise start at row 1.
    ASSERT_EQ(w.files().RowCount(), 4);
    // Grid rows 1 and 2 are model rows 0 and 1, which the checks below expect to be a.txt and
    // b.txt.
    SelectFilesWindow::selectRows(w.page->FileView(), 1, 2);
    auto* label = w.find<QLabel>("LblAdded");

    // One click records one "Add Files" command and shows the count in the label.
    w.click("BtnAddSelected");
    const QStringList two = under(folder, {"a.txt", "b.txt"});
    EXPECT_EQ(w.project().FileList(), two);
    EXPECT_EQ(w.shown(), two);
    EXPECT_EQ(label->text(), "2 file(s) added");
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(w.undoText(), "Undo (Add Files)");

    // Enter in the file grid adds the selection again: nothing new without duplicates.
    QTest::keyClick(w.page->FileView(), Qt::Key_Return);
    // Without duplicates allowed, a second add of the same selection changes nothing and reports
    // 0.
    EXPECT_EQ(w.project().FileList(), two);
    EXPECT_EQ(label->text(), "0 file(s) added");
    // The label hides itself later, so the check polls for up to 3 seconds instead of testing at
    // once.
    QTRY_VERIFY_WITH_TIMEOUT(label->isHidden(), 3000);

    // The setting is read at the next add, so the same two files are appended again after the
    // first two.
    w.form->Settings().AllowAddDuplicates = true;
    w.click("BtnAddSelected");
    EXPECT_EQ(w.project().FileList(), two + two);

    // Undo takes back only the second add; the first stays listed.
    w.undo();
    EXPECT_EQ(w.project().FileList(), two);
    EXPECT_EQ(w.shown(), two);
    w.redo();
    EXPECT_EQ(w.shown(), two + two);
    // Row 3 is the first file of the second pair; the type column holds the extension without its
    // dot and the size is the one byte the fixture writes.
    EXPECT_EQ(w.list().Cells(fgcType, 3), "txt");
    EXPECT_EQ(w.list().Cells(fgcSize, 3), "1");
}

TEST(SelectFilesList, AMaskNamingAFileTwiceAddsItTwice) {
    SelectFilesWindow w;
    const QString folder = w.folder("src", {"a.txt", "b.dat"});
    w.page->MaskBox()->setCurrentText(QStringLiteral("*.*;*.txt"));
    w.scan(folder);
    // The mask "*.*;*.txt" matches a.txt with both patterns, so the grid lists it twice: a.txt,
    // a.txt and b.dat give 3 data rows.
    EXPECT_EQ(w.files().RowCount() - 1, 3);
    // Adding all keeps the grid's repeated row even though duplicates are not allowed in this
    // window.
    w.click("BtnAddAll");
    QStringList added = w.project().FileList();
    // Sorted before comparing, because the order in which the grid lists the matches is not what
    // this test checks.
    added.sort();
    EXPECT_EQ(added, under(folder, {"a.txt", "a.txt", "b.dat"}));
    EXPECT_EQ(w.find<QLabel>("LblAdded")->text(), "3 file(s) added");
}

TEST(SelectFilesList, AddingToASortedListRecordsTheSortThenTheList) {
    SelectFilesWindow w;
    const QString folder = w.folder("src", {"b.txt", "d.txt"});
    w.setList(under(folder, {"c.txt", "a.txt"}));
    // Sorting by column 0 writes the new order back into the project and records it as a "Specify
    // Files" command.
    w.list().SortBy(QStringLiteral("0"));
    EXPECT_EQ(w.project().FileList(), under(folder, {"a.txt", "c.txt"}));
    EXPECT_EQ(w.undoText(), "Undo (Specify Files)");
    w.scan(folder);
    // With the list sorted, the added b and d end up between a and c, not after them.
    w.click("BtnAddAll");
    const QStringList sorted = under(folder, {"a.txt", "b.txt", "c.txt", "d.txt"});
    EXPECT_EQ(w.project().FileList(), sorted);
    EXPECT_EQ(w.shown(), sorted);
    // The add's own command, then the sort's, then the first sort.
    w.undo();
    // After one undo the four files still read in sorted order; only the second undo takes b and d
    // out again.
    EXPECT_EQ(w.project().FileList(), sorted);
    w.undo();
    EXPECT_EQ(w.project().FileList(), under(folder, {"a.txt", "c.txt"}));
    w.undo();
    // The third undo brings back the order c, a that the list had before the first sort.
    EXPECT_EQ(w.shown(), under(folder, {"c.txt", "a.txt"}));
}

TEST(SelectFilesList, DropsAddFilesOfFoldersOnceAndSkipWhatIsNoFile) {
    SelectFilesWindow w;
    const QString folder = w.folder("drop", {"one.txt", "sub/two.txt", ".hidden"});
    const QString readOnly = w.dir.write(QStringLiteral("drop/locked.txt"), "x");
    // Mode 0444 makes locked.txt read-only, and the expected list below leaves it out, as it does
    // the hidden file.
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
    const QString loose = w.dir.write(QStringLiteral("loose.txt"), "x");
    const QString fifo = w.dir.file(QStringLiteral("pipe"));
    // A named pipe exists but is not a regular file, so the drop must skip it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);

    w.page->DropFiles({folder + QLatin1Char('/'), folder + QStringLiteral("/one.txt"), fifo,
                       w.dir.file(QStringLiteral("gone.txt")), loose, loose});
    QStringList added = w.project().FileList();
    ASSERT_EQ(added.size(), 3);
    EXPECT_EQ(added.last(), loose);
    // section(u'/', 0, -2) drops the last path part, so folder/one.txt gives the folder but
    // folder/sub/two.txt would give folder/sub; the first entry is therefore one.txt.
    EXPECT_EQ(added.first().section(u'/', 0, -2), folder); // the folder's files come first
    added.sort();
    QStringList expected = {loose, folder + "/one.txt", folder + "/sub/two.txt"};
    expected.sort();
    EXPECT_EQ(added, expected);
    EXPECT_EQ(w.shown(), w.project().FileList());
    EXPECT_EQ(w.undoText(), "Undo (Add Files)");

    // A second drop finds everything listed and records nothing.
    w.undo();
    // Redo brings back the three files so that the second drop starts from a full list.
    w.redo();
    // Every file of the folder is already listed, so this drop adds nothing.
    w.page->DropFiles({folder});
    EXPECT_EQ(w.project().FileList().size(), 3);
    // A single undo empties the list, and CanUndo is false afterwards, so the second drop left no
    // command on the stack.
    w.undo();
    EXPECT_TRUE(w.list().IsEmpty());
    EXPECT_FALSE(w.project().CanUndo());
}

TEST(SelectFilesList, NamesAListCannotKeepAreLeftOutAndNamed) {
    SelectFilesWindow w;
    const QString folder = w.folder("odd", {"ok.txt", "two\nlines.txt"});
    const QString loose = w.dir.write(QStringLiteral("tab\there.txt"), "x");

    w.page->DropFiles({folder, loose});
    EXPECT_EQ(w.project().FileList(), QStringList{folder + "/ok.txt"});
    // One error names every file left out of the drop, not one error per file.
    ASSERT_EQ(w.prompts->errors.size(), 1);
    const QString& report = w.prompts->errors[0];
    EXPECT_TRUE(report.startsWith("2 file(s) were left out.")) << report.toStdString();
    // The report writes the newline and the tab as the escapes \n and \t, so each name stays on
    // one line.
    EXPECT_TRUE(report.contains("two\\nlines.txt") && report.contains("tab\\there.txt"));

    // The folder browser names them too; the file grid lists what it can.
    w.scan(folder);
    // Scanning the folder into the file grid reports the name with the newline again, in an error
    // of its own.
    ASSERT_EQ(w.prompts->errors.size(), 2);
    EXPECT_TRUE(w.prompts->errors[1].startsWith("1 file(s) were left out."));
    // The caption row plus ok.txt: the file whose name has a newline gets no row.
    EXPECT_EQ(w.files().RowCount(), 2);

    // Index -1 appends at the end; the name with a tab is refused with a third error and the list
    // keeps its one file.
    EXPECT_FALSE(w.page->CheckAddFileToProject(-1, loose));
    EXPECT_EQ(w.prompts->errors.size(), 3);
    EXPECT_EQ(w.project().FileList().size(), 1);
}

TEST(SelectFilesList, DropOntoTheListView) {
    SelectFilesWindow w;
    const QString file = w.dir.write(QStringLiteral("f.txt"), "x");
    // Emitting the view's signal directly stands in for a drag; the page adds the dropped file
    // just as it does for DropFiles.
    Q_EMIT w.page->SourceView()->FilesDropped(QPoint(), {file});
    EXPECT_EQ(w.project().FileList(), QStringList{file});
}

TEST(SelectFilesList, MovesOfABlockAndToAPosition) {
    SelectFilesWindow w;
    const QStringList start = {"/r/1", "/r/2", "/r/3", "/r/4", "/r/5", "/r/6"};
    w.setList(start);
    TktGridView* view = w.page->SourceView();
    // Rows 3 to 5 are /r/3, /r/4 and /r/5; the current row is at the top of the block.
    SelectFilesWindow::selectRows(view, 3, 5);
    EXPECT_TRUE(w.button("BtnMoveUp")->isEnabled());
    w.click("BtnMoveUp");
    EXPECT_EQ(w.project().FileList(),
              QStringList({"/r/1", "/r/3", "/r/4", "/r/5", "/r/2", "/r/6"}));
    // The selection moves with the block, from rows 3 to 5 to rows 2 to 4.
    EXPECT_EQ(view->SelectedRows(), QList<int>({2, 3, 4}));
    EXPECT_EQ(w.undoText(), "Undo (Specify Files)");
    w.click("BtnMoveDown");
    w.click("BtnMoveDown");
    // Each click moves the block one row: rows 2–4 go to 3–5 and then to 4–6, so /r/6 ends up
    // above the block.
    EXPECT_EQ(w.project().FileList(),
              QStringList({"/r/1", "/r/2", "/r/6", "/r/3", "/r/4", "/r/5"}));
    EXPECT_EQ(view->SelectedRows(), QList<int>({4, 5, 6}));
    // The block is at the last row, so it cannot move down any further.
    EXPECT_FALSE(w.button("BtnMoveDown")->isEnabled());
    w.undo();
    w.undo();
    w.undo();
    // Three undos take back the three moves, so each move is one command of its own.
    EXPECT_EQ(w.shown(), start);

    // Typed positions are clamped: 0 is the top, a number past the end the bottom.
    for (const auto& [typed, expected] :
         {std::pair{"0", QStringList({"/r/4", "/r/1", "/r/2", "/r/3", "/r/5", "/r/6"})},
          std::pair{"9", QStringList({"/r/1", "/r/2", "/r/3", "/r/5", "/r/6", "/r/4"})}}) {
        // Row 4 holds /r/4, the single file the dialog moves.
        w.page->SourceView()->SelectRow(4);
        // A structured binding is captured through a copy: not every compiler captures it.
        const QString text = QString::fromLatin1(typed);
        // Armed before the click, because the click opens the modal dialog and does not return
        // until the dialog closes; the timer finds the dialog while its own event loop runs.
        whenDialogShown<TNewPositionDialog>([text](TNewPositionDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "New position");
            // The test enters the position in the first line edit the dialog holds.
            dialog.findChild<QLineEdit*>()->setText(text);
            dialog.accept();
        });
        w.click("BtnMoveToPos");
        EXPECT_EQ(w.project().FileList(), expected) << typed;
        // Undone after each case, so the next typed position starts from the same six files.
        w.undo();
        EXPECT_EQ(w.shown(), start);
    }
}

TEST(SelectFilesList, RemovingSelectedRowsRecordsTheirPositions) {
    SelectFilesWindow w;
    w.setList({"/r/1", "/r/2", "/r/3", "/r/4"});
    // Rows 2 and 3 hold /r/2 and /r/3.
    SelectFilesWindow::selectRows(w.page->SourceView(), 2, 3);
    w.click("BtnRemove");
    EXPECT_EQ(w.project().FileList(), QStringList({"/r/1", "/r/4"}));
    // After the removal the current row is 2, the row that /r/4 has moved up into.
    EXPECT_EQ(w.list().Row(), 2);
    EXPECT_EQ(w.undoText(), "Undo (Remove Files)");
    // Delete removes the current row; the last one leaves the blank row.
    w.page->SourceView()->SelectRow(2);
    // Delete removes only the current row, /r/4, and leaves /r/1.
    QTest::keyClick(w.page->SourceView(), Qt::Key_Delete);
    w.page->SourceView()->SelectRow(1);
    QTest::keyClick(w.page->SourceView(), Qt::Key_Delete);
    EXPECT_TRUE(w.list().IsEmpty());
    // With no files listed, the remove button is disabled.
    EXPECT_FALSE(w.button("BtnRemove")->isEnabled());
    w.undo();
    w.undo();
    w.undo();
    // Three undos take back the two Delete keys and the button removal.
    EXPECT_EQ(w.shown(), QStringList({"/r/1", "/r/2", "/r/3", "/r/4"}));
    w.redo();
    // One redo brings back only the first removal.
    EXPECT_EQ(w.shown(), QStringList({"/r/1", "/r/4"}));
}

TEST(SelectFilesList, RemovingNonExistingFilesMayEmptyTheList) {
    SelectFilesWindow w;
    const QString kept = w.dir.write(QStringLiteral("kept.txt"), "x");
    const QStringList start = {w.dir.file("gone1"), kept, w.dir.file("gone2")};
    w.setList(start);
    // Only kept.txt exists, so the two missing files go and the kept file keeps its place.
    w.click("BtnRemoveNotExisting");
    EXPECT_EQ(w.project().FileList(), QStringList{kept});
    EXPECT_EQ(w.shown(), QStringList{kept});
    w.undo();
    EXPECT_EQ(w.shown(), start);

    QFile::remove(kept);
    // Once kept.txt is gone too, every file is missing and the list is left empty.
    w.click("BtnRemoveNotExisting");
    EXPECT_TRUE(w.project().FileList().isEmpty());
    EXPECT_TRUE(w.list().IsEmpty());
    w.undo();
    // Undo restores the three paths in their first order, including the empty case.
    EXPECT_EQ(w.project().FileList(), start);
}

TEST(SelectFilesList, RemoveAllAsksFirst) {
    SelectFilesWindow w;
    w.setList({"/r/1", "/r/2"});
    // The scripted prompts answer "No" to the next question, so nothing is removed.
    w.prompts->answers = {TPromptAnswer::No};
    w.click("BtnRemoveAll");
    EXPECT_EQ(w.prompts->asked, QStringList{"Remove all files from the list?"});
    EXPECT_EQ(w.project().FileList().size(), 2);
    w.prompts->answers = {TPromptAnswer::Yes};
    w.click("BtnRemoveAll");
    EXPECT_TRUE(w.list().IsEmpty());
    // With "Yes" the list empties as a single "Remove All Files" command.
    EXPECT_EQ(w.undoText(), "Undo (Remove All Files)");
    w.undo();
    EXPECT_EQ(w.shown(), QStringList({"/r/1", "/r/2"}));
}

TEST(SelectFilesList, RandomizeKeepsTheFilesAndTheCurrentOne) {
    SelectFilesWindow w;
    w.setList({"/r/only"});
    // One file cannot change order, but the shuffle is still recorded as a command.
    w.click("BtnRandomize");
    EXPECT_EQ(w.project().FileList(), QStringList{"/r/only"});
    EXPECT_EQ(w.undoText(), "Undo (Specify Files)");

    QStringList many;
    for (int i = 0; i < 50; ++i)
        many.append(QStringLiteral("/r/%1").arg(i));
    // setList adds to the project's files, so the single file is removed first.
    w.project().RemoveAllFiles();
    w.setList(many);
    // Data row 7 holds /r/6, since the names count from 0.
    w.page->SourceView()->SelectRow(7);
    w.click("BtnRandomize");
    QStringList shuffled = w.project().FileList();
    EXPECT_EQ(w.shown(), shuffled);
    // Wherever the shuffle puts /r/6, the current row follows it.
    EXPECT_EQ(w.list().Cells(0, w.list().Row()), "/r/6");
    // Both lists are sorted before comparing, so the check is that the same 50 names remain,
    // whatever their order.
    shuffled.sort();
    QStringList sorted = many;
    sorted.sort();
    EXPECT_EQ(shuffled, sorted);
}

TEST(SelectFilesList, CaptionClickSortIsRecorded) {
    SelectFilesWindow w;
    w.setList({"/r/b", "/r/c", "/r/a"});
    // Clicking the caption of column 0 sorts ascending, and a single undo restores the earlier
    // order.
    w.list().CaptionClick(0, false);
    EXPECT_EQ(w.project().FileList(), QStringList({"/r/a", "/r/b", "/r/c"}));
    w.undo();
    EXPECT_EQ(w.project().FileList(), QStringList({"/r/b", "/r/c", "/r/a"}));
}

// The project's order, and so the numbering, follows the source list's natural order; without
// the setting it is the order without regard to case of before.
TEST(SelectFilesList, NamesSortInNaturalOrderWhenSet) {
    SelectFilesWindow w;
    w.setList({"/r/IMG_10.jpg", "/r/img_2.jpg", "/r/IMG_1.jpg"});
    // The natural order is on by default in this window; the test depends on that.
    ASSERT_TRUE(w.form->Settings().NaturalSortNames);
    w.list().CaptionClick(0, false);
    // Natural order compares the digits by their value and ignores case: 1 < 2 < 10.
    EXPECT_EQ(w.project().FileList(),
              QStringList({"/r/IMG_1.jpg", "/r/img_2.jpg", "/r/IMG_10.jpg"}));
    w.form->Settings().NaturalSortNames = false;
    w.list().SortBy(QStringLiteral("0"));
    // Without it the order ignores case but compares character by character, so "IMG_10" comes
    // before "img_2" because '1' < '2'.
    EXPECT_EQ(w.project().FileList(),
              QStringList({"/r/IMG_1.jpg", "/r/IMG_10.jpg", "/r/img_2.jpg"}));
}

TEST(SelectFilesList, AddingOneFile) {
    SelectFilesWindow w;
    const QString file = w.dir.write(QStringLiteral("new.txt"), "12345");
    w.setList({"/r/1", "/r/2"});
    // Index 1 inserts the file before /r/2, so it is shown in grid row 2 and becomes the current
    // row.
    EXPECT_TRUE(w.page->CheckAddFileToProject(1, file));
    EXPECT_EQ(w.project().FileList(), QStringList({"/r/1", file, "/r/2"}));
    // The size column shows the file's 5 bytes.
    EXPECT_EQ(w.list().Cells(fgcSize, 2), "5");
    EXPECT_EQ(w.list().Row(), 2);
    // Index -1 appends, but the file is already listed and duplicates are not allowed, so it is
    // refused.
    EXPECT_FALSE(w.page->CheckAddFileToProject(-1, file));
    w.form->Settings().AllowAddDuplicates = true;
    EXPECT_TRUE(w.page->CheckAddFileToProject(-1, file));
    EXPECT_EQ(w.project().FileList().last(), file);
}

TEST(SelectFilesList, SizesInKilobytesAndTheMissingFilePicture) {
    SelectFilesWindow w;
    const QString big = w.dir.file(QStringLiteral("big.bin"));
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // qint64(5) << 30 is 5368709120 bytes, 5 GiB, and needs a 64-bit type.
        ASSERT_TRUE(file.resize(qint64(5) << 30)); // sparse: no disk space taken
    }
    const QString other = w.dir.write(QStringLiteral("other.txt"), "x");
    w.setList({big, other});
    TktGridView* view = w.page->SourceView();
    // The size column is in kilobytes with two decimals: 5368709120 / 1024 = 5242880.00.
    EXPECT_EQ(view->CellParams(fgcSize, 1).Text, "5242880.00");
    w.form->UpdateStatusCounter(false);
    // The counter shows the file count and the total in megabytes: 5368709120 / 1048576 = 5120;
    // the 1-byte file does not change that figure.
    EXPECT_EQ(w.form->StatusCounter(), " 2  (5120 Mb)");

    // cacheKey tells pictures apart without comparing pixels.
    const qint64 present = view->CellParams(fgcPath, 2).Bitmap.cacheKey();
    QFile::remove(other);
    const QPixmap missing = w.form->Icons().GetFileBimap(other);
    // The cell shows the missing-file picture as soon as the file is removed, with no reload of
    // the list.
    EXPECT_EQ(view->CellParams(fgcPath, 2).Bitmap.cacheKey(), missing.cacheKey());
    EXPECT_NE(present, missing.cacheKey());
    EXPECT_EQ(view->CellParams(fgcPath, 2).TextOffset, 20);
}

TEST(SelectFilesList, ButtonsFollowTheListAndTheBlock) {
    SelectFilesWindow w;
    for (const char* name : {"BtnMoveUp", "BtnMoveToPos", "BtnMoveDown", "BtnRemove", "BtnFind",
                             "BtnExport", "BtnShowInFolder"})
        EXPECT_FALSE(w.button(name)->isEnabled()) << name;
    w.setList({"/r/1"});
    EXPECT_TRUE(w.button("BtnRemove")->isEnabled());
    // A single file can be removed, but it has no other place to be moved to.
    EXPECT_FALSE(w.button("BtnMoveToPos")->isEnabled());
    EXPECT_FALSE(w.button("BtnMoveUp")->isEnabled());
    EXPECT_FALSE(w.button("BtnMoveDown")->isEnabled());
    // setList adds to the project's files, so the list is cleared before the two-file case.
    w.project().RemoveAllFiles();
    w.setList({"/r/1", "/r/2"});
    // The current row is the first one, so moving down is possible and moving up is not yet
    // tested.
    EXPECT_TRUE(w.button("BtnMoveToPos")->isEnabled());
    EXPECT_TRUE(w.button("BtnMoveDown")->isEnabled());
    w.page->SourceView()->SelectRow(2);
    EXPECT_TRUE(w.button("BtnMoveUp")->isEnabled());
    // On the last row the file can move up but not down.
    EXPECT_FALSE(w.button("BtnMoveDown")->isEnabled());
}
