// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_path.h"
#include "common/raw_tree.h"
#include "common/temp_dir.h"
#include "platform/file_name.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace zentavo::platform;
using zentavo::test::rawPath;

// What a file dialog gives for a path below a folder whose name is not UTF-8 is matched back to
// that folder; a name read alike from two entries, and a new name, stay as given.
TEST(QtPath, PathsReadByQtFindTheirEntries) {
    TestDir dir;
    ASSERT_TRUE(zentavo::test::writeRaw(dir.path(), "caf\xE9/job.zvp", "x"));
    ASSERT_TRUE(zentavo::test::writeRaw(dir.path(), "two\xE8/a", "x"));
    ASSERT_TRUE(zentavo::test::writeRaw(dir.path(), "two\xE9/a", "x"));
    const auto qt = [&](const QByteArray& relative) {
        return QFile::decodeName(rawPath(dir.path(), relative));
    };
    const auto real = [&](const QByteArray& relative) {
        return decodeFileName(rawPath(dir.path(), relative));
    };
    ASSERT_NE(qt("caf\xE9"), real("caf\xE9"));
    EXPECT_EQ(pathOfQtPath(qt("caf\xE9/job.zvp")), real("caf\xE9/job.zvp"));
    EXPECT_EQ(pathOfQtPath(qt("caf\xE9/new.zvp")), real("caf\xE9/new.zvp"));
    EXPECT_EQ(pathOfQtPath(qt("caf\xE9")), real("caf\xE9"));
    EXPECT_EQ(pathOfQtPath(qt("two\xE9/a")), qt("two\xE9/a"));
    EXPECT_EQ(pathOfQtPath(dir.file("plain")), dir.file("plain"));
}
