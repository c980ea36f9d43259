// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/calc_types.h"
#include "calc/function_host.h"
#include "calc/metadata_value.h"
#include "calc/script_token.h"

#include <QChar>
#include <QString>

#include <functional>
#include <optional>

namespace zentavo {

struct ExpressionCheckResult;

// A formula read once, for hosts that evaluate the same text shape many times with different
// literals: the postfix form that Parse would evaluate, and the tokens it came from.
struct TPreparedFormula {
    // False when Parse would not evaluate a postfix list for this text (empty, too long, an
    // unterminated string literal, or a syntax error); the other fields are then of no use.
    bool Usable = false;
    QString Formula;       // the text, trimmed
    TScriptTokens Tokens;  // its tokens, comments dropped; TokenPos counts in Formula
    TScriptTokens Postfix; // TokenPos as in Tokens
};

// Evaluates expressions of the calculator's language: whole formulas, or templates with embedded
// formulas marked by a wrapper function or by <<< >>>. Holds configuration only; every Parse keeps
// its intermediate state local, so separate instances may evaluate on separate threads at once.
class TKtCalculator : private FunctionHost {
public:
    using TGetFunctionValueEvent = std::function<void(
        TKtCalculator& Sender, const QString& FunctionName, const TFunctionParams& FunctionParams,
        TFunctionValue& FunctionValue, bool& CancelCalcExpression, QString& ErrMsg)>;
    using TGetFunctionParamCountEvent =
        std::function<void(TKtCalculator& Sender, const QString& FunctionName,
                           int& FunctionParamCount, TFunctionParamDefs& FunctionParamDefs)>;
    using TGetMetadataEvent = std::function<std::optional<TMetadataValue>(const QString& Key)>;

    TKtCalculator();
    ~TKtCalculator() override;
    TKtCalculator(const TKtCalculator&) = delete;
    TKtCalculator& operator=(const TKtCalculator&) = delete;

    TCalcType CalcType = ctKtReport;
    // Extra function names served by the host, each followed by a comma ("total,page,").
    QString ExternalFunctions;
    bool FunctionNamesCaseSensitive = true;
    // The wrapper that marks an embedded formula in partial parsing ("kte_expr").
    QString GlobalFunctionName;
    // Held for the host; the evaluator does not read it.
    TFunctionParams VirtualFunctionParams;
    // The decimal separator of float results handed back by Parse; the user's locale by default.
    // Formulas themselves always use ".".
    QString DecimalSeparator;
    TGetFunctionValueEvent OnGetFunctionValue;
    TGetFunctionParamCountEvent OnGetFunctionParamCount;
    // Serves the metadata() function: the value of a key of the file being named, or none.
    // Without a handler metadata() gives its default.
    TGetMetadataEvent OnGetMetadata;

    // Evaluates a formula, or with PartialParse every formula embedded in a template. Never
    // throws: faults come back as "CalcErr-..." or "Calculation error..." texts with ResultType 0.
    QString Parse(const QString& sText, bool PartialParse, bool& CancelCalcExpression,
                  QChar& ResultType);

    // Reads a formula as Parse reads it without partial parsing, up to its postfix form. Never
    // throws; a text Parse could not turn into postfix form gives Usable false.
    TPreparedFormula PrepareFormula(const QString& text) const;

    // Evaluates a postfix list from PrepareFormula, whose literal tokens may have been given other
    // texts of the same kind: the same result as Parse of the formula holding those literals.
    // Never throws; with CalcType ctSimple nothing is evaluated (empty text, ResultType 0).
    QString ParsePrepared(const TScriptTokens& Postfix, bool& CancelCalcExpression,
                          QChar& ResultType);

    // The arity of a function and its parameter definitions; an unknown name takes 1 argument,
    // an external one without an OnGetFunctionParamCount handler 0.
    int GetFunctionParamCount(const QString& FunctionName, TFunctionParamDefs& FunctionParamDefs);

    // Whether a name is a function of this calculator (external or built-in) by its case rule.
    bool IsFunctionName(QStringView name) const;

    // How many Parse calls are running on this instance (the parse function nests them).
    int ParseDepth() const { return m_parseDepth; }

    // The check the expression builder runs before it accepts a text (see expression_check.h).
    ExpressionCheckResult CheckExpression(const QString& text) const;

private:
    struct FormulaResult {
        QString text;
        quint16 kind = 0;
        bool cancelled = false;
    };

    FormulaResult evaluateFormula(const QString& text);
    FormulaResult evaluatePostfixList(const TScriptTokens& postfix);
    template <typename Evaluate> FormulaResult withLimits(Evaluate evaluate);
    FormulaResult evaluateWithLimits(const QString& text);
    QString partialParse(const QString& text, bool& cancel, QChar& resultType);
    QString withDecimalSeparator(QString text, quint16 kind) const;

    int functionArity(const QString& name) override;
    void callFunction(const QString& name, const TFunctionParams& params, TFunctionValue& value,
                      quint16& kind, bool& cancel, QString& error) override;

    int m_parseDepth = 0;
};

} // namespace zentavo
