// SPDX-License-Identifier: GPL-3.0-or-later
// The icon cache of the file grids.
#include "ui/services/file_ext_bitmaps.h"

#include "common/temp_dir.h"

#include <gtest/gtest.h>

using zentavo::ui::TFileExtBitmaps;

TEST(FileExtBitmaps, OnePicturePerExtensionAndForm) {
    TestDir dir;
    const QString first = dir.write("report.csv", "a;b\r\n");
    const QString second = dir.write("sub/OTHER.CSV", "c;d\r\n");
    TFileExtBitmaps cache;
    // The picture is kSize pixels square in device-independent size.
    const QPixmap normal = cache.GetFileBimap(first);
    ASSERT_FALSE(normal.isNull());
    EXPECT_EQ(normal.deviceIndependentSize().toSize(),
              QSize(TFileExtBitmaps::kSize, TFileExtBitmaps::kSize));
    // Another file of the extension, in other letter case, gets the very same picture.
    EXPECT_EQ(cache.GetFileBimap(second).cacheKey(), normal.cacheKey());
    // One entry serves both files, because the cache key is the lower-cased extension.
    EXPECT_EQ(cache.Count(), 1);

    // The selected form is a separate picture with its own entry.
    const QPixmap selected = cache.GetFileBimap(first, true);
    EXPECT_FALSE(selected.isNull());
    EXPECT_NE(selected.cacheKey(), normal.cacheKey());
    EXPECT_EQ(cache.GetFileBimap(second, true).cacheKey(), selected.cacheKey());
    EXPECT_EQ(cache.Count(), 2);

    // A name without an extension still gets an entry of its own.
    cache.GetFileBimap(dir.write("notes", "no extension"));
    EXPECT_EQ(cache.Count(), 3);
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0);
}

TEST(FileExtBitmaps, MissingFilesGetTheMissingPictureWithoutDecidingTheExtension) {
    TestDir dir;
    TFileExtBitmaps cache;
    // The picture for a missing file is shared and never cached, so a file of that extension that
    // appears later still gets its real picture, as here.txt shows.
    const QPixmap missing = cache.GetFileBimap(dir.file("gone.txt"));
    ASSERT_FALSE(missing.isNull());
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_EQ(cache.GetFileBimap(dir.file("also gone.jpg")).cacheKey(), missing.cacheKey());

    const QPixmap present = cache.GetFileBimap(dir.write("here.txt", "x"));
    EXPECT_NE(present.cacheKey(), missing.cacheKey());
    EXPECT_EQ(cache.Count(), 1);
}

TEST(FileExtBitmaps, ExtensionIsTheLowerCasedLastSuffixOfTheName) {
    const QList<std::pair<QString, QString>> cases = {
        {"/music/Song.MP3", ".mp3"},
        {"archive.tar.GZ", ".gz"},
        {"/home/u/.bashrc", ".bashrc"},
        {"/home/u/my.dir/README", ""},
        {"name.", "."},
        {"", ""},
    };
    // The extension keeps its dot and is lower-cased. Only the last suffix of the name part
    // counts: .bashrc is all extension, a dot in a folder name is not, and a trailing dot gives
    // '.'.
    for (const auto& [name, ext] : cases)
        EXPECT_EQ(TFileExtBitmaps::ExtensionOf(name), ext) << name.toStdString();
}
