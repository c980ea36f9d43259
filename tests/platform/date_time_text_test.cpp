// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/classic_date_format.h"
#include "platform/date_time_text.h"

#include <gtest/gtest.h>

using namespace zentavo::platform;

namespace {

// Six dates by six times gives 36 local date-times: midnight, noon and the minutes around them,
// with one-, two- and three-digit milliseconds for the z and zzz fields, on dates from 1601
// through one past the signed 32-bit seconds range.
QList<QDateTime> sampleTimes() {
    QList<QDateTime> times;
    for (const QDate& d : {QDate(2024, 1, 5), QDate(1999, 12, 31), QDate(2024, 7, 14),
                           QDate(1970, 1, 1), QDate(2038, 3, 1), QDate(1601, 1, 1)})
        for (const QTime& t : {QTime(0, 0), QTime(0, 5, 7, 50), QTime(11, 59, 59, 999),
                               QTime(12, 0, 1, 5), QTime(13, 4, 5, 600), QTime(23, 59, 0, 120)})
            times.append(QDateTime(d, t));
    return times;
}

} // namespace

TEST(DateTimeText, PatternsFormatAsQLocaleDoes) {
    // The patterns mix quoted text, a doubled quote that stands for one quote mark, both AP and
    // ap, single and repeated fields, and the zone field t.
    const QString patterns[] = {
        "M/d/yy h:mm AP",
        "dd.MM.yyyy HH:mm:ss",
        "yyyyMMddHHmmsszzz",
        "d-M-y h:m:s.z a",
        "'at' hh 'o''clock' ap",
        "ddd d MMMM yyyy",
        "yy''yy",
        "H:mm t",
    };
    const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::German, QLocale::Germany), QLocale::c(),
                               QLocale(QLocale::Russian, QLocale::Russia),
                               QLocale(QLocale::Arabic, QLocale::Egypt)};
    for (const QLocale& locale : locales)
        for (const QString& pattern : patterns) {
            // One formatter serves every sample time for its pattern and locale, so it must not
            // carry a date or an offset over from one call to the next.
            DateTimeTextFormatter formatter(pattern, locale);
            // The formatter takes milliseconds since the epoch, so it works out the local date and
            // time itself and must match what QLocale writes for the same QDateTime.
            for (const QDateTime& dt : sampleTimes())
                EXPECT_EQ(formatter.format(dt.toMSecsSinceEpoch()), locale.toString(dt, pattern))
                    << pattern.toStdString() << " " << locale.name().toStdString() << " "
                    << dt.toString(Qt::ISODateWithMs).toStdString();
        }
}

TEST(DateTimeText, ShortDateAndLongTimeWithoutZoneTimeLeftOutAtMidnight) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(dateTimeText(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), us),
              "3/5/2024 2:07:09 PM");
    // Exactly midnight drops the time part; one millisecond later it is written out in full as
    // 12:00:00 AM.
    EXPECT_EQ(dateTimeText(QDateTime(QDate(2024, 3, 5), QTime(0, 0)), us), "3/5/2024");
    EXPECT_EQ(dateTimeText(QDateTime(QDate(2024, 3, 5), QTime(0, 0, 0, 1)), us),
              "3/5/2024 12:00:00 AM");
    const QLocale de(QLocale::German, QLocale::Germany);
    EXPECT_EQ(dateTimeText(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), de),
              "05.03.2024 14:07:09");
    // An invalid QDateTime gives empty text with the default locale.
    EXPECT_EQ(dateTimeText(QDateTime()), "");
}

// The classic pattern language writes the locale's date with four digits, like every date text,
// and keeps quoted text whole, a quoted "t" included.
TEST(DateTimeText, ClassicPatternsUseTheSameDateAndTimeTexts) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QDateTime afternoon(QDate(2026, 3, 7), QTime(14, 5, 9));
    // An empty pattern writes the same as "c"; "tt" is the long time with seconds, while the
    // quoted "t" stays as written and the bare t is the short time without seconds.
    const std::pair<const char*, const char*> rows[] = {
        {"ddddd", "3/7/2026"}, {"c", "3/7/2026 2:05:09 PM"}, {"", "3/7/2026 2:05:09 PM"},
        {"tt", "2:05:09 PM"},  {"'at' t", "at 2:05 PM"},
    };
    for (const auto& [pattern, expected] : rows)
        EXPECT_EQ(formatClassicDateTime(afternoon, QString::fromLatin1(pattern), us), expected)
            << pattern;
    EXPECT_EQ(dateText(afternoon.date(), us), "3/7/2026");
    // An invalid QDateTime stays empty even when the pattern has fields.
    EXPECT_EQ(formatClassicDateTime(QDateTime(), u"yyyy"_qs, us), "");
}

TEST(DateTimeText, FollowsSummerTimeChanges) {
    // TZ is saved so that it can be put back; tzset makes the C library read it again.
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    // The formatter is built before any of the times around the change, so it has to find the
    // offset for each instant on its own.
    DateTimeTextFormatter formatter("yyyy-MM-dd HH:mm:ss", QLocale::c());
    // 2024-03-31 01:30 UTC is 03:30 summer time; half an hour before it was 01:00 winter time.
    const qint64 switchAt = QDateTime(QDate(2024, 3, 31), QTime(1, 0), Qt::UTC).toMSecsSinceEpoch();
    EXPECT_EQ(formatter.format(switchAt - 30 * 60 * 1000), "2024-03-31 01:30:00");
    EXPECT_EQ(formatter.format(switchAt + 30 * 60 * 1000), "2024-03-31 03:30:00");
    EXPECT_EQ(formatter.format(switchAt - 31 * 60 * 1000), "2024-03-31 01:29:00");
    EXPECT_EQ(formatter.format(switchAt + 90 * 60 * 1000), "2024-03-31 04:30:00");
    // A TZ that was unset before is unset again, not left set to an empty value.
    if (saved.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", saved);
    tzset();
}
