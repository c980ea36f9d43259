#include "app/batch_runs.h"

#include "app/batch_mode.h"
#include "engine/execution_log.h"
#include "engine/journal_undo.h"
#include "engine/run_journals.h"
#include "platform/file_name.h"

namespace zentavo {

// --runs: one tab-separated line per journal, newest first.
int ListRuns(QTextStream& out) {
    for (const QString& journal : runJournals(runJournalFolder())) {
        const TRunSummary run = summarizeRunJournal(journal);
        out << run.Started << '\t' << platform::visibleFileName(run.Project) << '\t'
            << run.FileCount << '\t' << run.State << '\t' << platform::visibleFileName(journal)
            << '\n';
    }
    out.flush();
    return kExitSuccess;
}

// --undo and --undo=JOURNAL.
int UndoRun(const QString& given, QTextStream& err) {
    QString journal = given;
    if (journal.isEmpty()) {
        const QStringList journals = runJournals(runJournalFolder());
        if (journals.isEmpty()) {
            err << QStringLiteral("There is no run to undo: '%1' holds no journal.")
                       .arg(runJournalFolder())
                << Qt::endl;
            return kExitFailure;
        }
        journal = journals.first();
    }
    const TJournalUndoResult result = UndoRunJournal(journal);
    for (const QString& problem : result.Problems)
        err << QStringLiteral("%1: %2").arg(journal, problem) << Qt::endl;
    if (result.Error.isEmpty())
        return kExitSuccess;
    err << QStringLiteral("The run of '%1' could not be undone completely (%2 steps taken back): "
                          "%3 Undo it again to go on where it stopped.")
               .arg(journal)
               .arg(result.UndoneCount)
               .arg(errorEntryValue(result.Error))
        << Qt::endl;
    return kExitFailure;
}

} // namespace zentavo
