// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/command_line.h"

#include <QStringList>

// What the two programs share: zentavo, which does every job that needs no window and hands the
// window over to zentavo-window, and zentavo-window, which links the window layer. Keeping the
// window's libraries out of zentavo lets a batch job start without loading them.
namespace zentavo {

// The arguments as the command line gives them, before any application object exists. They are
// read as file names are, so that a name whose bytes are not UTF-8 still names its file.
QStringList ProgramArguments(int argc, char** argv);

// The application's name and version.
void SetProgramIdentity();

// Whether the command line asks for the window. The dry run is a batch-mode job even without
// "/s": it only reports.
bool WantsWindow(const TCommandLine& line);

// Help, version and the batch mode: the jobs that need no window. Returns the exit code.
int RunWithoutWindow(int argc, char** argv, const TCommandLine& line);

} // namespace zentavo
