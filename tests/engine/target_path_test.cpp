// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/engine_error.h"
#include "engine/target_path.h"

#include <gtest/gtest.h>

using namespace zentavo;

// Plain short ASCII names take a quick path; every other name the full checks. Both give the
// same targets and the same refusals.
TEST(TargetPath, NamesGiveTheirTargetsOrTheirRefusals) {
    const QString invalid = "Invalid characters in path";
    const QString tooLong = "The specified path is too long";
    struct Case {
        QString folder, name, expected, error;
    };
    // An empty folder resolves names against the source's folder "/d". Blanks next to a "/" are
    // dropped, while a blank at the start of the name is kept. An absolute name ignores "/d", and
    // a trailing "/" on the folder adds no second one.
    const Case cases[] = {
        {"", "a.txt", "/d/a.txt", ""},
        {"", "a b.txt", "/d/a b.txt", ""},
        {"", " a.txt", "/d/ a.txt", ""},
        {"", "sub /a.txt", "/d/sub/a.txt", ""},
        {"", "sub/ a.txt", "/d/sub/a.txt", ""},
        {"", "/abs/a.txt", "/abs/a.txt", ""},
        {"/t", "a.txt", "/t/a.txt", ""},
        {"/t/", "a.txt", "/t/a.txt", ""},
        {"", QString::fromUtf8("caf\xC3\xA9.txt"), QString::fromUtf8("/d/caf\xC3\xA9.txt"), ""},
        {"", QString(85, u'a'), "/d/" + QString(85, u'a'), ""},
        {"", QString(86, u'a'), "/d/" + QString(86, u'a'), ""},
        {"", QString(256, u'a'), "", tooLong},
        {"", "   ", "", invalid},
        {"", "", "", invalid},
        {"", "a|b", "", invalid},
        {"", "a<b", "", invalid},
        {"", "a>b", "", invalid},
        {"", "a\"b", "", invalid},
        {"",
         "a\x7F"
         "b",
         "", invalid},
        {"", "a~b{}", "/d/a~b{}", ""},
    };
    // A row passes if it returns its expected target while expecting no error, or throws an
    // EngineError carrying exactly its message.
    for (const Case& c : cases) {
        try {
            EXPECT_EQ(resolveTargetPath(c.folder, c.name, "/d/x.jpg"), c.expected)
                << c.name.toStdString();
            // Reached only after a return, so a row that expects a refusal fails here.
            EXPECT_TRUE(c.error.isEmpty()) << c.name.toStdString();
        } catch (const EngineError& e) {
            EXPECT_EQ(e.message(), c.error) << c.name.toStdString();
        }
    }
}

// Two colons or two doubled delimiters (overlapping pairs counted) make a path incorrect.
TEST(TargetPath, IncorrectPathsAreThoseWithTwoColonsOrTwoDoubledDelimiters) {
    // "/a///b.txt" holds two overlapping "//" pairs. "//" alone is one pair, and "c:/x//y:" fails
    // on its two colons.
    const std::pair<QString, bool> cases[] = {
        {"/a/b.txt", false},    {"/a//b.txt", false},
        {"/a//b//c.txt", true}, {"/a///b.txt", true},
        {"a:b", false},         {"a:b:c", true},
        {"/a/b/", false},       {"//", false},
        {"c:/x//y:", true},     {"/" + QString(40, u'a') + "//" + QString(40, u'b') + "//", true},
    };
    for (const auto& [path, incorrect] : cases)
        EXPECT_EQ(incorrectPathWarning(path), incorrect ? "Incorrect path." : "")
            << path.toStdString();
}
