#pragma once

#include <QString>
#include <QStringList>

// Taking back a run from its undo journal, also after the window was closed or the run was
// killed: the steps marked done go back from the last to the first; the steps of an interrupted
// run that carry no mark are looked up on disk first and taken back only where the disk shows
// they were done.
namespace zentavo {

struct TJournalUndoResult {
    int UndoneCount = 0;  // steps taken back by this call
    QString Error;        // the failure that stopped the undo; empty when it went through
    QStringList Problems; // lines of the journal that could not be read, steps left alone
};

// Undoes the run of the journal. A moved file goes back to its old name, never over an existing
// file; a copy is deleted only when the journal marks it done and its source is still there,
// else it is moved back; folders the run made are removed when empty. Each step taken back is
// marked in the journal, so a new attempt after a failure, or after a crash, goes on where this
// one stopped. Never throws.
TJournalUndoResult UndoRunJournal(const QString& journalPath);

} // namespace zentavo
