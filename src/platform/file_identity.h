// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <optional>

// What tells one state of a file from a later one: its inode, size and the time of its last
// write. Replacing the file gives another inode, and an edit sets the time of the last write.
namespace zentavo::platform {

struct FileIdentity {
    quint64 Inode = 0;
    qint64 Size = 0;
    qint64 ModifiedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file open as fd; nothing when it cannot be read. permissions, when given,
// gets the file's permission bits (when the identity is read).
std::optional<FileIdentity> fileIdentityOf(int fd, unsigned* permissions = nullptr);
// The identity of the entry at the path, links not followed; nothing when it is missing or not a
// regular file.
std::optional<FileIdentity> fileIdentity(const QString& path);

// The identity as text ("inode:size:modified", decimal), held in place: a copying run writes one
// for every file.
struct FileIdentityText {
    char Bytes[64];
    qsizetype Size = 0;
    QByteArrayView view() const { return {Bytes, Size}; }
};

// The identity as text and back; nothing when the text is not of that form.
FileIdentityText fileIdentityText(const FileIdentity& identity);
std::optional<FileIdentity> parseFileIdentity(QByteArrayView text);

// Whether both paths are regular files (links not followed) of equal size and equal bytes. False
// when either cannot be read.
bool sameContent(const QString& a, const QString& b);

} // namespace zentavo::platform
