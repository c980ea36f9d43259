// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/progress_dialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace zentavo::ui {
namespace {

// Labels are named lblLine1 to lblLine5, one above the index that SetLine and Line take, so
// line(dialog, 1) is the label filled by SetLine(0, ...).
QLabel* line(TProgressFrm& dialog, int number) {
    return dialog.findChild<QLabel*>(QStringLiteral("lblLine%1").arg(number));
}

TEST(ProgressDialog, ShowsShortLinesWholeAndElidesLongPathsWithoutGrowing) {
    TProgressFrm dialog;
    dialog.SetLine(0, QStringLiteral("Processing file 3 of 10..."));
    dialog.SetLine(1, QStringLiteral("Source:"));
    // The width is read while only short lines are set, so comparing it at the end shows that the
    // long path did not widen the dialog.
    const int width = dialog.sizeHint().width();

    // 11 + 400 + 12 characters, far wider than the label, so the shown text has to be elided.
    const QString longPath =
        QStringLiteral("/home/user/") + QString(400, u'x') + QStringLiteral("/the-end.jpg");
    dialog.SetLine(2, longPath);

    EXPECT_EQ(line(dialog, 1)->text(), QStringLiteral("Processing file 3 of 10..."));
    EXPECT_EQ(line(dialog, 2)->text(), QStringLiteral("Source:"));
    // The label keeps both ends of the path and drops its middle; the full text stays readable.
    const QString shown = line(dialog, 3)->text();
    EXPECT_LT(shown.size(), longPath.size());
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/home/user/")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("the-end.jpg")));
    // Line gives back the stored full text, not the elided text on the label.
    EXPECT_EQ(dialog.Line(2), longPath);
    EXPECT_EQ(line(dialog, 3)->toolTip(), longPath);
    EXPECT_EQ(dialog.sizeHint().width(), width);

    // Markup in a file name is shown as written.
    dialog.SetLine(4, QStringLiteral("<b>a&b</b>.txt"));
    // With plain text format, the tags and the ampersand are drawn as characters instead of being
    // read as rich text.
    EXPECT_EQ(line(dialog, 5)->textFormat(), Qt::PlainText);
    EXPECT_EQ(dialog.Line(4), QStringLiteral("<b>a&b</b>.txt"));
    // Lines outside 1 to 5 are ignored.
    dialog.SetLine(5, QStringLiteral("x"));
    // Index 5 would be a sixth label; nothing is stored, so Line(5) stays empty.
    EXPECT_EQ(dialog.Line(5), QString());
}

TEST(ProgressDialog, BarShowsIndexOfCountAndHidesForNoProgress) {
    TProgressFrm dialog;
    dialog.show();
    auto* bar = dialog.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    ASSERT_NE(bar, nullptr);

    dialog.SetProgress(3, 10);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->value(), 3);
    EXPECT_EQ(bar->maximum(), 10);

    // Each case has an index or a count of zero or below. (0, 10) hides too, so the bar needs both
    // numbers positive to show.
    const struct {
        int Index;
        int Count;
    } hidden[] = {{0, 10}, {5, 0}, {-1, 10}, {4, -2}};
    for (const auto& c : hidden) {
        // Resetting to 3 of 10 first makes each case hide a visible bar rather than one that is
        // already hidden.
        dialog.SetProgress(3, 10);
        dialog.SetProgress(c.Index, c.Count);
        EXPECT_FALSE(bar->isVisible()) << c.Index << " of " << c.Count;
    }
}

TEST(ProgressDialog, CancelEscapeAndClosingRaiseTheAbortFlag) {
    // Three ways to cancel (the Cancel button, the Escape key, and closing the window), each tried
    // on a fresh dialog.
    const std::function<void(TProgressFrm&)> ways[] = {
        [](TProgressFrm& d) {
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("btnCancel")),
                              Qt::LeftButton);
        },
        [](TProgressFrm& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](TProgressFrm& d) { d.close(); },
    };
    int way = 0;
    for (const auto& cancel : ways) {
        TProgressFrm dialog;
        // The dialog must not be modal, and this is asserted before it is shown.
        ASSERT_FALSE(dialog.isModal());
        dialog.show();
        QSignalSpy requested(&dialog, &TProgressFrm::CancelRequested);
        EXPECT_FALSE(dialog.Aborted());
        cancel(dialog);
        EXPECT_TRUE(dialog.Aborted()) << "way " << way;
        // Whichever way is used, CancelRequested fires exactly once.
        EXPECT_EQ(requested.count(), 1) << "way " << way;
        // The dialog waits for the work to stop and close it.
        EXPECT_TRUE(dialog.isVisible()) << "way " << way;
        // ResetAborted lowers the flag again, so the same dialog can run further work.
        dialog.ResetAborted();
        EXPECT_FALSE(dialog.Aborted());
        ++way;
    }
}

} // namespace
} // namespace zentavo::ui
