// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <optional>

namespace zentavo {

namespace {

// One value per meaning of a switch. Undo is reached from both the bare and the "=" form, and
// Execute, Silent and Test each from two names.
enum class SwitchKind {
    ClearFiles,
    Save,
    Execute,
    Silent,
    Test,
    Help,
    Version,
    SaveAs,
    AddFile,
    Export,
    Undo,
    Runs,
    Rule,
    ExtRule,
    CopyTo,
    Log,
    Plan,
    FilesFrom,
    SaveProject,
    Preset
};

struct Switch {
    SwitchKind Kind;
    // Empty for the switches without a value.
    QString Value; // the text after "=" of the "name=" forms
};

// The switch an argument names, if any. The leading "/", "-" or "--" all mean the same; the part
// up to and including the first "=" (when it stands at position 3 or later) or else the whole
// argument is compared without regard to case, and the rest keeps its case.
std::optional<Switch> recognise(const QString& argument) {
    QString body;
    // "--" is tested first so that "--save" is not taken as "-" followed by "-save".
    if (argument.startsWith(QLatin1String("--")))
        body = argument.mid(2);
    else if (argument.startsWith(u'/') || argument.startsWith(u'-'))
        body = argument.mid(1);
    else
        return std::nullopt;
    // eq is counted in the body after the prefix. eq >= 1 needs a name of at least one character,
    // so "/=x" is compared against the flag names as "=x" and matches none.
    const qsizetype eq = body.indexOf(u'=');
    // "Position 3 or later" of the whole switch: at least one letter between "/" and "=".
    if (eq >= 1) {
        // The switches of the rules mode keep their values as the shell gave them: a blank at
        // either end of a rule is part of its text.
        static const struct {
            const char* Name;
            SwitchKind Kind;
            // Whether blanks around the value are removed. This is false for the switches of the
            // rules mode.
            bool Trimmed;
        } kValued[] = {
            {"saveas", SwitchKind::SaveAs, true},
            {"addfile", SwitchKind::AddFile, true},
            {"export", SwitchKind::Export, true},
            {"undo", SwitchKind::Undo, true},
            {"rule", SwitchKind::Rule, false},
            {"ext-rule", SwitchKind::ExtRule, false},
            {"copy-to", SwitchKind::CopyTo, false},
            {"log", SwitchKind::Log, false},
            {"plan", SwitchKind::Plan, false},
            {"files-from", SwitchKind::FilesFrom, false},
            {"save-project", SwitchKind::SaveProject, false},
            {"preset", SwitchKind::Preset, true},
        };
        // Only the name is lowercased: "--SaveAs= Out.zvp" gives SaveAs with the value "Out.zvp".
        const QString name = body.left(eq).toLower();
        for (const auto& entry : kValued) {
            if (name == QLatin1String(entry.Name)) {
                const QString value = body.mid(eq + 1);
                // Only the first "=" splits the argument, so "--rule=A=B" has the value "A=B".
                return Switch{entry.Kind, entry.Trimmed ? value.trimmed() : value};
            }
        }
        // A name with "=" that matches no valued switch is not tried as a flag, so "/save=x" is no
        // switch.
        return std::nullopt;
    }
    static const struct {
        const char* Name;
        SwitchKind Kind;
    } kNames[] = {
        {"clearfiles", SwitchKind::ClearFiles},
        {"save", SwitchKind::Save},
        {"e", SwitchKind::Execute},
        {"execute", SwitchKind::Execute},
        {"s", SwitchKind::Silent},
        {"silent", SwitchKind::Silent},
        {"test", SwitchKind::Test},
        {"dry-run", SwitchKind::Test},
        {"help", SwitchKind::Help},
        {"version", SwitchKind::Version},
        {"undo", SwitchKind::Undo},
        {"runs", SwitchKind::Runs},
    };
    // A flag must match the whole body. "undo" is in both tables so that both "--undo" and
    // "--undo=J" work.
    const QString name = body.toLower();
    for (const auto& entry : kNames) {
        if (name == QLatin1String(entry.Name))
            return Switch{entry.Kind, QString()};
    }
    return std::nullopt;
}

// Single-valued fields take the last switch given. AddFiles, Rules and ExtRules collect their
// values in order.
void apply(TCommandLine& line, const Switch& s) {
    switch (s.Kind) {
    case SwitchKind::ClearFiles:
        line.ClearFiles = true;
        break;
    case SwitchKind::Save:
        line.Save = true;
        break;
    case SwitchKind::Execute:
        line.Execute = true;
        break;
    case SwitchKind::Silent:
        line.Silent = true;
        break;
    case SwitchKind::Test:
        line.Test = true;
        break;
    case SwitchKind::Help:
        line.Help = true;
        break;
    case SwitchKind::Version:
        line.Version = true;
        break;
    case SwitchKind::SaveAs:
        line.SaveAsFile = s.Value;
        break;
    case SwitchKind::AddFile:
        // An empty value, or one of blanks only since it is trimmed, adds nothing. An empty
        // "--rule=" is still appended as an empty rule.
        if (!s.Value.isEmpty())
            line.AddFiles.append(s.Value);
        break;
    case SwitchKind::Export:
        line.ExportFile = s.Value;
        break;
    // Both work without a window and without a project.
    case SwitchKind::Undo:
        // A bare "--undo" or "--undo=" leaves UndoJournal empty. Both forms force Silent.
        line.Undo = true;
        line.UndoJournal = s.Value;
        line.Silent = true;
        break;
    case SwitchKind::Runs:
        line.Runs = true;
        line.Silent = true;
        break;
    // The rules mode never opens a window.
    case SwitchKind::Rule:
        line.Rules.append(s.Value);
        line.Silent = true;
        break;
    case SwitchKind::ExtRule:
        line.ExtRules.append(s.Value);
        line.Silent = true;
        break;
    case SwitchKind::CopyTo:
        line.CopyTo = s.Value;
        line.Silent = true;
        break;
    case SwitchKind::Log:
        line.LogFile = s.Value;
        break;
    case SwitchKind::Plan:
        line.Plan = s.Value;
        break;
    case SwitchKind::FilesFrom:
        line.FilesFrom = s.Value;
        line.Silent = true;
        break;
    case SwitchKind::SaveProject:
        line.SaveProjectFile = s.Value;
        break;
    // The project's rules are replaced before anything else is done with it.
    case SwitchKind::Preset:
        line.Preset = s.Value;
        line.Silent = true;
        break;
    }
}

} // namespace

// The first argument decides the mode. If it is no switch, every argument is kept as it stands in
// PlainArguments. Otherwise each argument, the first included, is read as a switch or an operand.
TCommandLine ParseCommandLine(const QStringList& arguments) {
    TCommandLine line;
    if (arguments.isEmpty())
        return line;
    // With "photo.jpg --help" both arguments go to PlainArguments and Help is set. Only the exact
    // lowercase double-dash forms count here.
    if (!recognise(arguments.first())) {
        line.PlainArguments = arguments;
        // "--help" and "--version" are honoured anywhere, as a terminal user expects.
        line.Help = arguments.contains(QLatin1String("--help"));
        line.Version = arguments.contains(QLatin1String("--version"));
        return line;
    }
    bool operandsOnly = false;
    for (const QString& argument : arguments) {
        if (operandsOnly) {
            // After "--" every argument is an operand, even an empty one, and ProjectFile is no
            // longer set.
            line.Operands.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            operandsOnly = true;
            continue;
        }
        // An argument that looks like a switch but matches none, such as "/foo" or "-", falls
        // through as an operand.
        if (const std::optional<Switch> s = recognise(argument)) {
            apply(line, *s);
            continue;
        }
        // A file of the rules mode may be named "a" or "-"; a project file of one character is
        // ignored, as it always was.
        if (!argument.isEmpty())
            line.Operands.append(argument);
        // Each operand longer than one character overwrites ProjectFile, so the last one wins,
        // including the files of the rules mode.
        if (argument.size() > 1)
            line.ProjectFile = argument;
    }
    return line;
}

QString CommandLineUsage() {
    // The switch names listed here are those of the tables in recognise, where "/e", "/s" and
    // "/dry-run" map to the same kinds as their long forms.
    return QStringLiteral(
        "Usage: zentavo [PROJECT.zvp | FILE... | FOLDER]\n"
        "       zentavo /s [--preset=NAME] [/clearfiles] [/addfile=FILE]... [/save] "
        "[/saveas=FILE]\n"
        "               [/e | /test] PROJECT.zvp\n"
        "       zentavo --rule=LINE... [--ext-rule=LINE]... [--copy-to=DIR] [--log=FILE] "
        "[--execute]\n"
        "               [--plan=pairs|rows] [--files-from=LIST] [--save-project=FILE] [--] "
        "FILE...\n"
        "\n"
        "Zentavo Pro renames, copies and moves files in batches by ordered rules.\n"
        "\n"
        "Switches (each also written -name or --name; the first argument must be one):\n"
        "  /s, /silent        batch mode: run without a window and end with an exit code\n"
        "  /e, /execute       execute the project\n"
        "  /test, /dry-run    batch mode: show what the project would do, as tab-separated rows\n"
        "  /export=FILE       with the dry run: write the rows to FILE in the format its "
        "extension\n"
        "                     names (.txt .csv .slk .html .xml .xls .xlsx) instead of printing "
        "them\n"
        "  /clearfiles        remove all files from the project\n"
        "  /addfile=FILE      add FILE to the project (repeat it to add several files, in "
        "order)\n"
        "  /save              save the project to its own file\n"
        "  /saveas=FILE       save the project to FILE\n"
        "  --preset=NAME      batch mode: put the rules and the main action of the preset NAME\n"
        "                     into the project first (the user's presets in\n"
        "                     $XDG_DATA_HOME/zentavo/presets, then the installed ones)\n"
        "  --undo             undo the last run of this user that took a step, from its journal\n"
        "                     (also after a crash; an undo that stopped goes on where it "
        "stopped;\n"
        "                     a copy changed since the run is kept and reported)\n"
        "  --undo=JOURNAL     undo the run of the journal JOURNAL\n"
        "  --runs             list the journals of this user's runs: start time, project, "
        "files,\n"
        "                     state (done, undone, partly undone, interrupted, in use, refused,\n"
        "                     not trusted), the journal's size in bytes and the journal\n"
        "  --help             show this text and exit\n"
        "  --version          show the version and exit\n"
        "\n"
        "Rules straight from the command line (a dry run unless --execute is given):\n"
        "  --rule=LINE        a rule for the file names, as a project file holds it, e.g.\n"
        "                     --rule='REPLACE_SUBSTRING:IMG;REPLACE_WITH:photo;' or "
        "--rule=TO_LOWER\n"
        "                     (repeat it: the rules apply in order)\n"
        "  --ext-rule=LINE    a rule for the extensions, e.g. --ext-rule='CHANGE_EXTENSION:jpg;'\n"
        "  --copy-to=DIR      copy the files to DIR under their new names instead of renaming "
        "them\n"
        "  --log=FILE         write the run's log to FILE\n"
        "  --plan=pairs       the dry run prints one line per file: old name, a tab, new name,\n"
        "                     and a tab and a mark where the file clashes or fails (the default)\n"
        "  --plan=rows        the dry run prints the rows of /test instead\n"
        "  --files-from=LIST  also take the files named in LIST, separated by zero bytes as\n"
        "                     find -print0 writes them; - reads them from standard input\n"
        "  --save-project=FILE  write the equivalent project to FILE for the window\n"
        "  --                 every later argument is a file, even one that looks like a switch\n"
        "\n"
        "\n"
        "Exit codes of the batch mode: 0 success, 1 project file missing, 2 failure, 3 the run "
        "ended\n"
        "but files failed (or an undo left steps it could not take back).\n");
}

} // namespace zentavo
