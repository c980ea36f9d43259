// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/calc_types.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The built-in functions of the calculator: one table of names, arities, parameter definitions
// and computations, filled by the function groups (numbers, strings, dates, files, conversions,
// number words, regular expressions, file metadata).
namespace zentavo {

class TKtCalculator;

// Thrown by an argument accessor whose argument has the wrong kind; the dispatcher turns it into
// "CalcErr-00001: Type mismatch in '<name>' function.".
struct TypeMismatch {};

// Thrown by a built-in that ends the whole evaluation with a numbered error text.
struct FunctionError {
    QString text;
};

// One call of a built-in: its lower-case name, its arguments (first first, strings still quoted)
// and what it may reach of the calling calculator.
struct FunctionCall {
    const QString& name;
    const TFunctionParams& params;
    TKtCalculator& calculator;
    bool& cancel;

    TFunctionParamType type(int i) const { return params[i].ParamType; }
    const QString& raw(int i) const { return params[i].ParamValue; }
    // Throws TypeMismatch unless argument i has the given kind.
    void require(int i, TFunctionParamType type) const;
    // A string argument, unquoted; throws TypeMismatch for other kinds.
    QString string(int i) const;
    // A numeric argument as a float; throws TypeMismatch for other kinds, CalcFault when the
    // text is no float.
    double number(int i) const;
    // A numeric argument as a 32-bit integer; throws as number() and for fractions.
    qint32 integer(int i) const;
    // Any argument's text parsed as a float, without a kind check.
    double anyFloat(int i) const;
};

using FunctionCompute = TFunctionValue (*)(const FunctionCall&);

struct BuiltinFunction {
    int arity = 1;
    TFunctionParamDefs defs;
    FunctionCompute compute = nullptr;
};

using FunctionTable = QHash<QString, BuiltinFunction>;

// The built-in of a lower-case name, or nullptr.
const BuiltinFunction* findBuiltinFunction(const QString& lowerName);
// The lower-case names of every built-in, sorted.
QStringList builtinFunctionNames();
inline const BuiltinFunction* findBuiltinFunction(QStringView name) {
    return findBuiltinFunction(name.toString());
}

// Results in the form the dispatcher expects. numberValue throws CalcFault for a value that is
// not finite; stringValue for a text longer than the calculator's bound.
TFunctionValue numberValue(double value);
TFunctionValue stringValue(QString text);
TFunctionValue booleanValue(bool value);
TFunctionValue serialValue(double serial, TFunctionParamType type);

// A parameter definition for the tables: name, kind and default.
TFunctionParamDef param(const char* name, TFunctionParamType type = fptString,
                        const char* defaultValue = "");

// The groups' registrations.
void addNumberFunctions(FunctionTable& table);
void addStringFunctions(FunctionTable& table);
void addDateFunctions(FunctionTable& table);
void addFileFunctions(FunctionTable& table);
void addConversionFunctions(FunctionTable& table);
void addNumeralFunctions(FunctionTable& table);
void addRegexFunctions(FunctionTable& table);
void addMetadataFunctions(FunctionTable& table);

} // namespace zentavo
