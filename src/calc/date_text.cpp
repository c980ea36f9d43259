// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/date_text.h"

#include "calc/value_text.h"
#include "platform/classic_date_format.h"
#include "platform/date_reader.h"
#include "platform/date_time_text.h"
#include "platform/day_serial.h"

namespace zentavo {

QDateTime dateTimeOfSerial(double serial) {
    const QDateTime dateTime = platform::fromDaySerial(serial);
    if (!dateTime.isValid())
        throw CalcFault{
            QStringLiteral("'%1' is not a valid date and time").arg(formatFloat(serial))};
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
    return platform::formatClassicDateTime(dateTimeOfSerial(serial), pattern);
}

} // namespace zentavo
