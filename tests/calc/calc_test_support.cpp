// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc_test_support.h"

#include <gtest/gtest.h>

using namespace zentavo;

// Sets the four properties the renamer relies on: export mode, function names in any case (UPPER
// resolves as well as upper), kte_expr as the wrapper name and '.' as the decimal separator. The
// fixed separator is what makes float results such as 0.25 the same text in every locale.
void configureAsRenamer(TKtCalculator& calculator) {
    calculator.CalcType = ctKtExport;
    calculator.FunctionNamesCaseSensitive = false;
    calculator.GlobalFunctionName = QStringLiteral("kte_expr");
    calculator.DecimalSeparator = QStringLiteral(".");
}

// A fresh calculator is built on each call, so no state passes from one row to the next. Partial
// parsing is off, and kind is the QChar's code, which the tables expect to be 0 when an error is
// returned.
Evaluated evaluate(const QString& formula) {
    TKtCalculator calculator;
    configureAsRenamer(calculator);
    bool cancel = false;
    QChar kind;
    Evaluated result;
    result.text = calculator.Parse(formula, false, cancel, kind);
    result.kind = kind.unicode();
    result.cancelled = cancel;
    return result;
}

std::ostream& operator<<(std::ostream& os, const ExpressionRow& row) {
    return os << row.expression;
}

void expectRows(std::initializer_list<ExpressionRow> rows) {
    for (const ExpressionRow& row : rows) {
        const Evaluated got = evaluate(QString::fromUtf8(row.expression));
        EXPECT_EQ(got.text.toStdString(), std::string(row.expected)) << "for " << row.expression;
        // A row's kind defaults to -1, so only rows that name a token kind have it checked.
        if (row.kind >= 0) {
            EXPECT_EQ(got.kind, row.kind) << "kind for " << row.expression;
        }
    }
}
