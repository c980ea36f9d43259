// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/date_pattern.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// Date-times read back from the texts the user's locale writes.
namespace zentavo::platform {

// Reads date-times written in the locale's short (four- or two-digit year) or long date form,
// optionally followed by its long or short time, or in ISO 8601. The formats are compiled once
// per reader, so a column of cells reads quickly with one reader.
class TLocaleDateReader {
public:
    explicit TLocaleDateReader(const QLocale& locale = QLocale());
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

} // namespace zentavo::platform
