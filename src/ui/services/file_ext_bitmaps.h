// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The small pictures of file types for the file grids, cached per lower-case extension (and per
// normal or selected form): the first file seen of an extension decides the picture of all files
// with that extension. A file that does not exist gets the missing-file picture.
namespace zentavo::ui {

class TFileExtBitmaps {
public:
    static constexpr int kSize = 16;

    // The 16x16 picture for the file's type; never null (blank when the desktop has no icon).
    QPixmap GetFileBimap(const QString& fileName, bool selected = false);
    // The small icon of an extension (with its dot, e.g. ".csv"), or the empty-extension icon;
    // a null icon when the desktop has neither.
    static QIcon SmallIconOfExtension(const QString& ext);
    // Frees every cached picture.
    void Clear();
    int Count() const { return int(m_items.size()); }

    // The extension the cache files a name under: from the last dot of the name's last path
    // component, lower-cased, dot included; empty when that component has no dot.
    static QString ExtensionOf(const QString& fileName);

private:
    QHash<QString, QPixmap> m_items; // key: "1" or "0" for the form, then the extension
    QPixmap m_missing[2];            // the missing-file picture, normal and selected
};

} // namespace zentavo::ui
