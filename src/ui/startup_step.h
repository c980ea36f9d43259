// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zentavo {
struct TCommandLine;
}

// What the window does once after it has been shown: the command line's project, edits and run,
// or the files and folders it names, or, started without arguments, the automatic update check.
namespace zentavo::ui {

class TForm1;

// Runs the start-up step now.
// - Switches with a project file: opens the project when the file exists (a project that cannot
//   be read ends the step there), then clears its files, adds the "/addfile=" file (no duplicate
//   unless the settings allow it), saves it, saves it under the "/saveas=" name and executes it,
//   as the switches ask. Switches without a project file do nothing.
// - Plain arguments are joined with blanks into one name, so that an unquoted path with blanks
//   still works: a project file is opened; a folder is added after asking, as if dropped on the
//   source list; another file, or a first argument that exists alone, adds what the arguments
//   name after asking; a name that exists nowhere is an error.
// - Without arguments: the automatic update check, when it is due.
void RunStartupStep(TForm1& form, const TCommandLine& line);

// Runs the start-up step a moment later, once the window is free: when a folder scan, progress or
// question holds it, the step waits until that has ended (a TWindowFreeStep named
// "StartupStepWait" waits meanwhile).
void ScheduleStartupStep(TForm1& form, const TCommandLine& line);

} // namespace zentavo::ui
