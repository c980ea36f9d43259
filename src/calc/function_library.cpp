// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/function_library.h"

#include "calc/calc_limits.h"
#include "calc/value_text.h"

namespace zentavo {

namespace {

// Built once, on first use, and never changed afterwards: safe to read from any thread.
const FunctionTable& table() {
    // The lambda runs once, during initialization of the static. Groups insert in this order, so a
    // name inserted again by a later group replaces the earlier entry.
    static const FunctionTable functions = [] {
        FunctionTable t;
        addNumberFunctions(t);
        addStringFunctions(t);
        addDateFunctions(t);
        addFileFunctions(t);
        addConversionFunctions(t);
        addNumeralFunctions(t);
        addRegexFunctions(t);
        addMetadataFunctions(t);
        return t;
    }();
    return functions;
}

} // namespace

const BuiltinFunction* findBuiltinFunction(const QString& lowerName) {
    // The lookup is exact, so callers pass the name in lower case. The returned pointer points
    // into the static table and stays valid for the life of the program.
    const auto it = table().constFind(lowerName);
    return it == table().constEnd() ? nullptr : &it.value();
}

QStringList builtinFunctionNames() {
    QStringList names = table().keys();
    // keys() come in hash order, and sorting makes the list stable.
    names.sort();
    return names;
}

void FunctionCall::require(int i, TFunctionParamType t) const {
    if (type(i) != t)
        throw TypeMismatch{};
}

QString FunctionCall::string(int i) const {
    // The kind is checked before unquoting, so a numeric argument throws TypeMismatch instead of
    // being read as text.
    require(i, fptString);
    return unquoteString(raw(i));
}

double FunctionCall::number(int i) const {
    require(i, fptNumeric);
    return parseFloat(raw(i));
}

qint32 FunctionCall::integer(int i) const {
    require(i, fptNumeric);
    return parseInteger(raw(i));
}

double FunctionCall::anyFloat(int i) const {
    // Without a kind check, a string argument's quoted text goes to parseFloat as it is.
    return parseFloat(raw(i));
}

TFunctionValue numberValue(double value) {
    return {formatFloat(checkedResult(value)), fptNumeric};
}

TFunctionValue stringValue(QString text) {
    // The length bound is checked in UTF-16 units before the text is moved into the result.
    if (text.size() > kMaxValueLength)
        throw CalcFault{textTooLongMessage()};
    return {std::move(text), fptString};
}

TFunctionValue booleanValue(bool value) {
    return {booleanText(value), fptBoolean};
}

TFunctionValue serialValue(double serial, TFunctionParamType type) {
    // The same conversion as numberValue, with the caller choosing the result kind, such as
    // fptDateTime.
    return {formatFloat(checkedResult(serial)), type};
}

TFunctionParamDef param(const char* name, TFunctionParamType type, const char* defaultValue) {
    return {QString::fromLatin1(name), type, QString::fromLatin1(defaultValue)};
}

} // namespace zentavo
