// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/date_text.h"

#include "calc/value_text.h"
#include "platform/classic_date_format.h"
#include "platform/date_reader.h"
#include "platform/date_time_text.h"
#include "platform/day_serial.h"

namespace zentavo {

namespace {

CalcFault notADateTime(double serial) {
    return CalcFault{QStringLiteral("'%1' is not a valid date and time").arg(formatFloat(serial))};
}

} // namespace

QDateTime dateTimeOfSerial(double serial) {
    const QDateTime dateTime = platform::fromDaySerial(serial);
    if (!dateTime.isValid())
        throw notADateTime(serial);
    return dateTime;
}

QString shortDateText(double serial) {
    return platform::dateText(dateTimeOfSerial(serial).date());
}

QString longTimeText(double serial) {
    return platform::timeText(dateTimeOfSerial(serial).time());
}

QString dateTimeText(double serial) {
    return platform::dateTimeText(dateTimeOfSerial(serial));
}

double parseDateText(const QString& text) {
    if (const std::optional<double> serial = platform::TLocaleDateReader().readSerial(text))
        return *serial;
    throw CalcFault{QStringLiteral("'%1' is not a valid date").arg(text)};
}

QString formatDateTime(double serial, const QString& pattern) {
    // The pattern writes the serial's own date and time of day, so no time zone is looked up (a
    // local date-time asks the system's zone for every value), and a time that the local clock
    // skips keeps its fields.
    const std::optional<platform::TDaySerialClock> clock = platform::daySerialClock(serial);
    if (!clock)
        throw notADateTime(serial);
    return platform::formatClassicDateTime(QDateTime(clock->Date, clock->Time, Qt::UTC), pattern);
}

} // namespace zentavo
