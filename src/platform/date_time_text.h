// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

// Texts of local date-times in a locale's pattern language, fast enough to format the three
// times of every entry of a large folder scan. The result equals QLocale::toString with the same
// pattern; what the fast path does not cover (names of days and months, other digits) goes
// through QLocale. Dates are written with four-digit years everywhere: a two-digit year could not
// be read back into the right century.
namespace zentavo::platform {

// The locale's short date format with a four-digit year.
QString localeShortDateFormat(const QLocale& locale);
// The locale's long (short) time format without its time-zone fields, which local times do not
// carry; quoted text stays as it is.
QString localeLongTimeFormat(const QLocale& locale);
QString localeShortTimeFormat(const QLocale& locale);

// The day in the locale's short date format (four-digit year); an invalid date gives "".
QString dateText(const QDate& date, const QLocale& locale = QLocale());
// The time in the locale's long time format without the time zone; an invalid time gives "".
QString timeText(const QTime& time, const QLocale& locale = QLocale());

// The offset of local time from UTC in seconds at the given moment (seconds since 1970 UTC).
int localUtcOffsetSeconds(qint64 utcSeconds);

class DateTimeTextFormatter {
public:
    // The platform's date-and-time text: the locale's short date (with a four-digit year), a
    // blank and its long time without the time zone; the time is left out at midnight exactly.
    static DateTimeTextFormatter dateAndTime(const QLocale& locale = QLocale());

    // Formats by the pattern (QLocale's pattern language) in the locale. Any pattern is accepted;
    // letters the language does not know stay as they are.
    DateTimeTextFormatter(const QString& pattern, const QLocale& locale);

    // The text of the local time of a moment given in milliseconds since 1970 UTC.
    QString format(qint64 msecsSinceEpoch);

private:
    enum class Field {
        Literal,
        Day,
        DayName,
        Month,
        MonthName,
        Year2,
        Year4,
        Hour12,
        Hour24,
        Minute,
        Second,
        Msec,
        AmPm
    };
    struct Token {
        Field field = Field::Literal;
        int width = 1;      // digits (1 = no padding); for Msec: 3, or 1 to drop trailing zeros
        bool lower = false; // AmPm in lower case
        QString text;       // Literal
    };

    DateTimeTextFormatter(const QString& datePattern, const QString& timePattern,
                          const QLocale& locale);
    void compile(const QString& pattern, QList<Token>& tokens);
    struct Parts {
        int year, month, day, dayOfWeek, hour, minute, second, msec;
    };
    void append(QString& out, const QList<Token>& tokens, const Parts& parts) const;
    QString formatSlow(qint64 msecsSinceEpoch) const;

    QLocale m_locale;
    QString m_datePattern; // the whole pattern when there is no separate time part
    QString m_timePattern; // empty unless the time is left out at midnight
    QList<Token> m_dateTokens;
    QList<Token> m_timeTokens;
    bool m_fast = true;
    bool m_twelveHour = false;
    QString m_am;
    QString m_pm;
    QString m_monthNames[2][12]; // short, long
    QString m_dayNames[2][7];    // short, long; Monday first
    qint64 m_cachedHour = 0;
    int m_cachedOffset = 0;
    bool m_haveCache = false;
};

// The platform's date-and-time text of a date-time in the locale (see dateAndTime above).
// An invalid date-time gives the empty text.
QString dateTimeText(const QDateTime& dateTime, const QLocale& locale = QLocale());

} // namespace zentavo::platform
