// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace zentavo {

// One lexical token of an expression or script.
struct TScriptToken {
    // The token as written; a string literal keeps its quotes.
    QString TokenString;
    // The white space before the token; where the tokenizer drops comments, the white space around
    // them.
    QString BlanksBeforeToken;
    // The token kind (TokenKind) or, for a one-character token of no other kind, its character.
    quint16 TokenType = 0;
    // Offset of the token's first character in the tokenized text, in UTF-16 units from 0.
    int TokenPos = 0;
};
using TScriptTokens = QList<TScriptToken>;

} // namespace zentavo
