// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAction;
class QWidget;

// Hints of controls and commands: the short part (before "|") is the tooltip, the long part (after
// "|", or the whole hint) goes to the status bar.
namespace zentavo::ui {

void setHint(QWidget* widget, const QString& hint);
void setHint(QAction* action, const QString& hint);

} // namespace zentavo::ui
