// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/engine_error.h"
#include "engine/execution_run.h"
#include "engine/execution_undo.h"
#include "engine/folder_chain.h"
#include "files/file_scanner.h"
#include "run_fixture.h"

#include "common/raw_tree.h"
#include "platform/file_name.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <random>
#include <set>

namespace zentavo {
namespace {

using test::RunProject;

// Runs the project as a move or a copy, breaking on errors or not, and into a target folder one
// time in three, all drawn at random. A run that ends by an error (a new name that is no path)
// serves as well as a whole one: its undo must hold all the same.
void runWithRandomSettings(RunProject& p, const TestDir& dir, std::mt19937& random) {
    p->SetRenaming(random() % 2);
    p->SetBreakOnError(random() % 2);
    if (random() % 3 == 0)
        p->SetTargetDir(dir.file("target/x"));
    try {
        RunLoop(p.project, test::realRun());
    } catch (const EngineError&) {
    }
}

TEST(UndoExecution, MovesBackDeletesCopiesAndRemovesFolders) {
    for (const bool renaming : {false, true}) {
        TestDir dir;
        RunProject p;
        p.files({dir.write("a.txt", "1")}).actions({"ADD_PREFIX:sub/;"});
        p->SetRenaming(renaming);
        p->SetTargetDir(dir.file("out"));
        const auto start = test::treeOf(dir.path());
        RunLoop(p.project, test::realRun());
        const TUndoExecutionResult result = UndoExecution(p.project);
        EXPECT_EQ(result.Error, "");
        EXPECT_EQ(result.UndoneCount, 1);
        EXPECT_EQ(test::treeOf(dir.path()), start);
        EXPECT_TRUE(p->UndoFileList().isEmpty());
        EXPECT_TRUE(p->UndoFolderList().isEmpty());
    }
}

TEST(UndoExecution, FailureKeepsOnlyWhatIsLeftToUndo) {
    TestDir dir;
    RunProject p;
    p.files({dir.write("a", "1"), dir.write("b", "2")}).actions({"TO_UPPER"});
    p->SetTargetDir(dir.file("out"));
    p->SetRenaming(true);
    RunLoop(p.project, test::realRun());
    dir.write("out/extra", "user's");
    dir.write("a", "back in the way");

    // "b" goes back, "a" is in the way and is not replaced.
    TUndoExecutionResult result = UndoExecution(p.project);
    EXPECT_EQ(result.Error, "Unable to rename file\r\n'" + dir.file("out/A") + "'.");
    EXPECT_EQ(result.UndoneCount, 1);
    EXPECT_EQ(p->UndoFileList().size(), 1);
    EXPECT_EQ(dir.read("a"), "back in the way");

    QFile::remove(dir.file("a"));
    result = UndoExecution(p.project);
    EXPECT_EQ(result.Error, "Unable to delete folder\r\n'" + dir.file("out") + "'.");
    EXPECT_EQ(dir.read("a"), "1");
    EXPECT_TRUE(p->UndoFileList().isEmpty());

    QFile::remove(dir.file("out/extra"));
    EXPECT_EQ(UndoExecution(p.project).Error, "");
    EXPECT_FALSE(QFile::exists(dir.file("out")));
}

// The undo follows what the run did, not what the project says now.
TEST(UndoExecution, FollowsTheRunsOwnAction) {
    for (const bool renaming : {false, true}) {
        TestDir dir;
        RunProject p;
        p.files({dir.write("a", "1")}).actions({"TO_UPPER"});
        p->SetRenaming(renaming);
        RunLoop(p.project, test::realRun());
        p->SetRenaming(!renaming);
        EXPECT_EQ(UndoExecution(p.project).Error, "");
        EXPECT_EQ(dir.read("a"), "1");
        EXPECT_FALSE(QFile::exists(dir.file("A")));
    }
    // Records of unknown origin: a "copy" whose source is gone is moved back, not deleted.
    TestDir dir;
    TZentavoProject p;
    p.UndoFileList().append(TUndoFileRecord{dir.file("gone"), dir.write("copy", "only one")});
    EXPECT_EQ(UndoExecution(p).Error, "");
    EXPECT_EQ(dir.read("gone"), "only one");
}

// A level that another process creates between the look and the creation is used but not
// recorded, so no undo removes it.
TEST(UndoExecution, FolderMadeByAnotherProcessIsNotRecorded) {
    TestDir dir;
    const QString theirs = dir.file("out/theirs");
    const TFolderChainResult chain =
        createFolderChain(dir.file("out/theirs/mine"), false, [&](const QString& level) {
            if (level == theirs)
                QDir().mkdir(theirs);
        });
    EXPECT_TRUE(chain.ok());
    EXPECT_EQ(chain.Created, QStringList({dir.file("out"), dir.file("out/theirs/mine")}));
}

// A "*" is an ordinary character of a name here: the records keep both paths whole.
TEST(UndoExecution, NamesWithAStarAreUndoneExactly) {
    for (const bool renaming : {false, true}) {
        TestDir dir;
        const QString source = dir.write("a*b/x*y.txt", "data");
        dir.write("a", "bystander");
        const auto before = test::treeOf(dir.path());
        RunProject p;
        p.files({source}).actions({"TO_UPPER"});
        p->SetRenaming(renaming);
        RunLoop(p.project, test::realRun());
        ASSERT_EQ(p->UndoFileList(), QList<TUndoFileRecord>({{source, dir.file("a*b/X*Y.txt")}}));
        EXPECT_EQ(UndoExecution(p.project).Error, "");
        EXPECT_EQ(test::treeOf(dir.path()), before);
    }
}

// A name that is not UTF-8 is renamed and undone as exactly its bytes; the file whose name Qt
// would read it as is never touched.
TEST(UndoExecution, NamesThatAreNotUtf8AreRunAndUndoneExactly) {
    for (const bool renaming : {false, true}) {
        TestDir dir;
        ASSERT_TRUE(test::writeRaw(dir.path(), "caf\xE9.txt", "latin-1"));
        ASSERT_TRUE(test::writeRaw(dir.path(), "caf\xEF\xBF\xBD.txt", "bystander"));
        const auto before = test::rawTree(dir.path());
        RunProject p;
        p.files({platform::decodeFileName(QByteArray(dir.path().toUtf8() + "/caf\xE9.txt"))})
            .actions({"ADD_SUFFIX:-1;"});
        p->SetRenaming(renaming);
        EXPECT_EQ(RunLoop(p.project, test::realRun()).ProcessedCount, 1);
        auto expected = before;
        if (renaming)
            expected.erase("caf\xE9.txt");
        expected["caf\xE9-1.txt"] = "latin-1";
        EXPECT_EQ(test::rawTree(dir.path()), expected);
        EXPECT_EQ(UndoExecution(p.project).Error, "");
        EXPECT_EQ(test::rawTree(dir.path()), before);
    }
}

// Random trees and rule sets: after a run and its undo the tree is as it was.
TEST(UndoExecution, RunThenUndoRestoresRandomTrees) {
    const QStringList rules = {"TO_UPPER",
                               "TO_LOWER",
                               "USE_NUMERIC_SCHEMA:001;APPLYING:PREFIX;SEPARATOR:_;",
                               "ADD_PREFIX:x;",
                               "ADD_SUFFIX:/deep;",
                               "ADD_PREFIX:new/;",
                               "CUT_SUFFIX:1;",
                               "EXPRESSION:'same';",
                               "REPLACE_SUBSTRING:a;REPLACE_WITH:b;"};
    const QStringList extensionRules = {"TO_UPPER", "CHANGE_EXTENSION:.bak;", "ADD_SUFFIX:x;"};
    std::mt19937 random(20261213);
    for (int round = 0; round < 40; ++round) {
        TestDir dir;
        QStringList files;
        const int count = 1 + int(random() % 8);
        for (int i = 0; i < count; ++i) {
            const QString folder = QStringList({"", "s/", "s/t/", "u/"})[random() % 4];
            const QString name = folder +
                                 QStringList({"a", "A", "b.txt", "B.TXT", "ab.c"})[random() % 5] +
                                 QString::number(random() % 3);
            if (!QFile::exists(dir.file(name)))
                files << dir.write(name, QByteArray::number(quint32(random())));
        }
        const auto before = test::treeOf(dir.path());
        RunProject p;
        QStringList actions, extensions;
        for (int n = int(random() % 3); n >= 0; --n)
            actions << rules[random() % rules.size()];
        for (int n = int(random() % 2); n > 0; --n)
            extensions << extensionRules[random() % extensionRules.size()];
        p.files(files).actions(actions, extensions);
        runWithRandomSettings(p, dir, random);
        const TUndoExecutionResult undo = UndoExecution(p.project);
        ASSERT_EQ(undo.Error, "") << "round " << round;
        ASSERT_EQ(test::treeOf(dir.path()), before) << "round " << round;
    }
}

// Trees whose names use the whole alphabet of a Linux folder (any byte but "/" and NUL: letter-case
// twins, "*", "?", "<", blanks at the ends, line breaks, tabs, bytes that are not UTF-8) go
// through the folder scan, a run and its undo: every name is listed exactly or refused and
// reported, and after the undo the tree is byte for byte what it was.
TEST(UndoExecution, WholeAlphabetTreesComeBackByteForByte) {
    const QList<QByteArray> pieces = {"a",  "A",  "b",        "B",  "*",    "?",    "<",    ">",
                                      " ",  "\n", "\t",       "\r", "\xE9", "\xFF", "\"",   "|",
                                      "\\", ":",  "\xC3\xA9", ".",  "..x",  "--",   "\x01", "x"};
    const QStringList rules = {"TO_UPPER",
                               "TO_LOWER",
                               "ADD_PREFIX:x;",
                               "ADD_SUFFIX: ;",
                               "ADD_PREFIX:new / ;",
                               "REPLACE_SUBSTRING:a;REPLACE_WITH:A;",
                               "USE_NUMERIC_SCHEMA:001;APPLYING:PREFIX;SEPARATOR:_;"};
    std::mt19937 random(20261214);
    int refusedSeen = 0;
    for (int round = 0; round < 60; ++round) {
        TestDir dir;
        std::set<QByteArray> refusable;
        for (int n = 1 + int(random() % 10); n > 0; --n) {
            QByteArray name;
            for (int k = 1 + int(random() % 4); k > 0; --k)
                name += pieces[random() % pieces.size()];
            if (name == "." || name == "..")
                continue;
            const QByteArray folder = QList<QByteArray>({"", "s/", "S/", "t \xE9/"})[random() % 4];
            if (test::writeRaw(dir.path(), folder + name, QByteArray::number(quint32(random()))) &&
                (name.contains('\n') || name.contains('\r') || name.contains('\t')))
                refusable.insert(folder + name);
        }
        const auto before = test::rawTree(dir.path());
        TFileScanner scanner;
        TStringMatrix rows;
        scanner.ReadFileNames(dir.path(), dir.path(), "*.*", true, true, false, true, true, false,
                              fsgFile, nullptr, rows);
        QStringList files;
        for (const QStringList& row : rows)
            files << row[1];
        // Every file is listed under a name that reaches exactly it, or refused and reported.
        std::set<QByteArray> listedOrRefused;
        const QByteArray root = dir.path().toUtf8() + '/';
        for (const QString& file : files)
            listedOrRefused.insert(platform::encodeFileName(file).mid(root.size()));
        for (const QString& refused : scanner.RefusedNames())
            listedOrRefused.insert(platform::encodeFileName(refused).mid(root.size()));
        refusedSeen += int(scanner.RefusedNames().size());
        for (const auto& [path, content] : before) {
            if (!path.endsWith('/')) {
                ASSERT_TRUE(listedOrRefused.count(path)) << path.toHex().constData();
            }
        }
        for (const QByteArray& path : refusable)
            ASSERT_FALSE(std::any_of(files.cbegin(), files.cend(), [&](const QString& f) {
                return platform::encodeFileName(f) == root + path;
            }));
        RunProject p;
        QStringList actions;
        for (int n = int(random() % 3); n >= 0; --n)
            actions << rules[random() % rules.size()];
        p.files(files).actions(actions);
        runWithRandomSettings(p, dir, random);
        ASSERT_EQ(UndoExecution(p.project).Error, "") << "round " << round;
        ASSERT_EQ(test::rawTree(dir.path()), before) << "round " << round;
    }
    EXPECT_GT(refusedSeen, 0);
}

} // namespace
} // namespace zentavo
