// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/safe_write.h"
#include "common/raw_tree.h"
#include "common/temp_dir.h"
#include "platform/file_name.h"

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

// A folder whose name is not UTF-8 is written into under its own bytes, never under the name
// Qt would read it as; a link is followed and stays a link.
TEST(SafeWrite, KeepsTheBytesOfThePathAndFollowsLinks) {
    TestDir dir;
    ASSERT_TRUE(zentavo::test::writeRaw(dir.path(), "caf\xE9/old.zvp", "x"));
    const QString folder = decodeFileName(zentavo::test::rawPath(dir.path(), "caf\xE9"));
    QString error;
    ASSERT_TRUE(safeWriteFile(folder + "/p.zvp", "project", &error)) << error.toStdString();
    ASSERT_TRUE(::symlink("old.zvp", zentavo::test::rawPath(dir.path(), "caf\xE9/link.zvp")) == 0);
    ASSERT_TRUE(safeWriteFile(folder + "/link.zvp", "through", &error)) << error.toStdString();
    const std::map<QByteArray, QByteArray> expected = {{"caf\xE9/", ""},
                                                       {"caf\xE9/p.zvp", "project"},
                                                       {"caf\xE9/old.zvp", "through"},
                                                       {"caf\xE9/link.zvp", ""}};
    EXPECT_EQ(zentavo::test::rawTree(dir.path()), expected);
}
