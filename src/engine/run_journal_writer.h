// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/journal_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QString>

namespace zentavo::platform {
struct FileIdentity;
}

// Writes the undo journal of one real run: the settings first, then the steps the run means to
// take, handed to the system before the first of them is taken, and a mark as each is done.
namespace zentavo {

class TRunJournalWriter {
public:
    // Creates a new journal in the folder (made for the user alone when missing), named by the
    // start time and the project, never replacing another file; removes journals older than 30
    // days and all but the newest 100. Throws EngineError with the reason when the journal cannot
    // be created. A journal this writer created that never got a step is removed again when the
    // writer fails or is abandoned, so that a refused run leaves none.
    void open(const QString& folder, const QString& projectFile, bool moving, int fileCount,
              const QDateTime& start);
    bool isOpen() const { return m_file.isOpen(); }
    const QString& path() const { return m_path; }

    // The step the run means to take; kept until handOver.
    void intend(int id, bool move, const QString& source, const QString& target);
    // The same, with the line that intentLine gave for it.
    void intend(QByteArrayView line);
    // The journal line of a step the run means to take. Never fails.
    static QByteArray intentLine(int id, bool move, const QString& source, const QString& target);
    // The same with both paths already encoded (platform::encodeFileName).
    static QByteArray intentLine(int id, bool move, const QString& source, const QString& target,
                                 const QByteArray& sourceBytes, const QByteArray& targetBytes);
    // The step was done; a copy's mark keeps the identity the copy had when made. Kept until
    // handOver.
    void done(int id, const platform::FileIdentity* copy = nullptr);
    // A step marked done before it was finished did not get done after all; kept until handOver.
    void notDone(int id);
    void folderCreated(const QString& folder);
    // Whether lines wait to be handed to the system.
    bool pending() const { return !m_buffer.isEmpty(); }
    // Hands what is kept to the system. The first batch of steps reaches the disk, with the
    // journal's entry in its folder, before this returns; later ones at least every kSyncMs.
    // Throws EngineError when it cannot be written.
    void handOver();
    static constexpr qint64 kSyncMs = 1000;
    // The step was replaced by the steps that follow it (a file that stepped aside to break a
    // cycle); kept until handOver.
    void replaced(int id);
    // The end line, then everything to disk, and the file is closed. Throws EngineError; the file
    // is closed all the same.
    void finish();
    // Hands over what it can of what is kept and closes, for a run that ends by an error: the
    // journal then reads as interrupted. Never throws.
    void abandon() noexcept;

    // An undo going over an existing journal: opens it for appending and holds it against other
    // writers. Throws EngineError, also when the run or another undo still holds it, or when the
    // journal is not the user's own.
    void reopen(const QString& path);
    // The journal's bytes as they are now. Throws EngineError.
    QByteArray readAll();
    // The undo is about to take the step back; kept until handOver, which the undo calls before
    // it touches the step's files, so that an undo stopped at any instant knows which steps may
    // be half done.
    void backIntent(int id);
    // The step was taken back; kept until handOver.
    void undone(int id);
    // The undo could not take the step back and went on; kept until handOver.
    void left(int id);
    void folderRemoved(const QString& folder);
    // The line that the undo took back everything, then everything to disk. Throws EngineError.
    void finishUndo();
    // The line that the undo ended leaving count steps, then everything to disk. Throws
    // EngineError.
    void finishPartialUndo(int count);

private:
    // Writes the closing line (the tag, the count when not negative, the time), hands everything
    // over and syncs. Throws EngineError.
    void closeWith(const char* tag, int count = -1);
    [[noreturn]] void fail(const QString& reason);
    // Closes; a journal this writer created without steps is removed.
    void closeFile() noexcept;

    platform::JournalFile m_file;
    QString m_path;
    QByteArray m_buffer;
    bool m_created = false;  // this writer created the file (a run, not an undo)
    bool m_hasSteps = false; // a step was written to it
    bool m_synced = false;   // the file and its entry have reached the disk once
    QElapsedTimer m_sinceSync;
};

} // namespace zentavo
