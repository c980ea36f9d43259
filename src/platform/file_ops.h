// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// The file operations of an execution run and its undo, built so that no operation clobbers a
// file it was not asked to replace and no failure leaves half a file behind.
namespace zentavo::platform {

struct FileIdentity;

enum class FileOpResult {
    Done,
    TargetExists, // the target appeared although it must not be replaced
    Cancelled,    // the copy's cancel check asked to stop
    Failed,       // any other failure; errno-like detail is in the error text
};

// Whether an entry (file, folder or dangling link) is at the path. Empty path: false.
bool pathExists(const QString& path);

// Whether both paths name the same existing file (device and inode). Without following links
// this is the same entry (or a hard link of it); following them, also a link that leads to it.
// A missing path on either side gives false.
bool sameExistingFile(const QString& a, const QString& b, bool followLinks = false);

// Whether renaming source to target only changes how one entry is spelled, as on a file system
// that folds letter case: the target name resolves, its folder holds no entry spelled exactly so,
// and the entry it resolves to is the source (same file, or the source's name folded alike).
// Two hard links of one file, or two names that differ in case on a file system that keeps both,
// are two entries and give false. Identical paths give false.
bool isCaseOnlyRename(const QString& source, const QString& target);

// Whether the folder of the path holds an entry spelled exactly as the path's last part, byte for
// byte (a case-folding file system also finds other spellings by name). False when the folder
// cannot be read.
bool entrySpelledExactly(const QString& path);

// Renames source to target. Without replace an existing target is never touched, also when it
// appears at the last moment (TargetExists). A move across file systems copies through a
// temporary file in the target folder and removes the source only after the copy is complete.
FileOpResult moveFile(const QString& source, const QString& target, bool replace,
                      QString* error = nullptr);
// The same, with both paths already encoded (encodeFileName).
FileOpResult moveFile(const QString& target, const QByteArray& nativeSource,
                      const QByteArray& nativeTarget, bool replace, QString* error = nullptr);

// Copies source to target, with its permission bits and times, so that a failed copy (full
// disk, I/O error, cancel) leaves no target at all: a copy under a new name is written as a file
// without a name in the target folder and named when complete; one that replaces (or one on a
// file system without such files) goes through a temporary file renamed into place. The copy is
// synced to disk before the rename when it replaces a file or when durable is set (a move that
// removes the source next). Without replace an existing target is never touched (TargetExists).
// The cancel check, when given, is asked between blocks. beforeNaming, when given, is told the
// identity of the complete copy right before it is given its name (which keeps the identity), so
// that a caller can record it first; when it returns false the copy is dropped (Failed).
FileOpResult copyFile(const QString& source, const QString& target, bool replace,
                      const std::function<bool()>& cancelled = {}, QString* error = nullptr,
                      bool durable = false,
                      const std::function<bool(const FileIdentity&)>& beforeNaming = {});
// The same with the paths already encoded as the file system takes them (from and to).
FileOpResult copyFile(const QString& target, const QByteArray& from, const QByteArray& to,
                      bool replace, const std::function<bool()>& cancelled, QString* error,
                      bool durable, const std::function<bool(const FileIdentity&)>& beforeNaming);

enum class FileReadResult {
    Done,
    TooLarge,   // the file holds more than the limit; nothing is kept
    OpenFailed, // missing, a folder, not allowed, or (without streams) not a regular file
    ReadFailed,
};

// Reads the whole file into out when it holds at most maxBytes; memory never grows past the
// limit, also for files whose size the system does not report. Without allowStreams only regular
// files are read, so that a pipe or a device can never block; with it they are read (and waited
// on) up to the limit. On failure out is empty and error holds the system's reason.
FileReadResult readWholeFile(const QString& path, qint64 maxBytes, QByteArray& out,
                             QString* error = nullptr, bool allowStreams = false);

// The first bytes of a regular file, up to count (fewer when the file is shorter); empty when the
// file cannot be opened or read or is no regular file.
QByteArray readFileStart(const QString& path, qsizetype count);

// Reads what is left of the open file into out, up to maxBytes; sizeHint (the size the file
// reports, or 0) sizes the first block. Memory never grows past the limit. The descriptor stays
// open. On failure out is empty and error holds the system's reason.
FileReadResult readAllFrom(int fd, qint64 sizeHint, qint64 maxBytes, QByteArray& out,
                           QString* error = nullptr);

// Opens the file for reading and writing without truncating it, creating it when it is missing
// (with the permissions the user's mask gives), by the bytes of its path. The descriptor, or -1
// with the system's reason in error; a folder or a path that names no file gives -1 too.
int openForWriting(const QString& path, QString* error = nullptr);
// Creates a temporary file with a fresh name beside the target (hidden, never replacing another
// file), for writing, with the permission bits of mode less the user's mask; the descriptor and
// its path's bytes, or -1 with errno set.
int createTemporary(const QString& target, QByteArray& tempPath, unsigned mode = 0600);
// Hands all the bytes to the open file, again after an interrupted write; false with errno set
// when not all could be written.
bool writeAll(int fd, const char* data, size_t size);
// Closes a descriptor that openForWriting gave and no file object took over.
void closeDescriptor(int fd);

// Deletes a file (not a folder). False when it cannot be deleted or is missing.
bool deleteFile(const QString& path);
// Creates one folder level. False when it cannot be created (also when it already exists).
bool createFolder(const QString& path);
// Removes an empty folder. False when it is not empty, missing or cannot be removed.
bool removeFolder(const QString& path);

} // namespace zentavo::platform
