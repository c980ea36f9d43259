// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/one_line_form.h"

#include "calc/token_kind.h"
#include "calc/tokenizer.h"

namespace zentavo {

namespace {

// Both directions share these options, so they split a text into the same tokens.
const TokenizeOptions kKeepEverything{true, true, false};

// Copies the text with each CR, LF and TAB replaced by map applied to its character code (13, 10
// or 9); every other character passes unchanged.
template <typename Map> QString mapBreaks(QStringView text, Map map) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\r':
            out += map(13);
            break;
        case u'\n':
            out += map(10);
            break;
        case u'\t':
            out += map(9);
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Any code other than 13 or 10 gives "\t"; mapBreaks passes only 13, 10 and 9.
QString asEscape(int code) {
    switch (code) {
    case 13:
        return QStringLiteral("\\r");
    case 10:
        return QStringLiteral("\\n");
    default:
        return QStringLiteral("\\t");
    }
}

// Closes the literal, concatenates the character and reopens the literal: 'a', LF, 'b' inside
// quotes becomes 'a' + char(10) + 'b'.
QString asCharCall(int code) {
    return QStringLiteral("' + char(%1) + '").arg(code);
}

// "\r" gives CR and "\n" gives LF; anything else, including a token that is not two characters
// long, gives TAB.
QChar escapedChar(QStringView escape) {
    switch (escape.size() == 2 ? escape[1].unicode() : u'\0') {
    case u'r':
        return QLatin1Char('\r');
    case u'n':
        return QLatin1Char('\n');
    default:
        return QLatin1Char('\t');
    }
}

} // namespace

// String literals get char() calls rather than escapes because FromOneLine leaves escapes inside
// literals alone; blanks and comments get escapes, which FromOneLine turns back only between
// tokens.
QString ToOneLine(QStringView text) {
    QString out;
    out.reserve(text.size());
    ScriptTokenizer tokenizer(text, kKeepEverything);
    TScriptToken token;
    while (tokenizer.next(token)) {
        out += mapBreaks(token.BlanksBeforeToken, asEscape);
        if (token.TokenType == tkString)
            out += mapBreaks(token.TokenString, asCharCall);
        else if (token.TokenType == tkComment)
            out += mapBreaks(token.TokenString, asEscape);
        else
            out += token.TokenString;
    }
    return out;
}

// Blanks are copied unchanged and only escape tokens become characters again, so char() calls
// written into string literals remain as concatenations.
QString FromOneLine(QStringView text) {
    QString out;
    out.reserve(text.size());
    ScriptTokenizer tokenizer(text, kKeepEverything);
    TScriptToken token;
    while (tokenizer.next(token)) {
        out += token.BlanksBeforeToken;
        if (token.TokenType == tkEscape)
            out += escapedChar(token.TokenString);
        else
            out += token.TokenString;
    }
    return out;
}

} // namespace zentavo
