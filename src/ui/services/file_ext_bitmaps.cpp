// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/file_ext_bitmaps.h"

#include "platform/paths.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QPainter>

namespace zentavo::ui {

namespace {

// The desktop's icon of a MIME type: its own name in the icon theme, else its generic name.
QIcon themeIconOf(const QMimeType& mime) {
    return QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName()));
}

// A transparent 16x16 picture (sharp on high-density screens) with the icon drawn on it.
QPixmap pictureOf(const QIcon& icon, bool selected) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap picture(QSize(TFileExtBitmaps::kSize, TFileExtBitmaps::kSize) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    if (!icon.isNull()) {
        QPainter painter(&picture);
        icon.paint(&painter, QRect(0, 0, TFileExtBitmaps::kSize, TFileExtBitmaps::kSize),
                   Qt::AlignCenter, selected ? QIcon::Selected : QIcon::Normal);
    }
    return picture;
}

// The theme's error sign, or a red disc with a white cross where the theme has none.
QIcon missingFileIcon() {
    const QIcon themed = QIcon::fromTheme(QStringLiteral("dialog-error"));
    if (!themed.isNull())
        return themed;
    QPixmap drawn(TFileExtBitmaps::kSize, TFileExtBitmaps::kSize);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(204, 0, 0));
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(QPointF(5, 5), QPointF(11, 11));
    painter.drawLine(QPointF(11, 5), QPointF(5, 11));
    painter.end();
    return QIcon(drawn);
}

} // namespace

QString TFileExtBitmaps::ExtensionOf(const QString& fileName) {
    const qsizetype dot = platform::extensionDot(fileName);
    return dot < 0 ? QString() : fileName.mid(dot).toLower();
}

QPixmap TFileExtBitmaps::GetFileBimap(const QString& fileName, bool selected) {
    const QFileInfo info(fileName);
    if (!info.exists()) {
        QPixmap& missing = m_missing[selected ? 1 : 0];
        if (missing.isNull())
            missing = pictureOf(missingFileIcon(), selected);
        return missing;
    }
    const QString key = (selected ? QLatin1Char('1') : QLatin1Char('0')) + ExtensionOf(fileName);
    const auto found = m_items.constFind(key);
    if (found != m_items.constEnd())
        return found.value();
    QIcon icon = themeIconOf(QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension));
    if (icon.isNull())
        icon = QFileIconProvider().icon(info);
    const QPixmap picture = pictureOf(icon, selected);
    m_items.insert(key, picture);
    return picture;
}

QIcon TFileExtBitmaps::SmallIconOfExtension(const QString& ext) {
    // The type is found from a made-up name alone, without touching the disk.
    const QMimeDatabase database;
    const QIcon icon = themeIconOf(
        database.mimeTypeForFile(QLatin1String("file") + ext, QMimeDatabase::MatchExtension));
    if (!icon.isNull() || ext.isEmpty())
        return icon;
    return themeIconOf(
        database.mimeTypeForFile(QStringLiteral("file"), QMimeDatabase::MatchExtension));
}

void TFileExtBitmaps::Clear() {
    m_items.clear();
    m_missing[0] = QPixmap();
    m_missing[1] = QPixmap();
}

} // namespace zentavo::ui
