// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The classic date pattern language of expressions (format_date_time).
namespace zentavo::platform {

// A local date-time formatted with the classic pattern language: d dd ddd dddd ddddd dddddd, m mm
// mmm mmmm (minutes right after an hour), yy yyyy, h hh, n nn, s ss, z zzz, t tt, c, am/pm, a/p,
// ampm, "/" and ":" separators and quoted literal text; any other character stands for itself.
// ddddd, c and an empty pattern write the year with four digits. An invalid date-time gives "".
QString formatClassicDateTime(const QDateTime& dateTime, const QString& pattern,
                              const QLocale& locale = QLocale());

} // namespace zentavo::platform
