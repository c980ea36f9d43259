// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/batch_runs.h"

#include "app/batch_mode.h"
#include "engine/execution_log.h"
#include "engine/journal_undo.h"
#include "engine/run_journals.h"
#include "platform/file_name.h"

namespace zentavo {

namespace {

// The paths an undo left that standard error shows; the journal keeps the count of all.
constexpr int kLeftShown = 10;

} // namespace

int ListRuns(QTextStream& out, QTextStream& err) {
    // Each line holds, in order: when the run started, the project, its file count, its state, its
    // size and the journal's own name.
    for (const QString& journal : runJournals(runJournalFolder())) {
        const TRunSummary run = summarizeRunJournal(journal);
        out << run.Started << '\t' << platform::visibleFileName(run.Project) << '\t'
            << run.FileCount << '\t' << run.State << '\t' << run.Size << '\t'
            << platform::visibleFileName(journal) << '\n';
        // A journal that could not be read still gets its line on out; the reason goes to err.
        if (!run.Problem.isEmpty())
            err << QStringLiteral("'%1' is not read: %2")
                       .arg(platform::visibleFileName(journal), run.Problem)
                << Qt::endl;
    }
    out.flush();
    return kExitSuccess;
}

int UndoRun(const QString& given, QTextStream& err) {
    QString journal = given;
    // With no journal given, the latest one is used, and the reasons any journals were passed over
    // are printed first.
    if (journal.isEmpty()) {
        QStringList skipped;
        journal = latestRunJournal(runJournalFolder(), &skipped);
        for (const QString& reason : skipped)
            err << reason << Qt::endl;
        if (journal.isEmpty()) {
            err << QStringLiteral("There is no run to undo: '%1' holds no journal of a run that "
                                  "took a step.")
                       .arg(runJournalFolder())
                << Qt::endl;
            return kExitFailure;
        }
        // Undoing it again would change nothing; older runs are reached by name only.
        const TRunSummary last = summarizeRunJournal(journal);
        // This check applies only to the latest run; a journal named on the command line is undone
        // without it.
        if (last.State == QLatin1String("undone")) {
            err << QStringLiteral("The last run is already undone: the run of '%1' started %2 "
                                  "(journal '%3'). Use --undo=JOURNAL to undo an older run; "
                                  "--runs lists them.")
                       .arg(platform::visibleFileName(last.Project), last.Started,
                            platform::visibleFileName(journal))
                << Qt::endl;
            return kExitFailure;
        }
    }
    const TJournalUndoResult result = UndoRunJournal(journal);
    // Problems are printed even when the undo then succeeds, each prefixed with the journal's
    // path.
    for (const QString& problem : result.Problems)
        err << QStringLiteral("%1: %2").arg(journal, problem) << Qt::endl;
    // The count undone so far is reported, and the message tells the user to run the undo again to
    // continue.
    if (!result.Error.isEmpty()) {
        err << QStringLiteral("The run of '%1' could not be undone (%2 steps taken back): %3 "
                              "Undo it again to go on where it stopped.")
                   .arg(journal)
                   .arg(result.UndoneCount)
                   .arg(errorEntryValue(result.Error))
            << Qt::endl;
        return kExitFailure;
    }
    if (result.complete())
        return kExitSuccess;
    err << QStringLiteral("The run of '%1' is partly undone: %2 steps taken back, %3 left.")
               .arg(journal)
               .arg(result.UndoneCount)
               .arg(result.leftCount())
        << Qt::endl;
    // For example, with 25 steps left, 10 paths are shown, followed by "... and 15 more.", and the
    // exit code is 3.
    for (qsizetype i = 0; i < result.Left.size() && i < kLeftShown; ++i)
        err << errorEntryValue(result.Left[i]) << Qt::endl;
    if (result.Left.size() > kLeftShown)
        err << QStringLiteral("... and %1 more.").arg(result.Left.size() - kLeftShown) << Qt::endl;
    return kExitFilesFailed;
}

} // namespace zentavo
