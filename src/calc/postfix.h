// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/script_token.h"

#include <functional>

// Conversion of a token list to postfix form by operator-precedence parsing.
namespace zentavo {

struct NameRules {
    // Whether an identifier names a function known to the calculator.
    std::function<bool(QStringView)> isFunction;
    bool caseSensitive = true;
};

struct PostfixResult {
    TScriptTokens postfix; // operands keep their kind; functions tkFunction, operators tkOperator
    QString error;         // a numbered error text; empty on success
};

// Converts the tokens of one formula (comments already dropped) to postfix order. Signs before
// numbers are merged where an operator precedes them; two adjacent operators give
// "CalcErr-00006", a ")" or "," without its "(" gives "CalcErr-00007" quoting formulaText.
PostfixResult toPostfix(const TScriptTokens& tokens, const NameRules& rules,
                        const QString& formulaText);

} // namespace zentavo
