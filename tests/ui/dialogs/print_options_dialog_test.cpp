// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Print options": its three check boxes show and return the options, and Help asks
// for the printing page.
#include "ui/dialogs/print_options_dialog.h"
#include "ui/services/list_printing.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <gtest/gtest.h>

using namespace zentavo::ui;

// The aggregate {true, false, true} fills the boxes Enumerate, FullPath and OmitExt in that order,
// which the Options checks below confirm field by field. The test then flips two boxes by hand, so
// Options must read the boxes back rather than return what Load was given.
TEST(PrintOptionsDialog, ShowsAndReturnsTheOptions) {
    TFrmPrintOpt dialog;
    EXPECT_EQ(dialog.windowTitle(), "Print options");
    dialog.Load({true, false, true});
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("ChkEnumerate")->isChecked());
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("ChkFullPath")->isChecked());
    EXPECT_EQ(dialog.findChild<QCheckBox*>("ChkOmitExt")->text(), "Omit file extensions");
    dialog.findChild<QCheckBox*>("ChkFullPath")->setChecked(true);
    dialog.findChild<QCheckBox*>("ChkOmitExt")->setChecked(false);
    const TPrintOptions options = dialog.Options();
    EXPECT_TRUE(options.ShowFileNumbers);
    EXPECT_TRUE(options.ShowFullPaths);
    EXPECT_FALSE(options.OmitExt);

    QString topic;
    // The connection is made before the click, because a signal emitted with no receiver is lost
    // and topic would stay empty.
    QObject::connect(&dialog, &TFrmPrintOpt::HelpRequested,
                     [&topic](const QString& asked) { topic = asked; });
    dialog.findChild<QAbstractButton*>("BtnHelp")->click();
    EXPECT_EQ(topic, "printing-files");
}
