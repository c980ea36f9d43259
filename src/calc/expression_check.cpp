// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression_check.h"

#include "calc/calculator.h"
#include "calc/operators.h"
#include "calc/tokenizer.h"
#include "calc/value_text.h"

#include <array>

namespace zentavo {

namespace {

// The failure selects the whole offending token: its position and the length of its text in UTF-16
// units.
ExpressionCheckResult failure(const QString& message, const TScriptToken& token) {
    return {false, message, token.TokenPos, static_cast<int>(token.TokenString.size())};
}

} // namespace

bool isExpressionVariableName(QStringView name) {
    static constexpr std::array<const char*, 18> kNames{
        "CURRENT_NAME",     "FILE_PATH",      "FILENO",         "INITIAL_NAME",
        "MP3TAG_ALBUM",     "MP3TAG_ARTIST",  "MP3TAG_COMMENT", "MP3TAG_COMPOSER",
        "MP3TAG_COPYRIGHT", "MP3TAG_ENCODER", "MP3TAG_GENRE",   "MP3TAG_TITLE",
        "MP3TAG_TRACK",     "MP3TAG_URL",     "MP3TAG_YEAR",    "FOLDER_FILENO",
        "FOLDER_FILECOUNT", "FOLDER_NAME"};
    // Each name compares without regard to case, so "<fileno>" and "<FILENO>" both pass; a name
    // found in neither list gives false.
    for (const char* known : kNames)
        if (name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return true;
    static constexpr std::array<const char*, 15> kMediaNames{
        "IMAGE_DATE_TAKEN", "IMAGE_CAMERA_MAKE",  "IMAGE_CAMERA_MODEL", "IMAGE_LENS",
        "IMAGE_WIDTH",      "IMAGE_HEIGHT",       "IMAGE_ORIENTATION",  "IMAGE_ISO",
        "IMAGE_EXPOSURE",   "IMAGE_FNUMBER",      "IMAGE_FOCAL_LENGTH", "GPS_LATITUDE",
        "GPS_LONGITUDE",    "MEDIA_DURATION",     "MEDIA_BITRATE"};
    for (const char* known : kMediaNames)
        if (name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

ExpressionCheckResult TKtCalculator::CheckExpression(const QString& text) const {
    // A tokenizer error is reported before any other check, with offset -1 so nothing is selected.
    const TokenizeResult tokenized = tokenizeScript(text, TokenizeOptions{true, true, true});
    if (tokenized.error.isError())
        return {false, tokenized.error.message(), -1, 0};
    // depth must never drop below zero while scanning and must be zero at the end: "(a))" fails at
    // its second ")" with that token selected, while "((a)" fails only after the loop, with no
    // selection.
    int depth = 0;
    for (const TScriptToken& token : tokenized.tokens) {
        const QString& s = token.TokenString;
        if (s == QLatin1String("(")) {
            ++depth;
        } else if (s == QLatin1String(")")) {
            if (--depth < 0)
                return failure(QStringLiteral("CalcErr-00023: Parentheses not balanced."), token);
        } else if (token.TokenType == tkSymbol) {
            // A symbol led by a digit is always unknown; one led by neither digit nor letter
            // passes only as an operator; a letter-led one passes as an operator, a function name
            // or a file variable. Any of them still passes when isBooleanText accepts it.
            const QChar first = s.front();
            const bool op = isOperatorName(s, FunctionNamesCaseSensitive);
            bool unknown = false;
            if (first.isDigit())
                unknown = true;
            else if (!first.isLetter())
                unknown = !op;
            else
                unknown = !op && !IsFunctionName(s) && !isExpressionVariableName(s);
            if (unknown && !isBooleanText(s))
                return failure(QStringLiteral("CalcErr-00020: Unknown identifier '%1'.").arg(s),
                               token);
        } else if (token.TokenType == tkString &&
                   (s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')))) {
            // A string token that runs over a line break is reported as unterminated, with the
            // whole token selected.
            return failure(QStringLiteral("CalcErr-00021: Unterminated string."), token);
        }
    }
    if (depth != 0)
        return {false, QStringLiteral("CalcErr-00023: Parentheses not balanced."), -1, 0};
    // Escapes are looked for in a second pass, so an identifier, string or parenthesis error
    // anywhere in the text is reported before an escape.
    for (const TScriptToken& token : tokenized.tokens)
        if (token.TokenType == tkEscape)
            return failure(QStringLiteral("Escape characters are not allowed here."), token);
    // The default result is ok, with an empty message and offset -1.
    return {};
}

} // namespace zentavo
