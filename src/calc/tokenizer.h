// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/script_token.h"
#include "calc/token_kind.h"

#include <QStringView>

// The script tokenizer shared by the calculator, the expression check and the one-line form of
// action lines.
namespace zentavo {

struct TokenizeOptions {
    // Keep the white space before each token in BlanksBeforeToken (else it is left empty).
    bool keepBlanks = true;
    // Return comments as tokens of kind tkComment (else they are skipped).
    bool keepComments = false;
    // Fill the error fields of the result when tokenizing stops at an error (else the caller
    // gets only the tokens read before it).
    bool reportErrors = true;
};

struct TokenizerError {
    QString text; // empty when there was no error
    int line = 0; // one-based line of the error
    int offset = -1;

    bool isError() const { return !text.isEmpty(); }
    // The message shown to users: "Invalid string constant on line 3".
    QString message() const;
};

// Reads the tokens of a text one at a time, so that callers can stop early. Tokenizing stops at
// the first error (an unterminated string literal); the tokens before it stay valid.
class ScriptTokenizer {
public:
    // Starts reading at the offset start, which must be a token boundary of the text (0, or the
    // TokenPos or end of an earlier token). The text must outlive the tokenizer.
    ScriptTokenizer(QStringView text, TokenizeOptions options = {}, qsizetype start = 0);

    // Reads the next token. False at the end of the text or at an error; the white space after
    // the last token is then in trailingBlanks().
    bool next(TScriptToken& token);

    const TokenizerError& error() const { return m_error; }
    QStringView trailingBlanks() const { return m_trailing; }
    // Offset just past the last token read.
    qsizetype position() const { return m_pos; }

private:
    bool readToken(TScriptToken& token);
    void readNumber();
    void readString();
    void setError(const QString& text, qsizetype at);

    QStringView m_text;
    TokenizeOptions m_options;
    qsizetype m_pos = 0;
    TokenizerError m_error;
    QStringView m_trailing;
    bool m_stopped = false;
};

struct TokenizeResult {
    TScriptTokens tokens;
    TokenizerError error;
    // The white space after the last token.
    QString trailingBlanks;
};

// All tokens of a text. Never fails; an error ends the list and is reported when asked for.
TokenizeResult tokenizeScript(QStringView text, TokenizeOptions options = {});

// Whether a character may start or continue an identifier (ASCII letters, "_" and, in texts
// with non-ASCII characters, every letter).
bool isIdentifierStart(QChar c);
bool isIdentifierPart(QChar c);

} // namespace zentavo
