// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/float_format.h"

#include "calc/value_text.h"

#include <QStringList>

#include <cmath>

namespace zentavo {

namespace {

bool isQuote(QChar c) {
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

bool isPlaceholder(QChar c) {
    return c == QLatin1Char('0') || c == QLatin1Char('#');
}

bool isExponentAt(const QString& s, qsizetype i) {
    // An "E" or "e" counts as an exponent only when a sign follows; without one it is literal
    // text.
    return (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e')) && i + 1 < s.size() &&
           (s[i + 1] == QLatin1Char('+') || s[i + 1] == QLatin1Char('-'));
}

QStringList splitSections(const QString& pattern) {
    // A ";" inside quotes does not split, and the quotes stay in the section text. At most three
    // sections are kept: "0;(0);'zero';x" drops everything after the third ";".
    QStringList sections{QString()};
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            if (sections.size() == 3)
                break;
            sections.append(QString());
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

// What a section asks for.
struct Layout {
    int intCount = 0;      // placeholders before the decimal point
    int fracCount = 0;     // placeholders after it
    int minIntDigits = 0;  // from the first "0" before the point
    int minFracDigits = 0; // up to the last "0" after the point
    bool thousands = false;
    bool scientific = false;
};

// Quoted text is skipped, and the scan stops at the exponent, so placeholders after it are not
// counted. A "," sets thousands only before the point.
Layout analyse(const QString& section) {
    Layout layout;
    bool afterPoint = false;
    int firstZero = -1;
    QChar quote;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (isQuote(c)) {
            quote = c;
        } else if (isExponentAt(section, i)) {
            layout.scientific = true;
            break;
        } else if (c == QLatin1Char('.')) {
            afterPoint = true;
        } else if (c == QLatin1Char(',') && !afterPoint) {
            layout.thousands = true;
        } else if (isPlaceholder(c)) {
            if (afterPoint) {
                ++layout.fracCount;
                if (c == QLatin1Char('0'))
                    layout.minFracDigits = layout.fracCount;
            } else {
                if (c == QLatin1Char('0') && firstZero < 0)
                    firstZero = layout.intCount;
                ++layout.intCount;
            }
        }
    }
    // For "#0#.0#", intCount is 3, firstZero is 1 and minIntDigits is 2; fracCount is 2 and
    // minFracDigits is 1.
    layout.minIntDigits = firstZero < 0 ? 0 : layout.intCount - firstZero;
    return layout;
}

// The whole and fraction digits of a non-negative value rounded to places decimals.
void splitDigits(double value, int places, QString& whole, QString& fraction) {
    // When decimalDigits gives digits "125" with exponent 1, whole is "12" and fraction "5"; for
    // digits "5" with exponent -2, wholeCount is -1 and fraction becomes "05".
    const DecimalDigits d = decimalDigits(roundDecimal(value, places));
    whole.clear();
    fraction.clear();
    // A value that rounds to zero leaves both parts empty.
    if (d.digits != QLatin1String("0")) {
        const qsizetype wholeCount = d.exponent + 1;
        if (wholeCount > 0) {
            whole = d.digits.left(wholeCount);
            // Fewer digits than whole places are padded with zeros: digits "12" with exponent 3
            // give whole "1200".
            if (whole.size() < wholeCount)
                whole += QString(wholeCount - whole.size(), QLatin1Char('0'));
            fraction = d.digits.mid(wholeCount);
        } else {
            fraction = QString(-wholeCount, QLatin1Char('0')) + d.digits;
        }
    }
    fraction = fraction.left(places);
}

QString render(double value, const QString& section, bool negative) {
    const Layout layout = analyse(section);
    const int places = layout.fracCount;
    int exponent = 0;
    double magnitude = std::fabs(value);
    // The exponent is chosen so that the mantissa has intDigits whole digits. When rounding
    // carries it to 10^intDigits, it shifts once more: 9.999 with "0.00E+00" rounds to 10.00, then
    // becomes 1.00 with exponent 1.
    if (layout.scientific && magnitude != 0) {
        const int intDigits = std::max(layout.intCount, 1);
        exponent = decimalDigits(magnitude).exponent - (intDigits - 1);
        magnitude = roundDecimal(magnitude / std::pow(10.0, exponent), places);
        if (magnitude >= std::pow(10.0, intDigits)) {
            ++exponent;
            magnitude = roundDecimal(magnitude / 10, places);
        }
    }
    QString whole;
    QString fraction;
    splitDigits(magnitude, places, whole, fraction);
    // Trailing zeros are trimmed down to minFracDigits, then the whole part is padded to
    // minIntDigits: 1.5 with "00.0#" gives "01.5".
    while (fraction.size() > layout.minFracDigits && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (whole.size() < layout.minIntDigits)
        whole.prepend(QString(layout.minIntDigits - whole.size(), QLatin1Char('0')));
    // Empty parts count as zero, so the minus sign is suppressed when the rounded digits are all
    // zero: -0.001 with "0.00" gives "0.00".
    const bool zero = whole.count(QLatin1Char('0')) == whole.size() &&
                      fraction.count(QLatin1Char('0')) == fraction.size();

    QString out;
    if (negative && !zero)
        out += QLatin1Char('-');
    const qsizetype wholeCount = whole.size();
    // A separator follows a digit whenever a positive multiple of three digits remains to its
    // right: "1234567" gives "1,234,567".
    auto emitWholeDigit = [&](qsizetype idx) {
        out += whole[idx];
        const qsizetype fromRight = wholeCount - 1 - idx;
        if (layout.thousands && fromRight > 0 && fromRight % 3 == 0)
            out += QLatin1Char(',');
    };
    int intSeen = 0;
    int fracSeen = 0;
    bool afterPoint = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (isQuote(c)) {
            // The quoted text is copied without its quotes; an unclosed quote runs to the end of
            // the section.
            const qsizetype close = section.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? section.size() : close;
            out += QStringView(section).sliced(i + 1, end - i - 1);
            i = end;
        } else if (layout.scientific && isExponentAt(section, i)) {
            out += c;
            if (exponent < 0)
                out += QLatin1Char('-');
            else if (section[i + 1] == QLatin1Char('+'))
                out += QLatin1Char('+');
            i += 2;
            int digits = 0;
            while (i < section.size() && section[i] == QLatin1Char('0')) {
                ++digits;
                ++i;
            }
            --i;
            out += QStringLiteral("%1").arg(std::abs(exponent), std::min(digits, 4), 10,
                                            QLatin1Char('0'));
        } else if (isPlaceholder(c) && !afterPoint) {
            // Whole digits beyond the placeholder count all go out at the first placeholder: 12345
            // with "#0" gives "123", then "4" and "5". When the digits are fewer than the
            // placeholders, first is negative and the leading placeholders print nothing.
            const qsizetype first = wholeCount - layout.intCount;
            if (intSeen == 0)
                for (qsizetype idx = 0; idx < first; ++idx)
                    emitWholeDigit(idx);
            // Placeholders after the exponent were not counted in the layout and have no
            // digit left to show.
            const qsizetype idx = first + intSeen;
            if (idx >= 0 && idx < wholeCount)
                emitWholeDigit(idx);
            ++intSeen;
        } else if (isPlaceholder(c)) {
            if (fracSeen < fraction.size())
                out += fraction[fracSeen];
            ++fracSeen;
        } else if (c == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
            if (intSeen == 0 && wholeCount > 0)
                for (qsizetype idx = 0; idx < wholeCount; ++idx)
                    emitWholeDigit(idx);
            if (!fraction.isEmpty())
                out += QLatin1Char('.');
        } else if (c != QLatin1Char(',')) {
            out += c;
        }
    }
    return out;
}

} // namespace

QString formatFloatPattern(double value, const QString& pattern) {
    // NaN and the infinities use the general format, whatever the pattern.
    if (!std::isfinite(value))
        return formatFloat(value);
    const QStringList sections = splitSections(pattern);
    QString section = sections[0];
    bool negative = value < 0;
    // The negative section carries its own signs, so negative is cleared: -5 with "0;(0)" gives
    // "(5)". A section that is empty, such as the first one of ";(0)" for a positive value, falls
    // back to the general format.
    if (negative && sections.size() >= 2 && !sections[1].isEmpty()) {
        section = sections[1];
        negative = false;
    } else if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty()) {
        section = sections[2];
    }
    if (section.isEmpty())
        return formatFloat(value);
    return render(value, section, negative);
}

} // namespace zentavo
