// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/token_kind.h"
#include "calc_test_support.h"

#include <gtest/gtest.h>

using namespace zentavo;

// Doubled backslashes are C++ escapes. Doubled quotes are the formula's own escape, so '''' is one
// apostrophe, and '$$' in a replacement writes one '$'. A pattern that can match empty text, such
// as x*, matches at every gap, giving '-a-b-c-'.
TEST(RegexFunctions, Results) {
    // regex_extract takes a group by number, by name or by digit text. It returns '' when nothing
    // matches or when the chosen group took no part, as with (a)|(b) on 'ab', where the first
    // match is 'a'.
    expectRows({
        {"regex_match('IMG_0001', '^IMG_\\d+$')", "True", tkBoolean},
        {"regex_match('img_0001', '^IMG')", "False"},
        {"regex_match('img_0001', '(?i)^IMG')", "True"},
        {"regex_match('', 'x*')", "True"},
        {"regex_replace('2015_03_23_name', '^(\\d{4})_(\\d\\d)_(\\d\\d)', '$1-$2-$3')",
         "2015-03-23_name", tkString},
        {"regex_replace('a.b.c', '\\.', '')", "abc"},
        {"regex_replace('abc', 'x*', '-')", "-a-b-c-"},
        {"regex_replace('it''s', '''', '$$')", "it$s"},
        {"regex_replace('hello world', '(?<w>\\w+)$', '\\U${w}')", "hello WORLD"},
        {"regex_replace('abc', 'z', 'y')", "abc"},
        {"regex_extract('Track 07 - Intro', '(\\d+)', 1)", "07", tkString},
        {"regex_extract('Track 07 - Intro', '\\d+', 0)", "07"},
        {"regex_extract('2024-07', '(?<year>\\d{4})-(?<month>\\d\\d)', 'month')", "07"},
        {"regex_extract('2024-07', '(\\d{4})-(\\d\\d)', '2')", "07"},
        {"regex_extract('no digits', '(\\d+)', 1)", ""},
        {"regex_extract('ab', '(a)|(b)', 2)", ""},
        {"regex_extract(regex_replace('x_1', '_', '-'), '-(\\d)', 1) + 'y'", "1y"},
    });
}

// A bad pattern reports the position given by the regex engine. A replacement naming a missing
// group reports how many groups exist. The nested '(a+)+$' on a long run of a's ending in b stops
// at a bound of 1000000 steps instead of hanging.
TEST(RegexFunctions, Faults) {
    expectRows({
        {"regex_match('a', '(ab')",
         "CalcErr-00024: Invalid regular expression in 'regex_match' function: missing closing "
         "parenthesis at position 4."},
        {"regex_replace('a', '[', 'x')",
         "CalcErr-00024: Invalid regular expression in 'regex_replace' function: missing "
         "terminating ] for character class at position 2."},
        {"regex_replace('a', '(a)', '$2')",
         "CalcErr-00025: Invalid replacement in 'regex_replace' function: the pattern has no group "
         "2 (it has 1 group(s))."},
        {"regex_extract('a', '(a)', 2)",
         "CalcErr-00026: The pattern in 'regex_extract' function has no group '2'."},
        {"regex_extract('a', '(?<x>a)', 'y')",
         "CalcErr-00026: The pattern in 'regex_extract' function has no group 'y'."},
        {"regex_match('aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab', '(a+)+$')",
         "CalcErr-00027: The regular expression in 'regex_match' function gave up after 1000000 "
         "steps."},
        {"regex_match(1, 'a')", "CalcErr-00001: Type mismatch in 'regex_match' function."},
        {"regex_extract('a', 'a', 1.5)", "Calculation error: '1.5' is not a valid integer value"},
        {"regex_replace('a', 'a')",
         "CalcErr-00005: Too few parameters in 'regex_replace' function."},
    });
}
