// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/icons.h"

#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <gtest/gtest.h>

namespace zentavo::ui {
namespace {

// The freedesktop names the window's buttons ask for; each has a bundled picture for desktops
// whose theme lacks it.
const char* const kButtonIcons[] = {"document-new",
                                    "document-open",
                                    "document-save",
                                    "edit-undo",
                                    "edit-redo",
                                    "help-contents",
                                    "go-up",
                                    "go-previous",
                                    "go-next",
                                    "go-home",
                                    "folder-open",
                                    "view-refresh",
                                    "list-add",
                                    "list-remove",
                                    "edit-find",
                                    "edit-copy",
                                    "document-print",
                                    "document-export",
                                    "media-playback-start",
                                    "go-down",
                                    "arrow-up",
                                    "arrow-down",
                                    "edit-clear",
                                    "system-run",
                                    "dialog-error",
                                    "folder"};

TEST(Icons, EveryButtonIconHasABundledPictureThatDraws) {
    for (const char* name : kButtonIcons) {
        // A button's bundled picture lives at ":/icons/<name>.svg".
        const QString path = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name));
        // A non-null 16-pixel pixmap shows the SVG loads and renders, not merely that the file
        // exists.
        EXPECT_FALSE(QIcon(path).pixmap(16).isNull()) << name;
        // themedIcon has to give a usable icon for each name, whether or not the desktop theme has
        // it.
        EXPECT_FALSE(themedIcon(QString::fromLatin1(name)).isNull()) << name;
    }
    // Every picture in the resources draws, not only the ones named above.
    const QStringList all = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")});
    // The resources must hold at least one picture beyond the button icons listed above.
    EXPECT_GE(all.size(), int(std::size(kButtonIcons)) + 1);
    for (const QString& file : all)
        EXPECT_FALSE(QIcon(QStringLiteral(":/icons/") + file).pixmap(16).isNull())
            << file.toStdString();
}

TEST(Icons, ApplicationIconDrawsAtEverySize) {
    const QIcon icon = applicationIcon();
    for (int size : {16, 32, 48, 256}) {
        const QPixmap pixmap = icon.pixmap(size);
        ASSERT_FALSE(pixmap.isNull()) << size;
        // The pixmap must come out at the full requested width, not smaller.
        EXPECT_EQ(pixmap.width(), size);
        // Not a blank square: the centre of the picture is painted.
        EXPECT_GT(pixmap.toImage().pixelColor(size / 2, size / 2).alpha(), 0) << size;
    }
}

TEST(Icons, UnknownNameWithoutPictureIsNull) {
    // A name that is neither in the theme nor bundled gives a null icon rather than an empty
    // placeholder.
    EXPECT_TRUE(themedIcon(QStringLiteral("zentavo-no-such-icon")).isNull());
}

} // namespace
} // namespace zentavo::ui
