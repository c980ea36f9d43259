// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Showing files in the desktop's file manager: the folder opened with the named items selected,
// through the freedesktop.org file-manager interface on the session bus, or, where no file
// manager answers, the folder opened by the desktop's opener.
namespace zentavo::platform {

// The item addresses (file:// URLs) to select: each name that is not an existing entry is taken
// relative to the folder; names that still name nothing are left out, as are empty names.
QStringList showItemsUris(const QString& folder, const QStringList& names);

// Opens the folder in the file manager with the items selected. Never waits longer than a
// second for the file manager; without a session bus or a file manager the folder is opened
// without selection. False when neither could be started.
bool showInFileManager(const QString& folder, const QStringList& names);

} // namespace zentavo::platform
