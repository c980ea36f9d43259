// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/one_line_form.h"

#include <gtest/gtest.h>

namespace zentavo {
namespace {

// Every row must hold in both directions: outside literals and comments, CR, LF and tab become the
// two-character escapes \r, \n and \t, and text without such characters comes back unchanged.
TEST(OneLineFormTest, ConvertsBothWays) {
    struct Row {
        const char* multiLine;
        const char* oneLine;
    };
    const Row rows[] = {
        {"1 +\r\n2", "1 +\\r\\n2"},
        {"a\t+ b", "a\\t+ b"},
        {"'x' + 'y'", "'x' + 'y'"},
    };
    for (const Row& row : rows) {
        const QString multi = QString::fromUtf8(row.multiLine);
        EXPECT_EQ(ToOneLine(multi), QString::fromUtf8(row.oneLine)) << row.multiLine;
        EXPECT_EQ(FromOneLine(QString::fromUtf8(row.oneLine)), multi) << row.oneLine;
    }
}

TEST(OneLineFormTest, BreaksInsideLiteralsAndCommentsGetTheirOwnForms) {
    // Inside a quoted literal a tab cannot be written as an escape, so the literal is closed,
    // char(9) is joined with +, and a new literal opens. Inside a brace comment the break is
    // written as escape text.
    EXPECT_EQ(ToOneLine(u"'a\tb'"), "'a' + char(9) + 'b'");
    EXPECT_EQ(ToOneLine(u"{one\r\ntwo} 1"), "{one\\r\\ntwo} 1");
}

TEST(OneLineFormTest, EscapesInsideLiteralsAndCommentsStay) {
    // FromOneLine leaves backslash pairs inside quotes and braces as they are and turns \n into a
    // break only outside them. A backslash followed by a space starts no escape and stays.
    EXPECT_EQ(FromOneLine(u"'C:\\new\\temp' + \\n1"), "'C:\\new\\temp' + \n1");
    EXPECT_EQ(FromOneLine(u"{a\\nb} 1"), "{a\\nb} 1");
    EXPECT_EQ(FromOneLine(u"a \\ b"), "a \\ b");
}

TEST(OneLineFormTest, TrailingBlanksAndTextAfterATokenizerErrorAreDropped) {
    // The trailing blank and the trailing CR LF are both dropped. An unterminated literal drops
    // everything from the quote on, including the blank before it.
    EXPECT_EQ(ToOneLine(u"1 + 2 \r\n"), "1 + 2");
    EXPECT_EQ(FromOneLine(u"1 + 'open"), "1 +");
    EXPECT_EQ(ToOneLine(u""), "");
}

} // namespace
} // namespace zentavo
