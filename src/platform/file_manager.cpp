// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_manager.h"

#include "platform/file_name.h"
#include "platform/file_ops.h"
#include "platform/paths.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QProcess>

namespace zentavo::platform {

namespace {

// Caps how long the blocking ShowItems call may hold up the caller.
constexpr int kCallTimeoutMs = 1000;

// The path made absolute against the working folder, its bytes kept as they are.
QString absolutePath(const QString& path) {
    // A relative path is resolved against the process's working folder.
    return path.startsWith(u'/') ? path : joinPath(QDir::currentPath(), path);
}

bool callShowItems(const QStringList& uris) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || uris.isEmpty())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes the list of URIs and a startup id, which is left empty here.
    call << uris << QString();
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    // An error reply or a timeout counts as failure, so showInFileManager falls back to opening
    // the folder.
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace

QStringList showItemsUris(const QString& folder, const QStringList& names) {
    QStringList uris;
    uris.reserve(names.size());
    for (const QString& name : names) {
        if (name.isEmpty())
            continue;
        QString path = name;
        // An absolute name that exists is used as it stands; any other name is joined to the
        // folder.
        if (!name.startsWith(u'/') || !pathExists(name))
            path = joinPath(folder, name);
        if (!pathExists(path))
            continue;
        uris.append(fileUrlOfPath(absolutePath(path)));
    }
    return uris;
}

bool showInFileManager(const QString& folder, const QStringList& names) {
    if (callShowItems(showItemsUris(folder, names)))
        return true;
    // The fallback opens only a folder that exists.
    if (!isFolder(folder))
        return false;
    // startDetached does not wait for the opener; it reports only whether the process started.
    return QProcess::startDetached(QStringLiteral("xdg-open"),
                                   {fileUrlOfPath(absolutePath(folder))});
}

} // namespace zentavo::platform
