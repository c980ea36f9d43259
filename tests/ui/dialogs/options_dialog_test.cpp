// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/options_dialog.h"

#include "ui/services/environment_settings.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace zentavo::ui {
namespace {

QCheckBox* box(const TFrmOption& dialog, const char* name) {
    auto* b = dialog.findChild<QCheckBox*>(QString::fromLatin1(name));
    // A missing box fails the test and hands back nullptr.
    EXPECT_NE(b, nullptr) << name;
    return b;
}

// A click on the box itself: a check box ignores clicks beside its text.
void clickIndicator(QCheckBox* b) {
    // Half the height from the top-left corner lands inside the square indicator in a
    // left-to-right layout.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->height() / 2, b->height() / 2));
}

TEST(OptionsDialog, ShowsItsTextsUnclipped) {
    TFrmOption dialog(nullptr);
    // The dialog is shown so its layout has run and the widths below are real.
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Options"));
    const struct {
        const char* name;
        const char* text;
    } rows[] = {
        {"chkShowHints", "Show hints"},
        {"chkFullPathInTitleBar", "Display full path in title bar"},
        {"chkNewVersionNotify", "Automatically check for updates (requires Internet connection)"},
        {"chkNaturalSortNames", "Sort names in natural order"},
        {"chkShowDateTaken", "Show the \"Date taken\" column in the file lists"},
    };
    for (const auto& r : rows) {
        QCheckBox* b = box(dialog, r.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromUtf8(r.text));
        // A width at least the size hint means the box's text is not clipped.
        EXPECT_GE(b->width(), b->sizeHint().width()) << r.name;
    }
    for (const char* text : {"OK", "Cancel", "&Help"}) {
        const auto buttons = dialog.findChildren<QPushButton*>();
        EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(), [&](QPushButton* b) {
            // The button must be visible and its text must match exactly, including the "&" of the
            // Help mnemonic.
            return b->text() == QLatin1String(text) && b->isVisible();
        })) << text;
    }
}

TEST(OptionsDialog, LoadsAndStoresItsValuesOnly) {
    // Running with both values makes each box prove it follows its own setting, not a default.
    for (const bool on : {false, true}) {
        TEnvironmentSettings s;
        s.ShowHints = on;
        s.FullPathInTitleBar = !on;
        s.NewVersionNotify = on;
        s.NaturalSortNames = !on;
        s.ShowDateTaken = on;
        TFrmOption dialog(nullptr);
        dialog.Load(s);
        EXPECT_EQ(box(dialog, "chkShowHints")->isChecked(), on);
        EXPECT_EQ(box(dialog, "chkFullPathInTitleBar")->isChecked(), !on);
        EXPECT_EQ(box(dialog, "chkNewVersionNotify")->isChecked(), on);
        EXPECT_EQ(box(dialog, "chkNaturalSortNames")->isChecked(), !on);
        EXPECT_EQ(box(dialog, "chkShowDateTaken")->isChecked(), on);

        dialog.show();
        // Four boxes are flipped. chkNewVersionNotify is left alone, so Store must give back its
        // loaded value unchanged.
        clickIndicator(box(dialog, "chkNaturalSortNames"));
        clickIndicator(box(dialog, "chkShowHints"));
        clickIndicator(box(dialog, "chkFullPathInTitleBar"));
        clickIndicator(box(dialog, "chkShowDateTaken"));
        TEnvironmentSettings stored;
        // Mask and PrintOptOmitExt are set beforehand because the dialog does not own them; Store
        // must leave them as they are.
        stored.Mask = QStringLiteral("*.keep");
        stored.PrintOptOmitExt = false;
        dialog.Store(stored);
        EXPECT_EQ(stored.ShowHints, !on);
        EXPECT_EQ(stored.FullPathInTitleBar, on);
        EXPECT_EQ(stored.NewVersionNotify, on);
        EXPECT_EQ(stored.NaturalSortNames, on);
        EXPECT_EQ(stored.ShowDateTaken, !on);
        EXPECT_EQ(stored.Mask, QStringLiteral("*.keep"));
        EXPECT_FALSE(stored.PrintOptOmitExt);
    }
}

TEST(OptionsDialog, ButtonsAcceptRejectAndAskForHelp) {
    TFrmOption dialog(nullptr);
    QSignalSpy help(&dialog, &TFrmOption::HelpRequested);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnHelp")), Qt::LeftButton);
    ASSERT_EQ(help.count(), 1);
    // The help request carries the topic name "options".
    EXPECT_EQ(help.at(0).at(0).toString(), QStringLiteral("options"));
    // Asking for help does not close the dialog.
    EXPECT_TRUE(dialog.isVisible());

    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // OK hid the dialog, so it is shown again before Cancel can be clicked.
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
} // namespace zentavo::ui
