// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/token_kind.h"

namespace zentavo {

// Named kinds come first, then any other code above 32 is read as the character a one-character
// token carries, and every remaining code, such as 9, 10 or 17 to 32, gives "kind N".
QString tokenKindName(quint16 kind) {
    switch (kind) {
    case tkEnd:
        return QStringLiteral("end of text");
    case tkSymbol:
        return QStringLiteral("symbol");
    case tkString:
        return QStringLiteral("string");
    case tkInteger:
        return QStringLiteral("integer");
    case tkFloat:
        return QStringLiteral("float");
    case tkWideString:
        return QStringLiteral("wide string");
    case tkComment:
        return QStringLiteral("comment");
    case tkEscape:
        return QStringLiteral("escape");
    case tkNull:
        return QStringLiteral("null");
    case tkDate:
        return QStringLiteral("date");
    case tkTime:
        return QStringLiteral("time");
    case tkDateTime:
        return QStringLiteral("date-time");
    case tkBoolean:
        return QStringLiteral("boolean");
    case tkFunction:
        return QStringLiteral("function");
    case tkOperator:
        return QStringLiteral("operator");
    default:
        break;
    }
    // Codes above 32 are taken as characters: kind 42 gives "'*'" and kind 40 gives "'('".
    if (kind > 32)
        return QLatin1Char('\'') + QChar(kind) + QLatin1Char('\'');
    return QStringLiteral("kind %1").arg(kind);
}

// Both string kinds give fptString and both number kinds give fptNumeric, so that distinction is
// lost here. Symbols, functions, operators, comments, escapes, tkEnd and character codes all give
// fptUnknown.
TFunctionParamType paramTypeOfTokenKind(quint16 kind) {
    switch (kind) {
    case tkString:
    case tkWideString:
        return fptString;
    case tkInteger:
    case tkFloat:
        return fptNumeric;
    case tkNull:
        return fptDbNull;
    case tkDate:
        return fptDate;
    case tkTime:
        return fptTime;
    case tkDateTime:
        return fptDateTime;
    case tkBoolean:
        return fptBoolean;
    default:
        return fptUnknown;
    }
}

// Not an exact inverse of paramTypeOfTokenKind: fptNumeric always gives tkFloat, so an integer
// mapped there and back comes out as tkFloat, and fptString never gives tkWideString.
quint16 tokenKindOfParamType(TFunctionParamType type, quint16 fallback) {
    switch (type) {
    case fptString:
        return tkString;
    case fptNumeric:
        return tkFloat;
    case fptBoolean:
        return tkBoolean;
    case fptDate:
        return tkDate;
    case fptTime:
        return tkTime;
    case fptDateTime:
        return tkDateTime;
    case fptDbNull:
        return tkNull;
    default:
        return fallback;
    }
}

} // namespace zentavo
