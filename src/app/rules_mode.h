// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/command_line.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// The rules mode of the batch mode: "--rule=" and "--ext-rule=" lines applied to the files named
// on the command line (and in a "--files-from=" list), as a project with those rules and files
// would apply them. A dry run unless "--execute" is given; the real run is the project run, with
// its journal, its undo and its exit codes.
namespace zentavo {

class TZentavoProject;

// Runs the rules mode. Every rule, every file and the switches are checked before anything is
// touched: a line that is no rule, a file that is missing or no regular file, an unknown plan
// end it with exit code 2. Errors go to err, the dry run's lines to out. May throw Error (a
// project file that cannot be saved), which the batch mode reports.
int RunRulesMode(const TCommandLine& commandLine, QTextStream& out, QTextStream& err);

// The dry run as one line per file (see app/name_plan.h); given holds the files as the user wrote
// them, parallel to the project's list. Returns the exit code.
int DryRunPairs(TZentavoProject& project, const QStringList& given, QTextStream& out,
                QTextStream& err);

} // namespace zentavo
