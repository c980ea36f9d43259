// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/function_host.h"
#include "calc/script_token.h"

// Evaluation of a postfix list on a value stack.
namespace zentavo {

struct EvaluationResult {
    bool ok = false;
    QString value;          // the value text as held on the stack (strings quoted)
    quint16 kind = 0;       // its token kind
    QString error;          // a numbered error text, empty when failing without a message
    bool cancelled = false; // a host function postponed the evaluation; value is the rebuilt text
};

// Evaluates the postfix list. Numbered errors come back in the result; conversion and
// arithmetic faults throw CalcFault.
EvaluationResult evaluatePostfix(const TScriptTokens& postfix, FunctionHost& host);

// The expression text of a postponed evaluation: the values on the stack followed by the rest of
// the postfix list from index from, turned back into infix text. Fails with a numbered error
// when an operator or function lacks operands.
EvaluationResult rebuildExpression(const TScriptTokens& stack, const TScriptTokens& postfix,
                                   qsizetype from, FunctionHost& host);

} // namespace zentavo
