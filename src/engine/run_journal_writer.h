#pragma once

#include "platform/journal_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Writes the undo journal of one real run: the settings first, then the steps the run means to
// take, handed to the system before the first of them is taken, and a mark as each is done.
namespace zentavo {

class TRunJournalWriter {
public:
    // Creates a new journal in the folder (made when missing), named by the start time and the
    // project, never replacing another file; removes journals older than 30 days and all but the
    // newest 100. Throws EngineError with the reason when the journal cannot be created.
    void open(const QString& folder, const QString& projectFile, bool moving, int fileCount,
              const QDateTime& start);
    bool isOpen() const { return m_file.isOpen(); }
    const QString& path() const { return m_path; }

    // The step the run means to take; kept until handOver.
    void intend(int id, bool move, const QString& source, const QString& target);
    // The step was done; kept until handOver.
    void done(int id);
    void folderCreated(const QString& folder);
    // Whether lines wait to be handed to the system.
    bool pending() const { return !m_buffer.isEmpty(); }
    // Hands what is kept to the system. Throws EngineError when it cannot be written.
    void handOver();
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
    // writers. Throws EngineError, also when the run or another undo still holds it.
    void reopen(const QString& path);
    // The step was taken back; kept until handOver.
    void undone(int id);
    void folderRemoved(const QString& folder);
    // The line that the undo took back everything, then everything to disk. Throws EngineError.
    void finishUndo();

private:
    // Writes the closing line with the time, hands everything over and syncs. Throws EngineError.
    void closeWith(const char* tag);
    [[noreturn]] void fail(const QString& reason);

    platform::JournalFile m_file;
    QString m_path;
    QByteArray m_buffer;
};

} // namespace zentavo
