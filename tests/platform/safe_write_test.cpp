// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/safe_write.h"
#include "common/temp_dir.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace zentavo::platform;

TEST(SafeWrite, ReplacesWholeFileAndLeavesNoTemporary) {
    TestDir dir;
    const QString path = dir.write("p.zvp", "old contents that are longer");
    QString error;
    ASSERT_TRUE(safeWriteFile(path, "new", &error)) << error.toStdString();
    EXPECT_EQ(dir.read("p.zvp"), QByteArray("new"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"p.zvp"});
}

TEST(SafeWrite, FailureKeepsTheOldStateAndSaysWhy) {
    TestDir dir;
    // The target is a folder: nothing may be written and the folder stays.
    QDir(dir.path()).mkdir("sub");
    QString error;
    EXPECT_FALSE(safeWriteFile(dir.file("sub"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(dir.file("sub")).isDir());
    // A missing folder.
    EXPECT_FALSE(safeWriteFile(dir.file("missing/p.zvp"), "x", &error));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}
