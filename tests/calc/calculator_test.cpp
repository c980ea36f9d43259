// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calc_limits.h"
#include "calc/calculator.h"
#include "calc/token_kind.h"
#include "calc_test_support.h"
#include "platform/date_time_text.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include <thread>

using namespace zentavo;

// Operands of div are rounded, with halves going to the even integer (2.5 → 2, 3.5 → 4); the
// quotient then truncates toward zero (-7 div 2 = -3). mod takes the sign of the dividend, ^
// groups to the right (2^3^2 = 2^9 = 512), and 1/3 is written to 15 significant digits.
TEST(Calculator, OperatorsAndPrecedence) {
    expectRows({
        {"1 + 2 * 3", "7", tkFloat},
        {"2 ^ 3 ^ 2", "512"},
        {"(2 ^ 3) ^ 2", "64"},
        {"7 div 2", "3"},
        {"7 mod 2", "1"},
        {"-7 div 2", "-3"},
        {"-7 mod 2", "-1"},
        {"2.5 div 1", "2"},
        {"3.5 div 1", "4"},
        {"1 / 3", "0.333333333333333"},
        {"1e20", "1E20", tkFloat},
        {"0.1 + 0.2", "0.3"},
        {"10 - 2 - 3", "5"},
        {"2 * 3 mod 4", "2"},
        {"1 < 2 = 2 > 1", "True"},
        {"true or false and false", "True"},
        {"true xor true or true", "True"},
        {"not false", "True", tkBoolean},
        {"NOT (1 > 2)", "True"},
        {"42", "42", tkInteger},
        {"$1F", "$1F", tkInteger},
    });
}

// A minus that follows an operator or an opening paren joins the number literal after it, even
// across a space (2 * - 5 = -10). It does not join an identifier, and 'and not' is likewise
// rejected as two adjacent operators; putting the 'not' operand in parentheses makes it valid.
TEST(Calculator, SignsMergeOrSplit) {
    expectRows({
        {"-5 + 3", "-2"},
        {"3 -5", "-2"},
        {"2 * -5", "-10"},
        {"2 * - 5", "-10"},
        {"(-5)", "-5"},
        {"- 5", "-5", tkFloat},
        {"max(1, -5)", "1"},
        {"2 * -x", "CalcErr-00006: Two adjacent operators found: '*' and '-'.", 0},
        {"true and not false", "CalcErr-00006: Two adjacent operators found: 'and' and 'not'."},
        {"true and (not false)", "True"},
    });
}

// A doubled quote embeds one quote in a string. Comparisons are case-sensitive ('a' = 'A' is
// False). Strings and booleans are never converted to numbers implicitly, and any such mix gives
// error 00002.
TEST(Calculator, ComparisonsAndStrings) {
    expectRows({
        {"'a' + 'b'", "ab", tkString},
        {"'it''s'", "it's"},
        {"'it''s' + '''' + upper('x''')", "it's'X'", tkString},
        {"'a' = 'A'", "False"},
        {"'a' < 'b'", "True"},
        {"'b' >= 'a'", "True"},
        {"'a' <> 'b'", "True"},
        {"1 = 1.0", "True"},
        {"2 >= 10", "False"},
        {"true = TRUE", "True"},
        {"false < true", "True"},
        {"'1' = 1", "CalcErr-00002: Type mismatch in expression."},
        {"1 and true", "CalcErr-00002: Type mismatch in expression."},
        {"not 'x'", "CalcErr-00002: Type mismatch in expression."},
    });
}

// Two error styles appear. The bare 'Calculation error' covers an unclosed paren, adjacent
// operands and a leading dot. Numbered CalcErr texts cover a stray closer, a top-level comma and
// missing operands or parameters.
TEST(Calculator, StructuralErrors) {
    expectRows({
        {"(1 + 2", "Calculation error", 0},
        {"1 + 2)", "CalcErr-00007: Syntax error in '1 + 2)' expression."},
        {"1, 2", "CalcErr-00007: Syntax error in '1, 2' expression."},
        {"1 2", "Calculation error"},
        {".5", "Calculation error"},
        {"0.5", "0.5"},
        {"1e3", "1000"},
        {"1.2.3", "Calculation error: '1.2.3' is not a valid floating point value"},
        {"*", "CalcErr-00003: Too few operands for '*' operator."},
        {"'a' -", "CalcErr-00003: Too few operands for '-' operator."},
        {"and", "CalcErr-00003: Too few operands for 'and' operator."},
        {"substr('abc', 1)", "CalcErr-00005: Too few parameters in 'substr' function."},
        {"upper", "CalcErr-00005: Too few parameters in 'upper' function."},
    });
}

// Faults from the number layer come back as text after 'Calculation error: ', with kind 0 as the
// first row checks. The 1e30 div 1 row shows that div needs its value to fit an integer.
TEST(Calculator, ConversionAndArithmeticFaults) {
    expectRows({
        {"1 / 0", "Calculation error: Floating point division by zero", 0},
        {"0 / 0", "Calculation error: Invalid floating point operation"},
        {"5 mod 0", "Calculation error: Division by zero"},
        {"10 ^ 400", "Calculation error: Floating point overflow"},
        {"'abc' * 2", "Calculation error: ''abc'' is not a valid floating point value"},
        {"1e400 + 1", "Calculation error: '1e400' is not a valid floating point value"},
        {"1e30 div 1", "Calculation error: Integer overflow"},
    });
}

// Blank, whitespace-only and comment-only formulas give an empty string. Comments in braces or
// after '//' are skipped, as are CRLF breaks. dbnull absorbs arithmetic: dbnull + 1 stays dbnull,
// with kind tkNull.
TEST(Calculator, EmptyAndCommentedText) {
    expectRows({
        {"", "", tkString},
        {"   ", "", tkString},
        {"{only a comment}", "", tkString},
        {"{lead} 1 + 2 // trailing note", "3", tkFloat},
        {"1 +\r\n2", "3"},
        {"dbnull + 1", "dbnull", tkNull},
        {"emptystr", "", tkString},
    });
}

TEST(Calculator, DatesKeepTheirKindThroughAddition) {
    // The locale's short date with a four-digit year, as every date text is written.
    const QString tomorrow = platform::dateText(QDate::currentDate().addDays(1));
    // Adding a number keeps the date kind only when the date is on the left; 1 + date gives a
    // float.
    const Evaluated r = evaluate(u"date + 1"_qs);
    EXPECT_EQ(r.text, tomorrow);
    EXPECT_EQ(r.kind, tkDate);
    EXPECT_EQ(evaluate(u"1 + date"_qs).kind, tkFloat);
}

// A calculator left with its defaults matches names case-sensitively, so UPPER and AND fail there;
// the renamer setup accepts any case.
TEST(Calculator, FunctionNamesFollowTheCaseRule) {
    TKtCalculator sensitive;
    sensitive.DecimalSeparator = QStringLiteral(".");
    bool cancel = false;
    QChar kind;
    EXPECT_EQ(sensitive.Parse(u"upper('a')"_qs, false, cancel, kind), u"A"_qs);
    EXPECT_EQ(sensitive.Parse(u"UPPER('a')"_qs, false, cancel, kind), u"Calculation error"_qs);
    EXPECT_EQ(sensitive.Parse(u"true AND false"_qs, false, cancel, kind), u"Calculation error"_qs);
    EXPECT_EQ(evaluate(u"UPPER('a') + Lower('B')"_qs).text, u"Ab"_qs);
}

// The separator changes only float output, both computed (1/4) and literal (0.25); the string
// literal '1.5' passes through untouched.
TEST(Calculator, FloatResultUsesTheGivenDecimalSeparator) {
    TKtCalculator calculator;
    calculator.DecimalSeparator = QStringLiteral(",");
    bool cancel = false;
    QChar kind;
    EXPECT_EQ(calculator.Parse(u"1 / 4"_qs, false, cancel, kind), u"0,25"_qs);
    EXPECT_EQ(kind.unicode(), tkFloat);
    EXPECT_EQ(calculator.Parse(u"0.25"_qs, false, cancel, kind), u"0,25"_qs);
    EXPECT_EQ(calculator.Parse(u"'1.5'"_qs, false, cancel, kind), u"1.5"_qs);
}

// ctSimple returns the text without evaluating it. It still resets the flag and kind it was handed
// (true and 5 here) to false and 0.
TEST(Calculator, SimpleTypeReturnsTheTextUnchanged) {
    TKtCalculator calculator;
    calculator.CalcType = ctSimple;
    bool cancel = true;
    QChar kind(5);
    EXPECT_EQ(calculator.Parse(u"1 + 2"_qs, false, cancel, kind), u"1 + 2"_qs);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(kind.unicode(), 0);
}

// lpad takes three parameters, the second numeric with default 10. date takes none, and an unknown
// name reports one.
TEST(Calculator, ParamCountsAndDefinitions) {
    TKtCalculator calculator;
    TFunctionParamDefs defs;
    EXPECT_EQ(calculator.GetFunctionParamCount(u"lpad"_qs, defs), 3);
    ASSERT_EQ(defs.size(), 3);
    EXPECT_EQ(defs[1].ParamType, fptNumeric);
    EXPECT_EQ(defs[1].DefaultValue, u"10"_qs);
    EXPECT_EQ(calculator.GetFunctionParamCount(u"ordinal_number"_qs, defs), 4);
    EXPECT_EQ(calculator.GetFunctionParamCount(u"date"_qs, defs), 0);
    EXPECT_EQ(calculator.GetFunctionParamCount(u"format_date_time"_qs, defs), 2);
    EXPECT_EQ(calculator.GetFunctionParamCount(u"no_such"_qs, defs), 1);
}

// Very long and very deep input ends in a result, never in a crash or a hang.
TEST(Calculator, HostileInputGivesResults) {
    // 60000 opening parens with no closers give the bare error. 30000 balanced levels, a sum of
    // 10001 ones and 5000 nested calls all evaluate. One character past kMaxFormulaLength is
    // refused, and the message states the limit.
    EXPECT_EQ(evaluate(QString(60000, u'(') + u'1').text, u"Calculation error"_qs);
    const QString nested = QString(30000, u'(') + u'1' + QString(30000, u')');
    EXPECT_EQ(evaluate(nested).text, u"1"_qs);
    QString sum = u"1"_qs;
    for (int i = 0; i < 10000; ++i)
        sum += u"+1"_qs;
    EXPECT_EQ(evaluate(sum).text, u"10001"_qs);
    EXPECT_EQ(evaluate(QString(kMaxFormulaLength + 1, u'1')).text,
              u"Calculation error: The expression is longer than 65536 characters"_qs);
    QString calls;
    for (int i = 0; i < 5000; ++i)
        calls += u"upper("_qs;
    calls += u"'x'"_qs + QString(5000, u')');
    EXPECT_EQ(evaluate(calls).text, u"X"_qs);
}

// Each thread builds its own calculator and parses the four formulas 500 times. Every result must
// equal the single-threaded one, so the test fails if separate instances disturb each other's
// output.
TEST(Calculator, ParallelEvaluationsAgree) {
    const QStringList formulas{u"lpad(to_string(17), 6, '0') + '_' + upper('photo')"_qs,
                               u"1 / 3"_qs, u"format_float(1234.5, '#,##0.00')"_qs,
                               u"number_to_words(21, 'en-US', '')"_qs};
    QStringList expected;
    for (const QString& f : formulas)
        expected.append(evaluate(f).text);
    auto worker = [&](QStringList* out) {
        TKtCalculator calculator;
        configureAsRenamer(calculator);
        for (int round = 0; round < 500; ++round) {
            for (const QString& f : formulas) {
                bool cancel = false;
                QChar kind;
                out->append(calculator.Parse(f, false, cancel, kind));
            }
        }
    };
    QStringList a;
    QStringList b;
    std::thread first(worker, &a);
    std::thread second(worker, &b);
    first.join();
    second.join();
    ASSERT_EQ(a.size(), 500 * formulas.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Each round appends the four formulas in order, so entry i belongs to formula i mod 4.
        EXPECT_EQ(a[i], expected[i % formulas.size()]);
        EXPECT_EQ(b[i], expected[i % formulas.size()]);
    }
}
