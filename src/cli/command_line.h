// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The command line, parsed once at start and read by the batch mode and by the window's start-up
// step.
namespace zentavo {

struct TCommandLine {
    QString ProjectFile;        // an argument that is no switch, when switches are used
    bool ClearFiles = false;    // "/clearfiles"
    bool Save = false;          // "/save"
    bool Execute = false;       // "/e", "/execute"
    bool Silent = false;        // "/s", "/silent"
    bool Test = false;          // "/test", "/dry-run": the batch mode's dry run
    bool Help = false;          // "--help"
    bool Version = false;       // "--version"
    QString SaveAsFile;         // "/saveas=" (trimmed)
    QStringList AddFiles;       // every "/addfile=" (trimmed, not empty), in order
    QString ExportFile;         // "/export=" (trimmed): the dry run's rows go to this file
    bool Undo = false;          // "--undo" or "--undo=JOURNAL": a batch-mode job
    QString UndoJournal;        // the journal of "--undo=" (trimmed); empty: the last run
    bool Runs = false;          // "--runs": list the journals of the user's runs
    QStringList PlainArguments; // every argument, when the first one is no switch
    QString Preset;             // "--preset=" (trimmed): a batch-mode job with a preset's rules

    // Rules straight from the command line, without a project file.
    QStringList Rules;       // every "--rule=" (untrimmed, empty ones too), in order
    QStringList ExtRules;    // every "--ext-rule=", likewise
    QString CopyTo;          // "--copy-to=": copy to this folder instead of renaming in place
    QString LogFile;         // "--log="
    QString Plan;            // "--plan=": how a dry run is shown ("pairs" or "rows")
    QString FilesFrom;       // "--files-from=": NUL-separated names, "-" for standard input
    QString SaveProjectFile; // "--save-project=": the equivalent project is written there
    QStringList Operands;    // every argument that is no switch, in order; all after "--"

    // Whether the command line asks for the rules mode rather than a project.
    bool RulesMode() const {
        return !Rules.isEmpty() || !ExtRules.isEmpty() || !CopyTo.isEmpty() || !FilesFrom.isEmpty();
    }
};

// Parses the arguments (without the program name). An argument beginning with "/", "-" or "--"
// is a switch only when it names a known switch; any other such argument, an absolute path for
// example, is a file name. Switches count only when the first argument is one; otherwise every
// argument is a plain argument. Unknown words are never an error. After "--" every argument is
// an operand. Any switch of the rules mode makes it a batch-mode job.
TCommandLine ParseCommandLine(const QStringList& arguments);

// The usage text printed by "--help".
QString CommandLineUsage();

} // namespace zentavo
