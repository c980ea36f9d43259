// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The texts of the window's status bar and hints, free of widgets so that tests read them
// directly.
namespace zentavo::ui {

// A byte total as the status bar shows it: "512 b", "1.5 Kb", "2.25 Mb" (at most two decimals,
// the user's decimal separator).
QString sizeTotalText(qint64 bytes);

// The counter of status panel 1, with its leading blank: " 10", or " 3/10" when current (1-based)
// is given, then, with a total, two blanks and the size in parentheses: " 3/10  (1.5 Kb)".
QString statusCounterText(int count, std::optional<int> current, std::optional<qint64> total);

// A hint that names its key: the text, two blanks and the key in parentheses.
QString hintWithKey(const QString& text, const QString& key);

// What status panel 0 shows for a hint: the part after "|", or the whole hint; empty when that
// text holds a carriage return, a line feed or a tab.
QString longHintPart(const QString& hint);

// The short part of a hint: the text before "|", or the whole hint.
QString shortHintPart(const QString& hint);

} // namespace zentavo::ui
