// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/name_split.h"
#include "engine/renaming_rules.h"
#include "project/zentavo_project.h"

#include <gtest/gtest.h>

namespace zentavo {
namespace {

TEST(RenamingRulesTest, SplitsNameAndExtension) {
    struct Row {
        const char* path;
        const char* name;
        const char* extension;
    };
    // The split uses the last dot of the final path part only, so dots in folder names are
    // ignored. A leading dot gives an empty name, and a trailing dot gives an empty extension and
    // is itself dropped.
    const Row rows[] = {
        {"/home/u/photo.JPG", "photo", "JPG"},
        {"/home/u/.htaccess", "", "htaccess"},
        {"/home/u/README", "README", ""},
        {"/home/my.folder/README", "README", ""},
        {"/home/u/archive.tar.gz", "archive.tar", "gz"},
        {"/home/u/trailing.", "trailing", ""},
        {"bare.txt", "bare", "txt"},
    };
    for (const Row& row : rows) {
        const TNameParts parts = splitFileName(QString::fromUtf8(row.path));
        EXPECT_EQ(parts.Name, row.name) << row.path;
        EXPECT_EQ(parts.Extension, row.extension) << row.path;
    }
}

TEST(RenamingRulesTest, JoinsTrimmedPartsAndDropsAnEmptyExtension) {
    // Blanks, tabs and line breaks are trimmed from both parts. The dot is written only if the
    // trimmed extension is not empty, and an empty name still keeps ".txt".
    EXPECT_EQ(joinNewFileName(u" photo\t", u" jpg "), "photo.jpg");
    EXPECT_EQ(joinNewFileName(u"", u"txt"), ".txt");
    EXPECT_EQ(joinNewFileName(u"name", u" \r\n"), "name");
}

TEST(RenamingRulesTest, NewNamesThroughBothLists) {
    struct Row {
        QStringList nameActions;
        QStringList extensionActions;
        const char* path;
        const char* newName;
    };
    // CUT_PREFIX:3 empties "abc", leaving ".txt". The numeric schema gives 003 for index 2, and
    // TO_UPPER then capitalizes the whole "003_img". The leading dot of CHANGE_EXTENSION's ".jpeg"
    // does not double, and a suffix of only blanks is trimmed away again.
    const Row rows[] = {
        {{}, {"TO_LOWER"}, "/p/photo.JPG", "photo.jpg"},
        {{"CUT_PREFIX:3;"}, {}, "/p/abc.txt", ".txt"},
        {{}, {}, "/p/.htaccess", ".htaccess"},
        {{"USE_NUMERIC_SCHEMA:001;APPLYING:PREFIX;SEPARATOR:_;", "TO_UPPER"},
         {"CHANGE_EXTENSION:.jpeg;"},
         "/p/img.jpg",
         "003_IMG.jpeg"},
        {{"ADD_SUFFIX:  ;"}, {"CHANGE_EXTENSION:;"}, "/p/a.b", "a"},
        {{"CHANGE_EXTENSION:.x;"}, {"EXPRESSION:<INITIAL_NAME>;"}, "/p/a.b", "a.b"},
    };
    for (const Row& row : rows) {
        const TRenamingRules rules(row.nameActions, row.extensionActions, true);
        // The index 2 is the file's position in the run, which the numeric schema counts from.
        const TNewName n = rules.ComputeNewName(2, QString::fromUtf8(row.path));
        EXPECT_EQ(n.Error, "") << row.path;
        EXPECT_EQ(n.NewFileName, row.newName) << row.path;
    }
}

TEST(RenamingRulesTest, BreakOnErrorDecidesWhetherLaterNameActionsRun) {
    const QStringList names{"ADD_PREFIX:a;", "CUT_PREFIX:x;", "ADD_SUFFIX:z;"};
    const QStringList extensions{"TO_UPPER"};
    for (const bool breakOnError : {true, false}) {
        const TRenamingRules rules(names, extensions, breakOnError);
        // The third argument asks for a record of the steps. CUT_PREFIX:x fails because x is no
        // integer. With breaking off, the third action still runs and is recorded, but the error
        // stays and NewFileName is empty either way.
        const TNewName n = rules.ComputeNewName(0, "/p/name.txt", true);
        EXPECT_FALSE(n.ok());
        EXPECT_EQ(n.Error, "'x' is not a valid integer value");
        EXPECT_EQ(n.NewFileName, "");
        ASSERT_EQ(n.Steps.size(), breakOnError ? 2 : 3);
        EXPECT_EQ(n.Steps[1].ActionLine, "CUT_PREFIX:x;");
        EXPECT_EQ(n.Steps[1].Error, n.Error);
        // Extension actions never run after an error.
        EXPECT_EQ(n.Extension, "txt");
    }
}

TEST(RenamingRulesTest, StepsRecordEachIntermediateValue) {
    // Name steps come first, in list order, then extension steps flagged IsExtensionAction. Each
    // step holds the value right after its action, and without the flag no steps are kept.
    const TRenamingRules rules({"ADD_PREFIX:a_;", "TO_UPPER"}, {"TO_UPPER"}, true);
    const TNewName n = rules.ComputeNewName(0, "/p/b.txt", true);
    ASSERT_EQ(n.Steps.size(), 3);
    EXPECT_EQ(n.Steps[0].Value, "a_b");
    EXPECT_EQ(n.Steps[1].Value, "A_B");
    EXPECT_TRUE(n.Steps[2].IsExtensionAction);
    EXPECT_EQ(n.Steps[2].Value, "TXT");
    EXPECT_TRUE(rules.ComputeNewName(0, "/p/b.txt").Steps.isEmpty());
}

// Folders are told apart by their whole path; without a list each file is alone in its folder.
TEST(RenamingRulesTest, FolderVariablesCountTheFilesOfEachFolderInListOrder) {
    // For "/a/x/1.txt" the folder number is 1 of 2, giving "x12". "/b/x/2.txt" is 1 of 1, and
    // "/a/x/3.txt" is 2 of 2. "/4.txt" has an empty folder name, giving "11".
    const QStringList actions{
        "EXPRESSION:<FOLDER_NAME> + to_string(<FOLDER_FILENO>) + to_string(<FOLDER_FILECOUNT>);"};
    const QStringList files{"/a/x/1.txt", "/b/x/2.txt", "/a/x/3.txt", "/4.txt"};
    const TRenamingRules rules(actions, {}, true, &files);
    const char* expected[] = {"x12.txt", "x11.txt", "x22.txt", "11.txt"};
    for (int i = 0; i < files.size(); ++i)
        EXPECT_EQ(rules.ComputeNewName(i, files[i]).NewFileName, expected[i]) << i;
    const TRenamingRules alone(actions, {}, true);
    EXPECT_EQ(alone.ComputeNewName(2, files[2]).NewFileName, "x11.txt");
}

TEST(RenamingRulesTest, ReadsTheProjectsListsAndSwitch) {
    TZentavoProject project;
    project.SetActions({"ADD_PREFIX:x;", "CUT_SUFFIX:q;", "ADD_SUFFIX:y;"});
    project.SetExtActions({"CHANGE_EXTENSION:md;"});
    project.SetBreakOnError(false);
    // Built from the project, the rules take both lists and the break-on-error switch: with
    // breaking off, all three steps are recorded although CUT_SUFFIX:q fails.
    const TRenamingRules rules(project);
    EXPECT_EQ(rules.FilenameActionCount(), 3);
    EXPECT_EQ(rules.ComputeNewName(0, "/p/a.txt", true).Steps.size(), 3);
}

} // namespace
} // namespace zentavo
