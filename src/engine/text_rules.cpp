// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text_rules.h"

#include <limits>

namespace zentavo {

namespace {

bool isBlankOrControl(QChar c) {
    // Covers the space and the C0 controls (0 to 31), but not DEL or any non-ASCII blank.
    return c.unicode() <= 32;
}

} // namespace

QStringView blanksTrimmed(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlankOrControl(text[begin]))
        ++begin;
    while (end > begin && isBlankOrControl(text[end - 1]))
        --end;
    // For an all-blank text, begin reaches end and the view is empty.
    return text.sliced(begin, end - begin);
}

QString trimBlanks(QStringView text) {
    return blanksTrimmed(text).toString();
}

QString asciiUpper(QStringView text) {
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // One unit maps to one unit, so the output keeps the input's length. Only a to z change;
        // for example "straße" gives "STRAßE".
        out[i] = QChar(c >= u'a' && c <= u'z' ? char16_t(c - 32) : c);
    }
    return out;
}

std::optional<int> integerParameter(QStringView text) {
    qsizetype i = 0;
    // Only spaces are skipped, not tabs.
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // An empty text, or blanks and a sign alone, gives no value.
    if (i >= text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // The bound is INT_MAX + 1, so "-2147483648" still fits before negation. It also stops a
        // long run of digits from overflowing qint64.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    // "+2147483648" passes the loop but fails here, since only its negative is in range.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

QString invalidIntegerMessage(QStringView text) {
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

} // namespace zentavo
