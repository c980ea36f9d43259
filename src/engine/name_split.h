// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// A file name handled as two values: the name part (no folder, no extension) and the extension
// part (no dot).
namespace zentavo {

struct TNameParts {
    QString Name;
    QString Extension;
};

// The name and extension parts of a path or bare file name. The extension starts after the last
// "." that follows the last folder delimiter, so ".htaccess" has an empty name part and a dot in
// a folder name never starts one. Never fails.
TNameParts splitFileName(QStringView path);

// The name part trimmed, then "." and the extension part trimmed when that is not empty.
// Trimming removes blanks and control characters at both ends. Never fails.
QString joinNewFileName(QStringView name, QStringView extension);

} // namespace zentavo
