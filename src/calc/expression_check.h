// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zentavo {

// The outcome of the check the expression builder runs before it accepts an expression: the
// first problem found, and the part of the text to select for it.
struct ExpressionCheckResult {
    bool ok = true;
    QString message; // the text shown to the user; empty when ok
    int offset = -1; // offset of the offending text in UTF-16 units; -1 selects nothing
    int length = 0;
};

// Names of the file variables an expression may use between "<" and ">".
bool isExpressionVariableName(QStringView name);

} // namespace zentavo
