// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/command_line.h"

#include <QTextStream>

// The batch (silent) mode: load a project, edit and save it, run it or show what a run would
// do, all without a window, ending with an exit code.
namespace zentavo {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitProjectMissing = 1;
inline constexpr int kExitFailure = 2;
// The run ended normally but at least one file failed; an undo that left steps not taken back.
inline constexpr int kExitFilesFailed = 3;

// Runs the batch mode for the parsed command line. Errors go to err with their message text;
// the dry run's rows go to out; nothing else is printed. Never throws.
int RunBatchMode(const TCommandLine& commandLine, QTextStream& out, QTextStream& err);

} // namespace zentavo
