#include "platform/file_manager.h"

#include "common/temp_dir.h"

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
}
