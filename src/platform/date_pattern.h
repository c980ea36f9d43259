// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// A date or date-time format of the locale (Qt's format letters) compiled once, so that a whole
// column of cells reads at the cost of a scan per cell.
namespace zentavo::platform {

class TDateTimePattern {
public:
    // Compiles a format such as "M/d/yyyy h:mm:ss AP". Letters it does not know stand for
    // themselves; "t" (time zone) matches nothing and is skipped.
    TDateTimePattern(const QString& format, const QLocale& locale);

    // The local date-time the whole text gives, blanks matching any run of blanks and names
    // matching without regard to case. A text that does not fit or names no real date or time
    // gives no value; a year of one or two digits below 50 lies in 2000..2049, else in 1950..1999.
    std::optional<QDateTime> parse(QStringView text) const;

    // The same reading as date and time apart, which spares the costly local-time conversion of
    // QDateTime when only the order of values matters. False when the text does not fit.
    bool parse(QStringView text, QDate& date, QTime& time) const;

private:
    enum Kind {
        Literal,
        Blank,
        Day,
        DayName,
        Month,
        MonthName,
        Year,
        Hour,
        Minute,
        Second,
        Millisecond,
        AmPm
    };
    struct Item {
        Kind kind;
        int digits = 0; // most digits a number takes
        QString literal;
    };

    QList<Item> m_items;
    bool m_twelveHour = false;
    QStringList m_monthNames[2]; // long and short, index 0 = January
    QStringList m_dayNames;
    QString m_am;
    QString m_pm;
};

} // namespace zentavo::platform
