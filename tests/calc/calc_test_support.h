// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/calculator.h"

#include <QString>

#include <ostream>

// A calculator set up as the renamer uses it, and a one-call evaluation for table tests.
struct Evaluated {
    QString text;
    int kind = 0;
    bool cancelled = false;
};

void configureAsRenamer(zentavo::TKtCalculator& calculator);

// Evaluates a whole formula with a renamer calculator.
Evaluated evaluate(const QString& formula);

// One row of a table: an expression and the text (and, when not negative, the kind) it gives.
struct ExpressionRow {
    const char* expression;
    const char* expected;
    int kind = -1;
};
std::ostream& operator<<(std::ostream& os, const ExpressionRow& row);

// Runs the rows and reports every mismatch with its expression.
void expectRows(std::initializer_list<ExpressionRow> rows);
