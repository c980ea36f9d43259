// SPDX-License-Identifier: GPL-3.0-or-later
// The two lists the window keeps most recent first: the mask history and the recent projects.
#include "ui/services/environment_settings.h"

#include "platform/paths.h"

namespace zentavo::ui {

void pushMaskHistory(QStringList& masks, const QString& mask) {
    const QString entry = mask.trimmed();
    if (entry.isEmpty())
        return;
    // Masks match names without regard to case, so "*.JPG" and "*.jpg" are one entry.
    masks.removeIf([&](const QString& m) { return m.compare(entry, Qt::CaseInsensitive) == 0; });
    masks.prepend(entry);
}

void addRecentProject(QStringList& recents, const QString& fileName) {
    if (fileName.isEmpty())
        return;
    recents.removeIf([&](const QString& r) { return platform::samePath(r, fileName); });
    recents.prepend(fileName);
    if (recents.size() > kMaxRecentProjects)
        recents.resize(kMaxRecentProjects);
}

} // namespace zentavo::ui
