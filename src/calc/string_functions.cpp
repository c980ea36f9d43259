// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calc_limits.h"
#include "calc/function_library.h"
#include "calc/value_text.h"

#include <QLocale>

namespace zentavo {

namespace {

// Every UTF-16 unit up to 32, meaning the control characters and space, counts as blank; other
// white space such as a non-breaking space is kept.
bool isBlank(QChar c) {
    return c.unicode() <= 32;
}

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Control characters, the space and the ASCII punctuation except "$" and "_"; "&" is handled by
// the caller.
bool isCapitalizeSeparator(QChar c) {
    // Ranges: up to "#" (35), then "%" to "/", ":" to "@", "[" to "^", "`", and "{" to 127. "$"
    // (36) and "_" (95) are left out, and letters, digits and non-ASCII never separate.
    const char16_t u = c.unicode();
    return u <= 35 || (u >= 37 && u <= 47) || (u >= 58 && u <= 64) || (u >= 91 && u <= 94) ||
           u == 96 || (u >= 123 && u <= 127);
}

TFunctionValue position(const FunctionCall& c) {
    const QString sub = c.string(0);
    const QString str = c.string(1);
    // The result is 1-based: a miss gives -1 + 1 = 0, and an empty substring also gives 0.
    return numberValue(sub.isEmpty() ? 0 : static_cast<double>(str.indexOf(sub) + 1));
}

TFunctionValue substringCount(const FunctionCall& c) {
    const QString str = c.string(0);
    const QString sub = c.string(1);
    if (sub.isEmpty())
        return numberValue(0);
    qsizetype count = 0;
    // The search resumes after each hit, so matches do not overlap: "aa" occurs once in "aaa".
    for (qsizetype at = str.indexOf(sub); at >= 0; at = str.indexOf(sub, at + sub.size()))
        ++count;
    return numberValue(static_cast<double>(count));
}

TFunctionValue concatenate(const FunctionCall& c) {
    const QString a = c.string(0);
    const QString b = c.string(1);
    // The length is checked before the joined string is built.
    if (a.size() + b.size() > kMaxValueLength)
        throw CalcFault{textTooLongMessage()};
    return stringValue(a + b);
}

TFunctionValue unquoted(const FunctionCall& c) {
    return stringValue(c.string(0));
}

TFunctionValue length(const FunctionCall& c) {
    return numberValue(static_cast<double>(c.string(0).size()));
}

TFunctionValue trimBoth(const FunctionCall& c) {
    const QString s = c.string(0);
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && isBlank(s[from]))
        ++from;
    while (to > from && isBlank(s[to - 1]))
        --to;
    return stringValue(s.mid(from, to - from));
}

TFunctionValue trimLeft(const FunctionCall& c) {
    const QString s = c.string(0);
    qsizetype from = 0;
    while (from < s.size() && isBlank(s[from]))
        ++from;
    return stringValue(s.mid(from));
}

TFunctionValue trimRight(const FunctionCall& c) {
    const QString s = c.string(0);
    qsizetype to = s.size();
    while (to > 0 && isBlank(s[to - 1]))
        --to;
    return stringValue(s.left(to));
}

TFunctionValue removeDigits(const FunctionCall& c) {
    QString s = c.string(0);
    s.removeIf(isAsciiDigit);
    return stringValue(s);
}

TFunctionValue digitsOnly(const FunctionCall& c) {
    QString s = c.string(0);
    s.removeIf([](QChar ch) { return !isAsciiDigit(ch); });
    return stringValue(s);
}

TFunctionValue character(const FunctionCall& c) {
    // Only the low 16 bits are used: 65 and 65601 (0x10041) both give "A", and -1 gives U+FFFF.
    return stringValue(QString(QChar(static_cast<char16_t>(c.integer(0) & 0xFFFF))));
}

TFunctionValue substring(const FunctionCall& c) {
    const QString s = c.string(0);
    // An index below 1 counts as 1, and count is cut to what remains: "hello", 4, 10 takes min(10,
    // 2) and gives "lo".
    const qint64 index = std::max<qint64>(c.integer(1), 1);
    const qint64 count = c.integer(2);
    if (count <= 0 || index > s.size())
        return stringValue(QString());
    return stringValue(s.mid(index - 1, std::min<qint64>(count, s.size() - index + 1)));
}

TFunctionValue replaceAll(const FunctionCall& c) {
    const QString s = c.string(0);
    const QString sub = c.string(1);
    const QString with = c.string(2);
    if (sub.isEmpty())
        return stringValue(s);
    QString out;
    qsizetype from = 0;
    // Occurrences are replaced left to right without overlap. The length is checked after each
    // one, since a long replacement can grow the text quickly.
    for (qsizetype at = s.indexOf(sub); at >= 0; at = s.indexOf(sub, from)) {
        out += QStringView(s).sliced(from, at - from);
        out += with;
        from = at + sub.size();
        if (out.size() > kMaxValueLength)
            throw CalcFault{textTooLongMessage()};
    }
    out += QStringView(s).sliced(from);
    return stringValue(out);
}

TFunctionValue pad(const FunctionCall& c, bool left) {
    const QString s = c.string(0);
    const qint32 count = c.integer(1);
    const QString padText = c.string(2);
    // A text already at or over count is cut to count rather than padded: "abcdef" with 3 gives
    // "abc", and a negative count gives an empty string.
    if (s.size() >= count)
        return stringValue(s.left(std::max(count, 0)));
    if (count > kMaxValueLength)
        throw CalcFault{textTooLongMessage()};
    // Only the first character of padText is used; an empty padText pads with spaces.
    const QString fill(count - s.size(), padText.isEmpty() ? QLatin1Char(' ') : padText.front());
    return stringValue(left ? fill + s : s + fill);
}

TFunctionValue padLeft(const FunctionCall& c) {
    return pad(c, true);
}

TFunctionValue padRight(const FunctionCall& c) {
    return pad(c, false);
}

TFunctionValue upper(const FunctionCall& c) {
    return stringValue(QLocale().toUpper(c.string(0)));
}

TFunctionValue lower(const FunctionCall& c) {
    return stringValue(QLocale().toLower(c.string(0)));
}

TFunctionValue capitalize(const FunctionCall& c) {
    const QString s = c.string(0);
    const QLocale locale;
    QString out;
    out.reserve(s.size());
    // This starts as true so the first character is upper-cased.
    bool previousSeparates = true;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QString ch(s[i]);
        out += previousSeparates ? locale.toUpper(ch) : locale.toLower(ch);
        // "&" carries on the previous state instead of separating: "a&b" gives "A&b", while "x &y"
        // gives "X &Y".
        const bool separates =
            s[i] == QLatin1Char('&') ? previousSeparates : isCapitalizeSeparator(s[i]);
        previousSeparates = separates;
    }
    return stringValue(out);
}

TFunctionValue pretty(const FunctionCall& c) {
    const QLocale locale;
    // Lower-cases the whole text, then upper-cases only its first UTF-16 unit.
    QString s = locale.toLower(c.string(0));
    if (!s.isEmpty())
        s = locale.toUpper(s.left(1)) + QStringView(s).sliced(1);
    return stringValue(s);
}

} // namespace

void addStringFunctions(FunctionTable& t) {
    const TFunctionParamDefs str{param("Str")};
    // Defaults are given as text: a count of 10 and a space as the fill.
    const TFunctionParamDefs padDefs{param("Str"), param("Count", fptNumeric, "10"),
                                     param("Char", fptString, " ")};
    // pos takes the substring first, while substr_count takes the text first.
    t.insert(QStringLiteral("pos"), {2, {param("SubStr"), param("Str")}, position});
    t.insert(QStringLiteral("substr_count"), {2, {param("Str"), param("SubStr")}, substringCount});
    t.insert(QStringLiteral("concat"), {2, {param("Str1"), param("Str2")}, concatenate});
    t.insert(QStringLiteral("unquote"), {1, str, unquoted});
    t.insert(QStringLiteral("length"), {1, str, length});
    t.insert(QStringLiteral("trim"), {1, str, trimBoth});
    t.insert(QStringLiteral("trim_left"), {1, str, trimLeft});
    t.insert(QStringLiteral("trim_right"), {1, str, trimRight});
    t.insert(QStringLiteral("remove_digits"), {1, str, removeDigits});
    t.insert(QStringLiteral("digits_only"), {1, str, digitsOnly});
    t.insert(QStringLiteral("char"), {1, {param("x", fptNumeric, "0")}, character});
    t.insert(QStringLiteral("substr"),
             {3,
              {param("Str"), param("Index", fptNumeric, "1"), param("Count", fptNumeric, "1")},
              substring});
    t.insert(QStringLiteral("string_replace"),
             {3, {param("Str"), param("SubStr"), param("NewSubStr")}, replaceAll});
    t.insert(QStringLiteral("lpad"), {3, padDefs, padLeft});
    t.insert(QStringLiteral("rpad"), {3, padDefs, padRight});
    t.insert(QStringLiteral("upper"), {1, str, upper});
    t.insert(QStringLiteral("lower"), {1, str, lower});
    t.insert(QStringLiteral("capitalize"), {1, str, capitalize});
    t.insert(QStringLiteral("pretty"), {1, str, pretty});
}

} // namespace zentavo
