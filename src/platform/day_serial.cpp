// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/day_serial.h"

#include <cmath>

namespace zentavo::platform {

namespace {

// The length of a day in milliseconds: the time of day is kept as this share of a day and is
// rounded back to whole milliseconds.
constexpr qint64 kMsecsPerDay = 86'400'000;

QDate epoch() {
    return QDate(1899, 12, 30);
}

} // namespace

double toDaySerial(const QDateTime& dateTime) {
    if (!dateTime.isValid())
        return 0.0;
    const QDateTime local = dateTime.toLocalTime();
    const double days = toDaySerial(local.date());
    const double fraction = static_cast<double>(local.time().msecsSinceStartOfDay()) / kMsecsPerDay;
    // Before the epoch the whole part is negative and the time of day is subtracted, so 29
    // December 1899 at 06:00 gives -1 - 0.25 = -1.25.
    return days >= 0 ? days + fraction : days - fraction;
}

double toDaySerial(const QDate& date) {
    return date.isValid() ? static_cast<double>(epoch().daysTo(date)) : 0.0;
}

std::optional<TDaySerialClock> daySerialClock(double serial) {
    if (!std::isfinite(serial) || serial < kMinDaySerial || serial >= kMaxDaySerial)
        return std::nullopt;
    double whole = std::trunc(serial);
    // The size of the fraction, whatever its sign, is the time of day: -1.25 gives whole -1 and
    // 21,600,000 ms, that is 06:00 on 29 December 1899.
    qint64 msecs = std::llround(std::fabs(serial - whole) * kMsecsPerDay);
    if (msecs >= kMsecsPerDay) {
        // Rounding reached the next day boundary in the direction of the serial's sign.
        msecs = 0;
        whole += serial >= 0 ? 1 : -1;
    }
    return TDaySerialClock{epoch().addDays(static_cast<qint64>(whole)),
                           QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs))};
}

QDateTime fromDaySerial(double serial) {
    const std::optional<TDaySerialClock> clock = daySerialClock(serial);
    // A serial outside the range, or not finite, gives a default-built QDateTime, which is
    // invalid.
    return clock ? QDateTime(clock->Date, clock->Time) : QDateTime();
}

} // namespace zentavo::platform
