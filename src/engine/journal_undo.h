// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Taking back a run from its undo journal, also after the window was closed or the run was
// killed: the steps marked done go back from the last to the first; the steps of an interrupted
// run that carry no mark are looked up on disk first and taken back only where the disk shows
// they were done. The undo journals itself: each step is written to the journal before it is
// taken back and marked after, so an undo stopped at any instant goes on exactly where it was.
namespace zentavo {

struct TJournalUndoResult {
    int UndoneCount = 0;  // steps taken back by this call
    QString Error;        // the failure that stopped the undo as a whole; empty when it went on
    QStringList Left;     // each step or folder not taken back, with its reason
    QStringList Problems; // lines of the journal that could not be read: steps not taken back
    // Whether every step of the run is taken back now.
    bool complete() const { return Error.isEmpty() && Left.isEmpty() && Problems.isEmpty(); }
    // The steps not taken back: those left and the lines that could not be read.
    int leftCount() const { return int(Left.size() + Problems.size()); }
};

struct TJournalUndoOptions {
    // Called right before and right after each file or folder is touched, so that a test can
    // stop the undo at any of those points.
    std::function<void()> FileOperationPoint;
};

// Undoes the run of the journal. A moved file goes back to its old name, never over an existing
// file; a copy is deleted only when it is provably the run's own, unchanged copy (its identity
// as the journal recorded it, or for journals without one the same bytes as its source), else it
// is kept and reported; a copy whose source is gone is moved back; folders the run made are
// removed when empty. A step that cannot be taken back is reported in Left and the undo goes on;
// the journal then reads "partly undone" and a new attempt tries the steps left again. Never
// throws.
TJournalUndoResult UndoRunJournal(const QString& journalPath,
                                  const TJournalUndoOptions& options = {});

// What an undo that did not take back everything tells the user: the error, or how many steps
// were left and the first of them. Empty for a complete undo. Never fails.
QString undoReport(const TJournalUndoResult& result, int shown = 5);

} // namespace zentavo
