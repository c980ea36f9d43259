// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/widget_hints.h"

#include "ui/services/status_texts.h"

#include <QAction>
#include <QWidget>

namespace zentavo::ui {

// Both overloads split one hint through the same two helpers, so a widget and an action given the
// same hint show the same tooltip and status text.
void setHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(shortHintPart(hint));
    widget->setStatusTip(longHintPart(hint));
}

void setHint(QAction* action, const QString& hint) {
    action->setToolTip(shortHintPart(hint));
    action->setStatusTip(longHintPart(hint));
}

} // namespace zentavo::ui
