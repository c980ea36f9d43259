// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/date_pattern.h"

namespace zentavo::platform {

namespace {

// Counts how often the character at at repeats from there on, at least 1; "yyyy" at 0 gives 4.
int runLength(const QString& format, qsizetype at) {
    int count = 1;
    while (at + count < format.size() && format[at + count] == format[at])
        ++count;
    return count;
}

// The length of the longest name that the text starts with (case ignored), its index in found.
qsizetype matchName(QStringView text, const QStringList& names, int* found) {
    // Ties keep the earlier name, because only a strictly longer match replaces best; no match
    // leaves *found untouched and returns 0.
    qsizetype best = 0;
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        if (name.size() > best && !name.isEmpty() && text.startsWith(name, Qt::CaseInsensitive)) {
            best = name.size();
            *found = i;
        }
    }
    return best;
}

} // namespace

// Reads the locale's names first, then compiles the format into items. Quoted text and unknown
// letters become Literal runs, whitespace becomes a single Blank, and known letters become field
// items whose digits value caps how many digits parse reads.
TDateTimePattern::TDateTimePattern(const QString& format, const QLocale& locale) {
    for (int month = 1; month <= 12; ++month) {
        m_monthNames[0].append(locale.monthName(month, QLocale::LongFormat));
        m_monthNames[1].append(locale.monthName(month, QLocale::ShortFormat));
    }
    for (int day = 1; day <= 7; ++day) {
        m_dayNames.append(locale.dayName(day, QLocale::LongFormat));
        m_dayNames.append(locale.dayName(day, QLocale::ShortFormat));
    }
    m_am = locale.amText();
    m_pm = locale.pmText();

    // Consecutive literal characters join one Literal item, and a run of blanks collapses into a
    // single Blank, even when a quote splits the run.
    auto addLiteral = [this](QChar ch) {
        if (ch.isSpace()) {
            if (m_items.isEmpty() || m_items.last().kind != Blank)
                m_items.append(Item{Blank, 0, {}});
            return;
        }
        if (m_items.isEmpty() || m_items.last().kind != Literal)
            m_items.append(Item{Literal, 0, {}});
        m_items.last().literal += ch;
    };
    qsizetype at = 0;
    while (at < format.size()) {
        const QChar ch = format[at];
        // Inside quotes a doubled quote is one quote character. The loop stops at the closing
        // quote or, when there is none, at the end of the format, so the rest reads as literal
        // text.
        if (ch == u'\'') {
            qsizetype end = at + 1;
            while (end < format.size()) {
                if (format[end] == u'\'') {
                    if (end + 1 < format.size() && format[end + 1] == u'\'') {
                        addLiteral(u'\'');
                        end += 2;
                        continue;
                    }
                    break;
                }
                addLiteral(format[end]);
                ++end;
            }
            if (end == at + 1 && end < format.size()) // '' outside a quote is one quote
                addLiteral(u'\'');
            // Steps past the closing quote; after an unclosed quote this points past the end and
            // ends the loop.
            at = end + 1;
            continue;
        }
        // Only d, M and y look at the run length. "d" or "dd" reads up to two digits, "ddd" and
        // longer read a day name, and "yyy" and longer read up to four year digits.
        const int count = runLength(format, at);
        switch (ch.unicode()) {
        case u'd':
            m_items.append(Item{count <= 2 ? Day : DayName, 2, {}});
            break;
        case u'M':
            m_items.append(Item{count <= 2 ? Month : MonthName, 2, {}});
            break;
        case u'y':
            m_items.append(Item{Year, count <= 2 ? 2 : 4, {}});
            break;
        case u'h':
        case u'H':
            // Both hour letters read up to two digits; they count as 1..12 only when the format
            // has an am/pm field anywhere.
            m_items.append(Item{Hour, 2, {}});
            break;
        case u'm':
            m_items.append(Item{Minute, 2, {}});
            break;
        case u's':
            m_items.append(Item{Second, 2, {}});
            break;
        case u'z':
            m_items.append(Item{Millisecond, 3, {}});
            break;
        case u't':
            // The time zone consumes its whole run and adds no item.
            break;
        case u'A':
        case u'a':
            m_items.append(Item{AmPm, 0, {}});
            m_twelveHour = true;
            // AP or Ap is one field taking both letters; a lone A or a takes one letter.
            if (at + 1 < format.size() && (format[at + 1] == u'P' || format[at + 1] == u'p')) {
                at += 2;
                continue;
            }
            at += 1;
            continue;
        default:
            // Each character of an unknown run becomes literal text, so "--" must appear twice in
            // the text.
            for (int i = 0; i < count; ++i)
                addLiteral(ch);
        }
        at += count;
    }
    // A trailing or leading blank of the format would never match a simplified text.
    while (!m_items.isEmpty() && m_items.last().kind == Blank)
        m_items.removeLast();
    while (!m_items.isEmpty() && m_items.first().kind == Blank)
        m_items.removeFirst();
}

std::optional<QDateTime> TDateTimePattern::parse(QStringView text) const {
    QDate date;
    QTime time;
    if (!parse(text, date, time))
        return std::nullopt;
    return QDateTime(date, time);
}

bool TDateTimePattern::parse(QStringView text, QDate& date, QTime& time) const {
    // Year, month and day start at -1 so that a format lacking any of them fails below. Time
    // fields default to zero, so a date-only format reads as midnight.
    int year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0, msec = 0;
    int meridiem = -1; // 0 am, 1 pm
    qsizetype at = 0;
    for (const Item& item : m_items) {
        const QStringView rest = text.mid(at);
        switch (item.kind) {
        case Literal:
            if (!rest.startsWith(item.literal, Qt::CaseInsensitive))
                return false;
            at += item.literal.size();
            continue;
        case Blank: {
            // A Blank needs at least one whitespace character and takes all that follow.
            qsizetype blanks = 0;
            while (blanks < rest.size() && rest[blanks].isSpace())
                ++blanks;
            if (blanks == 0)
                return false;
            at += blanks;
            continue;
        }
        case DayName: {
            int found = 0;
            const qsizetype length = matchName(rest, m_dayNames, &found);
            if (length == 0)
                return false;
            at += length;
            continue;
        }
        case MonthName: {
            int found = 0;
            qsizetype length = matchName(rest, m_monthNames[0], &found);
            int shortFound = 0;
            const qsizetype shortLength = matchName(rest, m_monthNames[1], &shortFound);
            if (shortLength > length) {
                length = shortLength;
                found = shortFound;
            }
            if (length == 0)
                return false;
            month = found + 1;
            at += length;
            continue;
        }
        case AmPm: {
            int found = 0;
            // The locale's texts and plain AM/PM are both accepted; even indices mean am and odd
            // ones pm, and the longest match wins.
            const qsizetype length = matchName(rest, {m_am, m_pm, "AM", "PM"}, &found);
            if (length == 0)
                return false;
            meridiem = found % 2;
            at += length;
            continue;
        }
        default:
            break;
        }
        int value = 0;
        int digits = 0;
        // Reads greedily up to item.digits ASCII digits, so "d/M" reads "12/3" as day 12, then the
        // slash, then month 3.
        while (digits < item.digits && digits < rest.size() && rest[digits].isDigit() &&
               rest[digits].unicode() < 128) {
            value = value * 10 + (rest[digits].unicode() - u'0');
            ++digits;
        }
        if (digits == 0)
            return false;
        at += digits;
        switch (item.kind) {
        case Day:
            day = value;
            break;
        case Month:
            month = value;
            break;
        case Year:
            // Example: "24" gives 2024 and "75" gives 1975; three or four digits are taken as they
            // are.
            year = digits <= 2 ? (value < 50 ? 2000 + value : 1900 + value) : value;
            break;
        case Hour:
            hour = value;
            break;
        case Minute:
            minute = value;
            break;
        case Second:
            second = value;
            break;
        default: // Millisecond: "z" reads as a fraction of a second
            // Example: "5" is 500 ms, "05" is 50 ms and "123" is 123 ms.
            msec = digits == 1 ? value * 100 : (digits == 2 ? value * 10 : value);
            break;
        }
    }
    // The whole text must be consumed; characters left after the last item make the text not fit.
    if (at != text.size() || year < 0 || month < 0 || day < 0)
        return false;
    if (m_twelveHour) {
        if (meridiem < 0 || hour < 1 || hour > 12)
            return false;
        // Example: 12 am becomes 0, 12 pm stays 12 and 3 pm becomes 15.
        hour = hour % 12 + (meridiem == 1 ? 12 : 0);
    }
    date = QDate(year, month, day);
    time = QTime(hour, minute, second, msec);
    // QDate and QTime are invalid for values such as 31 February or minute 75, so these give
    // false.
    return date.isValid() && time.isValid();
}

} // namespace zentavo::platform
