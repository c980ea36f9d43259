#pragma once

#include "engine/execution_run.h"

// The run of the batch mode: no window, no questions; everything it has to say goes to the log
// file, which encloses the run in "<ProjectExecutionInfo>" in XML form. The run's entries form an
// "<ExecutionLog>" element opened after the settings report, so the XML log stays well formed
// even when the run ends early.
namespace zentavo {

class TZentavoProject;

// Checks and runs the project. False (the batch mode's exit code 2) when the log file cannot be
// opened, a check fails, a log of the loop cannot be opened (no file was processed) or an error
// ends the loop; true otherwise, whatever happened to single files. Never throws. The options
// supply only the clock and the test hook.
bool UnattendedRun(TZentavoProject& project, const TRunOptions& options = {});

} // namespace zentavo
