// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/command_line.h"

#include <QTextStream>

// The batch (silent) mode: load a project, edit and save it, run it or show what a run would
// do, all without a window, ending with an exit code.
namespace zentavo {

class TZentavoProject;

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitProjectMissing = 1;
inline constexpr int kExitFailure = 2;
// The run ended normally but at least one file failed; an undo that left steps not taken back.
inline constexpr int kExitFilesFailed = 3;

// Runs the batch mode for the parsed command line. Errors go to err with their message text;
// the dry run's rows go to out; nothing else is printed. Never throws.
int RunBatchMode(const TCommandLine& commandLine, QTextStream& out, QTextStream& err);

// The steps shared by the project jobs and the rules mode.

// The checks a run must pass before anything is touched; false, with the reason on err, when one
// fails.
bool CheckBeforeRun(const TZentavoProject& project, QTextStream& err);
// The dry run: the test run of the window, unattended, its preview rows as tab-separated lines
// on out or exported to exportFile (its extension names the format). Returns the exit code.
int DryRunRows(TZentavoProject& project, const QString& exportFile, QTextStream& out,
               QTextStream& err);
// The real run, unattended, with its journal; a failure is told on err as "<subject> could not be
// executed: ...", files left out by their counts. Returns the exit code.
int ExecuteUnattended(TZentavoProject& project, const QString& subject, QTextStream& err);

} // namespace zentavo
