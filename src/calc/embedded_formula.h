// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Locating formulas embedded in a template text for partial parsing.
namespace zentavo {

struct EmbeddedFormula {
    bool found = false;
    qsizetype start = 0;  // offset of the full text (wrapper or "<<<" included)
    qsizetype length = 0; // length of the full text
    QString formula;      // the formula inside the marks
};

// The first formula between "<<<" and ">>>"; nothing when either is missing or ">>>" comes
// first.
EmbeddedFormula findReportFormula(const QString& text);

// The first call wrapperName(...) (name matched without regard to case) at or after the token
// boundary from. Nothing when the name is empty, when the first such name is not followed by "(",
// when the call is not closed, or when tokenizing stops at an error before it.
EmbeddedFormula findWrappedFormula(const QString& text, const QString& wrapperName,
                                   qsizetype from = 0);

} // namespace zentavo
