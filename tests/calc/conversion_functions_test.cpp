// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/token_kind.h"
#include "calc_test_support.h"
#include "platform/date_time_text.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

using namespace zentavo;

// to_string gives tkString for every kind, and to_number maps booleans to 1 and 0. rgb clamps each
// channel into 0..255 before writing hex (256 → FF, -1 → 00). iif takes the kind of the branch it
// chooses, so its result can be added to a number or compared with a date.
TEST(ConversionFunctions, Results) {
    // In format_float, ';' splits the picture into positive, negative and zero sections. '#'
    // prints no leading zero (0.5 gives .5), and 0.125 with '0.00' rounds up to 0.13. Quoted text
    // is copied as it stands, and an empty picture gives the plain number.
    expectRows({
        {"to_string(5)", "5", tkString},
        {"to_string(1 / 4)", "0.25", tkString},
        {"to_string(true)", "True"},
        {"to_string('x')", "x"},
        {"to_number('3.5') * 2", "7", tkFloat},
        {"to_number(true)", "1"},
        {"to_number(FALSE)", "0"},
        {"to_number(2.5)", "2.5"},
        {"rgb(255, 128, 0)", "#FF8000"},
        {"rgb(256, -1, 15)", "#00FF0F"},
        {"iif(1 > 2, 'yes', 'no')", "no", tkString},
        {"iif(true, 'it''s', 2)", "it's"},
        {"iif(true, 1, 'x') + 1", "2"},
        {"iif(1 < 2, date, 0) = date", "True"},
        {"format_float(3.14159, '0.00')", "3.14"},
        {"format_float(1234567.891, '#,##0.00')", "1,234,567.89"},
        {"format_float(0.5, '#.##')", ".5"},
        {"format_float(7, '000')", "007"},
        {"format_float(1, '0.##')", "1"},
        {"format_float(-5, '0;(0)')", "(5)"},
        {"format_float(0, '0;(0);zero')", "zero"},
        {"format_float(-1.5, '0.0')", "-1.5"},
        {"format_float(1234.5, '0.00E+00')", "1.23E+03"},
        {"format_float(0.00012, '0.0E-0')", "1.2E-4"},
        {"format_float(1.5, '0E+00 00')", "2E+00 "},
        {"format_float(42, '\"No. \"0')", "No. 42"},
        {"format_float(0.125, '0.00')", "0.13"},
        {"format_float(1e20, '0')", "100000000000000000000"},
        {"format_float(2.5, '')", "2.5"},
    });
}

// The iif condition and the format_float value must already be of the right kind. rgb rejects a
// fractional channel instead of rounding it.
TEST(ConversionFunctions, Faults) {
    expectRows({
        {"iif('x', 1, 2)", "CalcErr-00001: Type mismatch in 'iif' function."},
        {"to_number('abc')", "Calculation error: 'abc' is not a valid floating point value"},
        {"format_float('1', '0')", "CalcErr-00001: Type mismatch in 'format_float' function."},
        {"rgb(1.5, 0, 0)", "Calculation error: '1.5' is not a valid integer value"},
    });
}

// A date converts to the same locale text that platform::dateText writes.
TEST(ConversionFunctions, DatesBecomeLocaleTexts) {
    const Evaluated r = evaluate(u"to_string(date)"_qs);
    EXPECT_EQ(r.text, platform::dateText(QDate::currentDate()));
    EXPECT_EQ(r.kind, tkString);
}
