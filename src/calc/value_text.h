// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/error.h"

#include <QString>
#include <QStringView>

// Values travel through the calculator as text: numbers in "." decimal form, booleans as "True"
// and "False", strings quoted while they are on the evaluation stack. These helpers convert
// between the texts and C++ values without the locale.
namespace zentavo {

// A conversion or arithmetic fault during evaluation. The calculator catches it and returns
// "Calculation error: " followed by the message; it never leaves the calculator.
class CalcFault : public Error {
public:
    using Error::Error;
};

// The general float format: at most 15 significant digits, trailing zeros dropped, the exponent
// form ("1E20", "1.5E-7") only where the fixed form would need more digits. Infinite and NaN
// values give "INF", "-INF" and "NAN".
QString formatFloat(double value);

// Parses a float written with "." (blanks around it allowed, no thousands separators). Throws
// CalcFault "'x' is not a valid floating point value" for anything else and for overflow.
double parseFloat(QStringView text);
// The same without throwing: false for a text that is no float.
bool tryParseFloat(QStringView text, double& value);

// Parses a 32-bit integer (decimal, or hexadecimal after "$" or "0x"). Throws CalcFault
// "'x' is not a valid integer value" for anything else, a fraction or a value out of range.
qint32 parseInteger(QStringView text);

// Throws CalcFault when an arithmetic result is not finite ("Floating point overflow",
// "Invalid floating point operation"); returns the value otherwise.
double checkedResult(double value);

// The text enclosed in single quotes with every inner quote doubled.
QString quoteString(QStringView text);
// The inverse: a text of two or more characters enclosed in single quotes loses them and has its
// doubled quotes reduced; any other text is returned as it is.
QString unquoteString(QStringView text);
// The length of the text a quoted string stands for when it is exactly as quoteString writes it
// (enclosed in single quotes, inner quotes doubled); -1 for any other text.
qsizetype quotedTextLength(QStringView quoted);
// Two texts as quoteString writes them joined into the quoted form of their concatenation; both
// must have passed quotedTextLength.
QString joinQuoted(QStringView left, QStringView right);

inline QString booleanText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}
// Whether a text is "true" or "false" in any case, and which.
bool isBooleanText(QStringView text);
bool isTrueText(QStringView text);

// The decimal digits of a value rounded to 15 significant digits: digits without a point or
// trailing zeros ("0" for zero) and the power of ten of the first digit.
struct DecimalDigits {
    bool negative = false;
    QString digits;
    int exponent = 0;
};
DecimalDigits decimalDigits(double value);

// The nearest integer, ties to the even neighbour (2.5 gives 2, 3.5 gives 4), independently of
// the thread's floating-point rounding mode.
double roundHalfEven(double value);

// The value rounded to a number of decimal places, halves away from zero, worked on the 15
// significant decimal digits so that 0.125 rounds to 0.13 and 2.675 to 2.68. Negative places
// count as 0.
double roundDecimal(double value, int places);

} // namespace zentavo
