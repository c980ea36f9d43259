// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/tokenizer.h"

#include <algorithm>

namespace zentavo {

namespace {

bool isBlank(QChar c) {
    // Every code point up to 32 counts as white space, control characters included, and not only
    // space, tab and line breaks.
    return c.unicode() <= 32;
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isHexDigit(QChar c) {
    const char16_t u = c.unicode();
    return isDigit(c) || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

bool isLineBreak(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

bool isIdentifierStart(QChar c) {
    // QChar::isLetter accepts any Unicode letter, not only ASCII ones.
    return c == QLatin1Char('_') || c.isLetter();
}

bool isIdentifierPart(QChar c) {
    // Digits may only continue an identifier. Combining marks above ASCII also continue it, so a
    // letter followed by an accent stays one symbol.
    return isIdentifierStart(c) || isDigit(c) || (c.unicode() > 127 && c.isMark());
}

QString TokenizerError::message() const {
    return QStringLiteral("%1 on line %2").arg(text).arg(line);
}

ScriptTokenizer::ScriptTokenizer(QStringView text, TokenizeOptions options, qsizetype start)
    : m_text(text), m_options(options), m_pos(qBound<qsizetype>(0, start, text.size())) {}

bool ScriptTokenizer::next(TScriptToken& token) {
    // White space around dropped comments still separates the tokens it stood between.
    QString blanksOfDropped;
    // The loop repeats only to skip comments that are dropped. Each pass reads the blanks and then
    // one token. Once m_stopped is set, every later call returns false at once.
    while (!m_stopped) {
        const qsizetype blanksStart = m_pos;
        while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
            ++m_pos;
        if (m_pos >= m_text.size()) {
            // The blanks at the end of the text become trailingBlanks: after "a" in "a  ",
            // m_trailing is "  ".
            m_trailing = m_text.sliced(blanksStart);
            m_stopped = true;
            return false;
        }
        const QStringView blanks = m_text.sliced(blanksStart, m_pos - blanksStart);
        // readToken fails only at an unterminated string, and the blanks before that string become
        // the trailing blanks.
        if (!readToken(token)) {
            m_trailing = blanks;
            m_stopped = true;
            return false;
        }
        if (token.TokenType == tkComment && !m_options.keepComments) {
            if (m_options.keepBlanks)
                blanksOfDropped += blanks;
            continue;
        }
        if (!m_options.keepBlanks)
            token.BlanksBeforeToken.clear();
        else if (blanksOfDropped.isEmpty())
            token.BlanksBeforeToken = blanks.toString();
        else
            token.BlanksBeforeToken = blanksOfDropped + blanks;
        return true;
    }
    return false;
}

bool ScriptTokenizer::readToken(TScriptToken& token) {
    const qsizetype start = m_pos;
    const QChar c = m_text[m_pos];
    const QChar following = m_pos + 1 < m_text.size() ? m_text[m_pos + 1] : QChar();
    // By default the kind is the character's own code. The final else and the surrogate branch
    // keep this code, so "(" carries 40.
    quint16 kind = c.unicode();
    if (isIdentifierStart(c)) {
        ++m_pos;
        while (m_pos < m_text.size() && isIdentifierPart(m_text[m_pos]))
            ++m_pos;
        kind = tkSymbol;
    } else if (isDigit(c) || c == QLatin1Char('+') || c == QLatin1Char('-')) {
        readNumber();
        // start + 1 skips the first character, which may be a sign rather than a digit.
        const bool onlyDigits = std::all_of(m_text.begin() + start + 1, m_text.begin() + m_pos,
                                            [](QChar d) { return isDigit(d); });
        kind = onlyDigits ? tkInteger : tkFloat;
    } else if (c == QLatin1Char('$')) {
        // "$" followed by hex digits is an integer token with the "$" kept in its text ("$ff"),
        // the form parseInteger reads as base 16.
        ++m_pos;
        while (m_pos < m_text.size() && isHexDigit(m_text[m_pos]))
            ++m_pos;
        kind = tkInteger;
    } else if (c == QLatin1Char('\'')) {
        readString();
        // readString sets m_stopped on an error even when reportErrors is off and m_error stays
        // empty, so both conditions are checked.
        if (m_error.isError() || m_stopped)
            return false;
        kind = tkString;
    } else if (c == QLatin1Char('<')) {
        // "<=", "<>" and ">=" are two-character symbols. A lone "<" or ">" is also tkSymbol, not
        // its character code.
        m_pos += following == QLatin1Char('=') || following == QLatin1Char('>') ? 2 : 1;
        kind = tkSymbol;
    } else if (c == QLatin1Char('>')) {
        m_pos += following == QLatin1Char('=') ? 2 : 1;
        kind = tkSymbol;
    } else if (c == QLatin1Char('\\')) {
        // Only \n, \r and \t form escape tokens. Any other backslash is a one-character symbol.
        const bool escape = following == QLatin1Char('n') || following == QLatin1Char('r') ||
                            following == QLatin1Char('t');
        m_pos += escape ? 2 : 1;
        kind = escape ? tkEscape : tkSymbol;
    } else if (c == QLatin1Char('{')) {
        // A brace comment may span lines. An unclosed one runs to the end of the text and raises
        // no error.
        const qsizetype close = m_text.indexOf(QLatin1Char('}'), m_pos + 1);
        m_pos = close < 0 ? m_text.size() : close + 1;
        kind = tkComment;
    } else if (c == QLatin1Char('/') && following == QLatin1Char('/')) {
        // A "//" comment ends before the line break, and the break then becomes part of the next
        // token's blanks.
        m_pos += 2;
        while (m_pos < m_text.size() && !isLineBreak(m_text[m_pos]))
            ++m_pos;
        kind = tkComment;
    } else if (c.isHighSurrogate() && following.isLowSurrogate()) {
        m_pos += 2;
    } else {
        ++m_pos;
    }
    token.TokenString = m_text.sliced(start, m_pos - start).toString();
    token.TokenType = kind;
    token.TokenPos = static_cast<int>(start);
    return true;
}

void ScriptTokenizer::readNumber() {
    ++m_pos;
    while (m_pos < m_text.size()) {
        const QChar d = m_text[m_pos];
        // A sign continues a number only right after "e" or "E". So "1e-5" is one token, but "1-5"
        // is split into "1" and "-5".
        const bool signOfExponent =
            (d == QLatin1Char('+') || d == QLatin1Char('-')) &&
            (m_text[m_pos - 1] == QLatin1Char('e') || m_text[m_pos - 1] == QLatin1Char('E'));
        // Digits, points and exponent letters are taken in any order, so "1.2.3" reads as a single
        // float token.
        if (!isDigit(d) && d != QLatin1Char('.') && d != QLatin1Char('e') &&
            d != QLatin1Char('E') && !signOfExponent)
            break;
        ++m_pos;
    }
}

void ScriptTokenizer::readString() {
    const qsizetype start = m_pos;
    ++m_pos;
    while (m_pos < m_text.size()) {
        const QChar d = m_text[m_pos];
        // A line break before the closing quote ends the literal as an error, so string literals
        // cannot span lines.
        if (isLineBreak(d))
            break;
        ++m_pos;
        if (d == QLatin1Char('\'')) {
            // A doubled quote stands for one quote inside the literal, so 'it''s' stays a single
            // token.
            if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('\'')) {
                ++m_pos;
                continue;
            }
            return;
        }
    }
    // This is reached at a line break or at the end of the text. The error offset is that of the
    // opening quote.
    setError(QStringLiteral("Invalid string constant"), start);
}

void ScriptTokenizer::setError(const QString& text, qsizetype at) {
    m_stopped = true;
    if (!m_options.reportErrors)
        return;
    m_error.text = text;
    m_error.offset = static_cast<int>(at);
    m_error.line = 1 + static_cast<int>(m_text.first(at).count(QLatin1Char('\n')));
}

TokenizeResult tokenizeScript(QStringView text, TokenizeOptions options) {
    TokenizeResult result;
    // Formulas hold about a token per two or three characters; growing from there is rare.
    result.tokens.reserve(std::min<qsizetype>(text.size() / 2 + 1, 256));
    ScriptTokenizer tokenizer(text, options);
    TScriptToken token;
    // The moved-from token is reused, because readToken assigns its text, kind and position and
    // next assigns its blanks on every successful call.
    while (tokenizer.next(token))
        result.tokens.append(std::move(token));
    result.error = tokenizer.error();
    result.trailingBlanks = tokenizer.trailingBlanks().toString();
    return result;
}

} // namespace zentavo
