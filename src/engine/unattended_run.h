// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/execution_run.h"

// The run of the batch mode: no window, no questions; everything it has to say goes to the log
// file, which encloses the run in "<ProjectExecutionInfo>" in XML form. The run's entries form an
// "<ExecutionLog>" element opened after the settings report, so the XML log stays well formed
// even when the run ends early.
namespace zentavo {

class TZentavoProject;

// What an unattended run tells its caller beyond success.
struct TUnattendedReport {
    QString Error;          // why the run failed (a check, a log, an error that ended it); or empty
    QString FirstFileError; // the first error of a single file, also when the run went on
    int ProcessedCount = 0;
    int SkippedCount = 0; // left as they were because their target was taken
    int FailedCount = 0;  // failed while the run went on (break on error off) or ended it
};

// Checks and runs the project. False (the batch mode's exit code 2) when the log file cannot be
// opened, a check fails, a log of the loop cannot be opened (no file was processed), a log
// cannot be written (the run stops at once) or an error ends the loop; true otherwise, whatever
// happened to single files. Never throws. The options supply only the clock and the test hook;
// report, when given, receives the reason and the counts.
bool UnattendedRun(TZentavoProject& project, const TRunOptions& options = {},
                   TUnattendedReport* report = nullptr);

} // namespace zentavo
