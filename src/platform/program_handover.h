// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// One program handing its process over to another installed with it.
namespace zentavo::platform {

// Replaces this process with the program called name that is installed with the running one:
// in the same folder (a build folder), else in relativeFolder, taken from the running program's
// folder (an installed tree). The arguments go on as they are, the first one too, so the program
// sees the name it was started by. Returns only when neither could be started, with the reason.
QString handOverToProgram(const char* name, const char* relativeFolder, char** argv);

} // namespace zentavo::platform
