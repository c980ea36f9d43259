// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <gtest/gtest.h>

using namespace zentavo;

TEST(CommandLine, SwitchesAndTheProjectFile) {
    const TCommandLine line =
        ParseCommandLine({"/s", "/E", "--clearfiles", "-save", "/SaveAs=Out Dir/New.zvp ",
                          "/addfile= /a/B.txt", "/home/me/job.zvp", "/ADDFILE=c.txt", "/addfile="});
    EXPECT_TRUE(line.Silent);
    EXPECT_TRUE(line.Execute);
    EXPECT_TRUE(line.ClearFiles);
    EXPECT_TRUE(line.Save);
    EXPECT_EQ(line.SaveAsFile, "Out Dir/New.zvp"); // trimmed, case kept
    // Every "/addfile=" counts, in order; an empty one adds nothing.
    EXPECT_EQ(line.AddFiles, QStringList({"/a/B.txt", "c.txt"}));
    EXPECT_EQ(line.ProjectFile, "/home/me/job.zvp"); // an absolute path is no switch
    EXPECT_TRUE(line.PlainArguments.isEmpty());

    // A preset makes a batch-mode job of its own.
    const TCommandLine preset = ParseCommandLine({"--Preset= Photos by date ", "/test", "j.zvp"});
    EXPECT_EQ(preset.Preset, "Photos by date");
    EXPECT_TRUE(preset.Silent);
    EXPECT_EQ(preset.ProjectFile, "j.zvp");
}

TEST(CommandLine, RulesOfRecognition) {
    struct Row {
        QStringList args;
        QString project;
        bool silent;
        bool test;
        QStringList plain;
    };
    const Row rows[] = {
        // The first argument decides: no switch, so every argument is plain.
        {{"/home/me/My", "Files/a.zvp", "/s"},
         "",
         false,
         false,
         {"/home/me/My", "Files/a.zvp", "/s"}},
        // A later project file replaces an earlier one; one-character arguments are ignored.
        {{"--silent", "a.zvp", "-", "b.zvp"}, "b.zvp", true, false, {}},
        // Unknown "switches" are file names; the dry-run spellings.
        {{"/test", "/unknown"}, "/unknown", false, true, {}},
        {{"--dry-run", "j.zvp"}, "j.zvp", false, true, {}},
        {{"/S", "/SILENT"}, "", true, false, {}},
    };
    for (const Row& r : rows) {
        const TCommandLine line = ParseCommandLine(r.args);
        const std::string where = r.args.join(' ').toStdString();
        EXPECT_EQ(line.ProjectFile, r.project) << where;
        EXPECT_EQ(line.Silent, r.silent) << where;
        EXPECT_EQ(line.Test, r.test) << where;
        EXPECT_EQ(line.PlainArguments, r.plain) << where;
    }
}

TEST(CommandLine, HelpAndVersionAnywhere) {
    EXPECT_TRUE(ParseCommandLine({"--help"}).Help);
    EXPECT_TRUE(ParseCommandLine({"a.zvp", "--version"}).Version);
    EXPECT_FALSE(ParseCommandLine({"/saveas="}).Help);
    EXPECT_TRUE(ParseCommandLine({}).PlainArguments.isEmpty());
}

// The rules mode's switches keep their values as given; every other argument is a file, one
// character long or after "--" too.
TEST(CommandLine, RulesModeSwitchesAndFiles) {
    const TCommandLine line = ParseCommandLine(
        {"--rule=ADD_SUFFIX: x;", "--RULE=TO_LOWER", "--ext-rule=", "a", "-", "--copy-to= out",
         "--plan=pairs", "--files-from=-", "--", "--rule=b", "/e"});
    EXPECT_EQ(line.Rules, QStringList({"ADD_SUFFIX: x;", "TO_LOWER"}));
    EXPECT_EQ(line.ExtRules, QStringList({""}));
    EXPECT_EQ(line.CopyTo, " out");
    EXPECT_EQ(line.Plan, "pairs");
    EXPECT_EQ(line.FilesFrom, "-");
    EXPECT_EQ(line.Operands, QStringList({"a", "-", "--rule=b", "/e"}));
    EXPECT_FALSE(line.Execute);
    EXPECT_TRUE(line.Silent);
    EXPECT_TRUE(line.RulesMode());
    EXPECT_FALSE(ParseCommandLine({"/s", "job.zvp"}).RulesMode());
}
