// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Packing a folder into a ZIP archive with deflate, the container of the spreadsheet package.
namespace zentavo {

// Writes every file under folder, named by its path relative to folder with "/" (in sorted
// order), into a ZIP archive at target. The target is replaced only when the archive is
// complete; any failure raises EktExportError with the reason and leaves the target as it was.
void zipFolder(const QString& folder, const QString& target);

} // namespace zentavo
