// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/classic_date_format.h"

#include "platform/date_time_text.h"

#include <algorithm>

namespace zentavo::platform {

namespace {

// The first character of a locale format that is no pattern letter: the separator it uses.
QChar separatorOf(const QString& format, QChar fallback) {
    // Blanks and apostrophes are skipped too: "dd.MM.yyyy" yields '.', while a format made only of
    // letters yields the fallback.
    for (QChar c : format)
        if (!c.isLetter() && c != QLatin1Char(' ') && c != QLatin1Char('\''))
            return c;
    return fallback;
}

// The value with at least two digits. Made by hand for 0 to 99: QString::arg goes through the
// general number formatting, which cost most of the time of a pattern.
QString twoDigits(int value) {
    // Values outside 0 to 99 go through arg with zero padding to width two, so -5 gives "-5" and
    // 123 gives "123".
    if (value < 0 || value > 99)
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    // 7 gives '0' and '7'.
    const QChar digits[2] = {QChar(u'0' + value / 10), QChar(u'0' + value % 10)};
    return QString(digits, 2);
}

qsizetype runLength(const QString& pattern, qsizetype at) {
    // Compared without case, so "MMm" is one run of three.
    const QChar c = pattern[at].toLower();
    qsizetype n = 1;
    while (at + n < pattern.size() && pattern[at + n].toLower() == c)
        ++n;
    return n;
}

bool startsWithAt(const QString& pattern, qsizetype at, QLatin1StringView what) {
    return QStringView(pattern).sliced(at).startsWith(what, Qt::CaseInsensitive);
}

} // namespace

QString formatClassicDateTime(const QDateTime& dateTime, const QString& pattern,
                              const QLocale& locale) {
    // An invalid date-time gives an empty text; an empty pattern gives the locale's own date-time
    // text.
    if (!dateTime.isValid())
        return {};
    if (pattern.isEmpty())
        return dateTimeText(dateTime, locale);
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    const QString lower = pattern.toLower();
    // Decided over the whole pattern before scanning, so an "hh" placed before "am/pm" already
    // shows the twelve-hour value.
    const bool twelveHour = lower.contains(QLatin1String("am/pm")) ||
                            lower.contains(QLatin1String("a/p")) ||
                            lower.contains(QLatin1String("ampm"));
    // '/' and ':' in the pattern are replaced by the separators of the locale's short formats, '/'
    // and ':' when those formats have none.
    const QChar dateSeparator = separatorOf(locale.dateFormat(QLocale::ShortFormat), u'/');
    const QChar timeSeparator = separatorOf(locale.timeFormat(QLocale::ShortFormat), u':');
    QString out;
    bool afterHour = false;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        const char16_t l = c.toLower().unicode();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // Text between matching quotes is copied as it is; a quote with no partner copies the
            // rest of the pattern, and i then passes the end, which stops the loop.
            const qsizetype close = pattern.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            out += QStringView(pattern).sliced(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (l == u'a') {
            const bool pm = time.hour() >= 12;
            if (startsWithAt(pattern, i, QLatin1StringView("am/pm"))) {
                // Only the case of the first letter decides: "Am/pm" writes "PM" or "AM".
                const bool upper = c.isUpper();
                out += pm ? (upper ? "PM" : "pm") : (upper ? "AM" : "am");
                i += 5;
            } else if (startsWithAt(pattern, i, QLatin1StringView("a/p"))) {
                const bool upper = c.isUpper();
                out += pm ? (upper ? "P" : "p") : (upper ? "A" : "a");
                i += 3;
            } else if (startsWithAt(pattern, i, QLatin1StringView("ampm"))) {
                out += pm ? locale.pmText() : locale.amText();
                i += 4;
            } else {
                out += c;
                ++i;
            }
            // Any AM/PM marker, even a lone 'a', stops a following 'm' from being read as minutes.
            afterHour = false;
            continue;
        }
        if (c == QLatin1Char('/')) {
            out += dateSeparator;
            ++i;
            continue;
        }
        if (c == QLatin1Char(':')) {
            out += timeSeparator;
            ++i;
            continue;
        }
        // Runs are capped at six: seven 'd's act as "dddddd" followed by a single "d".
        const qsizetype n = std::min<qsizetype>(runLength(pattern, i), 6);
        bool hour = false;
        switch (l) {
        case u'c':
            out += dateTimeText(dateTime, locale);
            // Consumes one letter, so "cc" writes the full text twice.
            i += 1;
            continue;
        case u'd':
            if (n == 1)
                out += QString::number(date.day());
            else if (n == 2)
                out += twoDigits(date.day());
            else if (n == 3)
                out += locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else if (n == 4)
                out += locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
            else if (n == 5)
                out += dateText(date, locale);
            else
                out += locale.toString(date, QLocale::LongFormat);
            break;
        case u'm': {
            const qsizetype k = std::min<qsizetype>(n, 4);
            // After an hour, "m" and "mm" are minutes; separators, quoted text and other literal
            // characters in between do not reset afterHour, so "hh:mm" and "h mm" both give
            // minutes, while "mmm" after an hour is still a month name.
            if (afterHour && k <= 2)
                out += k == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            else if (k == 1)
                out += QString::number(date.month());
            else if (k == 2)
                out += twoDigits(date.month());
            else
                out += locale.monthName(date.month(),
                                        k == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            // At most four letters are consumed: "mmmmm" acts as "mmmm" then "m".
            i += k;
            afterHour = false;
            continue;
        }
        case u'y':
            // One or two letters give the year modulo 100, so 2007 gives "07"; three or more give
            // at least four digits, "2007".
            out += n <= 2 ? twoDigits(date.year() % 100)
                          : QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
            break;
        case u'h': {
            int h = time.hour();
            if (twelveHour) {
                // On a twelve-hour clock 0 becomes 12 and 13 becomes 1.
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += n == 1 ? QString::number(h) : twoDigits(h);
            hour = true;
            // Only two letters are consumed, so "hhh" acts as "hh" followed by "h".
            i += std::min<qsizetype>(n, 2);
            // Lets the next 'm' run be read as minutes.
            afterHour = hour;
            continue;
        }
        case u'n':
            out += n == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            i += std::min<qsizetype>(n, 2);
            afterHour = false;
            continue;
        case u's':
            out += n == 1 ? QString::number(time.second()) : twoDigits(time.second());
            i += std::min<qsizetype>(n, 2);
            afterHour = false;
            continue;
        case u'z':
            // A single 'z' writes the milliseconds unpadded, 5 giving "5"; two or three write
            // "005", and at most three letters are consumed.
            out += n == 1 ? QString::number(time.msec())
                          : QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0'));
            i += n == 1 ? 1 : std::min<qsizetype>(n, 3);
            afterHour = false;
            continue;
        case u't':
            // A single 't' gives the locale's short time, two give the long time.
            out += locale.toString(time, n == 1 ? localeShortTimeFormat(locale)
                                                : localeLongTimeFormat(locale));
            i += std::min<qsizetype>(n, 2);
            afterHour = false;
            continue;
        default:
            // Any other character, digits and unknown letters included, is copied as it is and
            // leaves afterHour unchanged.
            out += c;
            ++i;
            continue;
        }
        // Reached only from the day and year cases: the whole capped run is consumed and afterHour
        // is cleared, since hour is false for them.
        i += n;
        afterHour = hour;
    }
    return out;
}

} // namespace zentavo::platform
