// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Paths that come from Qt's own file classes (its file and folder dialogs): Qt reads a name whose
// bytes are not UTF-8 with replacement characters, so such a path names no file. Here it is
// matched back to the entries on disk.
namespace zentavo::platform {

// The path with each part that names nothing but reads as Qt reads exactly one entry of its folder
// replaced by that entry's name (see decodeFileName). Parts that already name an entry, and parts
// that match no entry or more than one (a new file's name, say), stay as given. Never fails.
QString pathOfQtPath(const QString& qtPath);

} // namespace zentavo::platform
