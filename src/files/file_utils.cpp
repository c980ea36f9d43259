// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_utils.h"

#include "platform/build_info.h"
#include "platform/day_serial.h"
#include "platform/file_manager.h"
#include "platform/file_status.h"

#include <QDateTime>

namespace zentavo {

namespace {

using platform::FileKind;
using platform::FileStatus;

double daySerialOf(const QString& path, qint64 FileStatus::*field) {
    const FileStatus status = platform::fileStatus(path);
    if (status.kind == FileKind::Missing)
        return 0.0;
    return platform::toDaySerial(QDateTime::fromMSecsSinceEpoch(status.*field));
}

} // namespace

QString fileVersion(const QString& fileName) {
    // The name is not used, so the result is the empty text for every file.
    Q_UNUSED(fileName);
    return QString();
}

QString programVersion() {
    return QString::fromLatin1(platform::kProgramVersion);
}

double fileLastWriteTime(const QString& path) {
    return daySerialOf(path, &FileStatus::lastWriteMs);
}

double fileCreationTime(const QString& path) {
    return daySerialOf(path, &FileStatus::creationMs);
}

double fileLastAccessTime(const QString& path) {
    return daySerialOf(path, &FileStatus::lastAccessMs);
}

qint64 fileSize(const QString& fileName) {
    const FileStatus status = platform::fileStatus(fileName);
    // Only a plain file reports its size; folders, missing paths and other kinds give 0.
    return status.kind == FileKind::File ? status.size : 0;
}

bool showInFolder(const QString& folder, const QStringList& names) {
    return platform::showInFileManager(folder, names);
}

} // namespace zentavo
