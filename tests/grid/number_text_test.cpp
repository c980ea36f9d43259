// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/number_text.h"

#include "print_qt.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zentavo;

// parsePlainNumber takes an optional sign, digits with an optional fraction and exponent, and
// surrounding spaces. Group separators, inner spaces, hex, the words inf and nan, and non-ASCII
// text all give nullopt. An underflow such as 1e-400 gives 0.
TEST(NumberText, ParsePlainNumber) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"10", 10},
        {" -2.5 ", -2.5},
        {"+3", 3},
        {"1e3", 1000},
        {"1.5E-2", 0.015},
        {".5", 0.5},
        {"5.", 5},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"1,000", std::nullopt},
        {"abc", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"--1", std::nullopt},
        {"1e", std::nullopt},
        {"0x10", std::nullopt},
        {"1e-400", 0.0},
        {"12 3", std::nullopt},
        {"\xc3\xa9", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parsePlainNumber(QString::fromUtf8(c.text)), c.value);
    }
    // An overflow gives infinity, not nullopt.
    EXPECT_TRUE(std::isinf(*parsePlainNumber(u"1e400")));
}

// The third argument decides whether the locale's group separator is accepted: "1.234,5" reads in
// German only when it is true.
TEST(NumberText, ParseLocaleNumber) {
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(parseLocaleNumber("1,5", german, false), 1.5);
    EXPECT_EQ(parseLocaleNumber("1.234,5", german, true), 1234.5);
    EXPECT_EQ(parseLocaleNumber("1.234,5", german, false), std::nullopt);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(parseLocaleNumber("1,234.5", us, true), 1234.5);
    EXPECT_EQ(parseLocaleNumber("1,234.5", us, false), std::nullopt);
}

// formatGeneralFloat keeps at most 15 significant digits, for example 1/3 gives fifteen 3s and
// 89/7 gives 12.7142857142857. It switches to exponent form at 1e15 and below 0.0001, with an
// unpadded exponent such as 1E15 or 1.5E-5.
TEST(NumberText, FormatGeneralFloat) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {1234, "1234"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {89.0 / 7, "12.7142857142857"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {0.0001, "0.0001"},
        {0.000015, "1.5E-5"},
        {-1.5e300, "-1.5E300"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatGeneralFloat(c.value), QString::fromLatin1(c.text)) << c.text;
    // The second argument replaces the decimal point.
    EXPECT_EQ(formatGeneralFloat(2.5, u','), "2,5");
}
