// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar's counter and hint texts.
#include "ui/services/status_texts.h"

#include <gtest/gtest.h>

using namespace zentavo::ui;

TEST(StatusTexts, SizeTotals) {
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {
        {0, "0 b"},
        {1023, "1023 b"},
        {1024, "1 Kb"},
        {1536, "1.5 Kb"},
        {1048575, "1024 Kb"},
        {1048576, "1 Mb"},
        {5 * qint64(1) << 30, "5120 Mb"},
        {2359296, "2.25 Mb"},
    };
    // Below 1024 bytes the unit is b, below 1048576 it is Kb, and above that Mb with no larger
    // unit. 1048575 bytes is just under 1 Mb and shows as 1024 Kb, and 5 GiB shows as 5120 Mb.
    for (const auto& c : cases)
        EXPECT_EQ(sizeTotalText(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
}

TEST(StatusTexts, CounterAndHints) {
    // The counter starts with a space. Without a selected count only the total shows; with one it
    // reads selected/total. The size follows in parentheses after two spaces unless no size is
    // given.
    EXPECT_EQ(statusCounterText(0, std::nullopt, 0), " 0  (0 b)");
    EXPECT_EQ(statusCounterText(10, 3, 1536), " 3/10  (1.5 Kb)");
    EXPECT_EQ(statusCounterText(4, 2, std::nullopt), " 2/4");

    EXPECT_EQ(hintWithKey("Save project", "Ctrl+S"), "Save project  (Ctrl+S)");
    // A bar splits a hint into its short and long parts, and without a bar the long part is the
    // whole text. The tab-containing text without a bar gives an empty long part instead.
    EXPECT_EQ(shortHintPart("Selected files|You can drag files here"), "Selected files");
    EXPECT_EQ(longHintPart("Selected files|You can drag files here"), "You can drag files here");
    EXPECT_EQ(longHintPart("Log"), "Log");
    EXPECT_EQ(longHintPart("Back to previous folder (/a\tb)"), QString());
}
