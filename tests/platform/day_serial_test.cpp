// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/day_serial.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace zentavo::platform;

TEST(DaySerial, KnownValues) {
    struct Row {
        double serial;
        QDateTime dateTime;
    };
    // The serial counts days from 1899-12-30, with the fraction as the time of day. For -1.25 the
    // whole part picks the day, 1899-12-29, and the 0.25 counts forward from its midnight to
    // 06:00.
    const Row rows[] = {
        {0.0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
        {1.5, QDateTime(QDate(1899, 12, 31), QTime(12, 0))},
        {-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
        {45000.75, QDateTime(QDate(2023, 3, 15), QTime(18, 0))},
        {kMinDaySerial, QDateTime(QDate(1, 1, 1), QTime(0, 0))},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(fromDaySerial(r.serial), r.dateTime) << r.serial;
        EXPECT_DOUBLE_EQ(toDaySerial(r.dateTime), r.serial) << r.serial;
        // A date alone is the whole day, before 1899 too.
        EXPECT_DOUBLE_EQ(toDaySerial(r.dateTime.date()), std::trunc(r.serial)) << r.serial;
    }
}

TEST(DaySerial, RoundingAndRange) {
    // A hair below midnight rounds to the next day, not to 24:00.
    EXPECT_EQ(fromDaySerial(1.0 - 1e-12), QDateTime(QDate(1899, 12, 31), QTime(0, 0)));
    EXPECT_FALSE(fromDaySerial(std::numeric_limits<double>::quiet_NaN()).isValid());
    EXPECT_FALSE(fromDaySerial(1e300).isValid());
    // kMaxDaySerial is already out of range, as are NaN and huge values.
    EXPECT_FALSE(fromDaySerial(kMaxDaySerial).isValid());
    // An invalid date or date-time gives 0.0.
    EXPECT_EQ(toDaySerial(QDateTime()), 0.0);
    EXPECT_EQ(toDaySerial(QDate()), 0.0);
}
