// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/metadata_values.h"

#include <QRegularExpression>

#include <cmath>

namespace zentavo {

namespace {

// Date and time with either ":" or "-" between the date's parts, "T" or a blank before the time,
// then optional sub-seconds and zone.
const QRegularExpression& datePattern() {
    // Captures 1 to 3 hold year, month and day, 4 to 6 the hour, minute and optional second, 7 the
    // sub-second digits and 8 the zone. The whole time part is optional, so "2024-06-01" matches
    // with empty time captures, which toInt turns into midnight.
    static const QRegularExpression pattern(QStringLiteral(
        "^\\s*(\\d{4})[:\\-](\\d{2})[:\\-](\\d{2})"
        "(?:[T "
        "](\\d{2}):(\\d{2})(?::(\\d{2}))?(?:[.,](\\d+))?\\s*(Z|[+\\-]\\d{2}:?\\d{2})?)?\\s*$"));
    return pattern;
}

const QRegularExpression& zonePattern() {
    static const QRegularExpression pattern(QStringLiteral("^\\s*(Z|[+\\-]\\d{2}:?\\d{2})\\s*$"));
    return pattern;
}

// "+0200" and "+02:00" both as "+02:00".
QString normalZone(const QString& zone) {
    // Only "+0200" and "-0530" have five characters; "Z", "+02:00" and an empty zone pass
    // unchanged.
    if (zone.size() == 5)
        return zone.left(3) + QLatin1Char(':') + zone.right(2);
    return zone;
}

// Blanks and zero bytes are skipped; any other non-digit empties the whole result, so "12a" gives
// "" while " 12\0" gives "12".
QString onlyDigits(QStringView text) {
    QString out;
    for (const QChar c : text) {
        if (c.isSpace() || c == QChar(0))
            continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
        out += c;
    }
    return out;
}

} // namespace

std::optional<TMediaDate> parseMediaDate(QStringView text, QStringView subSeconds,
                                         QStringView zone) {
    const QRegularExpressionMatch m = datePattern().match(text.toString());
    if (!m.hasMatch())
        return std::nullopt;
    TMediaDate out;
    out.Date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // A zeroed date such as "0000:00:00" makes an invalid QDate and ends here.
    if (!out.Date.isValid() || out.Date.year() < 1900)
        return std::nullopt;
    out.SubSeconds = m.captured(7);
    if (out.SubSeconds.isEmpty())
        out.SubSeconds = onlyDigits(subSeconds);
    // The digits are padded and cut to three: "12" gives "1200", then "120", so 120 ms; "5" gives
    // 500 ms; "123456" gives 123 ms. SubSeconds itself keeps every digit.
    const int milliseconds = out.SubSeconds.isEmpty()
                                 ? 0
                                 : QString(out.SubSeconds + QStringLiteral("00")).left(3).toInt();
    out.Time =
        QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), milliseconds);
    // An hour of 24 or a second of 60 makes the time invalid and the whole date is rejected.
    if (!out.Time.isValid())
        return std::nullopt;
    out.Zone = m.captured(8);
    // A zone in the date text wins; the separate zone is used only when the text has none and it
    // matches the zone pattern in full.
    if (out.Zone.isEmpty()) {
        const QRegularExpressionMatch z = zonePattern().match(zone.toString());
        if (z.hasMatch())
            out.Zone = z.captured(1);
    }
    out.Zone = normalZone(out.Zone);
    return out;
}

QString mediaDateText(const TMediaDate& date) {
    QString text = date.Date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
                   date.Time.toString(QStringLiteral("HH:mm:ss"));
    if (!date.SubSeconds.isEmpty())
        text += QLatin1Char('.') + date.SubSeconds;
    return text + date.Zone;
}

double mediaDateSerial(const TMediaDate& date) {
    static const QDate epoch(1899, 12, 30);
    // 1899-12-30 is day 0, so 1900-01-01 at 12:00 gives 2 + 0.5 = 2.5.
    return double(epoch.daysTo(date.Date)) + date.Time.msecsSinceStartOfDay() / 86400000.0;
}

QString decimalText(double value, int maxDecimals) {
    if (!std::isfinite(value))
        return {};
    QString text = QString::number(value, 'f', maxDecimals);
    // Trailing zeros are cut only after a point, so "100" keeps its zeros while "50.000" becomes
    // "50.", then "50".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A small negative value rounded to zero, such as -0.0001 with 3 decimals, gives "-0.000",
    // trimmed to "-0", which becomes "0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString exposureText(double numerator, double denominator) {
    // The negated comparisons also reject NaN.
    if (!(numerator > 0) || !(denominator > 0))
        return {};
    const double seconds = numerator / denominator;
    if (!std::isfinite(seconds))
        return {};
    if (seconds < 1) {
        const double inverse = denominator / numerator;
        const double whole = std::round(inverse);
        // The inverse must lie within 5% of a whole number: 1/250 gives "1/250", and 10/1300 gives
        // an inverse of 130, so "1/130"; 0.4 s has an inverse of 2.5 that rounds to 3, off by 0.5,
        // more than 0.15, so it gives "0.4".
        if (std::fabs(inverse - whole) <= 0.05 * whole)
            return QStringLiteral("1/") + decimalText(whole, 0);
    }
    return decimalText(seconds, 4);
}

std::optional<QString> gpsDegreesText(double degrees, double minutes, double seconds,
                                      QStringView reference) {
    if (!std::isfinite(degrees) || !std::isfinite(minutes) || !std::isfinite(seconds) ||
        degrees < 0 || minutes < 0 || seconds < 0 || minutes >= 60 || seconds >= 60)
        return std::nullopt;
    double value = degrees + minutes / 60 + seconds / 3600;
    // Only the 180 limit is checked, so a latitude between 90 and 180 passes.
    if (value > 180)
        return std::nullopt;
    const QStringView ref = reference.trimmed();
    // Only the first letter of the reference counts; any other letter or an empty reference leaves
    // the value positive. For example, 33, 51, 24.44 with "S" gives 33.8567889, which becomes
    // "-33.856789".
    if (ref.startsWith(QLatin1Char('S'), Qt::CaseInsensitive) ||
        ref.startsWith(QLatin1Char('W'), Qt::CaseInsensitive))
        value = -value;
    return decimalText(value, 6);
}

} // namespace zentavo
