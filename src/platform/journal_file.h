#pragma once

#include <QByteArray>
#include <QString>

// The file of a run's undo journal: created without ever replacing another file, written by
// appending whole buffers, synced to disk when the run ends. While it is open for writing it holds
// the file's exclusive advisory lock, so that no undo takes back a run that is still going and
// no two undos work on one journal.
namespace zentavo::platform {

class JournalFile {
public:
    JournalFile() = default;
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // Creates the file, readable by the user only; false with the system's reason when it exists
    // or cannot be made (existed is then set when the name was taken).
    bool create(const QString& path, QString* error, bool* existed = nullptr);
    // Opens an existing journal for appending; false with the system's reason, or with busy set
    // when another process writes it.
    bool openForAppend(const QString& path, QString* error, bool* busy = nullptr);
    bool isOpen() const { return m_fd >= 0; }
    // Hands all the bytes to the system; false with the reason when not all could be written.
    bool write(const QByteArray& bytes, QString* error);
    // Waits until the file's content is on disk; false with the reason.
    bool sync(QString* error);
    void close();

private:
    // Takes the file's lock; else closes it, false with the reason (busy set when another
    // process holds the lock).
    bool lockOrClose(QString* error, bool* busy);

    int m_fd = -1;
};

// Whether another open file holds the journal's lock: its run or an undo of it is going on.
bool isJournalBusy(const QString& path);

// The folder of the user's state files: XDG_STATE_HOME when it is an absolute path, else
// ~/.local/state.
QString userStateFolder();

} // namespace zentavo::platform
