// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

// The text forms of metadata values: dates, exposure times, plain decimals and GPS degrees. Pure
// functions, so that each rule can be tested with a few values.
namespace zentavo {

struct TMediaDate {
    QDate Date;
    QTime Time;         // to the millisecond
    QString SubSeconds; // the digits after the second as the file gives them, e.g. "12"
    QString Zone;       // "+02:00", "-05:30" or "Z"; empty when the file gives none
};

// A date of Exif ("2024:06:01 14:03:22"), XMP or ISO form ("2024-06-01T14:03:22.12+02:00",
// "2024-06-01"), with separate sub-second digits and zone text added when given. No value for an
// empty, blank or zeroed date ("0000:00:00 00:00:00"), a year before 1900, or any other text.
std::optional<TMediaDate> parseMediaDate(QStringView text, QStringView subSeconds = {},
                                         QStringView zone = {});

// "2024-06-01 14:03:22", then "." and the sub-second digits, then the zone, when present.
QString mediaDateText(const TMediaDate& date);

// The day serial of the clock time (days since 30 December 1899, the fraction the time of day).
double mediaDateSerial(const TMediaDate& date);

// The number with at most the given decimals, trailing zeros and a trailing point dropped, "."
// as the separator ("2.80" gives "2.8", "50.0" gives "50"). A value that is not finite gives "".
QString decimalText(double value, int maxDecimals);

// An exposure time in seconds from its fraction: "1/250" below a second when the inverse is
// (nearly) whole, else a decimal ("0.4", "2", "2.5"). A zero or negative time or denominator
// gives "".
QString exposureText(double numerator, double denominator);

// Degrees, minutes and seconds with the hemisphere reference ("N", "S", "E", "W") as signed
// decimal degrees with six decimals ("-33.856789"). No value when a part is not finite, the
// minutes or seconds are 60 or more, or the result is outside +-180.
std::optional<QString> gpsDegreesText(double degrees, double minutes, double seconds,
                                      QStringView reference);

} // namespace zentavo
