// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

#include <optional>

// Date-time values as the program counts them: days since 30 December 1899 in local time, the
// fraction being the time of day. For values before that day the whole part counts the days back
// and the fraction still adds the time of day (-1.25 is 29 December 1899, 06:00).
namespace zentavo::platform {

// The first and the last day serial that name a date (1 January 1 and 31 December 9999).
inline constexpr double kMinDaySerial = -693593.0;
inline constexpr double kMaxDaySerial = 2958466.0; // exclusive

// The day serial of a date-time, taken in local time. An invalid date-time gives 0.
double toDaySerial(const QDateTime& dateTime);

// The whole day serial of a date (its start, without a time of day). An invalid date gives 0.
double toDaySerial(const QDate& date);

// The date and the time of day a serial names, as its numbers give them (to the nearest
// millisecond), with no time zone: a time that the local clock skips keeps its fields.
struct TDaySerialClock {
    QDate Date;
    QTime Time;
};

// The date and time of day of a serial; nullopt for a serial that is not finite or lies outside
// the range above.
std::optional<TDaySerialClock> daySerialClock(double serial);

// The local date-time of a day serial, to the nearest millisecond. A serial that is not finite or
// lies outside the range above gives an invalid date-time.
QDateTime fromDaySerial(double serial);

} // namespace zentavo::platform
