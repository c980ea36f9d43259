// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_mask.h"

#include <gtest/gtest.h>

using namespace zentavo;

// Matching ignores letter case both ways, including "Ä" and "ä". "*.*" matches names with no dot,
// and "report.*" matches "report". An empty mask matches nothing, and a trailing blank in a mask
// is kept, so "*.jpg " misses "a.jpg".
TEST(FileMask, MatchesLikeADirectorySearch) {
    struct Row {
        const char* mask;
        const char* name;
        bool matches;
    };
    const Row rows[] = {
        {"*.*", "photo.jpg", true},     {"*.*", "README", true},
        {"*.*", ".hidden", true},       {"*", "a.b.c", true},
        {"*.jpg", "photo.JPG", true},   {"*.JPG", "photo.jpg", true},
        {"*.jpg", "photo.jpeg", false}, {"*.jpg", "photo.jpg.txt", false},
        {"?.txt", "a.txt", true},       {"?.txt", "ab.txt", false},
        {"a*b*c", "aXXbYYbZc", true},   {"a*b*c", "aXXbYYbZ", false},
        {"report.*", "report", true},   {"report.*", "report.pdf", true},
        {"report.*", "reports", false}, {"*.tar.gz", "x.tar.gz", true},
        {"Ärger*", "ärger.txt", true},  {"", "a", false},
        {"*.jpg ", "a.jpg", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(TFileMask(QString::fromUtf8(r.mask)).matches(QString::fromUtf8(r.name)),
                  r.matches)
            << r.mask << " / " << r.name;
}

// The name has 4001 characters and each mask has eight stars. The first mask fails only at its
// final "c", which a matcher that retries every split would spend very long on.
TEST(FileMask, LongNamesDoNotBlowUp) {
    const QString name = QString(4000, u'a') + u'b';
    EXPECT_FALSE(TFileMask(QStringLiteral("*a*a*a*a*a*a*a*a*c")).matches(name));
    EXPECT_TRUE(TFileMask(QStringLiteral("*a*a*a*a*a*a*a*a*b")).matches(name));
}

// The first part is kept with its blanks. Later parts lose only their leading blanks, so "*.png "
// keeps its trailing blank. An empty middle part is kept, but an empty part after the final ";" is
// dropped.
TEST(FileMask, SplitsAtSemicolonsTrimmingAllButTheFirstPart) {
    struct Row {
        const char* text;
        QStringList parts;
    };
    const Row rows[] = {
        {"*.jpg", {"*.jpg"}},
        {"*.jpg; *.png", {"*.jpg", "*.png"}},
        {" *.jpg ;  *.png ;*.gif", {" *.jpg ", "*.png ", "*.gif"}},
        {"*.jpg;", {"*.jpg"}},
        {"*.jpg;;*.png", {"*.jpg", "", "*.png"}},
        {"*.*;*.txt", {"*.*", "*.txt"}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(splitFileMasks(r.text), r.parts) << r.text;
}
