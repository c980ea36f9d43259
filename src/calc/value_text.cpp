// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/value_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace zentavo {

namespace {

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

QString notAFloat(QStringView text) {
    return QStringLiteral("'%1' is not a valid floating point value").arg(text);
}

// Collects the Latin-1 bytes of a trimmed number text; false when it holds anything else.
bool asciiOf(QStringView text, std::string& out) {
    out.clear();
    out.reserve(static_cast<size_t>(text.size()));
    // Any code point above 127 rejects the text, so non-ASCII digits or signs never reach
    // from_chars.
    for (QChar c : text) {
        if (c.unicode() > 127)
            return false;
        out.push_back(static_cast<char>(c.unicode()));
    }
    return true;
}

} // namespace

// Works on the at most 15 significant digits from decimalDigits. The exponent form is used from
// 1E15 upward and below 0.0001: 1e14 gives "100000000000000", 1e15 gives "1E15", 0.0001 gives
// "0.0001" and 0.00001 gives "1E-5".
QString formatFloat(double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    const DecimalDigits d = decimalDigits(value);
    // Non-finite values were handled above, so this is zero. Negative zero also gives "0" without
    // a sign.
    if (d.digits == QLatin1String("0"))
        return QStringLiteral("0");
    QString out;
    if (d.negative)
        out += QLatin1Char('-');
    const qsizetype count = d.digits.size();
    // Example: 1.5e-7 has digits "15" and exponent -7, and -7 + 1 < -3, so it is written "1.5E-7".
    if (d.exponent + 1 > 15 || d.exponent + 1 < -3) {
        out += d.digits.front();
        if (count > 1)
            out += QLatin1Char('.') + QStringView(d.digits).sliced(1);
        out += QLatin1Char('E') + QString::number(d.exponent);
    } else if (d.exponent >= 0) {
        const qsizetype whole = d.exponent + 1;
        // With 1200 the digits are "12", the exponent is 3 and whole is 4, giving "12" plus "00".
        // With 12.5 the digits are "125" and whole is 2, giving "12.5".
        if (count <= whole) {
            out += d.digits + QString(whole - count, QLatin1Char('0'));
        } else {
            out += QStringView(d.digits).first(whole) + QLatin1Char('.') +
                   QStringView(d.digits).sliced(whole);
        }
    } else {
        // With 0.0125 the digits are "125" and the exponent is -2, giving "0." plus one zero plus
        // "125".
        out += QLatin1String("0.") + QString(-d.exponent - 1, QLatin1Char('0')) + d.digits;
    }
    return out;
}

DecimalDigits decimalDigits(double value) {
    DecimalDigits d;
    if (value == 0 || !std::isfinite(value)) {
        d.digits = QStringLiteral("0");
        return d;
    }
    d.negative = value < 0;
    char buffer[64];
    // Scientific format with precision 14 gives one digit before the point and 14 after, 15
    // significant digits in all: 0.1 becomes "1.00000000000000e-01", from which the digits are "1"
    // and the exponent is -1.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                 std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<size_t>(r.ptr - buffer));
    const size_t e = text.find('e');
    std::string digits;
    // Scientific output always has an "e", so e is a valid position and the digits are the
    // mantissa without its point.
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            digits.push_back(text[i]);
    // Trailing zeros are removed, but at least one digit is kept.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    d.digits = QString::fromLatin1(digits);
    // from_chars for integers does not accept a leading "+", so it is skipped. A "-" is parsed
    // with the exponent.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    d.exponent);
    return d;
}

// Any fractional part other than exactly one half rounds to the nearer integer. Beyond the range
// where doubles hold fractions, diff is 0 and the value is returned as it is.
double roundHalfEven(double value) {
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff != 0.5)
        return diff > 0.5 ? lower + 1 : lower;
    // fmod keeps the sign of the dividend, so for -2.5 it gives -1 on the floor -3, and the result
    // is -2, the even neighbour.
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

double roundDecimal(double value, int places) {
    places = std::max(places, 0);
    const DecimalDigits d = decimalDigits(value);
    // Digits kept: those before the point plus the places after it.
    const int keep = d.exponent + 1 + places;
    // A value with no more digits than kept is returned unchanged: 1.5 with 2 places has digits
    // "15" and keep 3.
    if (keep >= d.digits.size())
        return value;
    // A negative keep means the first digit lies at least two places past the last kept one: 0.004
    // with 1 place has keep -1 and gives 0.
    if (keep < 0)
        return 0.0;
    std::string digits = d.digits.first(keep).toStdString();
    int exponent = d.exponent;
    // Only the first dropped digit decides, on the 15-digit form. 2.675 has digits "2675", so it
    // rounds up to 2.68 even though its double lies slightly below 2.675.
    if (d.digits[keep] >= QLatin1Char('5')) {
        int i = keep - 1;
        // The carry runs through 9s. 9.995 with 2 places keeps "999", and the 5 turns it into
        // "000" with a "1" inserted and the exponent raised to 1, which gives 10.
        while (i >= 0 && digits[static_cast<size_t>(i)] == '9') {
            digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++exponent;
        } else {
            ++digits[static_cast<size_t>(i)];
        }
    }
    // With keep 0 and a dropped digit below 5 (0.04 with 1 place) nothing is left and the result
    // is 0. With a dropped 5 or more (0.06), the inserted "1" gives 0.1.
    if (digits.empty())
        return 0.0;
    // The power of ten of the last kept digit is exponent - size + 1: "1000" with exponent 1
    // becomes "1000e-2".
    const std::string text = digits + "e" + std::to_string(exponent - int(digits.size()) + 1);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    // The digits are those of the magnitude, so halves round away from zero for negative values
    // too.
    return d.negative ? -result : result;
}

bool tryParseFloat(QStringView text, double& value) {
    std::string s;
    // The grammar is checked by hand before from_chars: an optional sign, digits with an optional
    // point and at least one digit in all, and an optional exponent with at least one digit after
    // its sign. "inf", "nan", "1e" and "1e+" are rejected.
    if (!asciiOf(text.trimmed(), s) || s.empty())
        return false;
    size_t i = 0;
    const bool negative = s[0] == '-';
    if (s[0] == '+' || s[0] == '-')
        ++i;
    const size_t mantissaStart = i;
    size_t digits = 0;
    int firstSignificant = 0; // power of ten of the first non-zero digit, counted below
    bool seenNonZero = false;
    int integerDigits = 0;
    while (i < s.size() && isAsciiDigit(s[i])) {
        if (s[i] != '0' && !seenNonZero) {
            seenNonZero = true;
            // firstSignificant counts the leading zeros before the first non-zero integer digit:
            // "00123" gives 2, and with integerDigits 5 the value has 3 digits before the point.
            firstSignificant = integerDigits;
        }
        ++integerDigits;
        ++digits;
        ++i;
    }
    int fractionZeros = 0;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isAsciiDigit(s[i])) {
            if (s[i] != '0' && !seenNonZero) {
                seenNonZero = true;
                // In "0.00012" three zeros come before the 1, so firstSignificant is -4.
                firstSignificant = -fractionZeros - 1;
            }
            if (!seenNonZero)
                ++fractionZeros;
            ++digits;
            ++i;
        }
    }
    if (digits == 0)
        return false;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            expNegative = s[i++] == '-';
        if (i >= s.size())
            return false;
        while (i < s.size() && isAsciiDigit(s[i])) {
            // The exponent is clamped at one million so that long exponent strings cannot
            // overflow. A clamped exponent still falls out of range below.
            exponent = std::min<long long>(exponent * 10 + (s[i] - '0'), 1'000'000);
            ++i;
        }
        if (expNegative)
            exponent = -exponent;
    }
    if (i != s.size())
        return false;
    double result = 0;
    // Parsing starts after the sign because from_chars rejects a leading "+". The sign is applied
    // afterwards.
    const auto r = std::from_chars(s.data() + mantissaStart, s.data() + s.size(), result);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large is no value at all.
        const long long magnitude =
            seenNonZero ? exponent + (firstSignificant >= 0 ? integerDigits - firstSignificant
                                                            : firstSignificant + 1)
                        : 0;
        if (magnitude > 0)
            return false;
        result = 0;
    } else if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
        return false;
    }
    value = negative ? -result : result;
    // value is written before this check, so a caller sees it changed even when false is returned.
    return std::isfinite(value);
}

double parseFloat(QStringView text) {
    double value = 0;
    if (!tryParseFloat(text, value))
        throw CalcFault{notAFloat(text)};
    return value;
}

qint32 parseInteger(QStringView text) {
    QStringView body = text.trimmed();
    bool negative = false;
    // The sign comes before the base prefix, so "-$ff" gives -255 and "-0x10" gives -16.
    if (!body.isEmpty() && (body.front() == QLatin1Char('-') || body.front() == QLatin1Char('+'))) {
        negative = body.front() == QLatin1Char('-');
        body = body.sliced(1);
    }
    int base = 10;
    if (body.startsWith(QLatin1Char('$'))) {
        base = 16;
        body = body.sliced(1);
    } else if (body.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        body = body.sliced(2);
    }
    const bool digitsOnly =
        !body.isEmpty() && body.size() <= 16 && std::all_of(body.begin(), body.end(), [&](QChar c) {
            return c.unicode() < 128 &&
                   (base == 16 ? std::isxdigit(c.unicode()) != 0 : isAsciiDigit(char(c.unicode())));
        });
    bool ok = false;
    qlonglong value = digitsOnly ? body.toLongLong(&ok, base) : 0;
    if (negative)
        value = -value;
    // The range is checked after the sign, so "-2147483648" is accepted. The message quotes the
    // untrimmed original text.
    if (!ok || value < INT32_MIN || value > INT32_MAX)
        throw CalcFault{QStringLiteral("'%1' is not a valid integer value").arg(text)};
    return static_cast<qint32>(value);
}

double checkedResult(double value) {
    if (std::isnan(value))
        throw CalcFault{QStringLiteral("Invalid floating point operation")};
    if (std::isinf(value))
        throw CalcFault{QStringLiteral("Floating point overflow")};
    return value;
}

// "it's" becomes "'it''s'".
QString quoteString(QStringView text) {
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('\'');
    for (QChar c : text) {
        out += c;
        if (c == QLatin1Char('\''))
            out += c;
    }
    out += QLatin1Char('\'');
    return out;
}

QString unquoteString(QStringView text) {
    // Lenient: a lone quote inside is copied as it is, so "'a'b'" gives "a'b". Texts shorter than
    // two characters or not enclosed in quotes are returned unchanged.
    if (text.size() < 2 || text.front() != QLatin1Char('\'') || text.back() != QLatin1Char('\''))
        return text.toString();
    QString out;
    const QStringView inner = text.sliced(1, text.size() - 2);
    out.reserve(inner.size());
    for (qsizetype i = 0; i < inner.size(); ++i) {
        out += inner[i];
        if (inner[i] == QLatin1Char('\'') && i + 1 < inner.size() &&
            inner[i + 1] == QLatin1Char('\''))
            ++i;
    }
    return out;
}

qsizetype quotedTextLength(QStringView quoted) {
    if (quoted.size() < 2 || quoted.front() != QLatin1Char('\'') ||
        quoted.back() != QLatin1Char('\''))
        return -1;
    const QStringView inner = quoted.sliced(1, quoted.size() - 2);
    qsizetype length = inner.size();
    // Strict: "'it''s'" gives 4, "''" gives 0, and a lone inner quote as in "'a'b'" gives -1.
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner[i] != QLatin1Char('\''))
            continue;
        if (i + 1 >= inner.size() || inner[i + 1] != QLatin1Char('\''))
            return -1;
        ++i;
        --length;
    }
    return length;
}

QString joinQuoted(QStringView left, QStringView right) {
    QString out;
    // The closing quote of left and the opening quote of right are dropped: "'a'" and "'b'" give
    // "'ab'". Both texts must have at least two characters.
    out.reserve(left.size() + right.size() - 2);
    out += left.chopped(1);
    out += right.sliced(1);
    return out;
}

bool isBooleanText(QStringView text) {
    // The whole text is compared without trimming, so " true" is not a boolean text. Any case
    // matches, while booleanText writes "True" and "False".
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
           text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
}

bool isTrueText(QStringView text) {
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace zentavo
