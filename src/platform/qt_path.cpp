// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_path.h"

#include "platform/dir_reader.h"
#include "platform/file_ops.h"

#include <QFile>

namespace zentavo::platform {

namespace {

// The one entry of the folder that Qt reads as the part; empty when none or several do.
QString entryReadAs(const QString& folder, QStringView part) {
    DirReader reader(folder.isEmpty() ? QStringLiteral(".") : folder);
    QString found;
    while (reader.next()) {
        if (QFile::decodeName(QByteArray(reader.rawName(), qsizetype(reader.rawNameLength()))) !=
            part)
            continue;
        if (!found.isEmpty())
            return QString();
        found = reader.name();
    }
    return found;
}

} // namespace

QString pathOfQtPath(const QString& qtPath) {
    // Qt puts a replacement character where it could not read a byte; a path without one is read
    // as it is on disk.
    if (!qtPath.contains(QChar::ReplacementCharacter) || pathExists(qtPath))
        return qtPath;
    const QList<QStringView> parts = QStringView(qtPath).split(u'/');
    QString path;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QStringView part = parts[i];
        const QString given = i == 0 ? part.toString() : path + u'/' + part;
        if (!part.contains(QChar::ReplacementCharacter) || pathExists(given)) {
            path = given;
            continue;
        }
        const QString entry =
            entryReadAs(i == 1 && path.isEmpty() ? QStringLiteral("/") : path, part);
        path = entry.isEmpty() ? given : (i == 0 ? entry : path + u'/' + entry);
    }
    return path;
}

} // namespace zentavo::platform
