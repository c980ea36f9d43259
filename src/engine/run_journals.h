// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Where the journals of a user's runs live and which of them are kept.
namespace zentavo {

inline constexpr int kJournalsKept = 100;
inline constexpr int kJournalDaysKept = 30;
// The bound of the journals' folder, in megabytes, unless ZENTAVO_JOURNALS_MAX_MB says another.
inline constexpr qint64 kJournalsMaxMegabytes = 500;
// Journals younger than this that can still be undone stay whatever the folder's size.
inline constexpr int kJournalHoursProtected = 24;

// The folder of the journals: "zentavo/runs" in the user's state folder. Never fails.
QString runJournalFolder();

// The journals in the folder, newest first (their names begin with the start time). An empty
// list when the folder is missing or cannot be read.
QStringList runJournals(const QString& folder);

// The size bound of the journals' folder in bytes: ZENTAVO_JOURNALS_MAX_MB megabytes when it is a
// positive number, else kJournalsMaxMegabytes.
qint64 journalsMaxBytes();

// Removes the journals older than kJournalDaysKept days and all but the newest `kept`; then, while
// the journals left take more than maxBytes together, the oldest, except those younger than
// kJournalHoursProtected hours whose run can still be undone. Never throws; a journal that cannot
// be removed stays.
void pruneRunJournals(const QString& folder, int kept, qint64 maxBytes = journalsMaxBytes());

// The file name of a new journal: start time to the millisecond and the project's base name
// with every character other than letters, digits, "-" and "_" as "_". Never fails.
QString runJournalName(const QDateTime& start, const QString& projectFile, int attempt);

// What --runs shows of a journal, read from its first and last lines only, so that listing
// stays quick however long the runs were.
struct TRunSummary {
    QString Started;
    QString Project;
    int FileCount = 0;
    // "done", "undone", "partly undone", "interrupted", "in use", "refused" (a run that ended
    // before its first step), "unreadable" or "not trusted" (see platform::journalTrustProblem)
    QString State;
    bool HasSteps = false; // the run meant to take at least one step
    qint64 Size = 0;       // the journal's size in bytes
    QString Problem;       // why a journal is not trusted
};

// The newest journal of the folder whose run meant to take a step, skipping journals of runs
// refused before their first step, unreadable ones and those not trusted (whose paths and reasons
// go to skipped, when given). Empty when there is none. Never throws.
QString latestRunJournal(const QString& folder, QStringList* skipped = nullptr);

// The summary of the journal; State "unreadable" when it cannot be read or has no heading, "not
// trusted" with the reason when it is not the user's own. Never throws.
TRunSummary summarizeRunJournal(const QString& path);

} // namespace zentavo
