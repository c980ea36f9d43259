// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/embedded_formula.h"

#include "calc/tokenizer.h"

namespace zentavo {

EmbeddedFormula findReportFormula(const QString& text) {
    EmbeddedFormula result;
    // Both marks are searched from the start on their own, so when the first ">>>" comes before
    // the first "<<<" nothing is found, even if a later pair exists.
    const qsizetype open = text.indexOf(QLatin1String("<<<"));
    const qsizetype close = text.indexOf(QLatin1String(">>>"));
    if (open < 0 || close < 0 || close < open)
        return result;
    result.found = true;
    result.start = open;
    // For "a<<<1+2>>>b": open 1 and close 7 give start 1, length 9 and formula "1+2", which is not
    // trimmed.
    result.length = close + 3 - open;
    result.formula = text.mid(open + 3, close - open - 3);
    return result;
}

EmbeddedFormula findWrappedFormula(const QString& text, const QString& wrapperName,
                                   qsizetype from) {
    EmbeddedFormula result;
    if (wrapperName.isEmpty())
        return result;
    ScriptTokenizer tokenizer(text, TokenizeOptions{false, false, false}, from);
    TScriptToken token;
    while (tokenizer.next(token)) {
        if (token.TokenString.compare(wrapperName, Qt::CaseInsensitive) != 0)
            continue;
        const qsizetype start = token.TokenPos;
        // Only the first occurrence of the name is tried: if no "(" follows it, the search ends
        // instead of looking further on.
        if (!tokenizer.next(token) || token.TokenString != QLatin1String("("))
            return result;
        const qsizetype open = token.TokenPos;
        // Parentheses are counted from the opening one, so nested calls inside the wrapper stay
        // part of the formula; the span ends at the ")" that brings the depth back to zero.
        int depth = 1;
        while (tokenizer.next(token)) {
            if (token.TokenString == QLatin1String("(")) {
                ++depth;
            } else if (token.TokenString == QLatin1String(")") && --depth == 0) {
                result.found = true;
                result.start = start;
                result.length = token.TokenPos + 1 - start;
                result.formula = text.mid(open + 1, token.TokenPos - open - 1).trimmed();
                return result;
            }
        }
        // The tokens ran out before the call was closed.
        return result;
    }
    return result;
}

} // namespace zentavo
