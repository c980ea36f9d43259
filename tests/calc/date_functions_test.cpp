// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/date_text.h"
#include "calc/token_kind.h"
#include "calc_test_support.h"
#include "platform/day_serial.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include <ctime>

using namespace zentavo;

// Dates are day serials: + 1 moves one day and 0.5 moves half a day. compare_date_time returns -1,
// 0 or 1, and date_time_diff returns the gap in days. A time compares with another time but not
// with a plain number, and format_date_time refuses a bare number.
TEST(DateFunctions, Arithmetic) {
    expectRows({
        {"compare_date_time(date, date + 1)", "-1", tkFloat},
        {"compare_date_time(date + 1, date)", "1"},
        {"compare_date_time(date, date)", "0"},
        {"date_time_diff(date + 2, date)", "2"},
        {"date_time_diff(add_date_time(date, 0.5), date)", "0.5"},
        {"time < time + 1", "True"},
        {"time < 1", "CalcErr-00002: Type mismatch in expression."},
        {"format_date_time(45000, 'yyyy')",
         "CalcErr-00001: Type mismatch in 'format_date_time' function."},
    });
    // Adding through add_date_time yields a date-time, whereas '+' on a date keeps the date kind.
    EXPECT_EQ(evaluate(u"add_date_time(date, 1)"_qs).kind, tkDateTime);
    EXPECT_EQ(evaluate(u"time"_qs).kind, tkTime);
    EXPECT_EQ(evaluate(u"date_time"_qs).kind, tkDateTime);
}

TEST(DateFunctions, PatternLanguage) {
    // 2026-03-07 14:05:09.045, a Saturday.
    const double serial = platform::toDaySerial(QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9, 45)));
    // mm right after an hour means minutes, and elsewhere it means month; nn is always minutes. An
    // am/pm marker switches to a 12-hour clock and keeps the marker's case. zzz pads milliseconds
    // to three digits and z does not. Quoted text and unknown letters pass through unchanged.
    const QList<std::pair<const char*, const char*>> rows{
        {"yyyy-mm-dd", "2026-03-07"},
        {"d/m/yy", "7/3/26"},
        {"dd.mm.yyyy hh:nn:ss", "07.03.2026 14:05:09"},
        {"hh:mm", "14:05"},
        {"h:m", "14:5"},
        {"mmm mmmm", "Mar March"},
        {"ddd dddd", "Sat Saturday"},
        {"h:nn am/pm", "2:05 pm"},
        {"hh AM/PM", "02 PM"},
        {"h a/p", "2 p"},
        {"s.zzz z", "9.045 45"},
        {"'yyyy' \"mm\" yyyy", "yyyy mm 2026"},
        {"yyyymmdd_hhnnss", "20260307_140509"},
        {"xq!", "xq!"},
    };
    for (const auto& [pattern, expected] : rows)
        EXPECT_EQ(formatDateTime(serial, QString::fromLatin1(pattern)).toStdString(),
                  std::string(expected))
            << pattern;
}

// A serial's clock time is written as it is, even one that the local clock skips (Berlin went
// from 02:00 to 03:00 on 31 March 2024).
TEST(DateFunctions, PatternKeepsATimeTheLocalClockSkips) {
    // TZ sets the zone for the whole process, so it is saved and restored around the check; tzset
    // makes the C library read it again.
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    // 2.5 / 24 of a day is 02:30, a time Berlin's clocks skipped on that date, and the expected
    // text keeps it as 02:30.
    const double serial = platform::toDaySerial(QDate(2024, 3, 31)) + 2.5 / 24;
    EXPECT_EQ(formatDateTime(serial, u"yyyy-mm-dd hh:nn"_qs), "2024-03-31 02:30");
    if (saved.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", saved);
    tzset();
}

TEST(DateFunctions, FormatsTodayThroughTheCalculator) {
    // Qt's pattern uses MM for the month where the calculator uses mm; both patterns give the same
    // text.
    EXPECT_EQ(evaluate(u"format_date_time(date, 'yyyy-mm-dd')"_qs).text,
              QDate::currentDate().toString(u"yyyy-MM-dd"_qs));
    EXPECT_EQ(evaluate(u"format_date_time(date + 1, 'yyyy-mm-dd')"_qs).text,
              QDate::currentDate().addDays(1).toString(u"yyyy-MM-dd"_qs));
}

TEST(DateFunctions, SerialsOutsideTheCalendarAreFaults) {
    // The message quotes the out-of-range serial, whose middle digits depend on today's date, so
    // only its start and end are fixed.
    const QString text = evaluate(u"add_date_time(date, 1e9)"_qs).text;
    EXPECT_TRUE(text.startsWith(u"Calculation error: '1000"_qs)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u"' is not a valid date and time"_qs)) << text.toStdString();
}
