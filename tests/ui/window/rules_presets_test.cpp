// SPDX-License-Identifier: GPL-3.0-or-later
// The rules page's presets: the rules saved under a name, applied to the project as one edit that
// an undo takes back, listed with what cannot be read, renamed and deleted in "Manage Presets".
#include "window/rules_fixture.h"

#include "ui/dialogs/presets_dialog.h"
#include "ui/pages/rules_presets.h"

#include <QMenu>
#include <QRadioButton>

using namespace zentavo;
using namespace zentavo::ui;

namespace {

// The rules page with its presets in the test folder: the user's and one installed folder.
struct PresetsWindow : RulesWindow {
    // Each AskName call takes the first queued name; a call with none queued fails the test and
    // answers with an empty name.
    QStringList names; // what the name question answers, in order
    // Points the page's presets at a store under the test folder and answers the name question
    // from names, so nothing touches the user's real folders or opens a dialog.
    PresetsWindow() {
        TRulesPresets& presets = page->Presets();
        // Builds a store with "presets" as the user's folder and "installed" as its one installed
        // folder, each time the page calls for one.
        presets.Store = [this] {
            return TPresetStore(dir.file(QStringLiteral("presets")),
                                {dir.file(QStringLiteral("installed"))});
        };
        presets.AskName = [this](const QString&, const QString&, const QString&) {
            EXPECT_FALSE(names.isEmpty());
            return names.isEmpty() ? QString() : names.takeFirst();
        };
    }
    TRulesPresets& presets() const { return page->Presets(); }
    // The "Apply Preset" entries as the menu shows them when it opens.
    QList<QAction*> applyEntries() const {
        // The menu is rebuilt first, so its entries reflect the preset files on disk at this
        // moment, as when the user opens it.
        presets().RebuildApplyMenu();
        return presets().ApplyMenu()->actions();
    }
    // Returns the first entry with exactly this text; if there is none, it records a failure
    // naming the text and returns nullptr.
    QAction* applyEntry(const QString& text) const {
        for (QAction* action : applyEntries())
            if (action->text() == text)
                return action;
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }
};

} // namespace

TEST(RulesPresets, SavedRulesApplyAsOneEditThatUndoes) {
    PresetsWindow w;
    w.open(w.makeFiles({"a b.TXT"}), {"TO_UPPER"}, {"TO_LOWER"});
    // Renaming is part of the saved rules, next to both action lists.
    w.project().SetRenaming(true);
    w.names = {"Loud"};
    w.action("MnuSavePreset")->trigger();
    EXPECT_TRUE(QFile::exists(w.dir.file("presets/Loud.zvp")));

    // All three parts are changed after the save, so the apply has to restore each one.
    w.project().SetActions({"ADD_PREFIX:x_;", "CUT_SUFFIX:1;"});
    w.project().RemoveAllExtActions();
    w.project().SetRenaming(false);
    w.applyEntry("Loud")->trigger();
    EXPECT_EQ(w.project().FilenameActionList(), QStringList{"TO_UPPER"});
    EXPECT_EQ(w.project().ExtensionActionList(), QStringList{"TO_LOWER"});
    EXPECT_TRUE(w.project().Renaming());
    EXPECT_EQ(w.actions(false), QStringList{"TO_UPPER"});
    EXPECT_EQ(w.actions(true), QStringList{"TO_LOWER"});
    // RBtnMove being checked is the page's view of Renaming() being true.
    EXPECT_TRUE(w.find<QRadioButton>("RBtnMove")->isChecked());
    // The undo entry names the apply as a single edit covering all three parts.
    EXPECT_EQ(w.action("MnuUndo")->text(), "Undo (Apply Preset)");

    // One undo brings back all three, and the page shows them.
    w.action("MnuUndo")->trigger();
    EXPECT_EQ(w.project().FilenameActionList(), QStringList({"ADD_PREFIX:x_;", "CUT_SUFFIX:1;"}));
    EXPECT_TRUE(w.project().ExtensionActionList().isEmpty());
    EXPECT_FALSE(w.project().Renaming());
    EXPECT_EQ(w.actions(false), QStringList({"ADD_PREFIX:x_;", "CUT_SUFFIX:1;"}));
    EXPECT_TRUE(w.actions(true).isEmpty());
    EXPECT_TRUE(w.find<QRadioButton>("RBtnCopy")->isChecked());

    // Saving under a taken name asks first; No keeps the old preset.
    w.names = {"Loud"};
    // No is queued for the replace question.
    w.prompts->answers = {TPromptAnswer::No};
    w.action("MnuSavePreset")->trigger();
    EXPECT_EQ(w.prompts->asked.last(), "A preset named 'Loud' already exists. Replace it?");
    // The project holds ADD_PREFIX:x_; and CUT_SUFFIX:1; at this point, so getting TO_UPPER back
    // shows the file kept the old preset.
    w.applyEntry("Loud")->trigger();
    EXPECT_EQ(w.project().FilenameActionList(), QStringList{"TO_UPPER"});
}

TEST(RulesPresets, TheMenuListsUnreadablePresetsWithTheirErrorAndNeverAppliesThem) {
    PresetsWindow w;
    w.open(w.makeFiles({"a.txt"}), {"TO_UPPER"});
    // With no preset files, the menu holds a single "Empty" entry.
    EXPECT_EQ(w.applyEntries().size(), 1);
    EXPECT_EQ(w.applyEntries().first()->text(), "Empty");
    // The string value is never closed, so this file cannot be read.
    w.dir.write("presets/Broken.zvp", "object TZentavoProject\r\n  FilenameActions = 'x");
    w.dir.write("installed/Shipped.zvp",
                "object TZentavoProject\r\n  FilenameActions = 'TO_LOWER'#13#10\r\nend\r\n");
    QStringList texts;
    for (QAction* action : w.applyEntries())
        texts.append(action->isSeparator() ? "-" : action->text());
    // User presets come first, then a separator, then installed ones. A preset that cannot be read
    // is still listed, with a suffix.
    EXPECT_EQ(texts, QStringList({"Broken (cannot be read)", "-", "Shipped"}));
    QAction* broken = w.applyEntry("Broken (cannot be read)");
    // The broken entry cannot be chosen, and its tooltip carries the read error.
    EXPECT_FALSE(broken->isEnabled());
    EXPECT_TRUE(broken->toolTip().startsWith("The preset 'Broken' cannot be read: "))
        << broken->toolTip().toStdString();

    // A preset that broke after the menu was built is reported and changes nothing.
    w.presets().ApplyPreset(QStringLiteral("Broken"));
    // Calling ApplyPreset directly bypasses the disabled entry. The failure must come as exactly
    // one error message and leave the actions untouched.
    EXPECT_EQ(w.prompts->errors.size(), 1);
    EXPECT_EQ(w.project().FilenameActionList(), QStringList{"TO_UPPER"});
    // A name holding '/' is refused with an error, before anything is saved.
    w.names = {"bad/name"};
    w.action("MnuSavePreset")->trigger();
    EXPECT_EQ(w.prompts->errors.last(), "A preset name may not hold the character '/'.");
}

TEST(RulesPresets, ManagingRenamesDeletesAndOpensTheFolder) {
    PresetsWindow w;
    w.open(w.makeFiles({"a.txt"}), {"TO_UPPER"});
    // Two user presets are saved, One and Two, through the menu with queued names.
    for (const QString& name : {QStringLiteral("One"), QStringLiteral("Two")}) {
        w.names = {name};
        w.action("MnuSavePreset")->trigger();
    }
    w.dir.write("installed/Shipped.zvp", "object TZentavoProject\r\nend\r\n");
    QString opened;
    // The manage dialog is driven by this script in place of a user. OpenFolder is swapped so the
    // folder that would be opened is only recorded.
    w.presets().RunManageDialog = [&](TPresetsDialog& dialog) {
        dialog.OpenFolder = [&](const QString& folder) { opened = folder; };
        // Installed presets are marked as such and listed after the user's.
        EXPECT_EQ(dialog.Items(), QStringList({"One", "Two", "Shipped (installed)"}));
        ASSERT_TRUE(dialog.Select("Shipped"));
        // An installed preset can be neither renamed nor deleted, so both buttons are off.
        EXPECT_FALSE(dialog.findChild<QWidget*>("BtnRenamePreset")->isEnabled());
        EXPECT_FALSE(dialog.findChild<QWidget*>("BtnDeletePreset")->isEnabled());
        ASSERT_TRUE(dialog.Select("One"));
        w.names = {"Two"}; // taken: refused with the reason
        dialog.RenameSelected();
        w.names = {"Uno"};
        dialog.RenameSelected();
        // After the rename the list reads Two, Uno, so it is in name order.
        EXPECT_EQ(dialog.Items(), QStringList({"Two", "Uno", "Shipped (installed)"}));
        ASSERT_TRUE(dialog.Select("Two"));
        // Yes is queued for the delete question.
        w.prompts->answers = {TPromptAnswer::Yes};
        dialog.DeleteSelected();
        EXPECT_EQ(dialog.Items(), QStringList({"Uno", "Shipped (installed)"}));
        dialog.OpenPresetsFolder();
    };
    // The checks below run after the dialog script has returned: the one refused rename, the
    // delete question, the folder handed over and the files left on disk.
    w.action("MnuManagePresets")->trigger();
    EXPECT_EQ(w.prompts->errors, QStringList{"A preset named 'Two' already exists."});
    EXPECT_EQ(w.prompts->asked.last(), "Delete the preset 'Two'?");
    EXPECT_EQ(opened, w.dir.file("presets"));
    EXPECT_FALSE(QFile::exists(w.dir.file("presets/Two.zvp")));
    EXPECT_TRUE(QFile::exists(w.dir.file("presets/Uno.zvp")));
}
