// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/paths.h"

#include <QString>
#include <QStringList>

// File helpers shared by the scanner, the main window, the expression library and the export
// writers: versions, times and sizes of files, and showing files in the file manager.
namespace zentavo {

// The path-delimiter helpers live in the platform layer; they are offered here under the names
// the rest of the program looks for among the file helpers.
using platform::excludeTrailingDelimiter;
using platform::includeTrailingDelimiter;
using platform::isFolder;
using platform::joinPath;
using platform::pathDelimiter;

// The "FileVersion" text of a file's version resource. Executables here carry no version
// resource, so this is the empty text for every file (missing ones included).
QString fileVersion(const QString& fileName);

// The program's own version, as the build sets it (for example "1.0.0.0").
QString programVersion();

// The times of a file or folder as day serials in local time; 0 when the path names nothing or
// cannot be read. Creation is the birth time where the file system keeps it, else last write.
double fileLastWriteTime(const QString& path);
double fileCreationTime(const QString& path);
double fileLastAccessTime(const QString& path);

// The size of a file in bytes, 64-bit; 0 when it is not found, for folders and for special files.
qint64 fileSize(const QString& fileName);

// Opens the folder in the file manager with the named entries selected; a name that is relative
// or names nothing is taken relative to the folder, and names that still name nothing are left
// out. Without a file manager the folder is opened plainly. False when nothing could be opened.
bool showInFolder(const QString& folder, const QStringList& names);

} // namespace zentavo
