// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/about_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace zentavo::ui {
namespace {

TEST(AboutDialog, ShowsTitleVersionIconAndLicenceAndClosesWithOk) {
    const QString oldVersion = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    TAboutDialog dialog;
    QCoreApplication::setApplicationVersion(oldVersion);

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About..."));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
              QStringLiteral("Zentavo Pro"));
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("lblVersion"))
                    ->text()
                    .contains(QStringLiteral("1.0.0.0")));
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("lblIcon"))->pixmap().isNull());
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("lblLicense"))
                    ->text()
                    .contains(QStringLiteral("GNU General Public License, version 3 or later")));

    // Asserted rather than expected, because the clicks below need the button.
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOk"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    // Shown first, so that isVisible turning false proves the OK click closed the dialog.
    dialog.show();
    ok->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
} // namespace zentavo::ui
