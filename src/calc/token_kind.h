// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/calc_types.h"

#include <QString>

// Token kinds: a 16-bit code carried by every token. A one-character token that fits no other
// kind (a parenthesis, a comma, "*", "=") carries the code of its character instead.
namespace zentavo {

enum TokenKind : quint16 {
    tkEnd = 0,
    tkSymbol = 1,
    tkString = 2,
    tkInteger = 3,
    tkFloat = 4,
    tkWideString = 5,
    tkComment = 6,
    tkEscape = 7,
    tkNull = 8,
    tkDate = 11,
    tkTime = 12,
    tkDateTime = 13,
    tkBoolean = 14,
    tkFunction = 15,
    tkOperator = 16,
};

// A readable name of a kind for messages ("string", "function"); a character code gives the
// character in quotes, any other code "kind N".
QString tokenKindName(quint16 kind);

// The parameter kind a function receives for a value of this token kind (fptUnknown for kinds
// without one).
TFunctionParamType paramTypeOfTokenKind(quint16 kind);

// The token kind a function result of this parameter kind takes on the stack; kinds without one
// keep the code given as fallback.
quint16 tokenKindOfParamType(TFunctionParamType type, quint16 fallback);

inline bool isStringKind(quint16 kind) {
    return kind == tkString || kind == tkWideString;
}
inline bool isNumberKind(quint16 kind) {
    return kind == tkInteger || kind == tkFloat;
}
inline bool isDateKind(quint16 kind) {
    return kind == tkDate || kind == tkTime || kind == tkDateTime;
}

} // namespace zentavo
