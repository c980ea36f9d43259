// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/batch_mode.h"

#include "app/batch_runs.h"
#include "app/rules_mode.h"
#include "app/tsv_output.h"

#include "engine/execution_log.h"
#include "engine/execution_run.h"
#include "engine/run_checks.h"
#include "engine/unattended_run.h"
#include "grid/export_command.h"
#include "grid/string_grid.h"
#include "platform/error.h"
#include "platform/file_name.h"
#include "platform/file_ops.h"
#include "project/rule_presets.h"
#include "project/zentavo_project.h"

#include <QFileInfo>

#include <exception>
#include <vector>

namespace zentavo {

namespace {

// The header of both dry-run outputs: row 0 of the exported grid and the first tab-separated line.
// The grid's column count is taken from the size of this list, which is five.
const QStringList kPreviewCaptions = {QStringLiteral("File no"), QStringLiteral("Source file name"),
                                      QStringLiteral("Action"), QStringLiteral("Target file name"),
                                      QStringLiteral("Error or warning")};

// The export format an extension names; -1 for one that names none.
int exportTagOf(const QString& fileName) {
    static const struct {
        const char* Ext;
        int Tag;
    } kFormats[] = {{"txt", eftText}, {"csv", eftCSV}, {"slk", eftSYLK}, {"html", eftHTML},
                    {"htm", eftHTML}, {"xml", eftXML}, {"xls", eftXLS},  {"xlsx", eftXLSX}};
    // The suffix after the last dot, lowercased. For example "Plan.XLSX" gives "xlsx", so eftXLSX;
    // "a.tar.csv" gives "csv". A name with no dot has an empty suffix, which matches no entry.
    const QString ext = QFileInfo(fileName).suffix().toLower();
    for (const auto& f : kFormats) {
        if (ext == QLatin1String(f.Ext))
            return f.Tag;
    }
    return -1;
}

// Writes the preview rows through the grid's export, as the window's preview list would.
int exportRows(const std::vector<TPreviewRow>& rows, const QString& fileName, QTextStream& err) {
    const int tag = exportTagOf(fileName);
    // This check comes only after DryRunRows has already run the whole test run and filled the
    // rows. A bad extension therefore costs a full run before it is reported.
    if (tag < 0) {
        err << QStringLiteral("'%1' names no export format (.txt, .csv, .slk, .html, .xml, .xls "
                              "or .xlsx).")
                   .arg(fileName)
            << Qt::endl;
        return kExitFailure;
    }
    // There is one grid row more than there are preview rows, for the captions. For example, 3
    // files give 4 rows: the captions at 0 and the files at 1 to 3.
    TktStringGrid grid(int(kPreviewCaptions.size()));
    grid.SetRowCount(int(rows.size()) + 1);
    grid.SetRows(0, kPreviewCaptions);
    for (size_t i = 0; i < rows.size(); ++i)
        grid.SetRows(int(i) + 1, QStringList(rows[i].begin(), rows[i].end()));
    exportGridToFile(grid, egkPreview, tag, fileName);
    return kExitSuccess;
}

// The edits follow a fixed order: load, preset, clear, add, save, save-as, then a test or a real
// run. Because saving comes after every edit, a refused added file returns before anything is
// written, and the file on disk stays as it was.
int runEdited(const TCommandLine& line, TZentavoProject& project, QTextStream& out,
              QTextStream& err) {
    // Files refused while loading are only reported; the job goes on without them.
    project.LoadFromFile(line.ProjectFile);
    for (const QString& refused : project.RefusedFiles())
        err << platform::listEntryRefusal(refused) << QStringLiteral(" It is left out.")
            << Qt::endl;
    // The preset is applied before the list is cleared or added to, so it changes rules only,
    // whatever the list ends up holding.
    if (!line.Preset.isEmpty()) {
        // Read whole before the project changes: a preset that cannot be read changes nothing.
        const TPresetRules rules =
            TPresetStore(userPresetFolder(), installedPresetFolders()).Load(line.Preset);
        project.ApplyRules(rules.FilenameActions, rules.ExtensionActions, rules.Renaming);
    }
    // Clearing comes before adding, so clearing and adding together leave exactly the added files.
    if (line.ClearFiles)
        project.ClearFiles();
    for (const QString& added : line.AddFiles) {
        // Each name is made absolute before it is checked, so a relative name is read against the
        // current folder.
        const QString file = platform::absoluteFilePath(added);
        const QString refusal = platform::listEntryRefusal(file);
        if (!refusal.isEmpty()) {
            err << refusal << QStringLiteral(" It cannot be added to the project.") << Qt::endl;
            return kExitFailure;
        }
        project.AddFiles({file});
    }
    // Save writes back to the project's own file, and save-as to another; both may be given, and
    // both are written.
    if (line.Save)
        project.SaveToFile(project.FileName());
    if (!line.SaveAsFile.isEmpty())
        project.SaveToFile(line.SaveAsFile);
    // A test run returns here, so an execute option given with it is never acted on. The "pairs"
    // plan prints name pairs; any other plan gives the preview rows.
    if (line.Test) {
        if (line.Plan == QLatin1String("pairs"))
            return DryRunPairs(project, project.FileList(), out, err);
        return DryRunRows(project, line.ExportFile, out, err);
    }
    // With neither a test nor an execute, the job only edits (and perhaps saves) the project.
    if (!line.Execute)
        return kExitSuccess;
    return ExecuteUnattended(project, QStringLiteral("The project '%1'").arg(line.ProjectFile),
                             err);
}

} // namespace

bool CheckBeforeRun(const TZentavoProject& project, QTextStream& err) {
    const QString failed = checkProjectForRun(project, project.TargetDir().trimmed().isEmpty());
    if (failed.isEmpty())
        return true;
    err << failed << Qt::endl;
    return false;
}

// The checks come first, so a project that fails them prints no rows at all.
int DryRunRows(TZentavoProject& project, const QString& exportFile, QTextStream& out,
               QTextStream& err) {
    if (!CheckBeforeRun(project, err))
        return kExitFailure;
    TRunOptions options;
    options.Test = true;
    // An export needs every row at once to build the grid, so the rows are collected in full here.
    if (!exportFile.isEmpty()) {
        std::vector<TPreviewRow> rows;
        options.PreviewRows = &rows;
        RunLoop(project, options);
        return exportRows(rows, exportFile, err);
    }
    // Each row is printed as soon as it is final, so that a long list is never held whole.
    TTabSeparatedOutput lines(out);
    lines.writeRow(std::span<const QString>(kPreviewCaptions.data(), kPreviewCaptions.size()));
    // The sink holds lines by reference; it is used only inside the RunLoop call below, while
    // lines is still alive.
    options.PreviewSink = [&lines](TPreviewRow& row) { lines.writeRow(row); };
    RunLoop(project, options);
    // The rows buffered in lines are flushed into out before out itself is flushed.
    lines.flush();
    out.flush();
    return kExitSuccess;
}

int ExecuteUnattended(TZentavoProject& project, const QString& subject, QTextStream& err) {
    TUnattendedReport report;
    if (!UnattendedRun(project, {}, &report)) {
        err << QStringLiteral("%1 could not be executed: %2")
                   .arg(subject, errorEntryValue(report.Error));
        // The log file is named only when it exists on disk.
        if (platform::pathExists(project.LogFile()))
            err << QStringLiteral(" See the log file '%1'.")
                       .arg(platform::visibleFileName(project.LogFile()));
        err << Qt::endl;
        return kExitFailure;
    }
    // Files left out do not fail the run, but the caller is told.
    if (report.SkippedCount > 0 || report.FailedCount > 0) {
        // For example, with 10 files, 7 processed, 2 skipped and 1 failed, this prints "7 of 10
        // files processed: 2 skipped because the target exists, 1 failed." and the run exits with
        // 3.
        err << QStringLiteral("%1 of %2 files processed: %3 skipped because the target exists, %4 "
                              "failed.")
                   .arg(report.ProcessedCount)
                   .arg(project.FileList().size())
                   .arg(report.SkippedCount)
                   .arg(report.FailedCount);
        if (!report.FirstFileError.isEmpty())
            err << QStringLiteral(" The first error: %1")
                       .arg(errorEntryValue(report.FirstFileError));
        err << Qt::endl;
    }
    // Skipped files alone still give success; only a failed file changes the exit code.
    return report.FailedCount > 0 ? kExitFilesFailed : kExitSuccess;
}

// Listing runs is checked before undo, so when both are asked for only the list is given. Both are
// handled before the try block below.
int RunBatchMode(const TCommandLine& line, QTextStream& out, QTextStream& err) {
    if (line.Runs)
        return ListRuns(out, err);
    if (line.Undo)
        return UndoRun(line.UndoJournal, err);
    try {
        // The rules mode is tried before the project file check, so it needs no project file.
        if (line.RulesMode())
            return RunRulesMode(line, out, err);
        // An empty name, a missing path or a folder all give exit code 1.
        if (line.ProjectFile.isEmpty() || !QFileInfo(line.ProjectFile).isFile()) {
            err << QStringLiteral("Project file '%1' does not exist.").arg(line.ProjectFile)
                << Qt::endl;
            return kExitProjectMissing;
        }
        TZentavoProject project;
        return runEdited(line, project, out, err);
    } catch (const Error& e) {
        err << e.message() << Qt::endl;
    } catch (const std::exception& e) {
        err << QString::fromUtf8(e.what()) << Qt::endl;
    }
    // Reached only after one of the catches above has printed its message.
    return kExitFailure;
}

} // namespace zentavo
