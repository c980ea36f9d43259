// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/date_reader.h"
#include "platform/date_time_text.h"
#include "print_qt.h"

#include <gtest/gtest.h>

using namespace zentavo;
using namespace zentavo::platform;

TEST(DateText, ReadsTheLocaleForms) {
    struct Case {
        QLocale locale;
        const char* text;
        QDateTime expected;
    };
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QDate day(2024, 4, 9);
    // Two-digit years are read as 2024, the 12 AM hour as hour 0, and narrow no-break spaces and
    // blanks around the text are allowed; the US locale also takes the long weekday form and ISO
    // text.
    const Case cases[] = {
        {us, "4/9/2024", QDateTime(day, QTime(0, 0))},
        {us, "4/9/24", QDateTime(day, QTime(0, 0))},
        {us, "04/09/2024 1:45:10 PM", QDateTime(day, QTime(13, 45, 10))},
        {us, "4/9/2024 12:05 am", QDateTime(day, QTime(0, 5))},
        {us, " 4/9/2024\u202f 1:45:10\u202fPM ", QDateTime(day, QTime(13, 45, 10))},
        {us, "Tuesday, April 9, 2024", QDateTime(day, QTime(0, 0))},
        {us, "2024-04-09T13:45:10", QDateTime(day, QTime(13, 45, 10))},
        {german, "09.04.2024 13:45:10", QDateTime(day, QTime(13, 45, 10))},
        {german, "9.4.2024", QDateTime(day, QTime(0, 0))},
        {german, "09.04.24 08:00", QDateTime(day, QTime(8, 0))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<QDateTime> read =
            parseLocaleDateTime(QString::fromUtf8(c.text), c.locale);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, c.expected);
    }
    // Rejected are no year, month 13, February 30, hour 13 with PM, a 12-hour time without AM/PM,
    // stray text before or after, and minute 61.
    for (const char* bad : {"", "4/9", "13/1/2024", "2/30/2024", "4/9/2024 13:00:00 PM",
                            "4/9/2024 1:00:00", "4/9/2024x", "x4/9/2024", "1/1/2024 10:61 AM"})
        EXPECT_FALSE(parseLocaleDateTime(QString::fromUtf8(bad), us)) << bad;
}

TEST(DateText, FormatsWithFourDigitYearsAndNoMidnight) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QDateTime afternoon(QDate(2024, 4, 9), QTime(13, 45, 10));
    const QString text = dateTimeText(afternoon, us);
    EXPECT_TRUE(text.startsWith("4/9/2024 1:45:10")) << text.toStdString();
    // The text carries no time zone name.
    EXPECT_FALSE(text.contains("GMT") || text.contains("UTC"));
    // The text reads back through parseLocaleDateTime as the same moment.
    EXPECT_EQ(parseLocaleDateTime(text, us), afternoon);
    // At midnight the time part is left out.
    EXPECT_EQ(dateTimeText(QDateTime(QDate(2024, 4, 9), QTime(0, 0)), us), "4/9/2024");
    const QLocale german(QLocale::German, QLocale::Germany);
    // The German form pads day and month to two digits and uses a 24-hour clock.
    EXPECT_EQ(dateTimeText(afternoon, german), "09.04.2024 13:45:10");
    // An invalid QDateTime gives empty text.
    EXPECT_EQ(dateTimeText(QDateTime(), us), "");
}
