// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calc_limits.h"
#include "calc/calculator.h"
#include "calc/date_text.h"
#include "calc/float_format.h"
#include "calc/function_library.h"
#include "calc/value_text.h"

namespace zentavo {

namespace {

// Turns the argument into text by its type: date, time and date-time serials are written in the
// user's locale through the date_text helpers, a boolean is rewritten from isTrueText, and any
// other kind keeps its raw text.
TFunctionValue toString(const FunctionCall& c) {
    switch (c.type(0)) {
    case fptString:
        return stringValue(c.string(0));
    case fptDate:
        return stringValue(shortDateText(c.anyFloat(0)));
    case fptTime:
        return stringValue(longTimeText(c.anyFloat(0)));
    case fptDateTime:
        return stringValue(dateTimeText(c.anyFloat(0)));
    case fptBoolean:
        return stringValue(booleanText(isTrueText(c.raw(0))));
    default:
        return stringValue(c.raw(0));
    }
}

// A string argument is parsed as it stands and a boolean gives 1 or 0; any other raw text first
// has its decimal mark made a point.
TFunctionValue toNumber(const FunctionCall& c) {
    if (c.type(0) == fptString)
        return numberValue(parseFloat(c.string(0)));
    if (c.type(0) == fptBoolean)
        return numberValue(isTrueText(c.raw(0)) ? 1 : 0);
    // Only when the text holds no '.' does its first ',' become '.', so "1,5" reads as 1.5, while
    // "1.234,5" is left as it is because the '.' pass breaks first.
    QString text = c.raw(0);
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        const qsizetype at = text.indexOf(separator);
        if (at >= 0) {
            text[at] = QLatin1Char('.');
            break;
        }
    }
    return numberValue(parseFloat(text));
}

TFunctionValue formatFloatFunction(const FunctionCall& c) {
    const double value = c.number(0);
    return stringValue(formatFloatPattern(value, c.string(1)));
}

// Each component keeps only its low byte and is written as two upper-case hex digits: rgb(255,
// 128, 0) gives "#FF8000", and 256 or -1 give "00" and "FF".
TFunctionValue rgb(const FunctionCall& c) {
    const qint32 red = c.integer(0);
    const qint32 green = c.integer(1);
    const qint32 blue = c.integer(2);
    return stringValue(QStringLiteral("#%1%2%3")
                           .arg(red & 0xFF, 2, 16, QLatin1Char('0'))
                           .arg(green & 0xFF, 2, 16, QLatin1Char('0'))
                           .arg(blue & 0xFF, 2, 16, QLatin1Char('0'))
                           .toUpper());
}

TFunctionValue parseNested(const FunctionCall& c) {
    // A non-string argument is read from its raw text as the formula.
    const QString text = c.type(0) == fptString ? c.string(0) : c.raw(0);
    TKtCalculator& calculator = c.calculator;
    // Checked before the nested Parse raises ParseDepth, so this caps how deeply parse calls
    // inside parsed text can recurse.
    if (calculator.ParseDepth() >= kMaxParseDepth)
        throw CalcFault{QStringLiteral("More than %1 nested parse calls").arg(kMaxParseDepth)};
    // Partial parsing is chosen by whether the text holds the embedding mark of the calculator
    // type: "<<<" for ctKtReport, otherwise the lower-cased GlobalFunctionName, matched with case,
    // so an upper-case wrapper in the text is not seen.
    const bool partial = calculator.CalcType == ctKtReport
                             ? text.contains(QLatin1String("<<<"))
                             : !calculator.GlobalFunctionName.isEmpty() &&
                                   text.contains(calculator.GlobalFunctionName.toLower());
    QChar resultType;
    const QString result = calculator.Parse(text, partial, c.cancel, resultType);
    // Only a result holding "CalcErr-" is raised as a function error; any other result comes back
    // as a string.
    if (result.contains(QLatin1String("CalcErr-")))
        throw FunctionError{result};
    return stringValue(result);
}

// The condition must be boolean; true picks argument 1 and false argument 2, and the chosen
// argument keeps its own type, a string being unquoted first.
TFunctionValue chooseIf(const FunctionCall& c) {
    c.require(0, fptBoolean);
    const int chosen = isTrueText(c.raw(0)) ? 1 : 2;
    const TFunctionParamType type = c.type(chosen);
    return {type == fptString ? unquoteString(c.raw(chosen)) : c.raw(chosen), type};
}

TFunctionValue emptyString(const FunctionCall&) {
    return stringValue(QString());
}

TFunctionValue nullValue(const FunctionCall&) {
    return {QString(), fptDbNull};
}

} // namespace

// Each entry gives the arity, the parameter definitions (name, type and a text), and the function
// that computes the value.
void addConversionFunctions(FunctionTable& t) {
    t.insert(QStringLiteral("to_string"), {1, {param("x", fptNumeric, "0")}, toString});
    t.insert(QStringLiteral("to_number"), {1, {param("x", fptString, "0")}, toNumber});
    t.insert(
        QStringLiteral("format_float"),
        {2, {param("x", fptNumeric, "0"), param("Mask", fptString, "0.00")}, formatFloatFunction});
    t.insert(QStringLiteral("rgb"),
             {3,
              {param("Red", fptNumeric, "0"), param("Green", fptNumeric, "0"),
               param("Blue", fptNumeric, "0")},
              rgb});
    // parse accepts an argument of any type, which parseNested reads as formula text.
    t.insert(QStringLiteral("parse"), {1, {param("x", fptAnyType)}, parseNested});
    t.insert(QStringLiteral("iif"), {3,
                                     {param("Condition", fptBoolean, "False"),
                                      param("x", fptNumeric, "1"), param("y", fptNumeric, "0")},
                                     chooseIf});
    // emptystr and dbnull take no arguments; dbnull gives an fptDbNull value with empty text.
    t.insert(QStringLiteral("emptystr"), {0, {}, emptyString});
    t.insert(QStringLiteral("dbnull"), {0, {}, nullValue});
}

} // namespace zentavo
