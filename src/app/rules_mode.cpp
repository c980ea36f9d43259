// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/rules_mode.h"

#include "app/batch_mode.h"
#include "app/name_list_input.h"
#include "app/name_plan.h"
#include "engine/action_kind.h"
#include "engine/name_clashes.h"
#include "engine/renaming_rules.h"
#include "platform/file_name.h"
#include "platform/file_ops.h"
#include "platform/file_status.h"
#include "project/zentavo_project.h"

#include <vector>

namespace zentavo {

namespace {

// A list of names larger than this is refused rather than read: a list of 100,000 long paths
// takes a few tens of megabytes.
constexpr qint64 kMaxNameListBytes = qint64(256) << 20;
constexpr int kStandardInput = 0; // the descriptor of the process's standard input

// Why the line cannot be a rule of its list; empty when it can. A line the engine does not know
// would change nothing, which on the command line is a mistake to report, not to run.
QString ruleRefusal(const QString& rule, bool isExtensionRule) {
    if (recognizeAction(rule, isExtensionRule) != akNone)
        return QString();
    if (!isExtensionRule && recognizeAction(rule, true) == akChangeExtension)
        return QStringLiteral("'--rule=%1' changes the extension: give it as --ext-rule=%1.")
            .arg(rule);
    return QStringLiteral("'--%1=%2' is no rule: a rule is a line as a project file holds it, "
                          "such as TO_LOWER or REPLACE_SUBSTRING:IMG;REPLACE_WITH:photo;.")
        .arg(isExtensionRule ? QLatin1String("ext-rule") : QLatin1String("rule"), rule);
}

// Why the file cannot be renamed by the rules; empty when it can.
QString fileRefusal(const QString& path) {
    const QString shown = platform::visibleFileName(path);
    if (!platform::isEncodableFileName(path))
        return QStringLiteral("The name '%1' names no file.").arg(shown);
    switch (platform::fileStatus(path).kind) {
    case platform::FileKind::File:
        return QString();
    case platform::FileKind::Missing:
        return QStringLiteral("File '%1' does not exist.").arg(shown);
    case platform::FileKind::Folder:
        return QStringLiteral("'%1' is a folder: the rules rename files. Give its files, for "
                              "example with find -print0 and --files-from=-.")
            .arg(shown);
    case platform::FileKind::Special:
        return QStringLiteral("'%1' is no regular file.").arg(shown);
    }
    return QString();
}

// The names of the "--files-from=" list: standard input for "-", else the file (a pipe such as
// the shell's <(find ... -print0) included). False, with the reason on err, when it cannot be
// read.
bool readNameList(const QString& from, QStringList& names, QTextStream& err) {
    QByteArray bytes;
    QString error;
    const platform::FileReadResult result =
        from == QLatin1String("-")
            ? platform::readAllFrom(kStandardInput, 0, kMaxNameListBytes, bytes, &error)
            : platform::readWholeFile(from, kMaxNameListBytes, bytes, &error, true);
    const QString shown = from == QLatin1String("-") ? QStringLiteral("standard input")
                                                     : platform::visibleFileName(from);
    switch (result) {
    case platform::FileReadResult::Done:
        names.append(namesOfZeroSeparatedList(bytes));
        return true;
    case platform::FileReadResult::TooLarge:
        err << QStringLiteral("The list of files from %1 is larger than %2 MiB.")
                   .arg(shown)
                   .arg(kMaxNameListBytes >> 20)
            << Qt::endl;
        return false;
    case platform::FileReadResult::OpenFailed:
    case platform::FileReadResult::ReadFailed:
        break;
    }
    err << QStringLiteral("The list of files cannot be read from %1: %2").arg(shown, error)
        << Qt::endl;
    return false;
}

// Every problem of the command line, each on err; true when there is none.
bool checkCommandLine(const TCommandLine& line, QTextStream& err) {
    bool ok = true;
    auto refuse = [&](const QString& reason) {
        if (reason.isEmpty())
            return;
        err << reason << Qt::endl;
        ok = false;
    };
    for (const QString& rule : line.Rules)
        refuse(ruleRefusal(rule, false));
    for (const QString& rule : line.ExtRules)
        refuse(ruleRefusal(rule, true));
    if (!line.Plan.isEmpty() && line.Plan != QLatin1String("pairs") &&
        line.Plan != QLatin1String("rows"))
        refuse(QStringLiteral("'--plan=%1' names no plan: pairs or rows.").arg(line.Plan));
    return ok;
}

} // namespace

int DryRunPairs(TZentavoProject& project, const QStringList& given, QTextStream& out,
                QTextStream& err) {
    if (!CheckBeforeRun(project, err))
        return kExitFailure;
    const TRenamingRules rules(project);
    const QStringList& sources = project.FileList();
    const QString targetDir = project.TargetDir().trimmed();
    std::vector<TListedName> names;
    names.reserve(size_t(sources.size()));
    for (int i = 0; i < int(sources.size()); ++i)
        names.push_back(listedName(rules, i, sources[i], targetDir, false));
    markTakenTargets(sources, names);
    writePlanPairs(out, given, sources, names, findNameClashes(sources, names, project.Renaming()));
    return kExitSuccess;
}

int RunRulesMode(const TCommandLine& line, QTextStream& out, QTextStream& err) {
    if (!checkCommandLine(line, err))
        return kExitFailure;
    QStringList given = line.Operands;
    if (!line.FilesFrom.isEmpty() && !readNameList(line.FilesFrom, given, err))
        return kExitFailure;
    QStringList sources;
    sources.reserve(given.size());
    bool filesOk = true;
    for (const QString& name : given) {
        sources.append(platform::absoluteFilePath(name));
        if (const QString refusal = fileRefusal(sources.last()); !refusal.isEmpty()) {
            err << refusal << Qt::endl;
            filesOk = false;
        }
    }
    if (!filesOk)
        return kExitFailure;

    TZentavoProject project;
    project.SetFiles(sources);
    project.SetActions(line.Rules);
    project.SetExtActions(line.ExtRules);
    // Without a folder to copy to, the files are renamed where they are.
    project.SetRenaming(line.CopyTo.isEmpty());
    if (!line.CopyTo.isEmpty())
        project.SetTargetDir(platform::absoluteFilePath(line.CopyTo));
    if (!line.LogFile.isEmpty())
        project.SetLogFile(platform::absoluteFilePath(line.LogFile));

    if (!line.SaveProjectFile.isEmpty()) {
        // A project keeps its file list as lines: a name with a line break cannot go there.
        for (const QString& source : sources) {
            if (const QString refusal = platform::listEntryRefusal(source); !refusal.isEmpty()) {
                err << refusal << QStringLiteral(" The project cannot be saved.") << Qt::endl;
                return kExitFailure;
            }
        }
        project.SaveToFile(platform::absoluteFilePath(line.SaveProjectFile));
    }
    if (line.Execute)
        return ExecuteUnattended(project, QStringLiteral("The rules"), err);
    if (line.Plan == QLatin1String("rows") || !line.ExportFile.isEmpty())
        return DryRunRows(project, line.ExportFile, out, err);
    return DryRunPairs(project, given, out, err);
}

} // namespace zentavo
