#include "engine/execution_run.h"

#include "engine/engine_error.h"
#include "engine/execution_log.h"
#include "engine/execution_undo.h"
#include "engine/folder_chain.h"
#include "engine/log_stream.h"
#include "engine/name_expression.h"
#include "engine/name_expression_template.h"
#include "engine/name_lookahead.h"
#include "engine/renaming_rules.h"
#include "engine/target_path.h"
#include "platform/date_time_text.h"
#include "platform/file_ops.h"
#include "platform/paths.h"
#include "project/zentavo_project.h"

#include <QSet>

#include <exception>
#include <optional>
#include <system_error>

namespace zentavo {

QString writtenTwiceError(const QString& target) {
    return QStringLiteral("File '%1' has already been written by this run.").arg(target);
}

namespace {

// Below this many files a second thread costs more than it saves.
constexpr int kLookaheadLeast = 512;

class TExecutionRun {
public:
    TExecutionRun(TZentavoProject& project, const TRunOptions& options)
        : m_project(project), m_options(options), m_rules(project),
          m_log(options.ScreenLog, options.ScreenLogIsXml, options.LogFile,
                project.LogType() == 1) {}

    TRunResult run();

private:
    enum class FileOutcome { Unchanged, Processed, Skipped, Failed, Aborted, TargetTaken };

    QString now() const;
    bool openLogs();
    void previewFile(int index, const QString& source, const TNewName& name, const QString& target);
    FileOutcome processTarget(int index, const QString& source, const QString& target);
    FileOutcome processFile(int index, const QString& source, const QString& target, bool move,
                            bool sameFile);
    void fail(const QString& message);

    TZentavoProject& m_project;
    const TRunOptions& m_options;
    TRenamingRules m_rules;
    TExecutionLog m_log;
    std::optional<TLogStream> m_ownLog;
    std::optional<TLogStream> m_extendedLog;
    // The extended-log script, read once for all files.
    std::optional<TNameExpressionTemplate> m_extendedLogScript;
    std::optional<platform::DateTimeTextFormatter> m_timeText;
    QSet<QString> m_writtenTargets;
    QString m_checkedFolder; // the folder last found to exist, so each is tested once in a row
    TRunResult m_result;
};

QString TExecutionRun::now() const {
    const QDateTime moment = m_options.Now ? m_options.Now() : QDateTime::currentDateTime();
    return platform::dateTimeText(moment);
}

void TExecutionRun::fail(const QString& message) {
    if (m_result.FirstError.isEmpty())
        m_result.FirstError = message;
    m_result.CurrentError = message;
    m_log.error(message);
}

bool TExecutionRun::openLogs() {
    try {
        if (!m_project.LogFile().isEmpty() && !m_log.file()) {
            m_ownLog.emplace();
            openExecutionLogFile(*m_ownLog, m_project.LogFile(), m_project.AppendLog(),
                                 m_log.fileIsXml());
            m_log.setFile(&*m_ownLog);
        }
    } catch (const EngineError& e) {
        m_ownLog.reset();
        m_result.CurrentError = e.message();
        m_result.FirstError = e.message();
        if (m_log.screen())
            TExecutionLog(m_log.screen(), m_log.screenIsXml(), nullptr, false).error(e.message());
        return false;
    }
    return true;
}

void TExecutionRun::previewFile(int index, const QString& source, const TNewName& name,
                                const QString& target) {
    auto& rows = *m_options.PreviewRows;
    rows.push_back(
        TPreviewRow{QString::number(index + 1), source, QString(), QString(), QString()});
    const QString sourceExtension =
        name.InitialExtension.isEmpty() ? QString() : QLatin1Char('.') + name.InitialExtension;
    for (const TActionStep& step : name.Steps) {
        QString result;
        if (!step.Error.isEmpty())
            result = QStringLiteral("???");
        else if (step.IsExtensionAction)
            result = step.Value.trimmed().isEmpty() ? name.Name
                                                    : name.Name + QLatin1Char('.') + step.Value;
        else
            result = step.Value + sourceExtension;
        rows.push_back(TPreviewRow{QString(), QString(), step.ActionLine, result, step.Error});
    }
    if (target.isEmpty())
        return;
    TPreviewRow& last = rows.back();
    if (last[3] != QLatin1String("???"))
        last[3] = target;
    if (!last[4].isEmpty())
        return;
    if (!m_project.OverwriteExisting() && platform::pathExists(target))
        last[4] = QStringLiteral("File already exists.");
    else if (m_writtenTargets.contains(target))
        last[4] = writtenTwiceError(target);
    else
        last[4] = incorrectPathWarning(target);
}

TRunResult TExecutionRun::run() {
    m_result = {};
    const bool test = m_options.Test;
    if (QStringList* screen = m_log.screen()) {
        screen->clear();
        if (m_log.screenIsXml())
            screen->append(kExecutionLogOpen);
        m_project.GetSettings(m_log.screenIsXml(), false, false, *screen);
    }
    const QString startTime = now();
    if (m_log.screen())
        TExecutionLog(m_log.screen(), m_log.screenIsXml(), nullptr, false)
            .entry(QStringLiteral("StartTime"), startTime);
    if (!test) {
        rememberRunAction(m_project, m_project.Renaming());
        if (!openLogs()) {
            m_result.LogOpenFailed = true;
            return m_result;
        }
        if (m_log.file())
            m_log.file()->writeLine(m_log.fileIsXml()
                                        ? logEntryXml(QStringLiteral("StartTime"), startTime)
                                        : logEntryText(QStringLiteral("StartTime"), startTime));
        if (!m_project.ExtendedLogFile().isEmpty()) {
            try {
                m_extendedLog.emplace();
                m_extendedLogScript.emplace(m_project.ExtendedLogScript());
                openExtendedLogFile(*m_extendedLog, m_project.ExtendedLogFile(),
                                    m_project.AppendExtendedLog());
            } catch (const EngineError& e) {
                m_extendedLog.reset();
                fail(e.message());
                if (m_ownLog)
                    m_ownLog->close();
                m_result.LogOpenFailed = true;
                return m_result;
            }
        }
    }

    const QStringList& files = m_project.FileList();
    const int fileCount = int(files.size());
    const bool withSteps = m_options.PreviewRows != nullptr;
    const QString targetDir = m_project.TargetDir();
    // While this thread waits on the file system, another works out the names to come, when
    // they depend on nothing a run changes.
    std::optional<TNameLookahead> lookahead;
    if (fileCount >= kLookaheadLeast && !m_rules.ReadsFiles()) {
        try {
            lookahead.emplace(m_rules, files, targetDir, withSteps);
        } catch (const std::system_error&) {
            // No thread to spare: every name is computed in turn below.
        }
    }
    if (m_options.PreviewRows)
        m_options.PreviewRows->reserve(
            size_t(m_rules.FilenameActionCount() + m_rules.ExtensionActionCount() + 1) *
            size_t(fileCount));
    for (int i = 0; i < fileCount; ++i) {
        m_result.CurrentError.clear();
        const QString& source = files[i];
        m_log.fileEntry(QStringLiteral("Source"), i + 1, source);
        const TPlannedName plan =
            lookahead ? lookahead->next() : planName(m_rules, i, source, targetDir, withSteps);
        if (plan.Failure)
            std::rethrow_exception(plan.Failure);
        const TNewName& name = plan.Name;
        if (!name.ok()) {
            if (withSteps)
                previewFile(i, source, name, QString());
            fail(name.Error);
            ++m_result.FailedCount;
            m_log.separator();
            if (m_project.BreakOnError())
                break;
            continue;
        }
        const QString& target = plan.Target;
        if (withSteps)
            previewFile(i, source, name, target);
        if (m_options.OnProgress) {
            bool cancel = false;
            m_options.OnProgress(i, fileCount, source, target, test, cancel);
            if (cancel) {
                m_log.remark(kLogUserAbort);
                break;
            }
        }
        if (test) {
            m_writtenTargets.insert(target);
        } else {
            // What the log holds so far goes to the system before the next file is touched, so a
            // run that is killed loses at most the records of the last moments.
            if (TLogStream* log = m_log.file())
                log->fileBoundary();
            if (m_extendedLog)
                m_extendedLog->fileBoundary();
            const FileOutcome outcome = processTarget(i, source, target);
            if (outcome == FileOutcome::Aborted)
                break;
            if (outcome == FileOutcome::Processed)
                ++m_result.ProcessedCount;
            else if (outcome == FileOutcome::Skipped)
                ++m_result.SkippedCount;
            else if (outcome == FileOutcome::Failed)
                ++m_result.FailedCount;
            if (outcome == FileOutcome::Failed && m_project.BreakOnError())
                break;
        }
        m_log.separator();
    }

    const QStringList& folders = m_project.UndoFolderList();
    if (!folders.isEmpty()) {
        for (qsizetype n = 0; n < folders.size(); ++n)
            m_log.entry(QStringLiteral("CreatedFolder") + QString::number(n + 1), folders[n]);
        m_log.separator();
    }
    m_log.entry(QStringLiteral("FinishTime"), now());
    m_log.xmlLine(kExecutionLogClose);
    m_result.ClosingWritten = true;
    if (m_ownLog)
        m_ownLog->close();
    if (m_extendedLog)
        m_extendedLog->close();
    return m_result;
}

TExecutionRun::FileOutcome TExecutionRun::processTarget(int index, const QString& source,
                                                        const QString& target) {
    if (target == source)
        return FileOutcome::Unchanged;
    m_log.fileEntry(QStringLiteral("Target"), index + 1, target);
    if (!m_project.OverwriteExisting()) {
        // Without overwriting, the operation itself refuses a name that is taken, also one taken
        // at the last moment; so a free name, the usual case, costs no status read beforehand,
        // and a taken one is looked at only after the refusal.
        const FileOutcome outcome = processFile(index, source, target, m_project.Renaming(), false);
        if (outcome != FileOutcome::TargetTaken)
            return outcome;
        if (platform::isCaseOnlyRename(source, target))
            return processFile(index, source, target, true, true);
        m_log.remark(kLogSkippedExisting);
        return FileOutcome::Skipped;
    }
    const bool exists = platform::pathExists(target);
    if (exists && platform::isCaseOnlyRename(source, target))
        return processFile(index, source, target, true, true);
    if (exists && platform::sameExistingFile(target, source, true)) {
        // A link between them, or two hard links of one file: replacing one by the other would
        // leave a link to nothing, or change nothing at all.
        m_log.remark(kLogSkippedExisting);
        return FileOutcome::Skipped;
    }
    if (m_writtenTargets.contains(target)) {
        // Replacing it would destroy what an earlier file of this run became.
        fail(writtenTwiceError(target));
        return FileOutcome::Failed;
    }
    if (exists) {
        if (m_options.Interactive && m_project.OverwritePrompt() && m_options.AskOverwrite) {
            switch (m_options.AskOverwrite(target)) {
            case TOverwriteAnswer::No:
                m_log.remark(kLogSkippedExisting);
                return FileOutcome::Skipped;
            case TOverwriteAnswer::Cancel:
                m_log.remark(kLogUserAbort);
                return FileOutcome::Aborted;
            case TOverwriteAnswer::Yes:
                break;
            }
        }
    }
    return processFile(index, source, target, m_project.Renaming(), false);
}

TExecutionRun::FileOutcome TExecutionRun::processFile(int index, const QString& source,
                                                      const QString& target, bool move,
                                                      bool sameFile) {
    const QString folder = platform::extractFilePath(target);
    if (!folder.isEmpty() && folder != m_checkedFolder) {
        if (!platform::isFolder(folder)) {
            // The composed part of the path is already free of blanks next to a delimiter, and
            // the given part is used exactly as it is.
            const TFolderChainResult chain = createFolderChain(folder, false);
            m_project.UndoFolderList().append(chain.Created);
            if (!chain.ok()) {
                fail(folderCreateError(chain.FailedLevel));
                return FileOutcome::Failed;
            }
        }
        m_checkedFolder = folder;
    }
    if (m_options.BeforeFileOperation)
        m_options.BeforeFileOperation(source, target);
    const bool overwrite = m_project.OverwriteExisting();
    const bool replacing = move && overwrite && !sameFile && platform::pathExists(target);
    // The source itself is never deleted as an "existing target": a same-file target is renamed.
    const bool replace = overwrite || sameFile;
    const platform::FileOpResult done = move ? platform::moveFile(source, target, replace)
                                             : platform::copyFile(source, target, replace);
    if (done == platform::FileOpResult::TargetExists) {
        if (!replace)
            return FileOutcome::TargetTaken;
        m_log.remark(kLogSkippedExisting);
        return FileOutcome::Skipped;
    }
    if (done != platform::FileOpResult::Done) {
        fail((move ? QStringLiteral("Unable to rename file\r\n'%1'.")
                   : QStringLiteral("Unable to copy file\r\n'%1'."))
                 .arg(source));
        return FileOutcome::Failed;
    }
    // A file system may accept a change of letter case and keep the old spelling; the file
    // counts as renamed only when the folder holds the new one.
    if (sameFile && !platform::entrySpelledExactly(target)) {
        fail(QStringLiteral("Unable to rename file\r\n'%1'.").arg(source));
        return FileOutcome::Failed;
    }
    // Only a run that overwrites asks which names it has written; one that never overwrites is
    // guarded by the no-replace operation itself.
    if (m_project.OverwriteExisting())
        m_writtenTargets.insert(target);
    if (m_extendedLog) {
        TNameExpressionInput input;
        input.FilePath = target;
        input.CurrentValue = target;
        input.InitialValue = source;
        input.FileNumber = QString::number(index + 1);
        input.RemoveLineBreaks = false;
        m_extendedLog->writeLine(m_extendedLogScript->Evaluate(input));
    }
    m_project.UndoFileList().append(TUndoFileRecord{source, target});
    if (replacing)
        m_log.remark(kLogReplacedOld);
    return FileOutcome::Processed;
}

} // namespace

TRunResult RunLoop(TZentavoProject& project, const TRunOptions& options) {
    TExecutionRun run(project, options);
    return run.run();
}

} // namespace zentavo
