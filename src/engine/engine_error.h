// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/error.h"

#include <QString>

namespace zentavo {

// A failure of the renaming engine that carries the message shown to the user.
class EngineError : public Error {
public:
    using Error::Error;
};

// What evaluate() returns, or "error: " and the message of the EngineError it throws: one text
// by which two ways of computing the same name can be compared.
template <typename Evaluate> QString valueOrErrorText(Evaluate evaluate) {
    try {
        return evaluate();
    } catch (const EngineError& e) {
        return QStringLiteral("error: ") + e.message();
    }
}

} // namespace zentavo
