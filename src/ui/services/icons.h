// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// Icons of the window: the desktop's icon theme first, the program's own SVG pictures where the
// theme has none.
namespace zentavo::ui {

// The theme's icon of a freedesktop icon name ("document-open", "list-add", ...), else the
// bundled ":/icons/<name>.svg"; a null icon when neither exists.
QIcon themedIcon(const QString& name);

// The program's own icon, the same on every desktop.
QIcon applicationIcon();

} // namespace zentavo::ui
