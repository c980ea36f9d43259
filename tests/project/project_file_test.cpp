// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/project_error.h"
#include "project/zentavo_project.h"

#include "common/raw_tree.h"
#include "common/temp_dir.h"
#include "platform/file_name.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace zentavo;

namespace {

// The UTF-8 byte order mark. The fresh-project test shows that SaveToFile writes it before the
// text, and the truncated case shows that a load accepts a file that starts with it.
const QByteArray kBom("\xef\xbb\xbf");

// Loads into a fresh project and returns the full ProjectError message, or "no error". The result
// can then be compared whole, or checked for a prefix with rfind(prefix, 0) == 0.
std::string loadError(const QString& path) {
    TZentavoProject project;
    try {
        project.LoadFromFile(path);
    } catch (const ProjectError& e) {
        return e.message().toStdString();
    }
    return "no error";
}

} // namespace

// A project never edited still writes EngineVersion, because creating a project sets it. Every
// line ends in CRLF, and a save records the file name and clears Modified.
TEST(ProjectFile, FreshProjectSavesThreeLines) {
    TestDir dir;
    TZentavoProject project;
    project.SaveToFile(dir.file("p.zvp"));
    EXPECT_EQ(dir.read("p.zvp"),
              kBom + "object TZentavoProject\r\n  EngineVersion = '1.0.0.0'\r\nend\r\n");
    EXPECT_EQ(project.FileName(), dir.file("p.zvp"));
    EXPECT_FALSE(project.Modified());
}

// ComponentText writes only the properties that differ from their defaults, and always in one
// order whatever the order of the setters: Files, TargetDir, Author, OverwritePrompt,
// BreakOnError, Renaming, LogFile, LogType.
TEST(ProjectFile, WritesOnlyNonDefaultsInTheFixedOrder) {
    TZentavoProject project;
    project.SetLogType(1);
    project.SetRenaming(true);
    project.SetBreakOnError(false);
    project.SetOverwritePrompt(false);
    project.SetLogFile("log.txt");
    // Inside a quoted string an apostrophe is written as #39 between two quoted runs, so D:\Bob's
    // becomes 'D:\Bob'#39's'.
    project.SetTargetDir("D:\\Bob's");
    // A character outside ASCII leaves the quotes as its decimal code: U+042F is 1071, so the
    // entry is written #1071'.txt'. Each list line ends in #13#10.
    project.AddFiles({"C:\\a.txt", QString(QChar(0x042F)) + ".txt"});
    project.SetAuthor("me");
    EXPECT_EQ(project.ComponentText(), "object TZentavoProject\r\n"
                                       "  EngineVersion = '1.0.0.0'\r\n"
                                       "  Files = 'C:\\a.txt'#13#10#1071'.txt'#13#10\r\n"
                                       "  TargetDir = 'D:\\Bob'#39's'\r\n"
                                       "  Author = 'me'\r\n"
                                       "  OverwritePrompt = False\r\n"
                                       "  BreakOnError = False\r\n"
                                       "  Renaming = True\r\n"
                                       "  LogFile = 'log.txt'\r\n"
                                       "  LogType = 1\r\n"
                                       "end\r\n");
}

// A save followed by a load must give back the same component text and lists. The values test a
// 200-character text, an apostrophe, and a literal "#13#10" typed into a value. That literal has
// to come back as those six characters, not as a line break.
TEST(ProjectFile, RoundTripKeepsEveryStoredProperty) {
    TestDir dir;
    TZentavoProject saved;
    saved.SetFiles({"/a/1.txt", "/a/Ünïcødé 2.mp3"});
    saved.SetActions({"ADD_PREFIX:x;", "CHANGE_CASE:1;"});
    saved.SetExtActions({"SET_EXT:bak;"});
    saved.SetTargetDir("/out");
    saved.SetDescription(QString(200, QLatin1Char('d')));
    saved.SetModifier("m'");
    saved.SetOverwriteExisting(true);
    saved.SetAppendLog(true);
    saved.SetExtendedLogFile("/x.log");
    saved.SetAppendExtendedLog(true);
    saved.SetExtendedLogScript("<FILENO>#13#10");
    saved.SetEngineVersion("2.0");
    saved.SaveToFile(dir.file("p.zvp"));

    TZentavoProject loaded;
    loaded.LoadFromFile(dir.file("p.zvp"));
    // Comparing ComponentText covers every stored property at once. The list checks below confirm
    // that the lists are rebuilt from the text that was read.
    EXPECT_EQ(loaded.ComponentText(), saved.ComponentText());
    EXPECT_EQ(loaded.FileList(), saved.FileList());
    EXPECT_EQ(loaded.FilenameActionList(), saved.FilenameActionList());
    EXPECT_EQ(loaded.ExtensionActionList(), QStringList{"SET_EXT:bak;"});
    EXPECT_EQ(loaded.FileName(), dir.file("p.zvp"));
    // A loaded project starts with no undo history and is not modified.
    EXPECT_FALSE(loaded.CanUndo());
    EXPECT_FALSE(loaded.Modified());
}

// Bytes of a name that are not UTF-8 are stored as their escapes and come back unchanged; an entry
// with a tab, or with a character no file name can have, is refused and the project is modified.
TEST(ProjectFile, FileEntriesComeBackExactlyOrAreRefused) {
    TestDir dir;
    TZentavoProject project;
    // The name ends in a lone surrogate. It must be saved, read back equal and not refused.
    const QString latin1 = QStringLiteral("/d/caf") + QChar(0xDCE9);
    // Characters such as * ? < > are kept. Only a tab or a character no file name can have is
    // refused, as the second half of the test shows.
    project.AddFiles({latin1, "/d/ok *?<>"});
    project.SaveToFile(dir.file("p.zvp"));
    TZentavoProject loaded;
    loaded.LoadFromFile(dir.file("p.zvp"));
    EXPECT_EQ(loaded.FileList(), project.FileList());
    EXPECT_TRUE(loaded.RefusedFiles().isEmpty());
    EXPECT_FALSE(loaded.Modified());

    // The file uses LF line ends, which a load accepts. In it, #9 is a tab and #55296 is the lone
    // surrogate U+D800, so two of the three entries must be refused.
    const QString path =
        dir.write("bad.zvp", "object TZentavoProject\n"
                             "  Files = '/a'#9'b'#13#10'/ok'#13#10'/x'#55296#13#10\n"
                             "end\n");
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.FileList(), QStringList({"/ok"}));
    // The Files text is rebuilt from the kept entries, so refused entries leave the text as well
    // as the list.
    EXPECT_EQ(loaded.Files(), "/ok\r\n");
    EXPECT_EQ(loaded.RefusedFiles(), QStringList({"/a\tb", "/x" + QString(QChar(0xD800))}));
    // Refusing entries marks the project modified, since saving it now would write something other
    // than the file that was read.
    EXPECT_TRUE(loaded.Modified());
    // Resetting to defaults also forgets the refused entries.
    loaded.SetToDefaults();
    EXPECT_TRUE(loaded.RefusedFiles().isEmpty());
}

// A project in a folder whose name is not UTF-8 is saved there and read back from there, with a
// log path in that folder kept byte for byte; an error names the path as its bytes are.
TEST(ProjectFile, ProjectsInAFolderThatIsNotUtf8) {
    TestDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("x"));
    // The folder is made with raw bytes through ::mkdir so that its name really is the byte 0xE9
    // and not UTF-8. decodeFileName then gives the QString form that the project API takes.
    ASSERT_EQ(::mkdir(test::rawPath(dir.path(), "caf\xE9").constData(), 0700), 0);
    const QString folder = platform::decodeFileName(test::rawPath(dir.path(), "caf\xE9"));
    TZentavoProject project;
    project.SetLogFile(folder + "/run.log");
    project.SaveToFile(folder + "/p.zvp");
    EXPECT_EQ(project.FileName(), folder + "/p.zvp");
    const auto tree = test::rawTree(dir.path());
    // Exactly three entries means the save wrote into the existing folder and created no second
    // folder spelled another way.
    EXPECT_EQ(tree.size(), 3u); // x, caf\xE9 and the project
    EXPECT_EQ(tree.count("caf\xE9/p.zvp"), 1u);

    TZentavoProject loaded;
    loaded.LoadFromFile(folder + "/p.zvp");
    EXPECT_EQ(loaded.LogFile(), folder + "/run.log");
    EXPECT_EQ(loaded.FileName(), folder + "/p.zvp");
    try {
        loaded.LoadFromFile(folder + "/missing.zvp");
        ADD_FAILURE();
    } catch (const ProjectError& error) {
        // The message shows the byte that is not UTF-8 escaped as \xE9, so the path can still be
        // read.
        EXPECT_TRUE(error.message().contains("caf\\xE9/missing.zvp"))
            << error.message().toStdString();
    }
}

// The file stores no Description, so the value set beforehand survives the load, while the undo
// history is dropped. The last Files line has no line break, and the load adds the trailing CRLF.
TEST(ProjectFile, LoadingNormalisesListsAndKeepsUnstoredFreeTexts) {
    TestDir dir;
    const QString path = dir.write(
        "p.zvp", "object TZentavoProject\n  Files = '/a'#13#10'/b'\n  Renaming = True\nend\n");
    TZentavoProject project;
    project.SetDescription("kept");
    project.UndoFileList().append(TUndoFileRecord{"/x", "/y"});
    project.LoadFromFile(path);
    EXPECT_EQ(project.FileList(), QStringList({"/a", "/b"}));
    EXPECT_EQ(project.Files(), "/a\r\n/b\r\n");
    EXPECT_EQ(project.Description(), "kept");
    EXPECT_TRUE(project.Renaming());
    EXPECT_TRUE(project.UndoFileList().isEmpty());
    EXPECT_FALSE(project.CanUndo());
    EXPECT_FALSE(project.Modified());
}

TEST(ProjectFile, MalformedFilesGiveMessagesNamingTheLine) {
    TestDir dir;
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"unknown.zvp", "object TZentavoProject\r\n  Colour = 'red'\r\nend\r\n",
         "Line 2: expected a property of TZentavoProject but found 'Colour'"},
        {"wrongtype.zvp", "object TZentavoProject\r\n  Renaming = 'yes'\r\nend\r\n",
         "Line 2: expected True or False as the value of Renaming"},
        {"wrongint.zvp", "object TZentavoProject\r\n  LogType = True\r\nend\r\n",
         "Line 2: expected an integer as the value of LogType"},
        {"class.zvp", "object TForm1\r\nend\r\n",
         "Line 1: expected the class TZentavoProject but found 'TForm1'"},
        {"truncated.zvp", kBom + "object TZentavoProject\r\n  TargetDir = 'D:\\o",
         "Line 2: expected the closing apostrophe of a string"},
        {"binary.zvp", QByteArray("\x00\x01\xff\xfe\x00", 5),
         "Line 1: expected 'object' but found the character #0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(loadError(dir.write(c.name, c.bytes)), c.message) << c.name;
    }
    // A missing file and a folder both fail before parsing, so only the opening words of the
    // message are checked.
    EXPECT_EQ(loadError(dir.file("missing.zvp")).rfind("Cannot open the project file", 0), 0u);
    EXPECT_EQ(loadError(dir.path()).rfind("Cannot", 0), 0u);
}

TEST(ProjectFile, FailedLoadLeavesDefaultsAndWhatWasReadBefore) {
    TestDir dir;
    const QString path =
        dir.write("p.zvp", "object TZentavoProject\r\n  Files = '/a'#13#10\r\n  TargetDir = "
                           "'/t'\r\n  Bogus = 1\r\n  Author = 'x'\r\nend\r\n");
    TZentavoProject project;
    project.SetRenaming(true);
    project.SaveToFile(dir.file("old.zvp"));
    EXPECT_THROW(project.LoadFromFile(path), ProjectError);
    EXPECT_TRUE(project.FileName().isEmpty());
    EXPECT_FALSE(project.Renaming());
    EXPECT_EQ(project.TargetDir(), "/t");
    EXPECT_TRUE(project.Author().isEmpty());
    EXPECT_TRUE(project.FileList().isEmpty());
    // The text read before the fault has no list behind it; the next edit makes it the list's.
    EXPECT_EQ(project.Files(), "/a\r\n");
    // AddFiles works from the empty list, so the stale text is replaced rather than extended.
    project.AddFiles({"/b"});
    EXPECT_EQ(project.Files(), "/b\r\n");
}

// Saving onto a folder and into a folder that does not exist both throw. The name of the last good
// save stays, the project stays modified, and the folder is left as it was.
TEST(ProjectFile, FailedSaveKeepsOldFileNameAndModified) {
    TestDir dir;
    TZentavoProject project;
    project.SaveToFile(dir.file("p.zvp"));
    project.SetTargetDir("/t");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.zvp"));
    EXPECT_THROW(project.SaveToFile(dir.file("folder.zvp")), ProjectError);
    EXPECT_THROW(project.SaveToFile(dir.file("missing/p.zvp")), ProjectError);
    EXPECT_EQ(project.FileName(), dir.file("p.zvp"));
    EXPECT_TRUE(project.Modified());
    EXPECT_TRUE(QFileInfo(dir.file("folder.zvp")).isDir());
}
