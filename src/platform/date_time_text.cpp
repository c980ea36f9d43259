// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/date_time_text.h"

#include <ctime>

namespace zentavo::platform {

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kSecondsPerHour = 3600;

qint64 floorDiv(qint64 a, qint64 b) {
    // Division rounded toward negative infinity: floorDiv(-1, 1000) is -1 where plain division
    // gives 0, so times before 1970 land in the right second and day.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Gregorian year, month and day of a count of days since 1970-01-01.
void civilFromDays(qint64 days, int& year, int& month, int& day) {
    // Moves the origin to 1 March of year 0 so that the leap day ends each computed year. era
    // counts 400-year cycles of 146097 days; doe, yoe and doy are the day and year within the
    // cycle and the day within a March-based year, and mp is the month counted from March.
    // Example: days 0 gives era 4, doe 135080, yoe 369, doy 306, mp 10, hence 1 January 1970.
    days += 719468;
    const qint64 era = floorDiv(days, 146097);
    const qint64 doe = days - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Writes the digits of a non-negative value backwards into the buffer, then pads with zeros up to
// width without ever truncating: 7 at width 2 gives "07", 123 at width 2 gives "123".
void appendNumber(QString& out, int value, int width) {
    char16_t digits[12];
    int n = 0;
    do {
        digits[n++] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = n; i < width; ++i)
        out.append(u'0');
    while (n > 0)
        out.append(QChar(digits[--n]));
}

int repeatCount(const QString& s, qsizetype i) {
    const QChar c = s.at(i);
    qsizetype j = i + 1;
    while (j < s.size() && s.at(j) == c)
        ++j;
    return static_cast<int>(j - i);
}

// The pattern without its time-zone fields and the blanks before them; quoted text is kept.
QString withoutTimeZone(const QString& pattern) {
    // Each quote toggles the quoted state, so a doubled quote leaves it unchanged.
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'\'')
            quoted = !quoted;
        // Dropping the blanks already written before a t removes the space that separated it, so
        // "h:mm:ss t" becomes "h:mm:ss".
        if (!quoted && c == u't') {
            while (!out.isEmpty() && out.back().isSpace())
                out.chop(1);
            continue;
        }
        out.append(c);
    }
    return out.trimmed();
}

bool hasAmPm(const QString& pattern) {
    bool quoted = false;
    // Any unquoted a or A makes every h field print 1..12.
    for (const QChar c : pattern) {
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && (c == u'a' || c == u'A'))
            return true;
    }
    return false;
}

} // namespace

QString localeShortDateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Every yy becomes yyyy unless the format already has a four-digit year: "d/M/yy" gives
    // "d/M/yyyy".
    if (!format.contains(u"yyyy"))
        format.replace(u"yy"_s, u"yyyy"_s);
    return format;
}

QString localeLongTimeFormat(const QLocale& locale) {
    return withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
}

QString localeShortTimeFormat(const QLocale& locale) {
    return withoutTimeZone(locale.timeFormat(QLocale::ShortFormat));
}

QString dateText(const QDate& date, const QLocale& locale) {
    return date.isValid() ? locale.toString(date, localeShortDateFormat(locale)) : QString();
}

QString timeText(const QTime& time, const QLocale& locale) {
    return time.isValid() ? locale.toString(time, localeLongTimeFormat(locale)) : QString();
}

int localUtcOffsetSeconds(qint64 utcSeconds) {
    const time_t t = static_cast<time_t>(utcSeconds);
    struct tm local;
    // tm_gmtoff of the local broken-down time is the whole offset east of UTC, summer time
    // included; a failed conversion counts as UTC.
    if (!localtime_r(&t, &local))
        return 0;
    return static_cast<int>(local.tm_gmtoff);
}

DateTimeTextFormatter DateTimeTextFormatter::dateAndTime(const QLocale& locale) {
    // Keeps date and time as separate patterns so that format can drop the time at midnight.
    return DateTimeTextFormatter(localeShortDateFormat(locale), localeLongTimeFormat(locale),
                                 locale);
}

DateTimeTextFormatter::DateTimeTextFormatter(const QString& pattern, const QLocale& locale)
    : DateTimeTextFormatter(pattern, QString(), locale) {}

DateTimeTextFormatter::DateTimeTextFormatter(const QString& datePattern, const QString& timePattern,
                                             const QLocale& locale)
    : m_locale(locale), m_datePattern(datePattern), m_timePattern(timePattern) {
    // The fast path writes ASCII digits itself, so it is used only when the locale's zero is the
    // ASCII 0; other digit systems go through formatSlow.
    m_fast = m_locale.zeroDigit() == u"0";
    // Must be set before compile, which reads it to choose between Hour12 and Hour24 for h.
    m_twelveHour = hasAmPm(datePattern) || hasAmPm(timePattern);
    m_am = m_locale.amText();
    m_pm = m_locale.pmText();
    // Form 0 holds the short names and form 1 the long ones, matching append's index t.width == 4
    // for dddd and MMMM.
    for (int form = 0; form < 2; ++form) {
        const QLocale::FormatType type = form == 0 ? QLocale::ShortFormat : QLocale::LongFormat;
        for (int m = 0; m < 12; ++m)
            m_monthNames[form][m] = m_locale.monthName(m + 1, type);
        for (int d = 0; d < 7; ++d)
            m_dayNames[form][d] = m_locale.dayName(d + 1, type);
    }
    compile(datePattern, m_dateTokens);
    if (!timePattern.isEmpty()) {
        // The time tokens carry their own leading blank, so leaving them out at midnight also
        // leaves out the separating space.
        Token blank;
        blank.text = QStringLiteral(" ");
        m_timeTokens.append(blank);
        compile(timePattern, m_timeTokens);
    }
}

void DateTimeTextFormatter::compile(const QString& pattern, QList<Token>& tokens) {
    auto literal = [&tokens](const QString& text) {
        if (!tokens.isEmpty() && tokens.back().field == Field::Literal)
            tokens.back().text += text;
        else
            tokens.append(Token{Field::Literal, 1, false, text});
    };
    auto field = [&tokens](Field f, int width, bool lower = false) {
        tokens.append(Token{f, width, lower, QString()});
    };
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            // Quoted text; two quotes stand for one, also inside quotes.
            const qsizetype close = pattern.indexOf(u'\'', i + 1);
            if (close == i + 1) {
                literal(QStringLiteral("'"));
                i += 2;
                continue;
            }
            // An unclosed quote makes the rest of the pattern literal.
            if (close < 0) {
                literal(pattern.mid(i + 1));
                break;
            }
            literal(pattern.mid(i + 1, close - i - 1));
            i = close + 1;
            // Example: 'o''clock' first yields o; the quote right after the closing one starts
            // this loop, adds a quote and reads clock up to the final quote, giving o'clock.
            while (i < pattern.size() && pattern.at(i) == u'\'') {
                const qsizetype next = pattern.indexOf(u'\'', i + 1);
                literal(QStringLiteral("'"));
                if (next < 0) {
                    literal(pattern.mid(i + 1));
                    i = pattern.size();
                    break;
                }
                literal(pattern.mid(i + 1, next - i - 1));
                i = next + 1;
            }
            continue;
        }
        const int repeat = repeatCount(pattern, i);
        // used is how many letters of the run a field consumes; for d, M, h, m and s the rest of a
        // longer run is read again as another field, so "ddddd" is a long day name followed by a
        // one-digit day.
        int used = repeat;
        switch (c.unicode()) {
        case u'd':
            used = std::min(repeat, 4);
            field(used > 2 ? Field::DayName : Field::Day, used);
            break;
        case u'M':
            used = std::min(repeat, 4);
            field(used > 2 ? Field::MonthName : Field::Month, used);
            break;
        case u'y':
            if (repeat >= 4) {
                used = 4;
                field(Field::Year4, 4);
            } else if (repeat >= 2) {
                used = 2;
                field(Field::Year2, 2);
            } else {
                used = 1;
                literal(QString(c));
            }
            break;
        case u'h':
            used = std::min(repeat, 2);
            field(m_twelveHour ? Field::Hour12 : Field::Hour24, used);
            break;
        case u'H':
            used = std::min(repeat, 2);
            field(Field::Hour24, used);
            break;
        case u'm':
            used = std::min(repeat, 2);
            field(Field::Minute, used);
            break;
        case u's':
            used = std::min(repeat, 2);
            field(Field::Second, used);
            break;
        case u'z':
            used = repeat >= 3 ? 3 : 1;
            field(Field::Msec, used);
            break;
        case u'a':
        case u'A': {
            // AP or ap is one field covering two letters; a lower-case a writes the text
            // lower-cased, and A writes it upper-cased.
            used = (i + 1 < pattern.size() && pattern.at(i + 1).toLower() == u'p') ? 2 : 1;
            field(Field::AmPm, 1, c == u'a');
            break;
        }
        case u't':
            // Time-zone fields cannot be written from the computed parts, so the whole pattern
            // then goes through QLocale.
            m_fast = false;
            break;
        default:
            used = 1;
            literal(QString(c));
            break;
        }
        i += used;
    }
}

void DateTimeTextFormatter::append(QString& out, const QList<Token>& tokens, const Parts& p) const {
    const int hour = p.hour;
    for (const Token& t : tokens) {
        switch (t.field) {
        case Field::Literal:
            out += t.text;
            break;
        case Field::Day:
            appendNumber(out, p.day, t.width);
            break;
        case Field::DayName:
            // Day names are stored Monday first, matching dayOfWeek 1..7; width 4 selects the long
            // names.
            out += m_dayNames[t.width == 4][p.dayOfWeek - 1];
            break;
        case Field::MonthName:
            out += m_monthNames[t.width == 4][p.month - 1];
            break;
        case Field::Month:
            appendNumber(out, p.month, t.width);
            break;
        case Field::Year2:
            appendNumber(out, p.year % 100, 2);
            break;
        case Field::Year4:
            appendNumber(out, p.year, 4);
            break;
        case Field::Hour12:
            // Example: hour 0 writes 12 and hour 13 writes 1.
            appendNumber(out, hour % 12 == 0 ? 12 : hour % 12, t.width);
            break;
        case Field::Hour24:
            appendNumber(out, hour, t.width);
            break;
        case Field::Minute:
            appendNumber(out, p.minute, t.width);
            break;
        case Field::Second:
            appendNumber(out, p.second, t.width);
            break;
        case Field::Msec:
            if (t.width == 3) {
                appendNumber(out, p.msec, 3);
            } else {
                // The fraction of the second without trailing zeros (at most two dropped).
                int digits = 3;
                int value = p.msec;
                // Example: 500 ms writes 5, 120 writes 12, 5 writes 005 and 0 writes 0.
                while (digits > 1 && value % 10 == 0) {
                    value /= 10;
                    --digits;
                }
                appendNumber(out, value, digits);
            }
            break;
        case Field::AmPm: {
            const QString& text = hour < 12 ? m_am : m_pm;
            out += t.lower ? text.toLower() : text.toUpper();
            break;
        }
        }
    }
}

QString DateTimeTextFormatter::formatSlow(qint64 msecsSinceEpoch) const {
    // fromMSecsSinceEpoch gives local time, so QLocale does the zone and digit work; the midnight
    // check mirrors the fast path.
    const QDateTime dt = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch);
    if (m_timePattern.isEmpty())
        return m_locale.toString(dt, m_datePattern);
    if (dt.time().msecsSinceStartOfDay() == 0)
        return m_locale.toString(dt.date(), m_datePattern);
    return m_locale.toString(dt, m_datePattern + u' ' + m_timePattern);
}

QString DateTimeTextFormatter::format(qint64 msecsSinceEpoch) {
    // seconds rounds down, so msec stays in 0..999 even before 1970: -1 ms is second -1 and msec
    // 999.
    const qint64 seconds = floorDiv(msecsSinceEpoch, 1000);
    const int msec = static_cast<int>(msecsSinceEpoch - seconds * 1000);
    // The offset is looked up once per hour of UTC time; an hour in which it changes (a switch
    // to or from summer time) is looked up at every call.
    const qint64 hourStart = floorDiv(seconds, kSecondsPerHour) * kSecondsPerHour;
    int offset;
    if (m_haveCache && hourStart == m_cachedHour) {
        offset = m_cachedOffset;
    } else {
        offset = localUtcOffsetSeconds(hourStart);
        if (offset == localUtcOffsetSeconds(hourStart + kSecondsPerHour - 1)) {
            m_cachedHour = hourStart;
            m_cachedOffset = offset;
            m_haveCache = true;
        } else {
            offset = localUtcOffsetSeconds(seconds);
        }
    }
    const qint64 local = seconds + offset;
    // days and secondOfDay also use floor division, so a local time before 1970 still gives a
    // secondOfDay in 0..86399.
    const qint64 days = floorDiv(local, 86400);
    const int secondOfDay = static_cast<int>(local - days * 86400);
    int year, month, day;
    civilFromDays(days, year, month, day);
    // Years outside 1..9999 do not fit the four-digit fields and go through QLocale.
    if (!m_fast || year < 1 || year > 9999)
        return formatSlow(msecsSinceEpoch);
    // 1 January 1970 was a Thursday (4 counting from Monday as 1).
    const int dayOfWeek = static_cast<int>((days % 7 + 7 + 3) % 7) + 1;
    const Parts parts{
        year, month, day, dayOfWeek, secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60,
        msec};
    QString out;
    out.reserve(32);
    append(out, m_dateTokens, parts);
    // The time is left out only at exactly midnight, milliseconds included; with no time pattern
    // m_timeTokens is empty and adds nothing.
    if (!(secondOfDay == 0 && msec == 0))
        append(out, m_timeTokens, parts);
    return out;
}

QString dateTimeText(const QDateTime& dateTime, const QLocale& locale) {
    if (!dateTime.isValid())
        return {};
    // A new formatter per call recompiles the patterns and starts with an empty offset cache; for
    // many values, keeping one DateTimeTextFormatter is cheaper.
    return DateTimeTextFormatter::dateAndTime(locale).format(dateTime.toMSecsSinceEpoch());
}

} // namespace zentavo::platform
