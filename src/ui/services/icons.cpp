// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/icons.h"

#include <QFile>

namespace zentavo::ui {

QIcon themedIcon(const QString& name) {
    const QString bundled = QStringLiteral(":/icons/") + name + QStringLiteral(".svg");
    // The bundled SVG is the fallback only when that resource exists, so an unknown name gives a
    // null icon.
    return QIcon::fromTheme(name, QFile::exists(bundled) ? QIcon(bundled) : QIcon());
}

QIcon applicationIcon() {
    return QIcon(QStringLiteral(":/icons/zentavo.svg"));
}

} // namespace zentavo::ui
