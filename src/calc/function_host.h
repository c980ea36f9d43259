// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/calc_types.h"

// What the evaluator needs from its calculator: the arity of a function and its computation.
namespace zentavo {

class FunctionHost {
public:
    virtual ~FunctionHost() = default;
    // The number of arguments a function takes.
    virtual int functionArity(const QString& name) = 0;
    // Computes a function. A string result comes back quoted, as it goes onto the stack. A
    // non-empty error aborts the evaluation; cancel postpones it.
    virtual void callFunction(const QString& name, const TFunctionParams& params,
                              TFunctionValue& value, quint16& kind, bool& cancel,
                              QString& error) = 0;
};

} // namespace zentavo
