// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Opens an existing journal for reading and appending, when it is one of the user's own (see
    // journalTrustProblem); false with the reason, or with busy set when another process writes
    // it.
    bool openForAppend(const QString& path, QString* error, bool* busy = nullptr);
    // The whole file as it is now, read through the open file; false with the system's reason.
    bool readAll(QByteArray& out, QString* error);
    bool isOpen() const { return m_fd >= 0; }
    // Hands all the bytes to the system; false with the reason when not all could be written.
    bool write(const QByteArray& bytes, QString* error);
    // Waits until the file's content is on disk; false with the reason.
    bool sync(QString* error);
    // Waits until the file's content and its entry in its folder are on disk; false with the
    // reason.
    bool syncWithEntry(QString* error);
    void close();

private:
    // Takes the file's lock; else closes it, false with the reason (busy set when another
    // process holds the lock).
    bool lockOrClose(QString* error, bool* busy);

    int m_fd = -1;
    QString m_path;
};

// Whether another open file holds the journal's lock: its run or an undo of it is going on.
bool isJournalBusy(const QString& path);

// Why the journal at the path is not to be followed, or empty when it may be: it must be a
// regular file (not a link) owned by the user, in a folder owned by the user (or the superuser)
// that no one else may write. A journal that someone else could have written or replaced could
// steer an undo to rename the user's files. fd, when given, is the journal open at the path, whose
// status is then the one judged.
QString journalTrustProblem(const QString& path, int fd = -1);

// Creates the folder and any missing parent for the user alone (mode 0700 whatever the umask);
// an existing last folder owned by the user that others may enter or write is closed to them.
// False with the system's reason.
bool makePrivateFolder(const QString& path, QString* error);

// The folder of the user's state files: XDG_STATE_HOME when it is an absolute path, else
// ~/.local/state.
QString userStateFolder();

} // namespace zentavo::platform
