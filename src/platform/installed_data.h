// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Where the data installed with the program is found, relative to the running program: zentavo
// lives in bin/ and zentavo-window in libexec/zentavo/ of the same prefix, and in a build folder
// the data sits beside both.
namespace zentavo::platform {

// The folders of the program's data of the given kind ("presets", "translations") that exist:
// the prefix's share/zentavo/<kind>, then <kind> beside the running program.
QStringList installedDataFolders(const QString& kind);

} // namespace zentavo::platform
