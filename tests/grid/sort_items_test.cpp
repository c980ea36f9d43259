// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/sort_items.h"

#include "print_qt.h"

#include <gtest/gtest.h>

using namespace zentavo;

// Entries are separated by ';' and blank entries are skipped. An entry is a column number followed
// by a word, and only "desc" or "DESCENDING" as shown make the key descending. A negative,
// fractional or out-of-range column makes the whole text fail.
TEST(SortItems, ParseIsTotal) {
    struct Case {
        const char* text;
        std::optional<TktGridSortItems> items;
    };
    const Case cases[] = {
        {"3 desc;0", TktGridSortItems{{3, sdDescending}, {0, sdAscending}}},
        {" 2  DESCENDING ; 1 asc ;", TktGridSortItems{{2, sdDescending}, {1, sdAscending}}},
        {"4 whatever", TktGridSortItems{{4, sdAscending}}},
        {"", TktGridSortItems{}},
        {";;", TktGridSortItems{}},
        {"x desc", std::nullopt},
        {"1;-2", std::nullopt},
        {"1.5", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseSortItems(QString::fromUtf8(c.text)), c.items);
    }
    // With an error string passed in, a failure also fills it with a message naming the bad token.
    QString error;
    EXPECT_FALSE(parseSortItems("0;abc desc", &error));
    EXPECT_EQ(error, "'abc' is not a valid integer value");
}

// Ascending keys are written without a direction word, so "3 desc;0" parses back to the same list.
TEST(SortItems, TextRoundTrip) {
    const TktGridSortItems items{{3, sdDescending}, {0, sdAscending}};
    EXPECT_EQ(sortItemsText(items), "3 desc;0");
    EXPECT_EQ(parseSortItems(sortItemsText(items)), items);
}

TEST(SortItems, CaptionClickRules) {
    TktGridSortItems keys;
    // appended starts out true, so the next check shows that the call sets it to false.
    bool appended = true;
    // A click without Shift makes the clicked column the only key. It becomes descending only if
    // it was already ascending, so repeated clicks toggle.
    keys = captionClickKeys(keys, 2, false, &appended);
    EXPECT_EQ(keys, (TktGridSortItems{{2, sdAscending}}));
    EXPECT_FALSE(appended);
    keys = captionClickKeys(keys, 2, false);
    EXPECT_EQ(keys, (TktGridSortItems{{2, sdDescending}}));
    keys = captionClickKeys(keys, 2, false);
    EXPECT_EQ(keys, (TktGridSortItems{{2, sdAscending}}));
    // Shift appends a column that is not yet a key as ascending and reports that it was appended.
    keys = captionClickKeys(keys, 0, true, &appended);
    EXPECT_EQ(keys, (TktGridSortItems{{2, sdAscending}, {0, sdAscending}}));
    EXPECT_TRUE(appended);
    // Shift on a column that is already a key flips it in place and keeps the other keys.
    keys = captionClickKeys(keys, 2, true, &appended);
    EXPECT_EQ(keys, (TktGridSortItems{{2, sdDescending}, {0, sdAscending}}));
    EXPECT_FALSE(appended);
    // Without Shift the clicked column alone, ascending unless it was ascending.
    EXPECT_EQ(captionClickKeys(keys, 0, false), (TktGridSortItems{{0, sdDescending}}));
    EXPECT_EQ(captionClickKeys(keys, 2, false), (TktGridSortItems{{2, sdAscending}}));
    // Shift on an unsorted grid starts a single key.
    EXPECT_EQ(captionClickKeys({}, 1, true), (TktGridSortItems{{1, sdAscending}}));
}
