// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/settings_values.h"

#include <QStringList>

#include <cmath>

namespace zentavo::ui {

std::optional<bool> parseSettingBool(const QString& text) {
    const QString t = text.trimmed();
    if (t == u'0')
        return false;
    if (t == u'1')
        return true;
    return std::nullopt;
}

QString settingBoolText(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

std::optional<int> parseSettingInt(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

QString settingDateText(double day, const QLocale& locale) {
    QString text = QString::number(day, 'g', QLocale::FloatingPointShortest);
    text.replace(u'.', locale.decimalPoint());
    return text;
}

double parseSettingDate(const QString& text, const QLocale& locale) {
    // A date that does not read as a number (say, written before the user switched to another
    // decimal separator than "." or ",") counts as 0, "never": the update check then simply
    // announces the next version again.
    QString t = text.trimmed();
    t.replace(locale.decimalPoint(), QStringLiteral("."));
    t.replace(u',', u'.');
    bool ok = false;
    const double day = t.toDouble(&ok);
    return ok && std::isfinite(day) ? day : 0;
}

void applyColumnWidths(QList<int>& widths, const QString& text) {
    const QStringList parts = text.split(u';');
    const qsizetype n = std::min(parts.size(), widths.size());
    for (qsizetype i = 0; i < n; ++i) {
        const std::optional<int> width = parseSettingInt(parts[i]);
        if (width && *width >= 0)
            widths[i] = *width;
    }
}

QString columnWidthsText(const QList<int>& widths) {
    QStringList parts;
    parts.reserve(widths.size());
    for (int width : widths)
        parts.append(QString::number(width));
    return parts.join(u';');
}

} // namespace zentavo::ui
