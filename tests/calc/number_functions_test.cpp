// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/token_kind.h"
#include "calc_test_support.h"

#include <gtest/gtest.h>

using namespace zentavo;

// Each row pairs a formula with the text it should give. Round sends ties to the even neighbour,
// so 2.5 gives 2 and 3.5 gives 4. Int and frac cut toward zero and keep the sign, so -2.7 gives -2
// and frac(-2.75) leaves -0.75.
TEST(NumberFunctions, Results) {
    expectRows({
        {"max(2, 7.5)", "7.5", tkFloat},
        {"min(2, -7)", "-7"},
        {"power(2, 10)", "1024"},
        {"power(4, 0.5)", "2"},
        {"int(-2.7)", "-2"},
        {"int(2.7)", "2"},
        {"abs(-3)", "3"},
        {"frac(-2.75)", "-0.75"},
        {"sqrt(16)", "4"},
        {"round(-2.5)", "-2"},
        {"round(2.5)", "2"},
        {"round(3.5)", "4"},
        {"round(2.6)", "3"},
        {"exp(0)", "1"},
        {"ln(1)", "0"},
        {"cos(0)", "1"},
        {"sin(0)", "0"},
        {"tan(0)", "0"},
        {"atan(1) * 4", "3.14159265358979"},
        {"max(date, 0) > 0", "True"},
    });
}

// A wrong argument kind gives CalcErr-00001 with the function name in lower case, even when it is
// written ROUND. Domain and range failures such as sqrt(-1), ln(0) or exp(1000) come back as
// calculation error texts instead.
TEST(NumberFunctions, Faults) {
    expectRows({
        {"abs('x')", "CalcErr-00001: Type mismatch in 'abs' function."},
        {"ROUND(true)", "CalcErr-00001: Type mismatch in 'round' function."},
        {"max('a', 1)", "Calculation error: ''a'' is not a valid floating point value"},
        {"sqrt(-1)", "Calculation error: Invalid floating point operation"},
        {"ln(0)", "Calculation error: Invalid floating point operation"},
        {"exp(1000)", "Calculation error: Floating point overflow"},
        {"power(0, -1)", "Calculation error: Floating point overflow"},
    });
}
