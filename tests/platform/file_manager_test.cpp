// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_manager.h"

#include "common/raw_tree.h"
#include "common/temp_dir.h"
#include "platform/file_name.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace zentavo::platform;

TEST(FileManager, ItemsAreResolvedAgainstTheFolderAndUnknownOnesLeftOut) {
    TestDir dir;
    const QString absolute = dir.write("with space.txt", "x");
    dir.write("sub/inner.txt", "x");
    const QString base = "file://" + dir.path();
    EXPECT_EQ(showItemsUris(dir.path(), {absolute, "sub/inner.txt", "missing.txt", ""}),
              (QStringList{base + "/with%20space.txt", base + "/sub/inner.txt"}));
    EXPECT_TRUE(showItemsUris(dir.path(), {}).isEmpty());

    // A name that is not UTF-8 keeps its bytes in the address, which reads back as the same name.
    ASSERT_TRUE(zentavo::test::writeRaw(dir.path(), "caf\xE9", "x"));
    const QString latin1 = dir.path() + "/" + decodeFileName("caf\xE9");
    const QStringList uris = showItemsUris(dir.path(), {latin1});
    EXPECT_EQ(uris, QStringList{base + "/caf%E9"});
    EXPECT_EQ(localFileOfUrl(QUrl(uris.value(0))), latin1);
}
