// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/unattended_run.h"

#include "engine/engine_error.h"
#include "engine/execution_log.h"
#include "engine/folder_chain.h"
#include "engine/log_stream.h"
#include "engine/run_checks.h"
#include "platform/paths.h"
#include "project/zentavo_project.h"

#include <optional>

namespace zentavo {

namespace {

// The opening and closing tags of the whole XML log. UnattendedRun writes the closing tag after
// runChecked returns, whether or not the run succeeded, so the pair matches as long as the log can
// still be written.
const QString kInfoOpen = QStringLiteral("<ProjectExecutionInfo>");
const QString kInfoClose = QStringLiteral("</ProjectExecutionInfo>");

// Check errors keep their line breaks here, so a text-form error may span two lines.
void writeCheckError(TLogStream* log, bool isXml, const QString& message) {
    if (log)
        log->writeLine(isXml ? logEntryXml(QStringLiteral("Error"), message)
                             : logEntryText(QStringLiteral("Error"), message));
}

// Runs in a fixed order: the settings report, then the checks, then creating the target folder
// chain, then the loop. It fills report as it goes and returns false at the first failed step, or
// when the loop reports a log it could not open or throws EngineError.
bool runChecked(TZentavoProject& project, const TRunOptions& given, TLogStream* log, bool isXml,
                TUnattendedReport& report) {
    if (log && isXml) {
        log->writeLine(kXmlDeclaration);
        log->writeLine(kInfoOpen);
    }
    if (log) {
        for (const QString& line : project.GetSettings(isXml, false, false))
            log->writeLine(line);
    }
    // The second argument is true exactly when the target folder is blank.
    const QString failed = checkProjectForRun(project, project.TargetDir().trimmed().isEmpty());
    if (!failed.isEmpty()) {
        report.Error = failed;
        writeCheckError(log, isXml, failed);
        return false;
    }
    QStringList created;
    const QString folder = project.TargetDir().trimmed();
    // A blank target or an existing folder creates nothing, so created stays empty. Otherwise the
    // missing levels of the path are created.
    if (!folder.isEmpty() && !platform::isFolder(folder)) {
        const TFolderChainResult chain = createFolderChain(folder, false);
        created = chain.Created;
        // On failure the report names the level that failed, and the function returns before the
        // logs are cleared or the loop runs.
        if (!chain.ok()) {
            report.Error = folderCreateError(chain.FailedLevel);
            writeCheckError(log, isXml, report.Error);
            return false;
        }
    }
    project.ClearLogs();
    // The folders this run created join the undo folder list, after the logs have been cleared.
    project.UndoFolderList().append(created);

    // Only the clock and the test hook are taken from the caller. Every other option keeps its
    // default, and LogFile points at this run's stream, or is null when there is no log.
    TRunOptions options;
    options.Now = given.Now;
    options.BeforeFileOperation = given.BeforeFileOperation;
    options.LogFile = log;
    // The ExecutionLog element opens before the loop and is closed below unless the loop already
    // wrote the closing itself. This keeps the XML well formed when the loop ends early or throws.
    if (log && isXml)
        log->writeLine(kExecutionLogOpen);
    bool ok = true;
    bool closed = false;
    try {
        const TRunResult result = RunLoop(project, options);
        closed = result.ClosingWritten;
        // Success depends only on whether the loop could open its log. Files that failed show up
        // only in FailedCount and FirstFileError.
        ok = !result.LogOpenFailed;
        if (!ok)
            report.Error = result.CurrentError;
        report.FirstFileError = result.FirstError;
        report.ProcessedCount = result.ProcessedCount;
        report.SkippedCount = result.SkippedCount;
        report.FailedCount = result.FailedCount;
    } catch (const EngineError& e) {
        report.Error = e.message();
        // The error that ended the loop is also written to the same stream as an error entry.
        TExecutionLog(nullptr, false, log, isXml).error(e.message());
        ok = false;
    }
    if (log && isXml && !closed)
        log->writeLine(kExecutionLogClose);
    return ok;
}

} // namespace

// out is reset first, so no stale values remain from an earlier report. When report is null,
// writes go to a local that is thrown away, so runChecked always has a report to fill.
bool UnattendedRun(TZentavoProject& project, const TRunOptions& given, TUnattendedReport* report) {
    TUnattendedReport ignored;
    TUnattendedReport& out = report ? *report : ignored;
    out = {};
    // A LogType of 1 selects the XML form; any other value selects text.
    const bool isXml = project.LogType() == 1;
    std::optional<TLogStream> log;
    try {
        // An empty log file name means no log. runChecked then gets null and skips every write.
        if (!project.LogFile().isEmpty()) {
            log.emplace();
            log->open(project.LogFile(), project.AppendLog());
        }
        const bool ok = runChecked(project, given, log ? &*log : nullptr, isXml, out);
        if (log && isXml)
            log->writeLine(kInfoClose);
        if (log)
            log->close();
        return ok;
    } catch (const EngineError& e) {
        // The log itself cannot be opened or written: only the caller is left to report to.
        if (out.Error.isEmpty())
            out.Error = e.message();
        return false;
    }
}

} // namespace zentavo
