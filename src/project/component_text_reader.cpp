// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/component_text.h"
#include "project/project_error.h"

#include "platform/ascii_run.h"
#include "platform/text_codec.h"

#include <limits>

namespace zentavo {

namespace {

// Largest code a "#" escape may give, one UTF-16 unit. The digit loops in readEscape stop growing
// a value once it passes this, so a long run of digits still ends in the range error rather than
// wrapping the unsigned value.
constexpr char16_t kMaxEscapedUnit = 0xFFFF;

// Only ASCII letters and "_" start an identifier; a non-ASCII letter never does.
bool isIdentStart(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_';
}

// Digits and "." may follow the first character, so a dotted name such as "Font.Name" reads as one
// identifier.
bool isIdentPart(QChar c) {
    const char16_t u = c.unicode();
    return isIdentStart(c) || (u >= u'0' && u <= u'9') || u == u'.';
}

bool isDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Returns -1 for a non-hex character, which is what ends the hex loop in readEscape.
int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

// A cursor over the text that counts lines (CR LF, CR and LF each end one) and raises the
// reader's errors, which always name the line and what was expected.
class Scanner {
public:
    // The view does not own the text, so the text must outlive the scanner. Lines count from 1.
    explicit Scanner(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    // At the end this gives a null QChar, which equals none of the characters the callers test
    // for, so they can compare without checking atEnd first.
    QChar peek() const { return atEnd() ? QChar() : m_text[m_pos]; }
    int line() const { return m_line; }
    qsizetype pos() const { return m_pos; }
    // This does not count lines. Callers step only over characters they know are not line breaks;
    // skipBlanks handles those.
    void advance() { ++m_pos; }
    // Moves the cursor to the next of the three characters, or to the end of the text. Callers
    // name the line-end characters among them, so that the line count stays right.
    void skipToAnyOf(char16_t a, char16_t b, char16_t c) {
        m_pos = platform::findAnyOfUnits(m_text.utf16(), m_pos, m_text.size(), a, b, c);
    }

    // A CR LF pair counts as one line while CR CR counts as two. For example "\r\n" moves two
    // places and adds one to the line.
    void skipBlanks() {
        while (!atEnd()) {
            const char16_t u = m_text[m_pos].unicode();
            if (u == u' ' || u == u'\t') {
                ++m_pos;
            } else if (u == u'\r') {
                ++m_pos;
                if (!atEnd() && m_text[m_pos] == u'\n') {
                    ++m_pos;
                }
                ++m_line;
            } else if (u == u'\n') {
                ++m_pos;
                ++m_line;
            } else {
                return;
            }
        }
    }

    // Reads an identifier (letters, digits, "_" and "."), or returns an empty string when none
    // starts here.
    QStringView readIdentifier() {
        // Callers detect the empty view with isEmpty. The returned view points into the text and
        // is not a copy.
        if (atEnd() || !isIdentStart(peek())) {
            return {};
        }
        const qsizetype start = m_pos;
        while (!atEnd() && isIdentPart(peek())) {
            ++m_pos;
        }
        return m_text.mid(start, m_pos - start);
    }

    // What stands at the cursor, for messages: a short quoted excerpt, a character code for
    // control characters, or the end of the file.
    QString found() const {
        if (atEnd()) {
            return QStringLiteral("the end of the file");
        }
        const QChar c = peek();
        if (isIdentPart(c)) {
            qsizetype end = m_pos;
            // The excerpt stops after at most 32 identifier characters, so a long word does not
            // flood the message.
            while (end < m_text.size() && end - m_pos < 32 && isIdentPart(m_text[end])) {
                ++end;
            }
            return QLatin1Char('\'') + m_text.mid(m_pos, end - m_pos).toString() +
                   QLatin1Char('\'');
        }
        // Control characters, DEL, lone surrogates and unprintable characters are reported by
        // their decimal code; a tab, for example, gives "the character #9".
        if (c.unicode() < 32 || c.unicode() == 127 || c.isSurrogate() || !c.isPrint()) {
            return QStringLiteral("the character #%1").arg(c.unicode());
        }
        return QLatin1Char('\'') + QString(c) + QLatin1Char('\'');
    }

    // Every reader error is a ProjectError prefixed with the line the cursor is on when it fails.
    [[noreturn]] void fail(const QString& what) const {
        throw ProjectError(QStringLiteral("Line %1: %2").arg(m_line).arg(what));
    }

    [[noreturn]] void expected(const QString& what) const {
        fail(QStringLiteral("expected %1 but found %2").arg(what, found()));
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
};

// The keywords match in any letter case, so "OBJECT", "End" and "true" are accepted.
bool sameWord(QStringView a, const char* keyword) {
    return a.compare(QLatin1StringView(keyword), Qt::CaseInsensitive) == 0;
}

// A quoted run: the cursor stands on the opening apostrophe.
void readQuotedRun(Scanner& s, QStringView text, QString& out) {
    s.advance();
    qsizetype runStart = s.pos();
    for (;;) {
        // A run may not cross a line break or the end of the text; both raise the
        // missing-apostrophe error.
        s.skipToAnyOf(u'\'', u'\r', u'\n');
        if (s.atEnd() || s.peek() == u'\r' || s.peek() == u'\n') {
            s.fail(QStringLiteral("expected the closing apostrophe of a string"));
        }
        if (s.peek() == u'\'') {
            out += text.mid(runStart, s.pos() - runStart);
            s.advance();
            // At the end peek gives a null QChar, so a run that closes exactly at the end of the
            // text returns normally.
            if (s.peek() != u'\'') {
                return;
            }
            // Two apostrophes inside a run stand for one; the second starts the next stretch.
            runStart = s.pos();
        }
        // Only reached after a doubled apostrophe. It steps over the apostrophe that is kept, so
        // the next search does not stop on it again. For 'it''s' the stretches are "it" and "'s",
        // giving "it's".
        s.advance();
    }
}

// A "#" escape: the cursor stands on "#"; decimal digits or "$" and hex digits follow.
void readEscape(Scanner& s, QString& out) {
    s.advance();
    unsigned value = 0;
    int digits = 0;
    // "$" selects hexadecimal, so "#$41" and "#65" give the same unit.
    if (s.peek() == u'$') {
        s.advance();
        for (int h; !s.atEnd() && (h = hexValue(s.peek())) >= 0; s.advance(), ++digits) {
            value = value > kMaxEscapedUnit ? value : value * 16 + unsigned(h);
        }
    } else {
        for (; !s.atEnd() && isDigit(s.peek()); s.advance(), ++digits) {
            value =
                value > kMaxEscapedUnit ? value : value * 10 + unsigned(s.peek().unicode() - u'0');
        }
    }
    // A bare "#" or "#$" with no digits after it is an error.
    if (digits == 0) {
        s.expected(QStringLiteral("a character code after '#'"));
    }
    if (value > kMaxEscapedUnit) {
        s.fail(QStringLiteral("character code after '#' is greater than 65535"));
    }
    out += QChar(char16_t(value));
}

bool startsStringPiece(QChar c) {
    return c == u'\'' || c == u'#';
}

// The caller guarantees the cursor stands on "'" or "#", so anything that is not an apostrophe is
// taken to be an escape.
QString readStringValue(Scanner& s, QStringView text) {
    QString value;
    for (;;) {
        if (s.peek() == u'\'') {
            readQuotedRun(s, text, value);
        } else {
            readEscape(s, value);
        }
        // Pieces may follow each other directly, across blanks and line breaks, or joined by "+".
        s.skipBlanks();
        // A "+" must be followed by another piece, so a trailing "+" fails. For example 'a' + #66
        // gives "aB".
        if (s.peek() == u'+') {
            s.advance();
            s.skipBlanks();
            if (!startsStringPiece(s.peek())) {
                s.expected(QStringLiteral("a string after '+'"));
            }
        } else if (!startsStringPiece(s.peek())) {
            // Anything else ends the value and is left at the cursor, after the blanks, for the
            // caller.
            return value;
        }
    }
}

int readIntegerValue(Scanner& s) {
    bool negative = false;
    if (s.peek() == u'-' || s.peek() == u'+') {
        negative = s.peek() == u'-';
        s.advance();
    }
    if (!isDigit(s.peek())) {
        s.expected(QStringLiteral("digits"));
    }
    qint64 value = 0;
    // The value stops growing once it passes 2^32, which keeps it far inside qint64 and still lets
    // the range check fail. "-2147483648" is accepted and "2147483648" is refused.
    constexpr qint64 kLimit = qint64(1) << 32;
    while (!s.atEnd() && isDigit(s.peek())) {
        value = value > kLimit ? value : value * 10 + (s.peek().unicode() - u'0');
        s.advance();
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        s.fail(QStringLiteral("the integer is outside the 32-bit range"));
    }
    return int(value);
}

// The caller has already read the name, so the recorded line is the line of the name.
ComponentProperty readProperty(Scanner& s, QStringView text, QStringView name) {
    ComponentProperty p;
    p.name = name.toString();
    p.line = s.line();
    s.skipBlanks();
    if (s.peek() != u'=') {
        s.expected(QStringLiteral("'=' after the property name %1").arg(p.name));
    }
    s.advance();
    s.skipBlanks();
    const QChar c = s.peek();
    if (startsStringPiece(c)) {
        p.kind = ComponentValueKind::String;
        p.text = readStringValue(s, text);
        return p;
    }
    // A sign alone reaches readIntegerValue, which then reports the missing digits.
    if (isDigit(c) || c == u'-' || c == u'+') {
        p.kind = ComponentValueKind::Integer;
        p.integer = readIntegerValue(s);
        return p;
    }
    // The position is kept to tell an unknown word from no word at all.
    const qsizetype before = s.pos();
    const QStringView word = s.readIdentifier();
    if (sameWord(word, "True") || sameWord(word, "False")) {
        p.kind = ComponentValueKind::Boolean;
        p.boolean = sameWord(word, "True");
        return p;
    }
    // An unknown word is quoted in the message, cut to 32 characters.
    if (s.pos() != before) {
        s.fail(QStringLiteral("expected a value for %1 (a string, an integer, True or False) but "
                              "found '%2'")
                   .arg(p.name, word.left(32).toString()));
    }
    // When no word starts here, expected() describes the character found instead.
    s.expected(QStringLiteral("a value for %1 (a string, an integer, True or False)").arg(p.name));
}

} // namespace

// The text is "object", an optional "Name:", a class, then "name = value" properties up to "end",
// with nothing but blanks after it.
ComponentObject readComponentText(QStringView text) {
    Scanner s(text);
    ComponentObject object;
    s.skipBlanks();
    if (!sameWord(s.readIdentifier(), "object")) {
        s.expected(QStringLiteral("'object'"));
    }
    s.skipBlanks();
    // This is the line of the class name, and it becomes object.line.
    int classLine = s.line();
    QStringView className = s.readIdentifier();
    if (className.isEmpty()) {
        s.expected(QStringLiteral("a class name after 'object'"));
    }
    s.skipBlanks();
    if (s.peek() == u':') {
        // "object Name: TClass": the first word was the object's name.
        s.advance();
        s.skipBlanks();
        classLine = s.line();
        className = s.readIdentifier();
        if (className.isEmpty()) {
            s.expected(QStringLiteral("a class name after ':'"));
        }
    }
    object.className = className.toString();
    object.line = classLine;
    for (;;) {
        s.skipBlanks();
        const QStringView name = s.readIdentifier();
        if (name.isEmpty()) {
            s.expected(QStringLiteral("a property name or 'end'"));
        }
        // "end" in any case ends the properties, so no property can be called "end".
        if (sameWord(name, "end")) {
            break;
        }
        object.properties.push_back(readProperty(s, text, name));
    }
    s.skipBlanks();
    // Any text after "end" is an error.
    if (!s.atEnd()) {
        s.expected(QStringLiteral("the end of the file after 'end'"));
    }
    return object;
}

ComponentObject readComponentBytes(QByteArrayView bytes) {
    return readComponentText(platform::decodeTextAuto(bytes));
}

} // namespace zentavo
