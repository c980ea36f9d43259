// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

// The text forms of the values in the settings file: Booleans as "0" or "1", integers in decimal,
// the date as a floating-point day count with the user's decimal separator, and column widths as
// integers separated by ";".
namespace zentavo::ui {

// "0" or "1" (surrounding blanks allowed); nothing for any other text.
std::optional<bool> parseSettingBool(const QString& text);
QString settingBoolText(bool value);

// A decimal integer (surrounding blanks allowed); nothing for any other text or one out of range.
std::optional<int> parseSettingInt(const QString& text);

// The day count in the shortest form that reads back exactly, with the locale's decimal separator.
QString settingDateText(double day, const QLocale& locale);
// Reads a day count written with the locale's separator, a "." or a ","; 0 for anything else.
double parseSettingDate(const QString& text, const QLocale& locale);

// Gives column i the i-th number of the ";"-separated list when there is one and it is a width
// (a decimal integer of 0 or more); every other column keeps its width, and numbers beyond the
// last column are ignored.
void applyColumnWidths(QList<int>& widths, const QString& text);
QString columnWidthsText(const QList<int>& widths);

} // namespace zentavo::ui
