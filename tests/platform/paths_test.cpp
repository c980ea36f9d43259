// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

#include <gtest/gtest.h>

using namespace zentavo::platform;

TEST(Paths, TrailingDelimiter) {
    struct Row {
        const char* in;
        const char* included;
        const char* excluded;
    };
    // The root keeps its only slash when the trailing delimiter is removed, and an empty path
    // stays empty either way.
    const Row rows[] = {
        {"", "", ""},
        {"/", "/", "/"},
        {"/home/me", "/home/me/", "/home/me"},
        {"/home/me/", "/home/me/", "/home/me"},
        {"a", "a/", "a"},
        {"a/", "a/", "a"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(includeTrailingDelimiter(r.in), QString(r.included)) << r.in;
        EXPECT_EQ(excludeTrailingDelimiter(r.in), QString(r.excluded)) << r.in;
    }
}

TEST(Paths, JoinAndSplit) {
    EXPECT_EQ(joinPath("/home/me", "a.txt"), "/home/me/a.txt");
    EXPECT_EQ(joinPath("/home/me/", "a.txt"), "/home/me/a.txt");
    EXPECT_EQ(joinPath("/", "a.txt"), "/a.txt");
    // An empty folder yields the bare name; extractFilePath keeps the trailing slash and gives an
    // empty string for a bare name.
    EXPECT_EQ(joinPath("", "a.txt"), "a.txt");
    EXPECT_EQ(extractFilePath("/home/me/a.txt"), "/home/me/");
    EXPECT_EQ(extractFileName("/home/me/a.txt"), "a.txt");
    EXPECT_EQ(extractFilePath("a.txt"), "");
    EXPECT_EQ(extractFileName("a.txt"), "a.txt");
}

TEST(Paths, ExtensionDotIsTheLastDotOfTheLastName) {
    // Indexes count from 0. In "/music/Song.tar.gz" the dots sit at 11 and 15, and the later one
    // wins. The leading dot of ".bashrc" at 8 counts, and so does a final dot at 4. A dot only in
    // a folder name, as in my.dir, or a path ending in "/" gives -1.
    const std::pair<const char*, qsizetype> rows[] = {
        {"/music/Song.tar.gz", 15},
        {"/home/u/.bashrc", 8},
        {"/home/u/my.dir/README", -1},
        {"name.", 4},
        {"", -1},
        {"a.b/", -1},
    };
    for (const auto& [path, dot] : rows)
        EXPECT_EQ(extensionDot(QString::fromLatin1(path)), dot) << path;
}

TEST(Paths, ComparisonIsExactOnLinux) {
    // Case decides, so B and b are different paths.
    EXPECT_TRUE(samePath("/a/B.txt", "/a/B.txt"));
    EXPECT_FALSE(samePath("/a/B.txt", "/a/b.txt"));
    EXPECT_LT(comparePaths("/a/a", "/a/b"), 0);
}
