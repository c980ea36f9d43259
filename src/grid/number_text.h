// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

// Numbers read from and written to the texts of grids and export files. Reading never throws:
// a text that is not a number gives no value.
namespace zentavo {

// A decimal number with "." as separator, an optional sign and an optional exponent, blanks
// around it allowed. Anything else (thousand separators, "inf", "nan", hex) gives no value.
std::optional<double> parsePlainNumber(QStringView text);

// A number as the user writes it: every thousand separator of the locale removed first when
// removeThousandSeparators is set, then the first decimal separator of the locale read as ".".
// A text that is not a number gives no value.
std::optional<double> parseLocaleNumber(const QString& text, const QLocale& locale,
                                        bool removeThousandSeparators);

// The shortest general text of a value with up to 15 significant digits: plain digits while the
// decimal exponent lies within -4 .. 14, otherwise mantissa, "E" and the exponent without
// leading zeros ("1E15", "1.5E-5"). The decimal separator is the one given, never the locale's.
// Infinity and NaN give "INF", "-INF" and "NAN".
QString formatGeneralFloat(double value, QChar decimalSeparator = u'.');

} // namespace zentavo
