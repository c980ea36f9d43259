// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/number_words.h"
#include "calc_test_support.h"

#include <gtest/gtest.h>

using namespace zentavo;

// In en-US a fraction is written as digits after the units, two by default, so 1234.5 ends in '50
// cents'. SubunitsDimension=3 keeps three digits, so 1.239 gives 'one 239', and 0 rounds the
// fraction away, so 1.5 gives 'two'. Option names, currency codes and locale names match in any
// case.
TEST(NumberWords, English) {
    expectRows({
        {"number_to_words(1234.5, 'en-US', 'CurrencyCode=usd')",
         "one thousand two hundred thirty four dollars 50 cents"},
        {"number_to_words(21, 'en-US', '')", "twenty one"},
        {"number_to_words(20000, 'en-US', '')", "twenty thousand"},
        {"number_to_words(0, 'en-US', '')", "zero"},
        {"number_to_words(-3, 'en-US', '')", "minus three"},
        {"number_to_words(2.5, 'en-US', 'ProcessSubunits=true')", "two fifty"},
        {"number_to_words(0.5, 'en-US', '')", " 50"},
        {"number_to_words(1, 'en-US', 'currencycode=EUR|ShowZeroSubunits=TRUE')",
         "one euro 00 cents"},
        {"number_to_words(2.01, 'en-US', 'CurrencyCode=uah|UnitsSubunitsSeparator= - ')",
         "two hryvnias-01 kopiyka"},
        {"number_to_words(1.239, 'en-US', 'SubunitsDimension=3')", "one 239"},
        {"number_to_words(1.5, 'en-US', 'SubunitsDimension=0')", "two"},
        {"number_to_words(1000001, 'en-US', '')", "one million one"},
        {"number_to_words(3000000000, 'fr-FR', '')", "three billion"},
        {"number_to_words(115, 'EN', '')", "one hundred fifteen"},
        {"ordinal_number(2, 'en-US', '', '')", "2nd"},
        {"ordinal_number(13, 'en-US', '', '')", "13th"},
        {"ordinal_number(111, 'en-US', '', '')", "111st"},
        {"ordinal_number(23, 'en-US', '', '')", "23rd"},
        {"ordinal_number(-1, 'en-US', '', '')", "4294967295th"},
        {"quantitative_numeral(5, 'en-US', 'A', 'M')", ""},
    });
}

// Ukrainian words agree with what is counted: 1 hryvnia takes 'одна', 2 dollars take 'долари' but
// 11 take 'доларів'. The locale is matched in any case ('UK-ua'). A SubunitsDimension of 7 with
// hryvnias still shows two digits, so 12.5 gives '50 копійок'.
TEST(NumberWords, Ukrainian) {
    expectRows({
        {"number_to_words(1, 'uk-UA', 'CurrencyCode=uah')", "одна гривня"},
        {"number_to_words(1, 'uk-UA', 'CurrencyCode=uah|ShowZeroSubunits=true')",
         "одна гривня 00 копійок"},
        {"number_to_words(2, 'uk-UA', 'CurrencyCode=usd')", "два долари"},
        {"number_to_words(11, 'uk-UA', 'CurrencyCode=usd')", "одинадцять доларів"},
        {"number_to_words(1.25, 'uk-UA', 'Type=fraction|ProcessSubunits=true')",
         "одна ціла двадцять п`ять сотих"},
        {"number_to_words(0.5, 'uk-UA', '')", "Нуль 50"},
        {"number_to_words(0, 'uk-UA', '')", "нуль"},
        {"number_to_words(-2, 'UK-ua', '')", "мінус дві"},
        {"number_to_words(2342.21, 'uk-UA', 'CurrencyCode=uah|ProcessSubunits=true')",
         "дві тисячі триста сорок дві гривні двадцять одна копійка"},
        {"number_to_words(21000000, 'uk-UA', 'CurrencyCode=eur')", "двадцять один мільйон євро"},
        {"number_to_words(1001001001, 'uk-UA', '')", "один мільярд один мільйон одна тисяча одна"},
        {"number_to_words(5.5, 'uk-UA', "
         "'CurrencyCode=usd|UnitsShortened=true|SubUnitsShortened=true')",
         "п`ять дол. 50 цент."},
        {"number_to_words(3.1, 'uk-UA', 'Type=fraction|SubunitsDimension=1')",
         "три цілих 1 десята"},
        {"number_to_words(12.5, 'uk-UA', 'CurrencyCode=uah|SubunitsDimension=7')",
         "дванадцять гривень 50 копійок"},
        {"ordinal_number(3, 'uk-UA', 'B', 'F')", "3-ої"},
        {"ordinal_number(3, 'uk-UA', 'a', 'n')", "3-е"},
        {"ordinal_number(10, 'uk-UA', ' e ', 'M')", "10-им"},
        {"ordinal_number(1, 'uk-UA', '', '')", "1-й"},
        {"quantitative_numeral(2, 'uk-UA', 'F', 'M')", "2-х"},
        {"quantitative_numeral(7, 'uk-UA', 'A', 'M')", "7"},
        {"quantitative_numeral(7, 'uk-UA', 'a', 'M')", "7-"},
        {"quantitative_numeral(21, 'uk-UA', 'f', 'F')", "21-й"},
        {"quantitative_numeral(21, 'uk-UA', 'F', 'f')", "21-му"},
        {"quantitative_numeral(15, 'uk-UA', 'F', 'M')", "15-и"},
        {"quantitative_numeral(30, 'uk-UA', 'F', 'M')", "30-и"},
    });
}

// A non-number first argument is a type mismatch. A non-integer ordinal and a value as large as
// 1e15 are calculation errors that quote the value in its formatted form.
TEST(NumberWords, Faults) {
    expectRows({
        {"number_to_words(5)", "CalcErr-00005: Too few parameters in 'number_to_words' function."},
        {"number_to_words('5', 'en-US', '')",
         "CalcErr-00001: Type mismatch in 'number_to_words' function."},
        {"ordinal_number(2, 'en-US', 1, '')",
         "CalcErr-00001: Type mismatch in 'ordinal_number' function."},
        {"ordinal_number(2.5, 'en-US', '', '')",
         "Calculation error: '2.5' is not a valid integer value"},
        {"number_to_words(1e15, 'en-US', '')",
         "Calculation error: '1E15' is too large to be written in words"},
    });
}

// Options are pipe-separated Name=Value pairs whose names match in any case.
TEST(NumberWords, OptionsParsing) {
    const NumberWordOptions o = parseNumberWordOptions(
        u"ShowZeroSubunits = true|processsubunits=TRUE|SubunitsDimension=-4|CurrencyCode= USD |x"_qs);
    EXPECT_FALSE(o.showZeroSubunits); // the blank belongs to the name
    EXPECT_TRUE(o.processSubunits);
    // SubunitsDimension is clamped to 0..15 for these inputs: -4 becomes 0 and 99999 becomes 15.
    EXPECT_EQ(o.subunitsDimension, 0);
    // The currency code is trimmed and lowered, so ' USD ' becomes 'usd'.
    EXPECT_EQ(o.currencyCode, u"usd"_qs);
    EXPECT_EQ(parseNumberWordOptions(u"SubunitsDimension=99999"_qs).subunitsDimension, 15);
}
