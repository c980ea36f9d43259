// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// Day serials of expressions as texts of the user's locale, through the platform's date texts.
// Every function throws CalcFault for a serial that names no date.
namespace zentavo {

// The local date-time of a serial.
QDateTime dateTimeOfSerial(double serial);

// The short date text of a serial's day, with a four-digit year ("12/13/2026" in en_US).
QString shortDateText(double serial);
// The long time text of a serial's time of day ("9:05:00 AM").
QString longTimeText(double serial);
// The short date followed by a blank and the long time, the time left out at midnight.
QString dateTimeText(double serial);

// The serial of a text in the user's short or long date format (a time may follow) or in ISO
// 8601. Throws CalcFault "'x' is not a valid date" for anything else.
double parseDateText(const QString& text);

// A serial formatted with the classic date pattern language (platform::formatClassicDateTime);
// an empty pattern means "c".
QString formatDateTime(double serial, const QString& pattern);

} // namespace zentavo
