// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/environment_settings.h"

#include "common/raw_tree.h"
#include "common/temp_dir.h"
#include "platform/file_name.h"

#include <gtest/gtest.h>

namespace zentavo::ui {
namespace {

// The last folder and a recent project in a folder whose name is not UTF-8 come back as their
// bytes, and the recent project is still found; a plain path stays plain text in the file.
TEST(EnvironmentSettings, PathsThatAreNotUtf8KeepTheirBytes) {
    TestDir dir;
    ASSERT_TRUE(test::writeRaw(dir.path(), "caf\xE9/job.zvp", "x"));
    const QString folder = platform::decodeFileName(test::rawPath(dir.path(), "caf\xE9"));
    TEnvironmentSettings s;
    s.LastFolder = folder;
    s.RecentProjects = {folder + "/job.zvp", dir.write("plain.zvp", "x")};
    QString error;
    ASSERT_TRUE(saveEnvironmentSettings(dir.file("1.ini"), s, &error)) << error.toStdString();
    const TEnvironmentSettings loaded = loadEnvironmentSettings(dir.file("1.ini"), {});
    EXPECT_EQ(loaded.LastFolder, folder);
    EXPECT_EQ(loaded.RecentProjects, s.RecentProjects);
    const QByteArray plainLine = "1=" + dir.file("plain.zvp").toUtf8();
    EXPECT_TRUE(dir.read("1.ini").contains(plainLine));
}

} // namespace
} // namespace zentavo::ui
