// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/cell_compare.h"

#include "print_qt.h"

#include <QCollator>
#include <gtest/gtest.h>

#include <random>

using namespace zentavo;

namespace {

struct CompareCase {
    TSortStyle style;
    const char* a;
    const char* b;
    int expected;
};

} // namespace

TEST(CellCompare, EveryStyleInTheUsLocale) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const CompareCase cases[] = {
        {ssAlphabetic, "a", "B", 1}, // code units: 'B' (66) before 'a' (97)
        {ssAlphabetic, "abc", "abc", 0},
        {ssAlphabetic, "ab", "abc", -1},
        {ssAlphaCase, "Z", "a", -1},
        {ssAlphaNoCase, "a", "B", -1},
        {ssAlphaNoCase, "abc", "ABC", 0},
        {ssAlphaNoCase, "\xc3\xa9", "\xc3\x89", 1}, // only a-z are folded
        {ssAnsiAlphaCase, "a", "B", -1},
        {ssAnsiAlphaCase, "a", "A", -1},
        {ssAnsiAlphaNoCase, "a", "A", 0},
        {ssAnsiAlphaNoCase, "\xc3\xa9", "f", -1},
        {ssNumeric, "9", "10", -1},
        {ssNumeric, "", "0", 0},
        {ssNumeric, "", "-1", 1},
        {ssNumeric, "1e3", "999.5", 1},
        {ssNumeric, "1,000", "2", 1}, // not a number: after every number
        {ssNumeric, "abc", "xyz", 0},
        {ssFinancial, "1,000", "999", 1},
        {ssFinancial, "-1,234.5", "-1,234.4", -1},
        {ssDate, "1/2/2024", "12/31/2023", 1},
        {ssDate, "1/2/2024 10:00:00 AM", "1/2/2024 9:00:00 AM", 1},
        {ssDate, "", "not a date", 0},
        {ssDate, "", "1/1/1899", 1},
        {ssBoolean, "false", "TRUE", -1},
        {ssBoolean, "yes", "", 0},
        {ssBoolean, "True", "tRUE", 0},
        {ssBoolean, "1", "0", 0},
        {ssRaw, "b", "a", 1},
        {ssNatural, "IMG_2", "IMG_10", -1},
        {ssNatural, "a2", "A3", -1},
        {ssNatural, "a10", "A3", 1},
        {ssNatural, "a01", "a1", -1}, // equal as numbers: the exact text decides
        {ssNatural, "a1", "A1", 1},
        {ssNatural, "x99999999999999999999", "x100000000000000000000", -1}, // beyond 64 bits
        {ssNatural, "x100000000000000000001", "x100000000000000000000", 1},
        {ssNatural, "file 9.txt", "file 10.txt", -1},
        {ssNatural, "file.txt", "file 1.txt", 1},
        {ssNatural, "\xd0\xb6\xd1\x83\xd0\xba 2", "\xd0\x96\xd1\x83\xd0\xba 10", -1},
        {ssNatural, "same", "same", 0},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << " '" << c.a << "' '" << c.b << "'");
        EXPECT_EQ(compareCells(c.style, QString::fromUtf8(c.a), QString::fromUtf8(c.b), us),
                  c.expected);
        EXPECT_EQ(compareCells(c.style, QString::fromUtf8(c.b), QString::fromUtf8(c.a), us),
                  -c.expected);
    }
}

TEST(CellCompare, LocaleSeparatorsAndDates) {
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(compareCells(ssNumeric, "1,5", "1,25", german), 1);
    EXPECT_EQ(compareCells(ssFinancial, "1.000,5", "999", german), 1);
    EXPECT_EQ(compareCells(ssDate, "02.01.2024", "31.12.2023", german), 1);
    EXPECT_EQ(compareCells(ssDate, "02.01.2024 08:00:00", "02.01.2024 07:59:59", german), 1);
    // Natural order holds in the C locale too, whose own collator knows no numbers or case.
    EXPECT_EQ(compareCells(ssNatural, "Scan 10", "scan 2", QLocale::c()), 1);
    EXPECT_EQ(compareCells(ssNatural, "cover", "Scan 1", QLocale::c()), -1);
}

// Plain ASCII texts get their natural-order keys without the collator where the locale orders them
// character by character; the order stays the collator's (numbers by value, case ignored, ties by
// the exact text) in such locales, in those with letters of two characters, and beside texts that
// are not plain ASCII.
TEST(CellCompare, NaturalOrderOfPlainTextsIsTheCollators) {
    EXPECT_TRUE(TNaturalAsciiKeys::forLocale(QLocale("en_US")));
    EXPECT_FALSE(TNaturalAsciiKeys::forLocale(QLocale("cs_CZ"))); // "ch" is a letter there
    const QString alphabet = QStringLiteral("aAbBcChHiIsSzZ 00129._-~'\u00e9\u0416");
    std::mt19937 random(7);
    const auto pick = [&](QString text, int length) {
        while (text.size() < length)
            text += alphabet[int(random() % unsigned(alphabet.size()))];
        return text;
    };
    for (const char* name : {"en_US", "de_DE", "tr_TR", "sv_SE", "uk_UA", "cs_CZ", "da_DK"}) {
        const QLocale locale(QString::fromLatin1(name));
        QCollator collator(locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(true);
        const TCellComparer natural(ssNatural, locale);
        for (int i = 0; i < 3000; ++i) {
            const QString a = pick({}, int(random() % 8));
            const QString b = pick(a.left(int(random() % 8)), int(random() % 8));
            int expected = collator.compare(a, b);
            if (expected == 0)
                expected = QString::compare(a, b);
            expected = expected < 0 ? -1 : (expected > 0 ? 1 : 0);
            ASSERT_EQ(natural.compare(a, b), expected)
                << name << " '" << a.toStdString() << "' '" << b.toStdString() << "'";
        }
    }
}

TEST(CellCompare, ExtendedRulesDropPrefixAndSuffixAndTakeMoreTruths) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const TCellComparer money(ssNumeric, us, "$", " USD", true);
    EXPECT_EQ(money.compare("$10 USD", "$9 USD"), 1);
    const TCellComparer plain(ssNumeric, us, "$", " USD", false);
    EXPECT_EQ(plain.compare("$10 USD", "$9 USD"), 0); // both unreadable
    const TCellComparer truth(ssBoolean, us, {}, {}, true);
    for (const char* yes : {" T ", "1", "+", "true"})
        EXPECT_EQ(truth.compare(yes, "0"), 1) << yes;
}
