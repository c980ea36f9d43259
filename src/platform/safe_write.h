// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Writing a file in place of a user's file without ever leaving half of it: the bytes go to a
// temporary file in the same folder, which is then renamed over the target. Paths are taken by
// their bytes (encodeFileName), so a file in a folder whose name is not UTF-8 is written there.
namespace zentavo::platform {

// Replaces (or creates) the file with the bytes. On failure the old file is left as it was, no
// temporary file remains, false is returned and errorMessage (when given) holds the system's
// reason.
bool safeWriteFile(const QString& path, const QByteArray& bytes, QString* errorMessage = nullptr);

} // namespace zentavo::platform
