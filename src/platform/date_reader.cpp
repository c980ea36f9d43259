// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/date_reader.h"

#include "platform/date_time_text.h"
#include "platform/day_serial.h"

#include <QStringList>

namespace zentavo::platform {

namespace {

// Narrow and ordinary no-break spaces differ between locale data versions; a text typed by a
// user or written by an older version must still read.
QString normaliseBlanks(QString text) {
    text.replace(QChar(0x202F), u' ');
    text.replace(QChar(0x00A0), u' ');
    // simplified() trims the ends and turns each inner run of whitespace into one space.
    return text.simplified();
}

} // namespace

TLocaleDateReader::TLocaleDateReader(const QLocale& locale) {
    // Builds nine patterns: each of the three date forms followed by the long time, by the short
    // time, or alone. Because a pattern must consume the whole text, the order matters only
    // between formats that fit the same text, and the four-digit short date is tried first.
    const QStringList dates = {localeShortDateFormat(locale),
                               locale.dateFormat(QLocale::ShortFormat),
                               locale.dateFormat(QLocale::LongFormat)};
    const QStringList times = {normaliseBlanks(localeLongTimeFormat(locale)),
                               normaliseBlanks(localeShortTimeFormat(locale))};
    for (const QString& date : dates) {
        for (const QString& time : times)
            m_patterns.emplace_back(date + u' ' + time, locale);
        m_patterns.emplace_back(date, locale);
    }
}

std::optional<QDateTime> TLocaleDateReader::read(const QString& text) const {
    const QString value = normaliseBlanks(text);
    if (value.isEmpty())
        return std::nullopt;
    // The first fitting pattern wins; ISO 8601 with milliseconds is the last resort.
    for (const TDateTimePattern& pattern : m_patterns) {
        if (std::optional<QDateTime> moment = pattern.parse(value))
            return moment;
    }
    const QDateTime iso = QDateTime::fromString(value, Qt::ISODateWithMs);
    if (iso.isValid())
        return iso;
    return std::nullopt;
}

std::optional<double> TLocaleDateReader::readSerial(const QString& text) const {
    // Julian day of 30 December 1899, the day serial 0.
    constexpr qint64 kDaySerialBase = 2415019;
    const QString value = normaliseBlanks(text);
    if (value.isEmpty())
        return std::nullopt;
    QDate date;
    QTime time;
    // Example: 1 January 1900 at noon is Julian day 2415021, giving 2 plus 0.5, so 2.5.
    for (const TDateTimePattern& pattern : m_patterns) {
        if (pattern.parse(value, date, time))
            return double(date.toJulianDay() - kDaySerialBase) +
                   time.msecsSinceStartOfDay() / 86400000.0;
    }
    const QDateTime iso = QDateTime::fromString(value, Qt::ISODateWithMs);
    if (iso.isValid())
        return toDaySerial(iso);
    return std::nullopt;
}

std::optional<QDateTime> parseLocaleDateTime(const QString& text, const QLocale& locale) {
    // Compiles all nine patterns on every call; reading many texts is cheaper through one reader.
    return TLocaleDateReader(locale).read(text);
}

} // namespace zentavo::platform
