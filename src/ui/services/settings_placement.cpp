// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window reopens when the screens have changed since it was closed.
#include "ui/services/environment_settings.h"

namespace zentavo::ui {

namespace {

qint64 area(const QRect& r) {
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

} // namespace

QRect placementOnScreens(const QRect& saved, const QList<QRect>& screens, int primary,
                         const QRect& primaryWorkArea) {
    if (saved.isEmpty() || primary < 0 || primary >= screens.size())
        return saved;
    // The nearest screen is the one that shows most of the rectangle.
    int nearest = -1;
    qint64 largest = 0;
    for (int i = 0; i < screens.size(); ++i) {
        const qint64 shown = area(saved & screens[i]);
        if (shown > largest) {
            largest = shown;
            nearest = i;
        }
    }
    // On no screen at all the window would open where nobody sees it, even when the primary
    // screen is the closest one; it goes to the primary screen's work area as well.
    if (nearest < 0)
        return primaryWorkArea;
    return nearest == primary ? saved : primaryWorkArea;
}

} // namespace zentavo::ui
