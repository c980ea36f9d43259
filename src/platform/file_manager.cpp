#include "platform/file_manager.h"

#include "platform/paths.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace zentavo::platform {

namespace {

constexpr int kCallTimeoutMs = 1000;

bool callShowItems(const QStringList& uris) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || uris.isEmpty())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << uris << QString();
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace

QStringList showItemsUris(const QString& folder, const QStringList& names) {
    QStringList uris;
    uris.reserve(names.size());
    for (const QString& name : names) {
        if (name.isEmpty())
            continue;
        QFileInfo info(name);
        if (!info.exists() || info.isRelative())
            info = QFileInfo(joinPath(folder, name));
        if (!info.exists())
            continue;
        uris.append(QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded));
    }
    return uris;
}

bool showInFileManager(const QString& folder, const QStringList& names) {
    if (callShowItems(showItemsUris(folder, names)))
        return true;
    if (!isFolder(folder))
        return false;
    return QProcess::startDetached(
        QStringLiteral("xdg-open"),
        {QUrl::fromLocalFile(QFileInfo(folder).absoluteFilePath()).toString(QUrl::FullyEncoded)});
}

} // namespace zentavo::platform
