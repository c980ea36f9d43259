// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/time_text_cache.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace zentavo;
using platform::DateTimeTextFormatter;

namespace {

// The QDateTime is in local time, so midnight below is local midnight in whatever zone the test
// runs.
qint64 localMs(int year, int month, int day, int hour, int minute, int second, int msec) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec))
        .toMSecsSinceEpoch();
}

} // namespace

// Whatever the cache holds, each text must be the one the formatter itself makes: repeats,
// moments within one second, and local midnight exactly (where the time is left out).
TEST(TimeTextCache, GivesTheFormattersTextForEveryMoment) {
    const qint64 noon = localMs(2024, 3, 5, 12, 0, 7, 250);
    const qint64 midnight = localMs(2024, 3, 6, 0, 0, 0, 0);
    // The list revisits noon after other moments, steps within one second both ways, lands 1 ms
    // either side of midnight, goes one day before the epoch and then moves by whole hours, so any
    // text reused from an earlier call must still match.
    const std::vector<qint64> moments = {noon,
                                         noon + 500,
                                         noon,
                                         noon - 250,
                                         noon + 750,
                                         midnight,
                                         midnight + 1,
                                         midnight,
                                         midnight - 1,
                                         noon,
                                         noon + 1000,
                                         -86'400'000,
                                         noon + 3'600'000,
                                         noon + 7'200'000,
                                         noon + 10'800'000,
                                         noon + 14'400'000,
                                         noon};
    const struct {
        const char* name;
        DateTimeTextFormatter formatter;
    } formats[] = {
        {"date and time", DateTimeTextFormatter::dateAndTime()},
        {"milliseconds", DateTimeTextFormatter(QStringLiteral("yyyyMMddHHmmsszzz"), QLocale::c())},
        {"date only", DateTimeTextFormatter(QStringLiteral("d.M.yyyy"), QLocale::c())},
    };
    for (const auto& format : formats) {
        TimeTextCache cache(format.formatter);
        // The formatter is copied by value, so the direct formatter gives its own text apart from
        // the cache.
        DateTimeTextFormatter direct = format.formatter;
        for (const qint64 ms : moments)
            EXPECT_EQ(cache.text(ms), direct.format(ms)) << format.name << " " << ms;
    }
}
