// SPDX-License-Identifier: GPL-3.0-or-later
// The rules mode of the real zentavo binary: rules and files straight from the command line.
#include "common/process_run.h"
#include "common/raw_tree.h"
#include "common/temp_dir.h"
#include "project/zentavo_project.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <map>

using namespace zentavo;

namespace {

using Outcome = test::ProcessOutcome;

// Runs the binary in the folder with the bytes on its standard input and the journals in state.
Outcome runIn(const TestDir& dir, const TestDir& state, const QStringList& args,
              const QByteArray& input = QByteArray()) {
    // The copied system environment keeps everything else, so only the journal folder changes; a
    // test that passes the same state to several calls lets a later --undo or --runs see the
    // earlier runs.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_STATE_HOME"), state.path());
    // The binary runs with the folder as its working directory, so relative arguments such as
    // "IMG_1.JPG" or "--copy-to=out" resolve inside it.
    return test::runProcess(QStringLiteral(ZENTAVO_BINARY), args, dir.path(), input, env);
}

// Each file has different content, so comparing the raw tree shows which file ended up under which
// name; this same map is the expected tree of any row that leaves "after" empty.
std::map<QByteArray, QByteArray> photos() {
    return {{"IMG_1.JPG", "1"}, {"IMG_2.JPG", "2"}, {"img_3.txt", "3"}};
}

// test::writeRaw takes the name as bytes, so the tree may hold names with line breaks or bytes
// that are not UTF-8.
void writeTree(const TestDir& dir, const std::map<QByteArray, QByteArray>& tree) {
    for (const auto& [name, content] : tree)
        ASSERT_TRUE(test::writeRaw(dir.path(), name, content));
}

// The text after --rule= is one action line: with --ext-rule=TO_LOWER, IMG_1.JPG becomes
// photo_1.JPG and then photo_1.jpg; img_3.txt never appears among the arguments, so rows that use
// this rule leave it alone.
const QString kToPhoto = QStringLiteral("--rule=REPLACE_SUBSTRING:IMG;REPLACE_WITH:photo;");

} // namespace

// Each row starts from IMG_1.JPG, IMG_2.JPG and img_3.txt in a fresh folder, the binary's
// current folder; "@" in an argument or an expected text stands for that folder.
TEST(RulesMode, DryRunExecuteCopyAndRefusals) {
    struct Row {
        const char* what;
        QStringList args;
        // Rows expect 0 for dry runs and completed runs, and 2 for every refusal, including an
        // unreadable list or an unknown switch value.
        int exitCode;
        QString out;
        // This is a substring of standard error; when it is empty, standard error must be empty as
        // a whole.
        QString errContains;
        std::map<QByteArray, QByteArray> after; // empty: the folder as it was
    };
    // The dry-run lines are "given name, tab, new name", plus a tab and a message when the pair is
    // marked; the new name keeps the form it was given in, as "./IMG_2.JPG" gives "./photo_2.jpg".
    const Row rows[] = {
        {"a dry run by default: old and new name, nothing touched",
         {kToPhoto, "--rule=TO_LOWER", "--ext-rule=TO_LOWER", "IMG_1.JPG", "./IMG_2.JPG"},
         0,
         "IMG_1.JPG\tphoto_1.jpg\n./IMG_2.JPG\t./photo_2.jpg\n",
         "",
         {}},
        {"execute renames in place, quietly",
         {kToPhoto, "--ext-rule=TO_LOWER", "--execute", "IMG_1.JPG", "IMG_2.JPG"},
         0,
         "",
         "",
         {{"photo_1.jpg", "1"}, {"photo_2.jpg", "2"}, {"img_3.txt", "3"}}},
        {"copy-to copies under the new names and keeps the originals",
         {"--copy-to=out", kToPhoto, "-e", "IMG_1.JPG"},
         0,
         "",
         "",
         {{"IMG_1.JPG", "1"},
          {"IMG_2.JPG", "2"},
          {"img_3.txt", "3"},
          {"out/", ""},
          {"out/photo_1.JPG", "1"}}},
        {"the dry run of a copy shows where the copy goes",
         {"--copy-to=out", "IMG_1.JPG"},
         0,
         "IMG_1.JPG\t@/out/IMG_1.JPG\n",
         "",
         {}},
        {"two files with one new name: both are marked",
         {"--rule=REGEX_REPLACE:\\d;REPLACE_WITH:;", "IMG_1.JPG", "IMG_2.JPG"},
         0,
         "IMG_1.JPG\tIMG_.JPG\tFile 2 (IMG_2.JPG) gets the same target.\n"
         "IMG_2.JPG\tIMG_.JPG\tFile 1 (IMG_1.JPG) gets the same target.\n",
         "",
         {}},
        {"a missing file stops the run before anything is touched",
         {"--rule=TO_LOWER", "--ext-rule=CHANGE_EXTENSION:txt;", "IMG_3.JPG", "IMG_1.JPG"},
         2,
         "",
         "File '@/IMG_3.JPG' does not exist.",
         {}},
        {"a new name that is taken on disk is marked",
         {"--rule=REPLACE_SUBSTRING:IMG_1;REPLACE_WITH:img_3;", "--ext-rule=CHANGE_EXTENSION:txt;",
          "IMG_1.JPG"},
         0,
         "IMG_1.JPG\timg_3.txt\tFile '@/img_3.txt' already exists.\n",
         "",
         {}},
        {"executed, the second file of one new name is left as it is",
         {"--rule=REGEX_REPLACE:\\d;REPLACE_WITH:;", "--execute", "IMG_1.JPG", "IMG_2.JPG"},
         0,
         "",
         "1 of 2 files processed: 1 skipped because the target exists, 0 failed.",
         {{"IMG_.JPG", "1"}, {"IMG_2.JPG", "2"}, {"img_3.txt", "3"}}},
        {"--plan=rows prints the rows of /test",
         {"--rule=TO_LOWER", "--plan=rows", "IMG_1.JPG"},
         0,
         "File no\tSource file name\tAction\tTarget file name\tError or warning\n"
         "1\t@/IMG_1.JPG\t\t\t\n\t\tTO_LOWER\t@/img_1.JPG\t\n",
         "",
         {}},
        {"a list of files that cannot be read",
         {"--rule=TO_LOWER", "--files-from=none.list", "-e"},
         2,
         "",
         "The list of files cannot be read from none.list: No such file or directory",
         {}},
        {"a rule that is no action line",
         {"--rule=TO_LOWERCASE", "IMG_1.JPG"},
         2,
         "",
         "'--rule=TO_LOWERCASE' is no rule",
         {}},
        {"an empty rule", {"--rule=", "--execute", "IMG_1.JPG"}, 2, "", "'--rule=' is no rule", {}},
        {"an extension rule given as a file-name rule",
         {"--rule=CHANGE_EXTENSION:png;", "-e", "IMG_1.JPG"},
         2,
         "",
         "give it as --ext-rule=CHANGE_EXTENSION:png;",
         {}},
        {"a folder is no file",
         {"--rule=TO_LOWER", "-e", "IMG_1.JPG", "@"},
         2,
         "",
         "is a folder",
         {}},
        {"an unknown plan",
         {"--rule=TO_LOWER", "--plan=tree", "IMG_1.JPG"},
         2,
         "",
         "'--plan=tree' names no plan",
         {}},
        {"no files at all",
         {"--rule=TO_LOWER", "--execute"},
         2,
         "",
         "Please select files to rename or copy.",
         {}},
        {"after -- a name that looks like a switch is a file",
         {"--rule=TO_UPPER", "--", "-e"},
         2,
         "",
         "File '@/-e' does not exist.",
         {}},
    };
    // Every row gets a fresh folder and a fresh state, so no file or journal left by one row can
    // change the outcome of the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TestDir dir, state;
        writeTree(dir, photos());
        QStringList args;
        for (const QString& a : row.args)
            args.append(QString(a).replace(u'@', dir.path()));
        const Outcome run = runIn(dir, state, args);
        EXPECT_EQ(run.exitCode, row.exitCode) << run.err.toStdString();
        // Standard output is compared exactly, tabs and the final newline included.
        EXPECT_EQ(run.out, QString(row.out).replace(u'@', dir.path()));
        if (row.errContains.isEmpty())
            EXPECT_EQ(run.err, "");
        else
            EXPECT_TRUE(run.err.contains(QString(row.errContains).replace(u'@', dir.path())))
                << run.err.toStdString();
        // With "after" empty, a dry run or refusal must leave every name and content as photos()
        // wrote it; in rawTree a folder shows up as "out/" with empty content.
        EXPECT_EQ(test::rawTree(dir.path()), row.after.empty() ? photos() : row.after);
    }
}

// Names from a NUL-separated list keep every byte, line breaks and bytes that are not UTF-8
// included; the run of such names is undone like any other run.
TEST(RulesMode, NamesFromAZeroSeparatedListKeepTheirBytes) {
    TestDir dir, state;
    const std::map<QByteArray, QByteArray> before = {
        {"two\nlines.TXT", "a"}, {"caf\xE9.TXT", "b"}, {"plain.TXT", "c"}};
    writeTree(dir, before);
    // The explicit length of 26 keeps the embedded NULs: 13 bytes for "two\nlines.TXT", then a
    // NUL, 10 bytes for "./caf\xE9.TXT", a NUL, and a second NUL whose empty name produces no row.
    const QByteArray list = QByteArray("two\nlines.TXT\0./caf\xE9.TXT\0\0", 26);
    // %0A matches the line break, so "two\nlines.TXT" becomes "two_lines.txt"; --files-from=-
    // reads the list from standard input.
    const QStringList rules = {"--rule=REGEX_REPLACE:%0A;REPLACE_WITH:_;", "--ext-rule=TO_LOWER",
                               "--files-from=-"};

    // The name on the command line is printed before the names from the list.
    const Outcome dry = runIn(dir, state, rules + QStringList{"plain.TXT"}, list);
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    // Line breaks and non-UTF-8 bytes are printed escaped, so each file still takes a single
    // output line.
    EXPECT_EQ(dry.out, "plain.TXT\tplain.txt\n"
                       "two\\nlines.TXT\ttwo_lines.txt\n"
                       "./caf\\xE9.TXT\t./caf\\xE9.txt\n");
    // A dry run leaves the tree untouched, byte-exact names included.
    EXPECT_EQ(test::rawTree(dir.path()), before);

    // A project file keeps its list as lines: saving one with such a name is refused.
    const Outcome save = runIn(dir, state, rules + QStringList{"--save-project=job.zvp"}, list);
    // The refusal comes before the file is written, so no project file is left behind.
    EXPECT_EQ(save.exitCode, 2);
    EXPECT_TRUE(save.err.contains("holds a line break")) << save.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.file("job.zvp")));

    const Outcome run = runIn(dir, state, rules + QStringList{"--execute"}, list);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const std::map<QByteArray, QByteArray> renamed = {
        {"two_lines.txt", "a"}, {"caf\xE9.txt", "b"}, {"plain.TXT", "c"}};
    EXPECT_EQ(test::rawTree(dir.path()), renamed);

    // --undo reads the journal from the same state folder and restores the names exactly, \xE9
    // byte included.
    const Outcome undo = runIn(dir, state, {"--undo"});
    EXPECT_EQ(undo.exitCode, 0) << undo.err.toStdString();
    EXPECT_EQ(test::rawTree(dir.path()), before);

    // "gone.TXT\0" is 9 bytes, and its NUL ends the only name; the message names the absolute path
    // even though the list gave a relative one.
    const Outcome missing = runIn(dir, state, rules, QByteArray("gone.TXT\0", 9));
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "File '" + dir.file("gone.TXT") + "' does not exist.\n");
}

// --save-project writes the project the window opens with the same files and rules; the run
// names it in its journal and writes the log asked for.
TEST(RulesMode, SavedProjectJournalAndLog) {
    TestDir dir, state;
    writeTree(dir, photos());
    const QStringList rules = {kToPhoto, "--ext-rule=CHANGE_EXTENSION:jpeg;",
                               "--save-project=job.zvp"};
    const QStringList files = {"IMG_1.JPG", "IMG_2.JPG"};
    // A dry run that saves a project writes that one file and nothing else: three photos plus
    // job.zvp.
    const Outcome dry = runIn(dir, state, rules + files);
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_EQ(dry.out, "IMG_1.JPG\tphoto_1.jpeg\nIMG_2.JPG\tphoto_2.jpeg\n");
    EXPECT_EQ(test::rawTree(dir.path()).size(), photos().size() + 1); // the project, nothing else

    TZentavoProject project;
    project.LoadFromFile(dir.file("job.zvp"));
    // The project stores absolute paths, even though the files were given as relative names.
    EXPECT_EQ(project.FileList(), QStringList({dir.file("IMG_1.JPG"), dir.file("IMG_2.JPG")}));
    EXPECT_EQ(project.FilenameActionList(),
              QStringList({"REPLACE_SUBSTRING:IMG;REPLACE_WITH:photo;"}));
    EXPECT_EQ(project.ExtensionActionList(), QStringList({"CHANGE_EXTENSION:jpeg;"}));
    // The run renames in place because no --copy-to was given.
    EXPECT_TRUE(project.Renaming());
    // The project's own dry run shows the pairs when asked.
    const Outcome plan = runIn(dir, state, {"/test", "--plan=pairs", "job.zvp"});
    // The project's dry run prints absolute paths on both sides, because the project stores them
    // that way.
    EXPECT_EQ(plan.out, dir.file("IMG_1.JPG") + "\t" + dir.file("photo_1.jpeg") + "\n" +
                            dir.file("IMG_2.JPG") + "\t" + dir.file("photo_2.jpeg") + "\n");

    // -e executes the same rules and files as the dry run; --log writes run.log into the working
    // folder.
    const Outcome run = runIn(dir, state, rules + files + QStringList{"--log=run.log", "-e"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.file("photo_1.jpeg")));
    EXPECT_TRUE(dir.read("run.log").contains("photo_2.jpeg"));
    // --runs lists the journal kept in state: the executed run appears with its project path, 2
    // files and the status "done", all separated by tabs.
    const Outcome runs = runIn(dir, state, {"--runs"});
    EXPECT_TRUE(runs.out.contains("\t" + dir.file("job.zvp") + "\t2\tdone\t"))
        << runs.out.toStdString();
}
