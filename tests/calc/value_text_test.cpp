// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/value_text.h"

#include <gtest/gtest.h>

#include <QList>

#include <cmath>

using namespace zentavo;

// formatFloat keeps 15 significant digits, so 0.1 + 0.2 shows as 0.3. It switches to exponent form
// from 1E15 upward and below 0.0001, and it writes -0.0 as 0.
TEST(ValueText, GeneralFloatFormat) {
    const QList<std::pair<double, const char*>> rows{{1.0 / 3, "0.333333333333333"},
                                                     {1e20, "1E20"},
                                                     {0.1 + 0.2, "0.3"},
                                                     {-2.5, "-2.5"},
                                                     {0, "0"},
                                                     {1e15, "1E15"},
                                                     {1e14, "100000000000000"},
                                                     {0.0001, "0.0001"},
                                                     {0.00001, "1E-5"},
                                                     {1.5e-7, "1.5E-7"},
                                                     {-1e-300, "-1E-300"},
                                                     {123456789012345678.0, "1.23456789012346E17"},
                                                     {2.0 / 3, "0.666666666666667"},
                                                     {100, "100"},
                                                     {-0.0, "0"}};
    for (const auto& [value, text] : rows)
        EXPECT_EQ(formatFloat(value).toStdString(), text) << value;
}

// Only a dot separates decimals, and blanks around the number and a bare leading or trailing dot
// are accepted. An underflow such as 1E-400 becomes 0, while overflow, inf, nan, commas and hex
// are rejected.
TEST(ValueText, ParsesFloatsWithDotOnly) {
    const QList<std::pair<const char*, double>> good{
        {"1.5", 1.5}, {" -2e3 ", -2000}, {"+.5", 0.5}, {"7.", 7}, {"1E-400", 0}};
    for (const auto& [text, value] : good)
        EXPECT_EQ(parseFloat(QString::fromLatin1(text)), value) << text;
    for (const char* bad : {"", "abc", "1,5", "1e", "1e999", "inf", "nan", "1.2.3", "$10", "--1"}) {
        double ignored = 0;
        EXPECT_FALSE(tryParseFloat(QString::fromLatin1(bad), ignored)) << bad;
    }
    // parseFloat throws a CalcFault whose message quotes the text as it was given.
    try {
        parseFloat(u"abc"_qs);
        FAIL();
    } catch (const CalcFault& fault) {
        EXPECT_EQ(fault.message(), u"'abc' is not a valid floating point value"_qs);
    }
}

// Integers take a $ or 0x hex prefix after an optional sign, so '-$ff' is -255. Values too large,
// such as 99999999999, throw, and so do fractions, empty text and inner blanks.
TEST(ValueText, ParsesIntegers) {
    EXPECT_EQ(parseInteger(u"42"_qs), 42);
    EXPECT_EQ(parseInteger(u"-$ff"_qs), -255);
    EXPECT_EQ(parseInteger(u"0x10"_qs), 16);
    for (const char* bad : {"1.5", "", "x", "99999999999", "$", "1 2"})
        EXPECT_THROW(parseInteger(QString::fromLatin1(bad)), CalcFault) << bad;
}

// Quoting doubles each apostrophe and wraps the text in quotes, and unquoting undoes it. A lone
// quote or text that is not quoted comes back unchanged.
TEST(ValueText, QuotingRoundTrips) {
    EXPECT_EQ(quoteString(u"it's"_qs), u"'it''s'"_qs);
    EXPECT_EQ(unquoteString(u"'it''s'"_qs), u"it's"_qs);
    EXPECT_EQ(unquoteString(u"'"_qs), u"'"_qs);
    EXPECT_EQ(unquoteString(u"abc"_qs), u"abc"_qs);
}

// Joining quoted forms directly must give what quoting the joined texts gives; texts not in the
// quoted form are not joined that way.
TEST(ValueText, QuotedFormsJoinOnlyWhenExact) {
    // quotedTextLength gives the length of the text a quoted form stands for, or -1 when the input
    // is not exactly one quoted form. In 'a'b' the inner quote is unpaired, and in 'a'' the
    // closing quote is missing.
    const QList<std::pair<const char16_t*, qsizetype>> rows{
        {u"''", 0},    {u"'it''s'", 4}, {u"''''", 1}, {u"'x''''y'", 4}, {u"'a'b'", -1},
        {u"'a'''", 2}, {u"'", -1},      {u"abc", -1}, {u"'a''", -1},    {u"'a'''b'", -1}};
    for (const auto& [quoted, length] : rows)
        EXPECT_EQ(quotedTextLength(quoted), length) << QString::fromUtf16(quoted).toStdString();
    EXPECT_EQ(joinQuoted(u"'it''s'", u"'''a'"), quoteString(u"it's'a"));
}

// roundDecimal sends halves away from zero, even for 2.675, whose double lies just below the half.
// roundHalfEven sends ties to the even neighbour, so both 2.5 and -2.5 end on 2 in size.
TEST(ValueText, DecimalRoundingHalvesAwayFromZero) {
    EXPECT_EQ(roundDecimal(0.125, 2), 0.13);
    EXPECT_EQ(roundDecimal(2.675, 2), 2.68);
    EXPECT_EQ(roundDecimal(-1.5, 0), -2);
    EXPECT_EQ(roundDecimal(9.995, 2), 10);
    EXPECT_EQ(roundDecimal(0.004, 2), 0);
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
}
