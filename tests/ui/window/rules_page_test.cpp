// SPDX-License-Identifier: GPL-3.0-or-later
// The rules page as a user meets it: adding, editing, removing and moving actions through the
// buttons and keys, with every change undone and redone through the window's menu, the buttons'
// enabled state, and the preview column.
#include "window/rules_fixture.h"

#include "ui/grid/grid_view.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>
#include <QToolButton>

using namespace zentavo;
using namespace zentavo::ui;

namespace {

enum { colType, colParameters, colPreview };

// Looks up a tool button by its object name through the fixture's find, so a test can click it or
// read its enabled state.
QToolButton* button(const RulesWindow& w, const char* name) {
    return w.find<QToolButton>(name);
}

// Picks an action kind by its visible text, in the extension combo box when extension is true and
// in the filename one otherwise. If the text is missing, ASSERT_GE names it in the failure and
// returns from this helper only, so the calling test goes on.
void chooseKind(const RulesWindow& w, bool extension, const char* text) {
    auto* combo = w.find<QComboBox>(extension ? "CmbExtAction" : "CmbAction");
    const int index = combo->findText(QString::fromUtf8(text));
    ASSERT_GE(index, 0) << text;
    combo->setCurrentIndex(index);
}

// Selects a block of rows as a drag would. SelectRow makes top the current row, then Select|Rows
// adds whole rows without clearing. The model's rows sit one below the numbers SelectRow takes, so
// selectRows(w, false, 2, 3) adds model rows 1 and 2 across every column.
void selectRows(const RulesWindow& w, bool extension, int top, int bottom) {
    TktGridView* view = extension ? w.page->ExtActionView() : w.page->ActionView();
    view->SelectRow(top);
    const TktStringGrid& grid = w.grid(extension);
    view->selectionModel()->select(
        QItemSelection(grid.index(top - 1, 0), grid.index(bottom - 1, grid.ColCount() - 1)),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

// A kind with no parameters must skip the editor both when it is added and when it is edited.
TEST(RulesPage, AnActionWithoutParametersIsAddedWithoutTheEditorAndNotEdited) {
    RulesWindow w;
    chooseKind(w, false, "Change text to upper case");
    button(w, "BtnAddAction")->click();
    EXPECT_EQ(w.dialogs, 0);
    // The type column shows the action's code and the parameters cell stays an empty string.
    EXPECT_EQ(w.column(false, colType), QStringList{"TO_UPPER"});
    EXPECT_EQ(w.column(false, colParameters), QStringList{""});
    EXPECT_EQ(w.project().FilenameActionList(), QStringList{"TO_UPPER"});

    // The Edit button and F2 are both tried; dialogs staying 0 and the list unchanged show neither
    // opened the editor.
    button(w, "BtnEditAction")->click();
    QTest::keyClick(w.page->ActionView(), Qt::Key_F2);
    EXPECT_EQ(w.dialogs, 0);
    EXPECT_EQ(w.project().FilenameActionList(), QStringList{"TO_UPPER"});
}

TEST(RulesPage, TheEditorAddsAndEditsActionsWithParameters) {
    RulesWindow w;
    // open takes the files, then the filename actions, then the extension actions; here there are
    // no files and one filename action.
    w.open({}, {"TO_LOWER"});
    chooseKind(w, false, "Add prefix");
    // w.script is run on the editor when it opens; typing fills EdtExt and accepts, so the action
    // is encoded as ADD_PREFIX:p_;.
    w.script = typing("EdtExt", QStringLiteral("p_"));
    button(w, "BtnAddAction")->click();
    EXPECT_EQ(w.caption, "Add action: Add prefix");
    // actionIndex 1 with the project list as TO_LOWER then the new action shows that the add went
    // in second, after the existing row.
    EXPECT_EQ(w.actionIndex, 1);
    EXPECT_EQ(w.project().FilenameActionList(), (QStringList{"TO_LOWER", "ADD_PREFIX:p_;"}));
    // The grid and the project must hold the same list after every change made through the page.
    EXPECT_EQ(w.actions(false), w.project().FilenameActionList());

    // Cancel changes nothing.
    w.script = nullptr;
    // With no script the editor closes unaccepted.
    button(w, "BtnAddAction")->click();
    // dialogs counts both openings, the first add and this one.
    EXPECT_EQ(w.dialogs, 2);
    EXPECT_EQ(w.project().FilenameActionList().size(), 2);

    // The editor opens on the current row, decoded.
    QString shown;
    // The script reads what the editor shows before typing, to prove it opened loaded with the
    // row's action and not empty.
    w.script = [&shown](TActionFrm& dialog) {
        shown = dialog.EncodeAction();
        return typing("EdtExt", QStringLiteral("q_"))(dialog);
    };
    // Grid row 2 is the second action, ADD_PREFIX:p_;, which is why actionIndex is still 1.
    w.page->ActionView()->SelectRow(2);
    QTest::keyClick(w.page->ActionView(), Qt::Key_F2);
    EXPECT_EQ(w.caption, "Edit action: Add prefix");
    EXPECT_EQ(w.actionIndex, 1);
    EXPECT_EQ(shown, "ADD_PREFIX:p_;");
    EXPECT_EQ(w.project().FilenameActionList(), (QStringList{"TO_LOWER", "ADD_PREFIX:q_;"}));
    EXPECT_EQ(w.actions(false), w.project().FilenameActionList());

    // The extension list offers the constant extension first; Enter in its combo box adds.
    w.script = typing("EdtExt", QStringLiteral("jpg"));
    // The extension combo box is used as it stands, so its first entry is the kind added.
    QTest::keyClick(w.find<QComboBox>("CmbExtAction"), Qt::Key_Return);
    EXPECT_EQ(w.caption, "Add action: Set constant extension");
    EXPECT_EQ(w.project().ExtensionActionList(), QStringList{"CHANGE_EXTENSION:jpg;"});
    EXPECT_EQ(w.actions(true), w.project().ExtensionActionList());
}

TEST(RulesPage, EveryListEditIsUndoneAndRedoneThroughTheWindow) {
    RulesWindow w;
    // A Yes is queued for the single confirmation, which the remove-all step asks for.
    w.open({}, {"ADD_PREFIX:a;", "ADD_PREFIX:b;", "ADD_PREFIX:c;"}, {"TO_LOWER"});
    w.prompts->answers = {TPromptAnswer::Yes};
    // Each step names itself for failure messages, says which of the two lists it changes, and
    // holds the user's action.
    struct Step {
        const char* name;
        bool extension;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"add", false,
         [&] {
             chooseKind(w, false, "Capitalize the first letter");
             button(w, "BtnAddAction")->click();
         }},
        {"edit", false,
         [&] {
             w.script = typing("EdtExt", QStringLiteral("B"));
             w.page->ActionView()->SelectRow(2);
             // EditAction(false) edits the current row of the filename list directly, without a
             // button or key.
             w.page->EditAction(false);
         }},
        {"move", false,
         [&] {
             w.page->ActionView()->SelectRow(1);
             button(w, "BtnMoveDownAction")->click();
         }},
        {"remove", false,
         [&] {
             selectRows(w, false, 2, 3);
             QTest::keyClick(w.page->ActionView(), Qt::Key_Delete);
         }},
        {"remove all", true, [&] { button(w, "BtnRemoveAllExtAction")->click(); }},
    };
    // Each step must change its list; ASSERT_NE stops the test otherwise, since an undo of nothing
    // would prove nothing. The list is then checked in the grid and in the project after the step,
    // after an undo and after a redo from the window's menu.
    for (const Step& step : steps) {
        const QStringList before = w.actions(step.extension);
        step.run();
        const QStringList after = w.actions(step.extension);
        ASSERT_NE(after, before) << step.name;
        const QStringList& project =
            step.extension ? w.project().ExtensionActionList() : w.project().FilenameActionList();
        EXPECT_EQ(project, after) << step.name;
        w.action("MnuUndo")->trigger();
        EXPECT_EQ(w.actions(step.extension), before) << step.name;
        EXPECT_EQ(project, before) << step.name;
        w.action("MnuRedo")->trigger();
        EXPECT_EQ(w.actions(step.extension), after) << step.name;
        EXPECT_EQ(project, after) << step.name;
    }
    // Only remove all asks; no other step put up a question.
    EXPECT_EQ(w.prompts->asked, QStringList{"Remove all actions from the list?"});
    // Traced from a, b, c: the add puts FIRST_TO_UPPER last, the edit makes b into B, moving row 1
    // down gives B, a, c, FIRST_TO_UPPER, and removing rows 2 and 3 leaves these two.
    EXPECT_EQ(w.project().FilenameActionList(), (QStringList{"ADD_PREFIX:B;", "FIRST_TO_UPPER"}));
}

TEST(RulesPage, RemovingTakesTheSelectedBlockOrTheCurrentRow) {
    RulesWindow w;
    w.open({}, {"ADD_PREFIX:a;", "ADD_PREFIX:b;", "ADD_PREFIX:c;", "ADD_PREFIX:d;"});
    // Rows 2 and 3 hold b and c, so a and d remain.
    selectRows(w, false, 2, 3);
    button(w, "BtnRemoveAction")->click();
    EXPECT_EQ(w.project().FilenameActionList(), (QStringList{"ADD_PREFIX:a;", "ADD_PREFIX:d;"}));
    // The row now at the old top position is selected.
    EXPECT_EQ(w.page->ActionView()->SelectedRows(), QList<int>{2});
    // Delete takes d, the current row 2; with only one row left, the selection falls back to row
    // 1.
    QTest::keyClick(w.page->ActionView(), Qt::Key_Delete);
    EXPECT_EQ(w.project().FilenameActionList(), QStringList{"ADD_PREFIX:a;"});
    EXPECT_EQ(w.page->ActionView()->SelectedRows(), QList<int>{1});
    // The last row is cleared, leaving an empty grid.
    QTest::keyClick(w.page->ActionView(), Qt::Key_Delete);
    EXPECT_TRUE(w.project().FilenameActionList().isEmpty());
    EXPECT_TRUE(w.grid(false).IsEmpty());
    // An emptied grid still reports RowCount 2, so emptiness is checked with IsEmpty and not by
    // counting rows.
    EXPECT_EQ(w.grid(false).RowCount(), 2);

    // Remove all asks first.
    w.open({}, {"TO_UPPER"});
    // open replaces the project; a No to the remove-all question must leave the list as it was.
    w.prompts->answers = {TPromptAnswer::No};
    button(w, "BtnRemoveAllAction")->click();
    EXPECT_EQ(w.project().FilenameActionList(), QStringList{"TO_UPPER"});
    w.prompts->answers = {TPromptAnswer::Yes};
    button(w, "BtnRemoveAllAction")->click();
    EXPECT_TRUE(w.project().FilenameActionList().isEmpty());
    EXPECT_TRUE(w.grid(false).IsEmpty());
}

TEST(RulesPage, MovingABlockKeepsItSelectedAndTheButtonsFollowIt) {
    RulesWindow w;
    w.open({}, {"ADD_PREFIX:a;", "ADD_PREFIX:b;", "ADD_PREFIX:c;", "ADD_PREFIX:d;"});
    QToolButton* up = button(w, "BtnMoveUpAction");
    QToolButton* down = button(w, "BtnMoveDownAction");
    // Joins the first letter of each parameters cell, so a, b, c, d reads "abcd" and any move
    // shows as a changed string.
    auto order = [&w] {
        QString text;
        for (const QString& parameters : w.column(false, colParameters))
            text += parameters.at(0);
        return text;
    };
    // With row 1 current there is no room above, so only Move down is enabled.
    w.page->ActionView()->SelectRow(1);
    EXPECT_FALSE(up->isEnabled());
    EXPECT_TRUE(down->isEnabled());

    selectRows(w, false, 2, 3);
    EXPECT_TRUE(up->isEnabled());
    up->click();
    // Moving b, c up one row gives b, c, a, d, and the block stays selected at rows 1 and 2.
    EXPECT_EQ(order(), "bcad");
    EXPECT_EQ(w.page->ActionView()->SelectedRows(), (QList<int>{1, 2}));
    EXPECT_FALSE(up->isEnabled());
    down->click();
    down->click();
    // Traced: bcad becomes abcd, with the block at 2 and 3, then adbc, with the block at 4 and 5
    // minus one, that is 3 and 4, where Move down turns off.
    EXPECT_EQ(order(), "adbc");
    EXPECT_EQ(w.page->ActionView()->SelectedRows(), (QList<int>{3, 4}));
    EXPECT_FALSE(down->isEnabled());
    EXPECT_EQ(w.project().FilenameActionList(), w.actions(false));

    // Ctrl+A takes every row: there is nowhere to move.
    QTest::keyClick(w.page->ActionView(), Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A selects rows 1 to 4 of the filename view.
    EXPECT_EQ(w.page->ActionView()->SelectedRows(), (QList<int>{1, 2, 3, 4}));
    EXPECT_FALSE(up->isEnabled());
    EXPECT_FALSE(down->isEnabled());

    // An empty list can only be added to.
    for (const char* name : {"BtnEditExtAction", "BtnRemoveExtAction", "BtnRemoveAllExtAction",
                             "BtnMoveUpExtAction", "BtnMoveDownExtAction"})
        EXPECT_FALSE(button(w, name)->isEnabled()) << name;
    EXPECT_TRUE(button(w, "BtnAddExtAction")->isEnabled());
    // The filename list still has rows, so its Edit button stays on while every button of the
    // empty extension list except Add is off.
    EXPECT_TRUE(button(w, "BtnEditAction")->isEnabled());
}

TEST(RulesPage, ThePreviewColumnTakesTheFirstFileThroughEveryAction) {
    RulesWindow w;
    // makeFiles creates the files in the test folder and returns their paths; the preview uses the
    // first one, photo.jpg.
    const QStringList files = w.makeFiles({"photo.jpg", "other.png"});
    w.open(files, {"TO_UPPER", "ADD_SUFFIX:_1;"},
           {"TO_UPPER", "CUT_PREFIX:abc;", "TO_LOWER", "ADD_SUFFIX:x;"});
    // Each preview cell shows the name after its own action and every action above it: TO_UPPER
    // gives PHOTO.jpg, then the suffix gives PHOTO_1.jpg. Extension actions change only the
    // extension, so TO_UPPER there gives photo.JPG.
    EXPECT_EQ(w.column(false, colPreview), (QStringList{"PHOTO.jpg", "PHOTO_1.jpg"}));
    // An error in the second of four extension actions leaves rows 3 and 4 empty.
    EXPECT_EQ(w.column(true, colPreview),
              (QStringList{"photo.JPG", "ERROR: 'abc' is not a valid integer value", "", ""}));

    TktGridView* view = w.page->ExtActionView();
    // Preview and type cells of a data row differ in colour from the error row and from row 0; the
    // type text is bold and the parameters text is not.
    EXPECT_EQ(view->CellParams(colPreview, 1).FontColor, QColor(0, 0, 128));
    EXPECT_EQ(view->CellParams(colPreview, 1).BackColor, QColor(255, 255, 221));
    EXPECT_EQ(view->CellParams(colPreview, 2).FontColor, QColor(255, 0, 0));
    EXPECT_EQ(view->CellParams(colType, 0).FontColor, QColor(128, 0, 0));
    EXPECT_TRUE(view->CellParams(colType, 1).Font.bold());
    EXPECT_FALSE(view->CellParams(colParameters, 1).Font.bold());
    // Parameters in the desktop's fixed-pitch font, one that this system has.
    const QFont parameters = view->CellParams(colParameters, 1).Font;
    // The family must match the desktop's fixed font, and QFontInfo must confirm the font that was
    // actually resolved is fixed-pitch; its family is printed on failure.
    EXPECT_EQ(parameters.family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    EXPECT_TRUE(QFontInfo(parameters).fixedPitch()) << QFontInfo(parameters).family().toStdString();

    // The preview follows the rules and the source list.
    w.page->ExtActionView()->SelectRow(2);
    // Row 2 is CUT_PREFIX:abc;, so the error goes. TO_UPPER, TO_LOWER and ADD_SUFFIX:x; then give
    // photo.JPG, photo.jpg and photo.jpgx.
    button(w, "BtnRemoveExtAction")->click();
    EXPECT_EQ(w.column(true, colPreview), (QStringList{"photo.JPG", "photo.jpg", "photo.jpgx"}));
    // RemoveFiles takes each entry in the "0=" + path form. The preview moves on to other.png, now
    // the first file, and the window's undo brings photo.jpg back.
    w.project().RemoveFiles({"0=" + files[0]});
    EXPECT_EQ(w.column(false, colPreview), (QStringList{"OTHER.png", "OTHER_1.png"}));
    w.action("MnuUndo")->trigger();
    EXPECT_EQ(w.column(false, colPreview), (QStringList{"PHOTO.jpg", "PHOTO_1.jpg"}));

    // Without files every preview cell is empty.
    w.open({}, {"TO_UPPER", "ADD_SUFFIX:_1;"}, {"TO_LOWER"});
    // A project with no files shows an empty preview cell in each row of both lists, and adding a
    // file fills them at once.
    EXPECT_EQ(w.column(false, colPreview), (QStringList{"", ""}));
    EXPECT_EQ(w.column(true, colPreview), QStringList{""});
    w.project().AddFiles({files[1]});
    EXPECT_EQ(w.column(false, colPreview), (QStringList{"OTHER.png", "OTHER_1.png"}));
    EXPECT_EQ(w.column(true, colPreview), QStringList{"other.png"});
}

TEST(RulesPage, TheTypeColumnFitsItsTextsAfterAnAdd) {
    RulesWindow w;
    chooseKind(w, false, "Convert cyrillic symbols to translit");
    button(w, "BtnAddAction")->click();
    TktGridView* view = w.page->ActionView();
    // The type column must be at least as wide as the code text drawn in the type cell's own font.
    const TCellParams cell = view->CellParams(colType, 1);
    EXPECT_GE(view->columnWidth(colType),
              QFontMetrics(cell.Font).horizontalAdvance(QStringLiteral("CYRILLIC_TO_TRANSLIT")));
}
