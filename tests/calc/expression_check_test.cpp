// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculator.h"
#include "calc/expression_check.h"
#include "calc_test_support.h"

#include <gtest/gtest.h>

using namespace zentavo;

namespace {

// Runs only CheckExpression, with the renamer setup, and never evaluates the text.
ExpressionCheckResult check(const QString& text) {
    TKtCalculator calculator;
    configureAsRenamer(calculator);
    return calculator.CheckExpression(text);
}

} // namespace

// Angle-bracket tags in any case, brace and '//' comments, CRLF, mixed-case keywords and a quoted
// backslash pair all pass.
TEST(ExpressionCheck, AcceptsValidExpressions) {
    for (const QString& text :
         {u"upper(<CURRENT_NAME>)"_qs, u"<MP3TAG_YEAR>"_qs, u"<fileno> + 1 {note}"_qs,
          u"TRUE and not False"_qs, u"lpad(to_string(<FILENO>), 3, '0') // pad\r\n+ 'x'"_qs,
          u"'\\n' + char(10)"_qs}) {
        const ExpressionCheckResult r = check(text);
        EXPECT_TRUE(r.ok) << text.toStdString() << ": " << r.message.toStdString();
    }
}

// Offset and length mark the faulty text, counted from the formula's start with comments included,
// so 'foo' sits at 8. An unclosed paren or string gives offset -1 and length 0, as no single place
// is to blame. For the escape row, the span of 2 covers the backslash and the letter after it.
TEST(ExpressionCheck, ReportsTheFirstProblemWithItsPlace) {
    struct Row {
        QString text;
        QString message;
        int offset;
        int length;
    };
    const QList<Row> rows{
        {u"uper(<CURRENT_NAME>)"_qs, u"CalcErr-00020: Unknown identifier 'uper'."_qs, 0, 4},
        {u"1 + {c} foo"_qs, u"CalcErr-00020: Unknown identifier 'foo'."_qs, 8, 3},
        {u"1 \\ 2"_qs, u"CalcErr-00020: Unknown identifier '\\'."_qs, 2, 1},
        {u"(1 + 2"_qs, u"CalcErr-00023: Parentheses not balanced."_qs, -1, 0},
        {u"1 + 2)"_qs, u"CalcErr-00023: Parentheses not balanced."_qs, 5, 1},
        {u"1 \\r\\n+ 2"_qs, u"Escape characters are not allowed here."_qs, 2, 2},
        {u"1 +\n'abc"_qs, u"Invalid string constant on line 2"_qs, -1, 0},
    };
    for (const Row& row : rows) {
        const ExpressionCheckResult r = check(row.text);
        EXPECT_FALSE(r.ok) << row.text.toStdString();
        EXPECT_EQ(r.message, row.message) << row.text.toStdString();
        EXPECT_EQ(r.offset, row.offset) << row.text.toStdString();
        EXPECT_EQ(r.length, row.length) << row.text.toStdString();
    }
}
