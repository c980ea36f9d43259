// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/run_controller.h"

#include "engine/engine_error.h"
#include "engine/execution_undo.h"
#include "engine/folder_chain.h"
#include "engine/journal_undo.h"
#include "engine/run_checks.h"
#include "engine/run_journals.h"
#include "platform/date_time_text.h"
#include "platform/file_name.h"
#include "platform/file_ops.h"
#include "platform/paths.h"
#include "project/zentavo_project.h"

#include <QCoreApplication>

namespace zentavo {

namespace {

// The run's questions and messages are shown in the window's language.
struct RunController {
    // Gives tr() the translation context "RunController".
    Q_DECLARE_TR_FUNCTIONS(RunController)
};

} // namespace

// Zero, one and many files each get their own wording.
QString processedMessage(int count) {
    if (count == 0)
        return RunController::tr("0 files processed.");
    if (count == 1)
        return RunController::tr("1 file succesffully processed.");
    return RunController::tr("%1 files succesffully processed.").arg(count);
}

// What a run left out, so that no skipped or failed file goes unnoticed: the counts, then a line
// for each file named (its path and why), then how many more the log names. Empty when none.
QString leftOutMessage(int skipped, int failed, const std::vector<TLeftOutFile>& named) {
    // named may list fewer files than total; the rest are counted in the closing line.
    const int total = skipped + failed;
    if (total == 0)
        return QString();
    // Starts with two line breaks so that it can follow processedMessage directly.
    QString message =
        RunController::tr("\r\n\r\nFiles left out: %1 (%2 skipped because the target exists, "
                          "%3 failed). The log names them.")
            .arg(total)
            .arg(skipped)
            .arg(failed);
    message += QStringLiteral("\r\n");
    for (const TLeftOutFile& file : named) {
        // An error may span lines; here each file keeps to one.
        QString reason = file.Error.isEmpty() ? RunController::tr("the target exists") : file.Error;
        // CR LF pairs are replaced first, so each pair becomes one space rather than two.
        reason.replace(QLatin1String("\r\n"), QLatin1String(" "));
        reason.replace(u'\r', u' ').replace(u'\n', u' ');
        message += QStringLiteral("\r\n") + platform::visibleFileName(file.Source) +
                   QStringLiteral(": ") + reason;
    }
    if (total > int(named.size()))
        message += QStringLiteral("\r\n") +
                   RunController::tr("... and %1 more.").arg(total - int(named.size()));
    return message;
}

// Order: the project checks, then for a real run the confirmation, then the target folder, created
// on request. Logs are cleared and created folders recorded only for a real run, so its undo
// removes them. A test run may still create the folder but records nothing.
bool TRunController::runChecks(bool isTest) {
    // Without a target folder the files stay at their source location.
    const QString failed = checkProjectForRun(m_project, !UseTargetFolder);
    if (!failed.isEmpty()) {
        m_dialogs.ShowError(failed);
        return false;
    }
    if (!isTest) {
        QString question = RunController::tr("Execute specified actions for selected files (%1)?")
                               .arg(m_project.FileList().size());
        if (m_project.OverwriteExisting())
            question += RunController::tr(
                "\r\n\r\nAttention! The project parameters will disable undo function.");
        if (!m_dialogs.AskOkCancel(question))
            return false;
        // Undo is switched off for the run itself; updateUndoState decides again after the run.
        UndoEnabled = false;
        Journal.clear();
    }
    QStringList created;
    if (UseTargetFolder) {
        const QString folder = m_project.TargetDir().trimmed();
        if (folder.isEmpty()) {
            m_dialogs.ShowError(RunController::tr("Please specify target location."));
            return false;
        }
        if (!platform::isFolder(folder)) {
            if (!m_dialogs.AskOkCancel(
                    RunController::tr("Folder '%1' does not exist. Create it now?").arg(folder)))
                return false;
            const TFolderChainResult chain = createFolderChain(folder, false);
            created = chain.Created;
            if (!chain.ok()) {
                m_dialogs.ShowError(folderCreateError(chain.FailedLevel));
                return false;
            }
        }
    }
    if (!isTest) {
        m_project.ClearLogs();
        m_project.UndoFolderList().append(created);
    }
    return true;
}

void TRunController::ExecuteProject(bool isTest) {
    if (!runChecks(isTest))
        return;
    // A copy of the loop options, so settings for one run never change LoopOptions.
    TRunOptions options = LoopOptions;
    options.Interactive = true;
    options.Test = isTest;
    options.ScreenLogIsXml = XmlScreenLog;
    options.LogFile = nullptr;
    // Cleared on every run, so after a real run no old test rows remain.
    m_previewRows.clear();
    // A test run fills the preview rows; a real run writes the screen log that updateUndoState
    // reads.
    if (isTest)
        options.PreviewRows = &m_previewRows;
    else
        options.ScreenLog = &m_screenLog;
    options.OnProgress = [this](int index, int count, const QString& source, const QString& target,
                                bool test, bool& cancel) {
        m_dialogs.Progress(index, count, source, target, test, cancel);
    };
    options.AskOverwrite = [this](const QString& target) {
        return m_dialogs.AskOverwrite(
            RunController::tr("File '%1' already exists. Overwrite it?").arg(target));
    };
    // A run that ends by an error has done some of its steps all the same: its journal is the
    // record of them.
    options.JournalOpened = [this](const QString& journal) { Journal = journal; };
    TRunResult result;
    try {
        // An EngineError ends the run without a final message; a real run still updates its undo
        // state from what it recorded.
        result = RunLoop(m_project, options);
    } catch (const EngineError& e) {
        m_dialogs.ShowError(e.message());
        if (!isTest)
            updateUndoState();
        return;
    }
    // Kept for showFinalMessage.
    m_processed = result.ProcessedCount;
    m_skipped = result.SkippedCount;
    m_failed = result.FailedCount;
    m_leftOut = std::move(result.LeftOut);
    if (!result.CurrentError.isEmpty())
        m_dialogs.ShowError(result.CurrentError);
    if (!isTest)
        updateUndoState();
    showFinalMessage(isTest);
}

// Undo is offered only when overwriting is off and the project recorded files or folders. The hint
// takes the text after ": " in the newest "FinishTime" line, so "FinishTime: X" gives "X". With no
// such line the hint stays as it was.
void TRunController::updateUndoState() {
    UndoEnabled = !m_project.OverwriteExisting() &&
                  (!m_project.UndoFileList().isEmpty() || !m_project.UndoFolderList().isEmpty());
    if (!UndoEnabled)
        return;
    for (qsizetype i = m_screenLog.size() - 1; i >= 0; --i) {
        const QString& line = m_screenLog[i];
        if (!line.startsWith(QLatin1String("FinishTime"), Qt::CaseInsensitive))
            continue;
        const qsizetype at = line.indexOf(QLatin1String(": "));
        const QString finish = at < 0 ? QString() : line.mid(at + 2);
        UndoHint = RunController::tr("Undo Execution (%1 - %2)")
                       .arg(platform::extractFileName(m_project.FileName()), finish);
        break;
    }
}

// A test run gets a fixed note. A real run gets the counts and left-out files, with an offer to
// open the log only when the log path is set and exists.
void TRunController::showFinalMessage(bool isTest) {
    if (isTest) {
        m_dialogs.ShowInformation(RunController::tr("Test finished. Please see log for details."));
        return;
    }
    const QString message =
        processedMessage(m_processed) + leftOutMessage(m_skipped, m_failed, m_leftOut);
    const QString& log = m_project.LogFile();
    if (log.isEmpty() || !platform::pathExists(log)) {
        m_dialogs.ShowInformation(message);
        return;
    }
    if (m_dialogs.AskYesNo(message +
                           RunController::tr("\r\n\r\nExecution log written to file '%1'.")
                               .arg(platform::visibleFileName(log)) +
                           RunController::tr("\r\n\r\nDo you want to open log file?")))
        m_dialogs.OpenLogFile(log);
}

// A journal is undone first; if that is incomplete the report is shown and the project's records
// stay untouched. Otherwise the project undo handles what remains, such as a target folder made
// before the run. On success the journal, screen log, hint and undo switch are reset.
void TRunController::UndoExecution() {
    if (!Journal.isEmpty()) {
        // The journal holds every step of the run; the project's records are taken back by it.
        const TJournalUndoResult result = UndoRunJournal(Journal);
        if (!result.complete()) {
            m_dialogs.ShowError(undoReport(result));
            return;
        }
        m_project.UndoFileList().clear();
        // Folders made before the run (its target folder) are the project's alone; those the
        // run made are gone already.
        QStringList& folders = m_project.UndoFolderList();
        // Keeps only folders still on disk.
        folders.removeIf([](const QString& folder) { return !platform::pathExists(folder); });
    }
    const TUndoExecutionResult result = zentavo::UndoExecution(m_project);
    if (!result.Error.isEmpty()) {
        m_dialogs.ShowError(result.Error);
        return;
    }
    Journal.clear();
    m_screenLog.clear();
    UndoHint = RunController::tr("Undo Execution");
    UndoEnabled = false;
}

// Looks only at the newest journal in the folder, offering undo only when that run was interrupted
// or partly undone. Otherwise it returns an empty offer. The label names the project file and the
// run's start time.
TOfferedUndo unfinishedRunUndo(const QString& journalFolder) {
    const QString journal = latestRunJournal(journalFolder);
    if (journal.isEmpty())
        return {};
    const TRunSummary run = summarizeRunJournal(journal);
    if (run.State != QLatin1String("interrupted") && run.State != QLatin1String("partly undone"))
        return {};
    // The start time is read as ISO date and time with milliseconds.
    const QDateTime started = QDateTime::fromString(run.Started, Qt::ISODateWithMs);
    return {journal, RunController::tr("Undo Execution (%1 - %2)")
                         .arg(platform::extractFileName(run.Project),
                              platform::DateTimeTextFormatter::dateAndTime().format(
                                  started.toMSecsSinceEpoch()))};
}

} // namespace zentavo
