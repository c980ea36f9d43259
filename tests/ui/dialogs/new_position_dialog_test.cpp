// SPDX-License-Identifier: GPL-3.0-or-later
// The number dialog "New position": what a user types is clamped to the rows there are.
#include "ui/dialogs/new_position_dialog.h"

#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

using namespace zentavo::ui;

TEST(NewPositionDialog, TypedNumbersAreClampedToTheRows) {
    TNewPositionDialog dialog(12);
    EXPECT_EQ(dialog.windowTitle(), "New position");
    auto* edit = dialog.findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "1");
    EXPECT_EQ(edit->maxLength(), 2);
    const struct {
        const char* typed;
        int position;
    } cases[] = {{"7", 7}, {"0", 1}, {"12", 12}};
    for (const auto& c : cases) {
        edit->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog.Position(), c.position) << c.typed;
    }
    EXPECT_EQ(clampPosition(99, 12), 12);
    EXPECT_EQ(clampPosition(-3, 12), 1);
}
