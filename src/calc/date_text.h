#pragma once

#include <QDateTime>
#include <QString>

// Date, time and date-time serials as texts of the user's locale, and the date-time pattern
// language of format_date_time.
namespace zentavo {

// The local date-time of a serial; throws CalcFault for a serial that names no date.
QDateTime dateTimeOfSerial(double serial);

// The short date text of a serial's day ("12/13/26" in en_US). Throws CalcFault as above.
QString shortDateText(double serial);
// The long time text of a serial's time of day ("9:05:00 AM"). Throws CalcFault as above.
QString longTimeText(double serial);
// The short date followed by a blank and the long time, the time left out at midnight.
QString dateTimeText(double serial);

// The serial of a text in the user's short date format (a time may follow). Throws CalcFault
// "'x' is not a valid date" for anything else.
double parseDateText(const QString& text);

// A serial formatted with the classic date pattern language: d dd ddd dddd ddddd dddddd, m mm
// mmm mmmm (minutes right after an hour), yy yyyy, h hh, n nn, s ss, z zzz, t tt, c, am/pm, a/p,
// ampm, "/" and ":" separators and quoted literal text; any other character stands for itself.
// An empty pattern means "c". Throws CalcFault for a serial that names no date.
QString formatDateTime(double serial, const QString& pattern);

} // namespace zentavo
