// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/date_text.h"
#include "calc/function_library.h"
#include "calc/value_text.h"
#include "platform/day_serial.h"

#include <cmath>

namespace zentavo {

namespace {

// A date argument: a text of unknown kind is read as a date in the user's short format, any
// other value as a serial.
double dateArgument(const FunctionCall& c, int i) {
    if (c.type(i) == fptUnknown)
        return parseDateText(c.raw(i));
    return c.anyFloat(i);
}

// Only date, time and date-time values are accepted; unlike dateArgument, a text of unknown kind
// is rejected here rather than read as a date.
TFunctionValue formatDateTimeFunction(const FunctionCall& c) {
    const TFunctionParamType type = c.type(0);
    if (type != fptDate && type != fptTime && type != fptDateTime)
        throw TypeMismatch{};
    const QString pattern = c.string(1);
    return stringValue(formatDateTime(c.anyFloat(0), pattern));
}

// Gives 1, -1 or 0 as the first serial is later than, earlier than or equal to the second.
TFunctionValue compareDateTime(const FunctionCall& c) {
    const double a = dateArgument(c, 0);
    const double b = dateArgument(c, 1);
    return numberValue(a > b ? 1 : (a < b ? -1 : 0));
}

// The second argument is added as days, and the result is always a date-time even when the first
// argument was a date: date serial 100 plus 0.5 gives date-time 100.5.
TFunctionValue addDateTime(const FunctionCall& c) {
    const double serial = dateArgument(c, 0);
    return serialValue(serial + c.anyFloat(1), fptDateTime);
}

// The difference in days with its fraction kept, positive when the first date is the later one.
TFunctionValue dateTimeDiff(const FunctionCall& c) {
    const double a = dateArgument(c, 0);
    return numberValue(a - dateArgument(c, 1));
}

double now() {
    return platform::toDaySerial(QDateTime::currentDateTime());
}

TFunctionValue today(const FunctionCall&) {
    // Truncation drops the time of day, leaving the serial of the current day.
    return serialValue(std::trunc(now()), fptDate);
}

TFunctionValue timeOfDay(const FunctionCall&) {
    const double serial = now();
    // fabs keeps the time of day non-negative for serials below zero: -1.25 truncates to -1,
    // leaving -0.25, which becomes 0.25.
    return serialValue(std::fabs(serial - std::trunc(serial)), fptTime);
}

TFunctionValue currentDateTime(const FunctionCall&) {
    return serialValue(now(), fptDateTime);
}

} // namespace

void addDateFunctions(FunctionTable& t) {
    // Shared by the two functions that take two dates.
    const TFunctionParamDefs twoDates{param("Date1", fptDate, "date"),
                                      param("Date2", fptDate, "date")};
    t.insert(QStringLiteral("format_date_time"),
             {2,
              {param("x", fptDate, "date"), param("Mask", fptString, "mm/dd/yyyy")},
              formatDateTimeFunction});
    t.insert(QStringLiteral("compare_date_time"), {2, twoDates, compareDateTime});
    t.insert(QStringLiteral("add_date_time"),
             {2, {param("x", fptDate, "date"), param("y", fptNumeric, "1")}, addDateTime});
    t.insert(QStringLiteral("date_time_diff"), {2, twoDates, dateTimeDiff});
    t.insert(QStringLiteral("date"), {0, {}, today});
    t.insert(QStringLiteral("time"), {0, {}, timeOfDay});
    t.insert(QStringLiteral("date_time"), {0, {}, currentDateTime});
}

} // namespace zentavo
