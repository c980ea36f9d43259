// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/name_expression.h"

#include "calc/calculator.h"
#include "calc/token_kind.h"
#include "engine/engine_error.h"
#include "engine/file_tags.h"
#include "engine/media_variables.h"
#include "engine/name_variables.h"
#include "engine/one_line_form.h"

#include <QLocale>

namespace zentavo {

namespace {

// When the substituted text contains this name in any case, Parse is called in partial mode.
const QLatin1StringView kGlobalFunctionName("kte_expr");

QString substituteTags(const QString& text, const TFileTags& tags) {
    QString out = text;
    for (int field = 0; field < kTagVariableCount; ++field)
        out = replaceVariable(out, tagVariable(TTagVariable(field)), quoteValue(tags[field]));
    return out;
}

QString withoutLineBreaks(QString text) {
    text.removeIf([](QChar c) {
        return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t');
    });
    return text;
}

} // namespace

void setUpNameCalculator(TKtCalculator& calculator) {
    calculator.CalcType = ctKtExport;
    calculator.FunctionNamesCaseSensitive = false;
    calculator.GlobalFunctionName = kGlobalFunctionName;
    // The user's separator is put in by nameExpressionValue, by the rule for the whole result.
    calculator.DecimalSeparator = QStringLiteral(".");
}

QString nameExpressionValue(QString result, bool cancel, QChar resultType, bool removeLineBreaks,
                            const std::function<QString()>& substitutedText) {
    bool failed = false;
    // The answer is recognised as an error by this text appearing anywhere in it. The result is
    // then discarded and the function throws below.
    if (result.contains(QLatin1StringView("Calculation error"))) {
        failed = true;
        result.clear();
    } else if (resultType.unicode() == tkFloat) {
        const qsizetype dot = result.indexOf(QLatin1Char('.'));
        // Only the first point is replaced. "2.5" becomes "2,5" under a locale whose decimal point
        // is a comma.
        if (dot >= 0)
            result.replace(dot, 1, QLocale().decimalPoint());
    }
    // A result type still 0 means the calculator produced no result. substitutedText is called
    // only here, so the text is built only when throwing.
    if (failed || cancel || resultType.unicode() == 0)
        throw EngineError(
            QStringLiteral("Unable to process expression:\r\n%1.").arg(substitutedText()));
    return removeLineBreaks ? withoutLineBreaks(std::move(result)) : result;
}

QString substituteNameVariables(const TNameExpressionInput& input, TFileTagCache* tagCache) {
    QString text = replaceVariable(input.Expression, kVarFileNo, input.FileNumber);
    // The folder test runs on the text after the file number is in.
    const bool folders = mentionsFolderVariables(text);
    if (folders) {
        text = replaceVariable(text, kVarFolderFileNo, input.FolderFileNumber);
        text = replaceVariable(text, kVarFolderFileCount, input.FolderFileCount);
    }
    text = replaceVariable(text, kVarFilePath, quoteValue(input.FilePath));
    // Values put in before this conversion pass through FromOneLine. The names, tags and metadata
    // put in afterwards do not.
    text = FromOneLine(text);
    text = replaceVariable(text, kVarInitialName, quoteValue(input.InitialValue));
    text = replaceVariable(text, kVarCurrentName, quoteValue(input.CurrentValue));
    if (folders)
        text = replaceVariable(text, kVarFolderName, quoteValue(input.FolderName));
    // Tags are read whenever "mp3" appears anywhere in the expression. Without a given cache, the
    // local cache makes the file be read on each call.
    if (input.Expression.contains(QLatin1StringView("mp3"), Qt::CaseInsensitive)) {
        TFileTagCache ownCache;
        TFileTagCache& cache = tagCache ? *tagCache : ownCache;
        if (const std::optional<TFileTags>& tags = cache.tags(input.FilePath))
            text = substituteTags(text, *tags);
    }
    if (mentionsMediaMetadata(input.Expression)) {
        TFileTagCache ownCache;
        text = substituteMediaVariables(
            text, (tagCache ? *tagCache : ownCache)
                      .media(input.FilePath, mentionsMetadataFunction(input.Expression)));
    }
    return text;
}

QString EvaluateNameExpression(const TNameExpressionInput& input, TFileTagCache* tagCache) {
    // An empty expression returns the current value without running the calculator.
    if (input.Expression.isEmpty())
        return input.CurrentValue;
    const QString text = substituteNameVariables(input, tagCache);
    TKtCalculator calculator;
    setUpNameCalculator(calculator);
    if (mentionsMetadataFunction(input.Expression))
        connectMetadata(calculator, input.FilePath, tagCache);
    bool cancel = false;
    QChar resultType(0);
    const bool partial = text.contains(kGlobalFunctionName, Qt::CaseInsensitive);
    QString result = calculator.Parse(text, partial, cancel, resultType);
    return nameExpressionValue(std::move(result), cancel, resultType, input.RemoveLineBreaks,
                               [&text] { return text; });
}

} // namespace zentavo
