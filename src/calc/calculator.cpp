// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculator.h"

#include "calc/calc_limits.h"
#include "calc/date_text.h"
#include "calc/embedded_formula.h"
#include "calc/evaluator.h"
#include "calc/function_library.h"
#include "calc/operators.h"
#include "calc/postfix.h"
#include "calc/token_kind.h"
#include "calc/tokenizer.h"
#include "calc/value_text.h"

#include <QLocale>

#include <exception>

namespace zentavo {

namespace {

// Markers around the value of a cancelled formula during partialParse. They are turned into the
// wrapper call or <<< >>> only after the loop, so the search does not find that value again.
const QString kCancelOpen = QStringLiteral("$%#");
const QString kCancelClose = QStringLiteral("#%$");

// A text holding either phrase counts as failed. partialParse returns such a result at once
// instead of putting it into the template.
bool isErrorText(const QString& text) {
    return text.contains(QLatin1String("CalcErr-")) ||
           text.contains(QLatin1String("Calculation error"));
}

QString calculationError(const QString& message) {
    return QLatin1String("Calculation error: ") + message;
}

// Replaces every occurrence of what in text; reports whether one lay before the offset limit.
QString replaceAll(const QString& text, const QString& what, const QString& with, qsizetype limit,
                   bool& replacedBefore) {
    // Builds the result piece by piece. For example, "aXbX" with what "X", with "Y" and limit 1
    // gives "aYbY": the occurrence at offset 1 is not before limit, so replacedBefore stays false.
    QString out;
    replacedBefore = false;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(what); at >= 0; at = text.indexOf(what, from)) {
        replacedBefore = replacedBefore || at < limit;
        out += QStringView(text).sliced(from, at - from);
        out += with;
        from = at + what.size();
        // Stops replacing once the result passes kMaxValueLength. The rest is appended unchanged,
        // and the caller then finds the text too long and reports it.
        if (out.size() > kMaxValueLength)
            break;
    }
    out += QStringView(text).sliced(from);
    return out;
}

// Raises the counter it is given for one scope and lowers it on every exit, thrown exceptions
// included.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& m_depth;
};

} // namespace

// The separator is taken from the default locale once, when the calculator is built.
TKtCalculator::TKtCalculator() : DecimalSeparator(QLocale().decimalPoint()) {}

TKtCalculator::~TKtCalculator() {
    VirtualFunctionParams.clear();
}

// Host functions are matched under the case rule. When names are not case-sensitive, built-ins are
// looked up by the lowercased name.
bool TKtCalculator::IsFunctionName(QStringView name) const {
    if (nameInList(name, ExternalFunctions, FunctionNamesCaseSensitive))
        return true;
    if (FunctionNamesCaseSensitive)
        return findBuiltinFunction(name) != nullptr;
    return findBuiltinFunction(name.toString().toLower()) != nullptr;
}

// For a host function, the callback sets both count and definitions, and the count is 0 without a
// callback. For a built-in, the definitions come from the lowercased name, but the count follows
// the case rule. An unknown name gets one string parameter "x" and a count of 1.
int TKtCalculator::GetFunctionParamCount(const QString& FunctionName,
                                         TFunctionParamDefs& FunctionParamDefs) {
    FunctionParamDefs.clear();
    if (nameInList(FunctionName, ExternalFunctions, FunctionNamesCaseSensitive)) {
        int count = 0;
        if (OnGetFunctionParamCount)
            OnGetFunctionParamCount(*this, FunctionName, count, FunctionParamDefs);
        return count;
    }
    const QString lower = FunctionName.toLower();
    if (const BuiltinFunction* f = findBuiltinFunction(lower))
        FunctionParamDefs = f->defs;
    else
        FunctionParamDefs = {TFunctionParamDef{QStringLiteral("x"), fptString, QString()}};
    const BuiltinFunction* byRule =
        findBuiltinFunction(FunctionNamesCaseSensitive ? FunctionName : lower);
    return byRule ? byRule->arity : 1;
}

// For host functions, asks the host through GetFunctionParamCount. The definitions filled there
// are thrown away.
int TKtCalculator::functionArity(const QString& name) {
    if (nameInList(name, ExternalFunctions, FunctionNamesCaseSensitive)) {
        TFunctionParamDefs defs;
        return GetFunctionParamCount(name, defs);
    }
    // GetFunctionParamCount's count for a built-in, without copying its definitions.
    const BuiltinFunction* f =
        findBuiltinFunction(FunctionNamesCaseSensitive ? name : name.toLower());
    return f ? f->arity : 1;
}

void TKtCalculator::callFunction(const QString& name, const TFunctionParams& params,
                                 TFunctionValue& value, quint16& kind, bool& cancel,
                                 QString& error) {
    // The default result is an empty string, for a host callback that sets nothing.
    value = TFunctionValue{QString(), fptString};
    if (nameInList(name, ExternalFunctions, FunctionNamesCaseSensitive)) {
        if (OnGetFunctionValue)
            OnGetFunctionValue(*this, name, params, value, cancel, error);
    } else {
        const QString lower = name.toLower();
        const BuiltinFunction* f = findBuiltinFunction(lower);
        // Throws CalcFault, which withLimits turns into a "Calculation error: " text.
        if (!f)
            throw CalcFault{QStringLiteral("Unknown function '%1'").arg(name)};
        FunctionCall call{lower, params, *this, cancel};
        try {
            // A type mismatch becomes the CalcErr-00001 text, and a function's own error its text.
            // Both leave kind unset and the value unquoted.
            value = f->compute(call);
        } catch (const TypeMismatch&) {
            error = QStringLiteral("CalcErr-00001: Type mismatch in '%1' function.").arg(lower);
            return;
        } catch (const FunctionError& e) {
            error = e.text;
            return;
        }
    }
    if (!error.isEmpty() || cancel)
        return;
    if (value.AType == fptString) {
        if (value.AValue.size() > kMaxValueLength)
            throw CalcFault{textTooLongMessage()};
        // String results are quoted, so the postfix evaluation reads them as string literals. The
        // length check comes first, so an overlong result throws instead.
        value.AValue = quoteString(value.AValue);
    }
    kind = tokenKindOfParamType(value.AType, tkSymbol);
}

TKtCalculator::FormulaResult TKtCalculator::evaluateFormula(const QString& text) {
    const QString formula = text.trimmed();
    // An empty formula yields an empty string result, not an error.
    if (formula.isEmpty())
        return {QString(), tkString};
    if (formula.size() > kMaxFormulaLength)
        throw CalcFault{
            QStringLiteral("The expression is longer than %1 characters").arg(kMaxFormulaLength)};
    const TScriptTokens tokens =
        tokenizeScript(formula, TokenizeOptions{false, false, false}).tokens;
    if (tokens.isEmpty())
        return {QString(), tkString};
    const NameRules rules{[this](QStringView name) { return IsFunctionName(name); },
                          FunctionNamesCaseSensitive};
    const PostfixResult postfix = toPostfix(tokens, rules, formula);
    // A postfix conversion error is returned as the text with kind tkEnd, without the "Calculation
    // error: " prefix.
    if (!postfix.error.isEmpty())
        return {postfix.error, tkEnd};
    return evaluatePostfixList(postfix.postfix);
}

TKtCalculator::FormulaResult TKtCalculator::evaluatePostfixList(const TScriptTokens& postfix) {
    EvaluationResult evaluation = evaluatePostfix(postfix, *this);
    if (evaluation.cancelled)
        return {evaluation.value, tkEnd, true};
    if (!evaluation.ok) {
        // An error text already holding a CalcErr- code is passed on as it is. Any other is
        // prefixed, and an empty one becomes plain "Calculation error".
        if (evaluation.error.isEmpty())
            return {QStringLiteral("Calculation error"), tkEnd};
        if (evaluation.error.contains(QLatin1String("CalcErr-")))
            return {evaluation.error, tkEnd};
        return {calculationError(evaluation.error), tkEnd};
    }
    switch (evaluation.kind) {
    case tkString:
    case tkWideString:
        // Strings come back unquoted. Date, time and float values are carried as numbers and
        // turned into their display text here.
        return {unquoteString(evaluation.value), evaluation.kind};
    case tkDate:
        return {shortDateText(parseFloat(evaluation.value)), tkDate};
    case tkTime:
        return {longTimeText(parseFloat(evaluation.value)), tkTime};
    case tkDateTime:
        return {dateTimeText(parseFloat(evaluation.value)), tkDateTime};
    case tkFloat:
        return {formatFloat(parseFloat(evaluation.value)), tkFloat};
    default:
        return {evaluation.value, evaluation.kind};
    }
}

// Catches CalcFault and any std::exception and turns them into an error text of kind tkEnd.
// Evaluation through here therefore reports failures by text, not by throwing those.
template <typename Evaluate>
TKtCalculator::FormulaResult TKtCalculator::withLimits(Evaluate evaluate) {
    try {
        return evaluate();
    } catch (const CalcFault& fault) {
        return {calculationError(fault.message()), tkEnd};
    } catch (const std::exception& e) {
        return {calculationError(QString::fromLocal8Bit(e.what())), tkEnd};
    }
}

TKtCalculator::FormulaResult TKtCalculator::evaluateWithLimits(const QString& text) {
    return withLimits([&] { return evaluateFormula(text); });
}

TPreparedFormula TKtCalculator::PrepareFormula(const QString& text) const {
    TPreparedFormula prepared;
    prepared.Formula = text.trimmed();
    // An empty or overlong formula, a tokenizer error or a postfix error each leave Usable false,
    // with only Formula set.
    if (prepared.Formula.isEmpty() || prepared.Formula.size() > kMaxFormulaLength)
        return prepared;
    TokenizeResult tokens = tokenizeScript(prepared.Formula, TokenizeOptions{false, false, true});
    if (tokens.error.isError() || tokens.tokens.isEmpty())
        return prepared;
    const NameRules rules{[this](QStringView name) { return IsFunctionName(name); },
                          FunctionNamesCaseSensitive};
    PostfixResult postfix = toPostfix(tokens.tokens, rules, prepared.Formula);
    if (!postfix.error.isEmpty())
        return prepared;
    prepared.Tokens = std::move(tokens.tokens);
    prepared.Postfix = std::move(postfix.postfix);
    prepared.Usable = true;
    return prepared;
}

QString TKtCalculator::ParsePrepared(const TScriptTokens& Postfix, bool& CancelCalcExpression,
                                     QChar& ResultType) {
    CancelCalcExpression = false;
    ResultType = QChar(0);
    // In simple mode a prepared formula yields an empty text, while Parse returns its input
    // unchanged.
    if (CalcType == ctSimple)
        return QString();
    DepthGuard depth(m_parseDepth);
    const FormulaResult result = withLimits([&] { return evaluatePostfixList(Postfix); });
    CancelCalcExpression = result.cancelled;
    ResultType = QChar(result.kind);
    return withDecimalSeparator(result.text, result.kind);
}

// Only float results are changed, and only their first '.'. With ',' as separator, "3.5" becomes
// "3,5".
QString TKtCalculator::withDecimalSeparator(QString text, quint16 kind) const {
    if (kind == tkFloat) {
        const qsizetype dot = text.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            text.replace(dot, 1, DecimalSeparator);
    }
    return text;
}

QString TKtCalculator::Parse(const QString& sText, bool PartialParse, bool& CancelCalcExpression,
                             QChar& ResultType) {
    CancelCalcExpression = false;
    ResultType = QChar(0);
    if (CalcType == ctSimple)
        return sText;
    DepthGuard depth(m_parseDepth);
    // Partial parsing evaluates only the embedded formulas and keeps the rest of the text.
    if (PartialParse)
        return partialParse(sText, CancelCalcExpression, ResultType);
    const FormulaResult result = evaluateWithLimits(sText);
    CancelCalcExpression = result.cancelled;
    ResultType = QChar(result.kind);
    return withDecimalSeparator(result.text, result.kind);
}

QString TKtCalculator::partialParse(const QString& text, bool& cancel, QChar& resultType) {
    // The whole template is checked first, so an overlong input is refused before any formula is
    // evaluated.
    if (text.size() > kMaxValueLength)
        return calculationError(textTooLongMessage());
    QString templ = text;
    bool anyCancelled = false;
    qsizetype searchFrom = 0;
    for (int round = 0;; ++round) {
        // Report formulas are searched over the whole template each round. Wrapped formulas are
        // searched from searchFrom.
        const EmbeddedFormula found =
            CalcType == ctKtReport ? findReportFormula(templ)
                                   : findWrappedFormula(templ, GlobalFunctionName, searchFrom);
        if (!found.found)
            break;
        // The check comes after the search, so exactly kMaxPartialParseRounds formulas are still
        // allowed when no further one is found.
        if (round >= kMaxPartialParseRounds)
            return calculationError(
                QStringLiteral("More than %1 embedded formulas").arg(kMaxPartialParseRounds));
        FormulaResult result = evaluateWithLimits(found.formula);
        if (isErrorText(result.text))
            return result.text;
        QString value = withDecimalSeparator(result.text, result.kind);
        // A cancelled value is marked and the run is flagged as cancelled, but the loop goes on
        // with the next formula.
        if (result.cancelled) {
            value = kCancelOpen + value + kCancelClose;
            anyCancelled = true;
            cancel = true;
        }
        // Ends up as the kind of the last formula evaluated.
        resultType = QChar(result.kind);
        bool replacedBefore = false;
        // Every copy of the found formula's text is replaced, so identical formulas are evaluated
        // once.
        templ = replaceAll(templ, templ.mid(found.start, found.length), value, found.start,
                           replacedBefore);
        if (templ.size() > kMaxValueLength)
            return calculationError(textTooLongMessage());
        // The text before the formula held none, unless the replacement changed it.
        searchFrom = replacedBefore ? 0 : found.start;
    }
    if (anyCancelled) {
        const bool report = CalcType == ctKtReport;
        // The markers become the wrapper call (GlobalFunctionName and parentheses) or <<< >>>, so
        // a cancelled value stands as an embedded formula again.
        templ.replace(kCancelOpen, report ? QStringLiteral("<<<") : GlobalFunctionName + u'(');
        templ.replace(kCancelClose, report ? QStringLiteral(">>>") : QStringLiteral(")"));
    }
    return templ;
}

} // namespace zentavo
