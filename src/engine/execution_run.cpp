// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/execution_run.h"

#include "engine/engine_error.h"
#include "engine/execution_log.h"
#include "engine/folder_chain.h"
#include "engine/log_stream.h"
#include "engine/move_order.h"
#include "engine/name_expression.h"
#include "engine/name_expression_template.h"
#include "engine/name_lookahead.h"
#include "engine/name_table.h"
#include "engine/name_variables.h"
#include "engine/renaming_rules.h"
#include "engine/run_journal_writer.h"
#include "engine/run_journals.h"
#include "engine/target_path.h"
#include "platform/date_time_text.h"
#include "platform/existence_check.h"
#include "platform/file_ops.h"
#include "platform/paths.h"
#include "project/zentavo_project.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <charconv>
#include <deque>
#include <exception>
#include <iterator>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

namespace zentavo {

QString writtenTwiceError(const QString& target) {
    return QStringLiteral("File '%1' has already been written by this run.").arg(target);
}

namespace {

// Below this many files a second thread costs more than it saves.
constexpr int kLookaheadLeast = 512;
// Files whose steps go to the journal at once, before the first of them is taken.
constexpr int kJournalBatch = 256;
// Names tried for the temporary name that breaks a cycle before the run gives up on the file.
constexpr int kTemporaryNameAttempts = 100;

// The decimal text of a file's number, without the locale machinery of QString::number.
QString numberText(int value) {
    char digits[12];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return QString::fromLatin1(digits, end - digits);
}

class TExecutionRun {
public:
    TExecutionRun(TZentavoProject& project, const TRunOptions& options)
        : m_project(project), m_options(options), m_rules(project),
          m_log(options.ScreenLog, options.ScreenLogIsXml, options.LogFile, project.LogType() == 1),
          m_order(project.FileList()) {}

    ~TExecutionRun() {
        if (m_journal)
            m_journal->abandon();
    }

    TRunResult run();

private:
    // The stages of a run: begin opens the logs and the journal (false: the run is refused);
    // each batch of files is planned, journaled and done; finishRun writes the closing entries.
    bool begin(int fileCount);
    void planBatch(int first, int batch, std::optional<TNameLookahead>& lookahead,
                   std::vector<TPlannedName>& plans);
    void journalBatch(int first, const std::vector<TPlannedName>& plans);
    // False when the run must stop.
    bool doBatch(int first, const std::vector<TPlannedName>& plans);
    bool doFile(int index, const TPlannedName& plan);
    void finishRun();

    enum class FileOutcome {
        Unchanged,
        Processed,
        Skipped,
        Failed,
        Aborted,
        TargetTaken,
    };

    // The entries that open a file's part of the log, written when the file's first entry is.
    // The paths stay where they are (the list, the file's plan) until the entries are written.
    struct FileHeader {
        int Index = -1;
        const QString* Source = nullptr;
        const QString* Target = nullptr; // none or empty: no target entry
    };

    QString now() const;
    bool openLogs();
    // targetExists: whether the target exists, when that is known already.
    void previewFile(int index, const QString& source, const TNewName& name, const QString& target,
                     std::optional<bool> targetExists = {});
    // native, when given, is the file's plan with its paths already encoded.
    FileOutcome processTarget(int index, const QString& source, const QString& target,
                              const TPlannedName* native = nullptr);
    void handOverLogs();
    bool openJournal(int fileCount);
    void journalDone(int id) {
        if (m_journal)
            m_journal->done(id);
    }
    // Copies the file; with a journal, the copy's mark and identity reach it before the copy is
    // named, so that every copy of the run on disk is known to the undo as the run's own.
    platform::FileOpResult copyWithMark(int id, const QString& source, const QString& target,
                                        bool replace, const TPlannedName* native);
    // Hands the step to the journal before it is taken; returns its id.
    int journalIntent(const QString& source, const QString& target);
    FileOutcome breakCycle(int index, const QString& source, const QString& target);
    // Counts the outcome and closes the file's part of the log. False when the run must stop.
    bool finishFile(FileOutcome outcome);
    // The file no longer holds its source name: the files waiting for it go now, and those
    // waiting for them after them. False when one of them asked the run to stop.
    bool release(int index);
    void beginFile(int index, const QString& source, const QString* target = nullptr);
    // The source of the file begun last.
    QString headerSource() const { return m_header.Source ? *m_header.Source : QString(); }
    void writeHeader();
    void remark(const QString& value);
    void testSettled(int index, bool moves);
    bool withSteps() const { return m_options.PreviewRows || m_options.PreviewSink; }
    TPreviewRow& previewRow(size_t row) { return m_previewRows[row - m_previewBase]; }
    // Hands the rows that can no longer change to the sink (all of them when final is set).
    void flushPreview(bool final);
    FileOutcome processFile(int index, const QString& source, const QString& target, bool move,
                            bool sameFile, const TPlannedName* native = nullptr);
    void fail(const QString& message);
    void writeExtendedLog(int index, const QString& source, const QString& target);

    TZentavoProject& m_project;
    const TRunOptions& m_options;
    TRenamingRules m_rules;
    TExecutionLog m_log;
    std::optional<TLogStream> m_ownLog;
    std::optional<TLogStream> m_extendedLog;
    // The extended-log script, read once for all files.
    std::optional<TNameExpressionTemplate> m_extendedLogScript;
    std::optional<platform::DateTimeTextFormatter> m_timeText;
    TNameSet m_writtenTargets;
    // Whether a test run's targets exist, for those the lookahead left to this thread.
    platform::ExistenceCheck m_existence;
    QString m_checkedFolder; // the folder last found to exist, so each is tested once in a row
    TRunResult m_result;
    FileHeader m_header;
    bool m_stopRun = false;
    std::optional<TRunJournalWriter> m_journal;
    int m_nextStepId = 0; // ids of steps beyond those of the list's files
    int m_temporaryCount = 0;
    TMoveOrder m_order;
    // The target of each file that waits for another to move away.
    QHash<int, QString> m_waitingTargets;
    // Test runs: whether each file settled so far would move away, and the preview row of each
    // file that waits for another to move away.
    std::vector<char> m_testMoves;
    QHash<int, size_t> m_testWaitRows;
    std::set<size_t> m_pendingRows; // the rows of m_testWaitRows, in order
    // Preview rows not yet handed on; m_previewBase is the number of the first of them.
    std::deque<TPreviewRow> m_previewRows;
    size_t m_previewBase = 0;
    // Plans of files done, gathered for the lookahead's thread to free.
    std::vector<TPlannedName> m_spentPlans;
};

QString TExecutionRun::now() const {
    const QDateTime moment = m_options.Now ? m_options.Now() : QDateTime::currentDateTime();
    return platform::dateTimeText(moment);
}

void TExecutionRun::fail(const QString& message) {
    if (m_result.FirstError.isEmpty())
        m_result.FirstError = message;
    m_result.CurrentError = message;
    writeHeader();
    m_log.error(message);
}

void TExecutionRun::beginFile(int index, const QString& source, const QString* target) {
    m_header.Index = index;
    m_header.Source = &source;
    m_header.Target = target;
}

void TExecutionRun::writeHeader() {
    if (m_header.Index < 0)
        return;
    m_log.fileEntry(QStringLiteral("Source"), m_header.Index + 1, *m_header.Source);
    if (m_header.Target && !m_header.Target->isEmpty())
        m_log.fileEntry(QStringLiteral("Target"), m_header.Index + 1, *m_header.Target);
    m_header.Index = -1;
}

void TExecutionRun::remark(const QString& value) {
    writeHeader();
    m_log.remark(value);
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
                                const QString& target, std::optional<bool> targetExists) {
    auto& rows = m_previewRows;
    rows.push_back(TPreviewRow{numberText(index + 1), source, QString(), QString(), QString()});
    // Each cell is made in one piece, the size of its text.
    for (const TActionStep& step : name.Steps) {
        QString result;
        if (!step.Error.isEmpty())
            result = QStringLiteral("???");
        else if (step.IsExtensionAction)
            result = QStringView(step.Value).trimmed().isEmpty()
                         ? name.Name
                         : QStringView(name.Name) % QLatin1Char('.') % QStringView(step.Value);
        else if (name.InitialExtension.isEmpty())
            result = step.Value;
        else
            result =
                QStringView(step.Value) % QLatin1Char('.') % QStringView(name.InitialExtension);
        rows.push_back(TPreviewRow{QString(), QString(), step.ActionLine, result, step.Error});
    }
    if (target.isEmpty())
        return;
    TPreviewRow& last = rows.back();
    if (last[3] != QLatin1String("???"))
        last[3] = target;
    if (!last[4].isEmpty())
        return;
    const auto exists = [&] {
        if (targetExists)
            return *targetExists;
        // A real run changes folders as it goes: only a test run keeps a folder open.
        return m_options.Test ? m_existence.exists(target) : platform::pathExists(target);
    };
    if (!m_project.OverwriteExisting() && exists()) {
        // In a test of a moving run, a name that another file of the list gives up is free by the
        // time this file's turn comes.
        const int holder =
            m_testMoves.empty() || target == source ? -1 : m_order.sourceIndex(target, index);
        if (holder >= 0 && m_order.settled(holder) && m_testMoves[size_t(holder)]) {
            last[4] = incorrectPathWarning(target);
            return;
        }
        last[4] = QStringLiteral("File already exists.");
        if (holder < 0 || m_order.settled(holder))
            return;
        if (m_order.wait(index, holder) == TMoveOrder::Wait::Waits) {
            const size_t row = m_previewBase + rows.size() - 1;
            m_testWaitRows.insert(index, row);
            m_pendingRows.insert(row);
        } else
            last[4] = incorrectPathWarning(target);
    } else if (m_writtenTargets.contains(target))
        last[4] = writtenTwiceError(target);
    else
        last[4] = incorrectPathWarning(target);
}

void TExecutionRun::testSettled(int index, bool moves) {
    if (m_testMoves.empty() || m_order.waiting(index))
        return;
    m_testMoves[size_t(index)] = moves;
    std::vector<int> released;
    m_order.settle(index, released);
    // A file that waited goes when the one it waited for went, and stays when that stayed; the
    // files that waited for it follow in turn, in the order they began to wait. Most files
    // release none.
    for (size_t next = 0; next < released.size(); ++next) {
        const int waiter = released[next];
        const size_t row = m_testWaitRows.take(waiter);
        m_pendingRows.erase(row);
        if (moves) {
            TPreviewRow& cells = previewRow(row);
            cells[4] = incorrectPathWarning(cells[3]);
        }
        m_testMoves[size_t(waiter)] = moves;
        m_order.settle(waiter, released);
    }
}

bool TExecutionRun::begin(int fileCount) {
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
    if (test)
        return true;
    m_project.SetRunRenaming(m_project.Renaming());
    if (!openLogs())
        return false;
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
            return false;
        }
    }
    return openJournal(fileCount);
}

void TExecutionRun::planBatch(int first, int batch, std::optional<TNameLookahead>& lookahead,
                              std::vector<TPlannedName>& plans) {
    const QStringList& files = m_project.FileList();
    // Spent plans go back to the lookahead's thread to be freed there, a whole batch of the
    // lookahead at a time also when the run takes its files one by one.
    if (lookahead && !plans.empty()) {
        if (m_spentPlans.empty() && plans.size() >= size_t(kJournalBatch)) {
            lookahead->recycle(std::exchange(plans, {}));
        } else {
            std::move(plans.begin(), plans.end(), std::back_inserter(m_spentPlans));
            if (m_spentPlans.size() >= size_t(kJournalBatch))
                lookahead->recycle(std::exchange(m_spentPlans, {}));
        }
    }
    plans.clear();
    plans.reserve(size_t(batch));
    for (int i = first; i < std::min(int(files.size()), first + batch); ++i)
        plans.push_back(lookahead
                            ? lookahead->next()
                            : planName(m_rules, i, files[i], m_project.TargetDir(), withSteps()));
}

void TExecutionRun::journalBatch(int first, const std::vector<TPlannedName>& plans) {
    if (!m_journal)
        return;
    const QStringList& files = m_project.FileList();
    for (int i = first; i < first + int(plans.size()); ++i) {
        const TPlannedName& plan = plans[size_t(i - first)];
        if (!plan.JournalIntent.isEmpty())
            m_journal->intend(plan.JournalIntent);
        else if (!plan.Failure && plan.Name.ok() && plan.Target != files[i])
            m_journal->intend(i + 1, m_project.Renaming(), files[i], plan.Target);
    }
    m_journal->handOver();
}

bool TExecutionRun::doBatch(int first, const std::vector<TPlannedName>& plans) {
    for (int i = first; i < first + int(plans.size()); ++i) {
        if (!doFile(i, plans[size_t(i - first)]))
            return false;
    }
    return true;
}

bool TExecutionRun::doFile(int i, const TPlannedName& plan) {
    const QStringList& files = m_project.FileList();
    const bool test = m_options.Test;
    const bool withSteps = this->withSteps();
    m_result.CurrentError.clear();
    const QString& source = files[i];
    beginFile(i, source);
    if (plan.Failure) {
        writeHeader();
        std::rethrow_exception(plan.Failure);
    }
    const TNewName& name = plan.Name;
    if (!name.ok()) {
        if (withSteps)
            previewFile(i, source, name, QString());
        fail(name.Error);
        testSettled(i, false);
        return finishFile(FileOutcome::Failed) && release(i);
    }
    const QString& target = plan.Target;
    if (withSteps)
        previewFile(i, source, name, target, plan.TargetExists);
    if (m_options.OnProgress) {
        bool cancel = false;
        m_options.OnProgress(i, int(files.size()), source, target, test, cancel);
        if (cancel) {
            remark(kLogUserAbort);
            return false;
        }
    }
    if (test) {
        m_writtenTargets.insert(target);
        testSettled(i, target != source && (!withSteps || m_previewRows.back()[4].isEmpty()));
        writeHeader();
        m_log.separator();
        return true;
    }
    if (target != source)
        m_header.Target = &target;
    // A file whose target is the name of another file of the run that has yet to move waits for
    // it; one that would wait for itself closes a cycle. Copies leave their sources where they
    // are, so only a moving run makes room.
    const int holder = m_project.Renaming() && target != source ? m_order.holder(target, i) : -1;
    if (holder >= 0 && m_order.wait(i, holder) == TMoveOrder::Wait::Waits) {
        m_header.Index = -1;
        m_waitingTargets.insert(i, target);
        return true;
    }
    FileOutcome outcome;
    if (holder >= 0) {
        outcome = breakCycle(i, source, target);
    } else {
        writeHeader();
        handOverLogs();
        outcome = processTarget(i, source, target, plan.NativeTarget.isEmpty() ? nullptr : &plan);
    }
    return finishFile(outcome) && release(i);
}

void TExecutionRun::flushPreview(bool final) {
    const size_t end = final || m_pendingRows.empty() ? m_previewBase + m_previewRows.size()
                                                      : *m_pendingRows.begin();
    for (; m_previewBase < end; ++m_previewBase) {
        if (m_options.PreviewSink)
            m_options.PreviewSink(m_previewRows.front());
        else
            m_options.PreviewRows->push_back(std::move(m_previewRows.front()));
        m_previewRows.pop_front();
    }
}

void TExecutionRun::finishRun() {
    const QStringList& folders = m_project.UndoFolderList();
    if (!folders.isEmpty()) {
        for (qsizetype n = 0; n < folders.size(); ++n)
            m_log.entry(QStringLiteral("CreatedFolder") + QString::number(n + 1), folders[n]);
        m_log.separator();
    }
    m_log.entry(QStringLiteral("FinishTime"), now());
    m_log.xmlLine(kExecutionLogClose);
    m_result.ClosingWritten = true;
    if (m_journal)
        m_journal->finish();
    if (m_ownLog)
        m_ownLog->close();
    if (m_extendedLog)
        m_extendedLog->close();
}

TRunResult TExecutionRun::run() {
    m_result = {};
    const QStringList& files = m_project.FileList();
    const int fileCount = int(files.size());
    if (!begin(fileCount)) {
        m_result.LogOpenFailed = true;
        return m_result;
    }
    const bool withSteps = this->withSteps();
    // While this thread waits on the file system, another works out the names to come, when
    // nothing the run does before a file's turn can change what its name reads. Names that read
    // only the list can always be worked out ahead. Names that read the files themselves can be
    // too, unless a copy may replace a later file of the list before its turn: a test run
    // changes nothing, a moving run carries each file's data along with it and touches a later
    // file's name only after that file's own turn, and a run that never overwrites never
    // replaces one.
    const bool planAhead = !m_rules.ReadsFiles() || m_options.Test || m_project.Renaming() ||
                           !m_project.OverwriteExisting();
    std::optional<TNameLookahead> lookahead;
    if (fileCount >= kLookaheadLeast && planAhead) {
        try {
            // It also prepares the journal lines and the encoded paths of a real run.
            TPlanExtras extras;
            extras.JournalIntents = m_journal.has_value();
            extras.Move = m_project.Renaming();
            extras.NativePaths = !m_options.Test;
            extras.TargetsExist = m_options.Test && withSteps && !m_project.OverwriteExisting();
            lookahead.emplace(m_rules, files, m_project.TargetDir(), withSteps, extras);
        } catch (const std::system_error&) {
            // No thread to spare: every name is computed in turn below.
        }
    }
    if (m_options.PreviewRows && !m_options.PreviewSink)
        m_options.PreviewRows->reserve(
            size_t(m_rules.FilenameActionCount() + m_rules.ExtensionActionCount() + 1) *
            size_t(fileCount));
    if (m_options.Test && withSteps && m_project.Renaming())
        m_testMoves.assign(size_t(fileCount), 0);
    if (m_options.Test || m_project.OverwriteExisting())
        m_writtenTargets.reserve(fileCount);
    // Each batch of files goes through the stages in turn: its names are planned, its steps are
    // handed to the journal before the first of them is taken, then its files are done, each
    // settled and logged. Names that cannot be planned ahead are worked out each in its turn.
    const int batch = m_journal && planAhead ? kJournalBatch : 1;
    std::vector<TPlannedName> plans;
    plans.reserve(size_t(batch));
    try {
        for (int first = 0; first < fileCount; first += int(plans.size())) {
            planBatch(first, batch, lookahead, plans);
            journalBatch(first, plans);
            if (!doBatch(first, plans))
                break;
            flushPreview(false);
        }
    } catch (...) {
        // The rows of the files done so far are shown with the error that ended the run.
        flushPreview(true);
        throw;
    }
    flushPreview(true);
    finishRun();
    return m_result;
}

TExecutionRun::FileOutcome TExecutionRun::processTarget(int index, const QString& source,
                                                        const QString& target,
                                                        const TPlannedName* native) {
    if (target == source)
        return FileOutcome::Unchanged;
    if (!m_project.OverwriteExisting()) {
        // Without overwriting, the operation itself refuses a name that is taken, also one taken
        // at the last moment; so a free name, the usual case, costs no status read beforehand,
        // and a taken one is looked at only after the refusal.
        const FileOutcome outcome =
            processFile(index, source, target, m_project.Renaming(), false, native);
        if (outcome != FileOutcome::TargetTaken)
            return outcome;
        if (platform::isCaseOnlyRename(source, target))
            return processFile(index, source, target, true, true, native);
        remark(kLogSkippedExisting);
        return FileOutcome::Skipped;
    }
    const bool exists = platform::pathExists(target);
    if (exists && platform::isCaseOnlyRename(source, target))
        return processFile(index, source, target, true, true, native);
    if (exists && platform::sameExistingFile(target, source, true)) {
        // A link between them, or two hard links of one file: replacing one by the other would
        // leave a link to nothing, or change nothing at all.
        remark(kLogSkippedExisting);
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
                remark(kLogSkippedExisting);
                return FileOutcome::Skipped;
            case TOverwriteAnswer::Cancel:
                remark(kLogUserAbort);
                return FileOutcome::Aborted;
            case TOverwriteAnswer::Yes:
                break;
            }
        }
    }
    return processFile(index, source, target, m_project.Renaming(), false, native);
}

TExecutionRun::FileOutcome TExecutionRun::processFile(int index, const QString& source,
                                                      const QString& target, bool move,
                                                      bool sameFile, const TPlannedName* native) {
    const QStringView folderPart = platform::filePathPart(target);
    if (!folderPart.isEmpty() && folderPart != m_checkedFolder) {
        const QString folder = folderPart.toString();
        if (!platform::isFolder(folder)) {
            // The composed part of the path is already free of blanks next to a delimiter, and
            // the given part is used exactly as it is.
            const TFolderChainResult chain = createFolderChain(folder, false);
            m_project.UndoFolderList().append(chain.Created);
            if (m_journal)
                for (const QString& created : chain.Created)
                    m_journal->folderCreated(created);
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
    const platform::FileOpResult done =
        !move    ? copyWithMark(index + 1, source, target, replace, native)
        : native ? platform::moveFile(target, native->NativeSource, native->NativeTarget, replace)
                 : platform::moveFile(source, target, replace);
    if (done == platform::FileOpResult::TargetExists) {
        if (!replace)
            return FileOutcome::TargetTaken;
        remark(kLogSkippedExisting);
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
    if (move)
        journalDone(index + 1);
    writeExtendedLog(index, source, target);
    m_project.UndoFileList().append(TUndoFileRecord{source, target});
    if (replacing)
        remark(kLogReplacedOld);
    return FileOutcome::Processed;
}

platform::FileOpResult TExecutionRun::copyWithMark(int id, const QString& source,
                                                   const QString& target, bool replace,
                                                   const TPlannedName* native) {
    if (!m_journal)
        return platform::copyFile(source, target, replace);
    std::exception_ptr journalFailure;
    bool marked = false;
    const auto mark = [&](const platform::FileIdentity& copy) {
        try {
            m_journal->done(id, &copy);
            m_journal->handOver();
            marked = true;
            return true;
        } catch (...) {
            journalFailure = std::current_exception();
            return false;
        }
    };
    const platform::FileOpResult done =
        native ? platform::copyFile(target, native->NativeSource, native->NativeTarget, replace, {},
                                    nullptr, false, mark)
               : platform::copyFile(source, target, replace, {}, nullptr, false, mark);
    if (journalFailure)
        std::rethrow_exception(journalFailure);
    if (marked && done != platform::FileOpResult::Done) {
        // Handed over at once too: a copy refused by a taken name is rare, and a mark left
        // standing would make an undo report the file that holds the name.
        m_journal->notDone(id);
        m_journal->handOver();
    }
    return done;
}

void TExecutionRun::writeExtendedLog(int index, const QString& source, const QString& target) {
    if (!m_extendedLog)
        return;
    TNameExpressionInput input;
    input.FilePath = target;
    input.CurrentValue = target;
    input.InitialValue = source;
    input.FileNumber = QString::number(index + 1);
    if (mentionsFolderVariables(m_extendedLogScript->Expression()))
        input.SetFolder(m_rules.FolderPlace(index, source));
    input.RemoveLineBreaks = false;
    m_extendedLog->writeLine(m_extendedLogScript->Evaluate(input));
}

bool TExecutionRun::openJournal(int fileCount) {
    m_nextStepId = fileCount + 1;
    try {
        m_journal.emplace();
        m_journal->open(
            m_options.JournalFolder.isEmpty() ? runJournalFolder() : m_options.JournalFolder,
            m_project.FileName(), m_project.Renaming(), fileCount, QDateTime::currentDateTime());
        m_result.JournalPath = m_journal->path();
        if (m_options.JournalOpened)
            m_options.JournalOpened(m_result.JournalPath);
    } catch (const EngineError& e) {
        m_journal.reset();
        fail(e.message());
        if (m_ownLog)
            m_ownLog->close();
        if (m_extendedLog)
            m_extendedLog->close();
        return false;
    }
    return true;
}

int TExecutionRun::journalIntent(const QString& source, const QString& target) {
    const int id = m_nextStepId++;
    if (m_journal) {
        m_journal->intend(id, true, source, target);
        m_journal->handOver();
    }
    return id;
}

void TExecutionRun::handOverLogs() {
    // What the log holds so far goes to the system before the next file is touched, so a run
    // that is killed loses at most the records of the last moments.
    if (TLogStream* log = m_log.file())
        log->fileBoundary();
    if (m_extendedLog)
        m_extendedLog->fileBoundary();
}

TExecutionRun::FileOutcome TExecutionRun::breakCycle(int index, const QString& source,
                                                     const QString& target) {
    // The file steps aside to a name of its own folder that nothing else has, which the
    // no-replace rename guarantees even against a name taken at the last moment.
    const QString folder = platform::extractFilePath(source);
    QString temporary;
    platform::FileOpResult done = platform::FileOpResult::TargetExists;
    if (m_journal)
        m_journal->replaced(index + 1);
    int step = 0;
    for (int attempt = 0;
         attempt < kTemporaryNameAttempts && done == platform::FileOpResult::TargetExists;
         ++attempt) {
        temporary = platform::joinPath(folder, QStringLiteral(".zentavo-%1-%2.tmp")
                                                   .arg(QCoreApplication::applicationPid())
                                                   .arg(++m_temporaryCount));
        step = journalIntent(source, temporary);
        handOverLogs();
        if (m_options.BeforeFileOperation)
            m_options.BeforeFileOperation(source, temporary);
        done = platform::moveFile(source, temporary, false);
    }
    if (done != platform::FileOpResult::Done) {
        fail(QStringLiteral("Unable to rename file\r\n'%1'.").arg(source));
        return FileOutcome::Failed;
    }
    journalDone(step);
    m_project.UndoFileList().append(TUndoFileRecord{source, temporary});
    // The files waiting for this one's name go first, each logged as it is done.
    const FileHeader own = std::exchange(m_header, FileHeader{});
    release(index);
    m_header = own;
    step = journalIntent(temporary, target);
    handOverLogs();
    if (m_options.BeforeFileOperation)
        m_options.BeforeFileOperation(temporary, target);
    done = platform::moveFile(temporary, target, false);
    if (done == platform::FileOpResult::Done) {
        journalDone(step);
        if (m_project.OverwriteExisting())
            m_writtenTargets.insert(target);
        writeExtendedLog(index, source, target);
        m_project.UndoFileList().append(TUndoFileRecord{temporary, target});
        return FileOutcome::Processed;
    }
    // The file that held the target stayed: this one goes back to its own name.
    step = journalIntent(temporary, source);
    if (m_options.BeforeFileOperation)
        m_options.BeforeFileOperation(temporary, source);
    if (platform::moveFile(temporary, source, false) == platform::FileOpResult::Done) {
        journalDone(step);
        m_project.UndoFileList().append(TUndoFileRecord{temporary, source});
        remark(kLogSkippedExisting);
        return FileOutcome::Skipped;
    }
    fail(QStringLiteral("Unable to rename file\r\n'%1'.").arg(temporary));
    return FileOutcome::Failed;
}

bool TExecutionRun::finishFile(FileOutcome outcome) {
    switch (outcome) {
    case FileOutcome::Processed:
        ++m_result.ProcessedCount;
        break;
    case FileOutcome::Skipped:
        ++m_result.SkippedCount;
        if (m_result.LeftOut.size() < size_t(kLeftOutNamed))
            m_result.LeftOut.push_back({headerSource(), QString()});
        break;
    case FileOutcome::Failed:
        ++m_result.FailedCount;
        if (m_result.LeftOut.size() < size_t(kLeftOutNamed))
            m_result.LeftOut.push_back({headerSource(), m_result.CurrentError});
        if (m_project.BreakOnError())
            m_stopRun = true;
        break;
    case FileOutcome::Aborted:
        m_stopRun = true;
        return false;
    default:
        break;
    }
    writeHeader();
    m_log.separator();
    return !m_stopRun;
}

bool TExecutionRun::release(int index) {
    // A test run only reports; its waiting rows are settled by testSettled.
    if (m_options.Test || !m_order.active())
        return !m_stopRun;
    std::vector<int> released;
    m_order.settle(index, released);
    if (released.empty())
        return !m_stopRun;
    std::deque<int> work(released.begin(), released.end());
    const QStringList& files = m_project.FileList();
    while (!work.empty() && !m_stopRun) {
        const int waiter = work.front();
        work.pop_front();
        const QString target = m_waitingTargets.take(waiter);
        m_result.CurrentError.clear();
        beginFile(waiter, files[waiter], &target);
        writeHeader();
        handOverLogs();
        finishFile(processTarget(waiter, files[waiter], target));
        released.clear();
        m_order.settle(waiter, released);
        work.insert(work.end(), released.begin(), released.end());
    }
    return !m_stopRun;
}

} // namespace

TRunResult RunLoop(TZentavoProject& project, const TRunOptions& options) {
    TExecutionRun run(project, options);
    return run.run();
}

} // namespace zentavo
