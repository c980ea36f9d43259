// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/status_texts.h"

#include "calc/float_format.h"

#include <QLocale>

namespace zentavo::ui {

namespace {

// Formats with at most two decimals, then turns each "." in the result into the locale's decimal
// point, so that 1.5 shows as "1,5" where the user's separator is a comma.
QString twoDecimals(double value) {
    QString text = formatFloatPattern(value, QStringLiteral("#.##"));
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}

} // namespace

// Below 1024 the count is shown whole. Up to one byte short of 1048576 it is divided by 1024, and
// above that by 1048576. For example, 1536 bytes is 1536 / 1024 = 1.5, which shows as "1.5 Kb".
QString sizeTotalText(qint64 bytes) {
    if (bytes < 1024)
        return QString::number(bytes) + QStringLiteral(" b");
    if (bytes < 1048576)
        return twoDecimals(double(bytes) / 1024) + QStringLiteral(" Kb");
    return twoDecimals(double(bytes) / 1048576) + QStringLiteral(" Mb");
}

QString statusCounterText(int count, std::optional<int> current, std::optional<qint64> total) {
    QString text = QStringLiteral(" ");
    if (current)
        text += QString::number(*current) + QLatin1Char('/');
    text += QString::number(count);
    if (total)
        text += QStringLiteral("  (") + sizeTotalText(*total) + QLatin1Char(')');
    return text;
}

QString hintWithKey(const QString& text, const QString& key) {
    return text + QStringLiteral("  (") + key + QLatin1Char(')');
}

// Only the first "|" splits the hint, so "Open|Opens a file" gives "Opens a file", and any later
// "|" stays in the text.
QString longHintPart(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    const QString text = bar < 0 ? hint : hint.mid(bar + 1);
    for (const QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'))
            return {};
    }
    return text;
}

// For "Open|Opens a file" the bar is at 4, and left(4) gives "Open".
QString shortHintPart(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

} // namespace zentavo::ui
