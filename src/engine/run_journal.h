// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/file_identity.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// What a run's undo journal holds: the run's settings, every step the run meant to take, which
// of them it marked done and, once an undo went over it, which it took back.
namespace zentavo {

struct TJournalStep {
    int Id = 0;
    bool Move = true; // a copy otherwise
    QString Source;
    QString Target;
};

enum class TJournalState { Done, Undone, PartlyUndone, Interrupted };

struct TRunJournal {
    bool Valid = false; // the journal begins with its heading
    int Version = 0;
    QString Started; // the start time as the run wrote it
    QString Project; // the project file's path; empty for a project never saved
    bool Moving = true;
    int FileCount = 0;
    std::vector<TJournalStep> Steps; // in the order they were intended
    QHash<int, qsizetype> StepById;  // position in Steps of each step's id
    std::vector<int> DoneIds;        // the ids marked done, in the order they were done
    // The identity of each copy when it was made, by step id (journals of version 3 on).
    QHash<int, platform::FileIdentity> CopyIdentities;
    QHash<int, bool> UndoneIds; // the ids an undo has taken back
    // Steps an undo was about to take back when it stopped, with no word since whether it did:
    // the disk tells.
    QHash<int, bool> PendingBackIds;
    QHash<int, bool> ReplacedIds; // steps the run replaced by others (a cycle's detour)
    QStringList Folders;          // folders the run created, in the order created
    QStringList RemovedFolders;   // those an undo has removed
    bool Ended = false;           // the run reached its end and synced the journal
    bool UndoFinished = false;    // an undo took back every step
    bool UndoPartial = false;     // the last undo ended leaving steps it could not take back
    QStringList Problems;         // what could not be read, line by line

    TJournalState state() const {
        if (UndoFinished)
            return TJournalState::Undone;
        if (UndoPartial || !UndoneIds.isEmpty())
            return TJournalState::PartlyUndone;
        return Ended ? TJournalState::Done : TJournalState::Interrupted;
    }
};

// Reads a journal as far as its lines are whole: a line that is cut short, damaged, edited or
// unknown is reported in Problems (with its line number) and left out, never guessed; a mark for
// a step that was never intended is reported likewise. Never throws.
TRunJournal readRunJournal(QByteArrayView bytes);

// "done", "undone", "partly undone" or "interrupted". Never fails.
QString journalStateText(TJournalState state);

} // namespace zentavo
