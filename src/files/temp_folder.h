// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace zentavo {

// The temporary folder: the first of the environment variables TMP, TEMP and TMPDIR, then the
// system's temporary folder, that names an existing folder; else the program's own folder.
// The result is a full path with a trailing delimiter.
QString temporaryFolder();

// The same choice over given sources, for callers and tests that supply them: environment
// values by name, the system's temporary folder and the program's folder (taken without a test).
QString chooseTemporaryFolder(const std::function<QString(const char*)>& environment,
                              const QString& systemTempFolder, const QString& programFolder);

} // namespace zentavo
