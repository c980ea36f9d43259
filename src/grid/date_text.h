#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

#include "grid/date_pattern.h"

// Date-times as the user's locale writes them in grids and export files.
namespace zentavo {

// The locale's short date format with a four-digit year (a two-digit year could not be read
// back into the right century).
QString localeShortDateFormat(const QLocale& locale);

// The locale's long time format without the time zone, which local file times do not carry.
QString localeLongTimeFormat(const QLocale& locale);

// Short date, a blank and the long time; the time is left out when it is exactly midnight. An
// invalid date-time gives the empty text.
QString formatLocaleDateTime(const QDateTime& dateTime, const QLocale& locale);

// Reads date-times written in the locale's short or long date form, optionally followed by its
// long or short time, or in ISO 8601. The formats are compiled once per reader, so a column of
// cells reads quickly with one reader.
class TLocaleDateReader {
public:
    explicit TLocaleDateReader(const QLocale& locale);
    // The local date-time of the text; any other text (the empty one included) gives no value.
    std::optional<QDateTime> read(const QString& text) const;
    // The day serial of the text as the calendar gives it (days since 30 December 1899, the
    // time of day as the fraction), without a time-zone look-up; no value as for read.
    std::optional<double> readSerial(const QString& text) const;

private:
    std::vector<TDateTimePattern> m_patterns;
};

// One text read by a TLocaleDateReader of the locale.
std::optional<QDateTime> parseLocaleDateTime(const QString& text, const QLocale& locale);

} // namespace zentavo
