// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Path helpers on the platform's native folder delimiter. Every module joins, splits and compares
// paths through these, so that the delimiter and the comparison rule live in one place.
namespace zentavo::platform {

// The native folder delimiter: "/" here, "\" on Windows.
QChar pathDelimiter();

// Whether two paths name the same entry by the platform's rule for paths and list entries:
// exact on Linux, without regard to letter case on Windows.
bool samePath(const QString& a, const QString& b);

// Three-way comparison by the same rule as samePath (negative, zero, positive).
int comparePaths(const QString& a, const QString& b);

// The case sensitivity of that rule, for Qt calls that take one.
Qt::CaseSensitivity pathCaseSensitivity();

// The path with a delimiter added when it is not empty and does not end with one. An empty path
// stays empty.
QString includeTrailingDelimiter(const QString& path);

// The path without its last delimiter, except for a root ("/", or a drive root such as "C:\" on
// Windows) and for a path of one character, which stay as they are.
QString excludeTrailingDelimiter(const QString& path);

// Folder and name with one delimiter between; none is added when the folder already ends with
// one. An empty folder gives the name alone.
QString joinPath(const QString& folder, const QString& name);

// The folder part of a path including its trailing delimiter ("" when the path has none).
QString extractFilePath(const QString& path);
// The same part as a view into the path, for callers that only compare it.
QStringView filePathPart(QStringView path);

// The name after the last delimiter (the whole path when it has none).
QString extractFileName(const QString& path);

// Where the extension of the path's last component begins: the index of that name's last dot, or
// -1 when the name has none (a dot in a folder's name never counts). ".bashrc" is all extension.
qsizetype extensionDot(QStringView path);

// Whether the path names an existing folder (links to folders count).
bool isFolder(const QString& path);

} // namespace zentavo::platform
