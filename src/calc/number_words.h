// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

// Numbers in words and numerals with grammatical endings, in English and Ukrainian.
namespace zentavo {

// The options text of number_to_words: "Name=Value" pairs separated by "|".
struct NumberWordOptions {
    bool showZeroSubunits = false;
    bool processSubunits = false;
    bool unitsShortened = false;
    bool subUnitsShortened = false;
    int subunitsDimension = 2;
    QString currencyCode; // lower case, empty for none
    QString separator = QStringLiteral(" ");
    QString type;
};

// Reads an options text. Names are matched without regard to case, values are trimmed; unknown
// names and malformed pairs are ignored, a dimension that is no integer keeps the default and one
// outside 0 to 15 is clamped to that range.
NumberWordOptions parseNumberWordOptions(const QString& text);

// Numbers whose whole part is this large or larger are not written in words.
inline constexpr double kMaxWordsNumber = 1e12;

// An amount rounded to a number of decimal places (halves away from zero) and split into its
// whole part and its fraction. Throws CalcFault when the whole part reaches kMaxWordsNumber.
struct SplitAmount {
    double rounded = 0;
    quint64 whole = 0;
    double fraction = 0;
};
SplitAmount splitAmount(double value, int places);

// The fraction of an amount counted in units of 10^-places, rounded.
quint64 subunitsOf(double fraction, int places);

// The words of a number (a money amount or a number with subunits, as the options ask). Throws
// CalcFault when the whole part reaches kMaxWordsNumber.
QString englishNumberToWords(double value, const NumberWordOptions& options);
QString ukrainianNumberToWords(double value, const NumberWordOptions& options);

// The number in digits with its ordinal suffix ("2nd", "13th"); a negative number is written as
// its unsigned 32-bit value.
QString englishOrdinal(qint32 value);

// The number in digits, a hyphen and the ending of a Ukrainian ordinal for a case letter (A to F)
// and a gender letter (M, F, N); unknown letters take the nominative masculine.
QString ukrainianOrdinal(qint32 value, QChar caseLetter, QChar gender);

// The number in digits with the ending of a Ukrainian cardinal numeral in the case; "A" gives
// the digits alone.
QString ukrainianQuantitative(qint32 value, QChar caseLetter, QChar gender);

} // namespace zentavo
