// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calc_limits.h"
#include "calc/token_kind.h"
#include "calc_test_support.h"

#include <gtest/gtest.h>

using namespace zentavo;

// Substr counts from 1, moves a start below 1 to 1 with the length unchanged (so -5 and 0 both
// give 'ab'), and clips at the end. Lpad cuts longer text to the width keeping its left part, pads
// with only the first pad character, uses a blank when that is empty, and gives '' for a negative
// width.
TEST(StringFunctions, Results) {
    // Substr_count counts matches that do not overlap, so 'aaaa' holds 'aa' twice. An empty search
    // text gives 0 in pos and substr_count and leaves string_replace's input as it is. Upper turns
    // ß into SS.
    expectRows({
        {"substr('abcdef', 2, 3)", "bcd", tkString},
        {"substr('abc', 0, 2)", "ab"},
        {"substr('abc', 2, 10)", "bc"},
        {"substr('abc', 4, 1)", ""},
        {"substr('abc', 2, 0)", ""},
        {"substr('abc', -5, 2)", "ab"},
        {"lpad('7', 3, '0')", "007"},
        {"rpad('ab', 4, '')", "ab  "},
        {"lpad('abcdef', 3, '0')", "abc"},
        {"rpad('ab', 5, 'xyz')", "abxxx"},
        {"lpad('ab', -1, 'x')", ""},
        {"pos('b', 'abcb')", "2", tkFloat},
        {"pos('z', 'abc')", "0"},
        {"pos('', 'abc')", "0"},
        {"substr_count('aaaa', 'aa')", "2"},
        {"substr_count('abc', '')", "0"},
        {"concat('a', 'b''c')", "ab'c"},
        {"unquote('it''s')", "it's"},
        {"length('h\u00e9llo')", "5"},
        {"trim('  a b \t')", "a b"},
        {"trim_left('  a ')", "a "},
        {"trim_right('  a ')", "  a"},
        {"remove_digits('a1b22c')", "abc"},
        {"digits_only('a1b22c')", "122"},
        {"char(65) + char(39)", "A'"},
        {"string_replace('a.b.c', '.', '--')", "a--b--c"},
        {"string_replace('aaa', 'aa', 'b')", "ba"},
        {"string_replace('abc', '', 'x')", "abc"},
        {"upper('stra\u00dfe \u0457')", "STRASSE \u0407"},
        {"lower('\u00c4BC')", "\u00e4bc"},
        {"capitalize('hello wORLD-foo_bar')", "Hello World-Foo_bar"},
        {"capitalize('AT&T and r&d, $var x.y')", "At&t And R&d, $var X.Y"},
        {"capitalize('&x \u00e9t\u00e9 a\u00e9b')", "&X \u00c9t\u00e9 A\u00e9b"},
        {"pretty('hELLO wORLD')", "Hello world"},
        {"pretty('')", ""},
    });
}

// Kinds are checked before values: the text '1' where a number is needed is a type mismatch, while
// 1.5 is a number that fails as an integer. An lpad beyond 1048576 characters fails instead of
// building the text.
TEST(StringFunctions, Faults) {
    expectRows({
        {"upper(5)", "CalcErr-00001: Type mismatch in 'upper' function."},
        {"substr('abc', '1', 2)", "CalcErr-00001: Type mismatch in 'substr' function."},
        {"substr('abc', 1.5, 2)", "Calculation error: '1.5' is not a valid integer value"},
        {"lpad('a', 2000000, 'x')", "Calculation error: Text longer than 1048576 characters"},
        {"pos(1, 'a')", "CalcErr-00001: Type mismatch in 'pos' function."},
        {"char('a')", "CalcErr-00001: Type mismatch in 'char' function."},
    });
}

// Doubling a text many times stops at the bound instead of eating the memory.
TEST(StringFunctions, GrowthIsBounded) {
    // 600000 characters is under the 1048576 bound, but two of them together go over it, whether
    // joined by concat or by +, or grown by string_replace doubling each character.
    QString formula = u"lpad('', 600000, 'x')"_qs;
    formula = u"concat(%1, %1)"_qs.arg(formula);
    EXPECT_EQ(evaluate(formula).text, u"Calculation error: Text longer than 1048576 characters"_qs);
    EXPECT_EQ(evaluate(u"lpad('', 600000, 'x') + lpad('', 600000, 'x')"_qs).text,
              u"Calculation error: Text longer than 1048576 characters"_qs);
    EXPECT_EQ(evaluate(u"string_replace(lpad('', 600000, 'x'), 'x', 'yy')"_qs).text,
              u"Calculation error: Text longer than 1048576 characters"_qs);
}
