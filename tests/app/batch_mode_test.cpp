// SPDX-License-Identifier: GPL-3.0-or-later
// The real zentavo binary started as a process on temporary folders.
#include "app/tsv_output.h"
#include "common/raw_tree.h"
#include "common/temp_dir.h"
#include "platform/file_name.h"
#include "project/rule_presets.h"
#include "project/zentavo_project.h"

#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace zentavo;

namespace {

// The exit code of one run of the binary and what it wrote to standard output and standard error,
// both read as UTF-8.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// A non-empty workDir is the process's current folder, which relative names on the command line
// are taken against; a run that takes more than 60 seconds fails the test, and what the process
// has written so far is still returned.
Outcome runZentavo(const QStringList& args, const QString& workDir = QString()) {
    QProcess p;
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    p.start(QStringLiteral(ZENTAVO_BINARY), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// A project over a.txt and b.txt of the folder that enumerates them as a prefix and writes a
// text log.
QString writeProject(const TestDir& dir, bool renaming, const QString& name = "job.zvp") {
    dir.write("src/a.txt", "A");
    dir.write("src/b.txt", "B");
    TZentavoProject project;
    project.SetFiles({dir.file("src/a.txt"), dir.file("src/b.txt")});
    // Numbers the files with two digits from 01 and "_" as separator, so a.txt becomes 01_a.txt
    // and b.txt 02_b.txt, the names the tests below look for.
    project.SetActions({"USE_NUMERIC_SCHEMA:01;APPLYING:PREFIX;SEPARATOR:_;"});
    project.SetRenaming(renaming);
    project.SetLogFile(dir.file("run.log"));
    project.SaveToFile(dir.file(name));
    return dir.file(name);
}

// Reads the list back from the saved file, so a test sees what the binary wrote, not anything held
// in memory.
QStringList fileListOnDisk(const QString& path) {
    TZentavoProject project;
    project.LoadFromFile(path);
    return project.FileList();
}

} // namespace

TEST(BatchMode, HelpAndVersion) {
    const Outcome help = runZentavo({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: zentavo")) << help.out.toStdString();
    const Outcome version = runZentavo({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("Zentavo Pro 1.0.0.0\nLicense GPLv3+: GNU GPL version 3 or "
                                       "later"))
        << version.out.toStdString();
}

TEST(BatchMode, ExitCodesOfFailures) {
    TestDir dir;
    // Exit codes: 1 when the project file is missing, 2 when it exists but cannot be read, an edit
    // or the run's check fails, and 3 for the partial results further down.
    const Outcome missing = runZentavo({"/s", "/e", dir.file("none.zvp")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("none.zvp")) << missing.err.toStdString();

    // The file exists but names a property the project does not know, so loading fails with 2
    // rather than the 1 of a missing file.
    dir.write("bad.zvp", "object TZentavoProject\r\n  NoSuchProperty = 1\r\nend\r\n");
    const Outcome bad = runZentavo({"/s", dir.file("bad.zvp")});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_FALSE(bad.err.isEmpty());

    // Saving into a folder that does not exist fails the edit.
    const QString project = writeProject(dir, false);
    EXPECT_EQ(runZentavo({"/s", "/saveas=" + dir.file("no/such/x.zvp"), project}).exitCode, 2);

    // A run whose check fails says why, also without a log file.
    TZentavoProject empty;
    // A project made with no arguments has no files, so the check before the run fails with
    // exactly this text on standard error.
    empty.SaveToFile(dir.file("empty.zvp"));
    const Outcome unchecked = runZentavo({"/s", "/e", dir.file("empty.zvp")});
    EXPECT_EQ(unchecked.exitCode, 2);
    EXPECT_EQ(unchecked.err, "The project '" + dir.file("empty.zvp") +
                                 "' could not be executed: Please select files to rename or "
                                 "copy.\n");
}

// A run that goes on past skipped or failed files succeeds and says how many were left out.
TEST(BatchMode, FilesLeftOutAreCountedOnStandardError) {
    TestDir dir;
    const QString project = writeProject(dir, false);
    // The target name of b.txt is already taken, so that file is skipped, and with break-on-error
    // off the run goes on to a.txt: 1 of 2 processed, exit 0.
    dir.write("src/02_b.txt", "taken");
    TZentavoProject p;
    p.LoadFromFile(project);
    p.SetBreakOnError(false);
    p.SaveToFile(project);
    const Outcome run = runZentavo({"/s", "/e", project});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "1 of 2 files processed: 1 skipped because the target exists, 0 failed.\n");
    // The skipped target keeps its own contents; it is not overwritten.
    EXPECT_EQ(dir.read("src/02_b.txt"), "taken");
}

// A run that ends normally with a failed file, and an undo that cannot take back every step,
// end with 3 and name what was left.
TEST(BatchMode, PartialResultsEndWithExitCodeThree) {
    TestDir dir, state;
    // Journals go under XDG_STATE_HOME, so pointing it at an empty folder lets --undo and --runs
    // see only this test's runs; the old value is put back at the end.
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", state.path().toUtf8());
    const QString project = writeProject(dir, true);
    // With b.txt gone its rename fails while a.txt becomes 01_a.txt: 1 processed, 1 failed, exit
    // 3.
    QFile::remove(dir.file("src/b.txt"));
    const Outcome run = runZentavo({"/s", "/e", project});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.startsWith("1 of 2 files processed: 0 skipped because the target exists, "
                                   "1 failed. The first error: "))
        << run.err.toStdString();
    // With 01_a.txt gone, the journal's one step cannot be taken back: 0 taken back, 1 left, exit
    // 3.
    QFile::remove(dir.file("src/01_a.txt"));
    const Outcome undo = runZentavo({"--undo"});
    EXPECT_EQ(undo.exitCode, 3);
    EXPECT_TRUE(undo.err.contains("is partly undone: 0 steps taken back, 1 left.\n'" +
                                  dir.file("src/01_a.txt") + "' is missing"))
        << undo.err.toStdString();
    EXPECT_TRUE(runZentavo({"--runs"}).out.contains("\tpartly undone\t"));
    qputenv("XDG_STATE_HOME", oldState);
}

TEST(BatchMode, ExecutesAMoveAndWritesItsLog) {
    TestDir dir;
    const QString project = writeProject(dir, true);
    const Outcome run = runZentavo({"/s", "/e", project});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // entryList sorts by name, so the listing can be compared as one ordered list.
    EXPECT_EQ(QDir(dir.file("src")).entryList(QDir::Files), QStringList({"01_a.txt", "02_b.txt"}));
    EXPECT_EQ(dir.read("src/01_a.txt"), "A");
    EXPECT_FALSE(dir.read("run.log").isEmpty());
}

// Every run leaves a journal that --runs lists and --undo takes back, without a window and
// without the project.
TEST(BatchMode, UndoAndRunsFromTheJournals) {
    TestDir dir, state;
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", state.path().toUtf8());
    // The state folder is still empty, so there is no journal to undo and the exit code is 2.
    const Outcome nothing = runZentavo({"--undo"});
    EXPECT_EQ(nothing.exitCode, 2);
    EXPECT_TRUE(nothing.err.contains("no run to undo")) << nothing.err.toStdString();

    const QString project = writeProject(dir, true);
    const QStringList before = QDir(dir.file("src")).entryList(QDir::Files);
    ASSERT_EQ(runZentavo({"/s", "/e", project}).exitCode, 0);
    // The run must have changed the folder, or the undo check below would prove nothing.
    ASSERT_NE(QDir(dir.file("src")).entryList(QDir::Files), before);
    const auto runsLine = [] {
        const Outcome runs = runZentavo({"--runs"});
        EXPECT_EQ(runs.exitCode, 0);
        // The one run gives one line of tab-separated fields; trimmed drops the final line end
        // before the split.
        return runs.out.trimmed().split('\t');
    };
    QStringList fields = runsLine();
    // Six fields: the start as the undo message quotes it, the project, the file count, the state,
    // the journal's size in bytes and the journal's path.
    ASSERT_EQ(fields.size(), 6) << fields.join('|').toStdString();
    EXPECT_EQ(fields[1], project);
    EXPECT_EQ(fields[2], "2");
    EXPECT_EQ(fields[3], "done");
    EXPECT_EQ(fields[4], QString::number(QFileInfo(fields[5]).size()));

    const Outcome undo = runZentavo({"--undo"});
    EXPECT_EQ(undo.exitCode, 0) << undo.err.toStdString();
    EXPECT_EQ(QDir(dir.file("src")).entryList(QDir::Files), before);
    EXPECT_EQ(dir.read("src/a.txt"), "A");
    // value(3) yields an empty string instead of failing when the line has fewer fields.
    EXPECT_EQ(runsLine().value(3), "undone");
    // A second --undo says which run is already undone and how to reach older ones.
    const Outcome again = runZentavo({"--undo"});
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_EQ(again.err, "The last run is already undone: the run of '" + project + "' started " +
                             fields[0] + " (journal '" + fields[5] +
                             "'). Use --undo=JOURNAL to undo an older run; --runs lists them.\n");
    // Undoing it again by name changes nothing.
    EXPECT_EQ(runZentavo({"--undo=" + fields[5]}).exitCode, 0);
    EXPECT_EQ(QDir(dir.file("src")).entryList(QDir::Files), before);

    // An ordinary file given as a journal is refused with 2 and left as it was.
    const Outcome notJournal = runZentavo({"--undo=" + dir.file("src/a.txt")});
    EXPECT_EQ(notJournal.exitCode, 2);
    EXPECT_TRUE(notJournal.err.contains("is no undo journal")) << notJournal.err.toStdString();
    EXPECT_EQ(dir.read("src/a.txt"), "A");
    // A pipe given as a journal fails at once instead of waiting for someone to read it.
    ASSERT_EQ(mkfifo(dir.file("pipe").toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(runZentavo({"--undo=" + dir.file("pipe")}).exitCode, 2);
    qputenv("XDG_STATE_HOME", oldState);
}

TEST(BatchMode, ClearSaveAddAndSaveAs) {
    TestDir dir;
    const QString project = writeProject(dir, false);
    // /clearfiles followed by /save leaves an empty list in the file on disk.
    EXPECT_EQ(runZentavo({"/s", "/clearfiles", "/save", project}).exitCode, 0);
    EXPECT_TRUE(fileListOnDisk(project).isEmpty());

    // No duplicate check; a relative name is taken against the current folder; the save-as
    // name keeps its case although the switch was written in mixed case.
    dir.write("c.txt", "C");
    // Both runs add the relative c.txt, taken against dir.path(), so after two runs the list holds
    // the same name twice.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(runZentavo({"/S", "/AddFile=c.txt", "/save", project}, dir.path()).exitCode, 0);
    EXPECT_EQ(fileListOnDisk(project), QStringList({dir.file("c.txt"), dir.file("c.txt")}));

    // Every "/addfile=" of one command line adds its file, in the order given.
    EXPECT_EQ(runZentavo({"/s", "/clearfiles", "/addfile=d.txt", "/addfile=c.txt",
                          "/addfile=" + dir.file("sub/e.txt"), "/save", project},
                         dir.path())
                  .exitCode,
              0);
    // sub/e.txt was never written, so "/addfile=" takes a name without looking for the file.
    EXPECT_EQ(fileListOnDisk(project),
              QStringList({dir.file("d.txt"), dir.file("c.txt"), dir.file("sub/e.txt")}));
    // One name refused fails the edit, and nothing is saved.
    const Outcome refused =
        runZentavo({"/s", "/clearfiles", "/addfile=c.txt", "/addfile=two\nlines", "/save", project},
                   dir.path());
    EXPECT_EQ(refused.exitCode, 2);
    // The refused run saved nothing, so the list is still the three names of the run before.
    EXPECT_EQ(fileListOnDisk(project),
              QStringList({dir.file("d.txt"), dir.file("c.txt"), dir.file("sub/e.txt")}));
    // The long switch forms are accepted as well, in upper case too, and the file is created as
    // Copy.ZVP with the case it was given.
    EXPECT_EQ(runZentavo({"--silent", "--SAVEAS=Copy.ZVP", project}, dir.path()).exitCode, 0);
    EXPECT_TRUE(QFileInfo::exists(dir.file("Copy.ZVP")));
}

// A name whose bytes are not UTF-8 comes in from the command line as exactly its file; a name
// that a file list cannot keep is refused with its reason, from "/addfile=" and from a project.
TEST(BatchMode, AddedNamesAreExactOrRefusedClearly) {
    TestDir dir;
    const QString project = writeProject(dir, false);
    // The file's name holds a byte that is not valid UTF-8 on its own.
    ASSERT_TRUE(test::writeRaw(dir.path(), "caf\xE9", "x"));
    QProcess shell;
    shell.setWorkingDirectory(dir.path());
    // The shell builds the argument with printf, so the byte reaches the binary unchanged; after
    // the script, sh -c passes the binary as $0 and the project as $1.
    shell.start("/bin/sh", {"-c",
                            "exec \"$0\" /s /clearfiles /save \"/addfile=$(printf 'caf\\351')\" "
                            "\"$1\"",
                            QStringLiteral(ZENTAVO_BINARY), project});
    ASSERT_TRUE(shell.waitForFinished(60000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    // The expected entry is the raw path bytes turned into a name by decodeFileName.
    EXPECT_EQ(
        fileListOnDisk(project),
        QStringList({platform::decodeFileName(QByteArray(dir.path().toUtf8() + "/caf\xE9"))}));

    const Outcome refused = runZentavo({"/s", "/save", "/addfile=two\nlines", project}, dir.path());
    EXPECT_EQ(refused.exitCode, 2);
    // The message shows the line break as the two characters backslash and n, and the edit ends
    // with 2.
    EXPECT_EQ(refused.err, "The name '" + dir.file("two\\nlines") +
                               "' holds a line break or a tab, which a file list cannot keep. It "
                               "cannot be added to the project.\n");

    // In the project text, #9 outside the quotes puts a tab into '/a'#9'b', and #13#10 separates
    // the entries, as the expected "/a\tb" and the remaining "/ok" show.
    dir.write("tab.zvp", "object TZentavoProject\n  Files = '/a'#9'b'#13#10'/ok'#13#10\nend\n");
    const Outcome loaded = runZentavo({"/s", "/save", dir.file("tab.zvp")});
    // A refused name inside a loaded project is only left out with a warning: the run ends with 0,
    // and /save writes the list without it.
    EXPECT_EQ(loaded.exitCode, 0);
    EXPECT_EQ(loaded.err, "The name '/a\\tb' holds a line break or a tab, which a file list cannot "
                          "keep. It is left out.\n");
    EXPECT_EQ(fileListOnDisk(dir.file("tab.zvp")), QStringList({"/ok"}));
}

TEST(BatchMode, DryRunPrintsRowsAndTouchesNothing) {
    TestDir dir;
    const QString project = writeProject(dir, true);
    const Outcome run = runZentavo({"--dry-run", project});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The header row and one row for each of the two files make at least three lines.
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3) << run.out.toStdString();
    EXPECT_EQ(lines[0], "File no\tSource file name\tAction\tTarget file name\tError or warning");
    EXPECT_TRUE(run.out.contains("01_a.txt")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("02_b.txt"));
    for (const QString& l : lines)
        EXPECT_EQ(l.count('\t'), 4) << l.toStdString();
    EXPECT_EQ(QDir(dir.file("src")).entryList(QDir::Files), QStringList({"a.txt", "b.txt"}));
    // The dry run moves no file and does not write the project's log file either.
    EXPECT_FALSE(QFileInfo::exists(dir.file("run.log")));

    TZentavoProject empty;
    empty.SaveToFile(dir.file("empty.zvp"));
    // A dry run whose check fails ends with 2 and prints nothing to standard output, not even the
    // header row.
    const Outcome failed = runZentavo({"/s", "/test", dir.file("empty.zvp")});
    EXPECT_EQ(failed.exitCode, 2);
    EXPECT_FALSE(failed.err.isEmpty());
    EXPECT_TRUE(failed.out.isEmpty());
}

// Rows are encoded into room made once; a row with a surrogate goes cell by cell. Either way
// each cell stays on its line and keeps its text.
TEST(TabSeparatedOutput, CellsStayOnTheirLineWithTheirText) {
    // pair is a character outside the Basic Multilingual Plane, held as two UTF-16 units; half is
    // a lone unit from the low-surrogate range.
    const QString pair = QStringLiteral(u"\U0001F3B5");
    const QString half(QChar(0xDC80));
    // The second row holds a tab, a CR LF pair and a final line end; the third holds the pair and
    // the lone half.
    const std::vector<std::vector<QString>> rows = {
        {"1", "/a/IMG_0001.JPG", "", "", ""},
        {"tab\there", "line\r\nbreak", "é/Я", "", "end\n"},
        {"2", "/a/" + pair + "\tx", "", half, "é"},
    };
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    QTextStream out(&device);
    QByteArray expected;
    {
        // The writer lives only inside this block, so the buffer is compared after the writer is
        // gone.
        TTabSeparatedOutput lines(out);
        for (const auto& row : rows) {
            lines.writeRow(row);
            for (size_t i = 0; i < row.size(); ++i) {
                QString shown = row[i];
                // Tab, CR and LF each become one space ("line\r\nbreak" gives "line  break"),
                // cells are joined by tabs and the row ends with a line end; the lone half is
                // expected in whatever form toUtf8 gives it.
                shown.replace('\t', ' ').replace('\r', ' ').replace('\n', ' ');
                expected += shown.toUtf8() + (i + 1 < row.size() ? "\t" : "\n");
            }
        }
    }
    EXPECT_EQ(device.data(), expected);
}

TEST(BatchMode, DryRunExportsItsRows) {
    TestDir dir;
    const QString project = writeProject(dir, true);
    // "/export=" with a .csv name writes the rows into that file instead of printing them, so
    // standard output stays empty.
    const Outcome csv = runZentavo({"/test", "/export=" + dir.file("plan.csv"), project});
    EXPECT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    EXPECT_TRUE(csv.out.isEmpty());
    const QByteArray written = dir.read("plan.csv");
    EXPECT_TRUE(written.contains("01_a.txt")) << written.constData();
    EXPECT_TRUE(written.contains("02_b.txt"));

    const Outcome xlsx = runZentavo({"--test", "--export=" + dir.file("plan.xlsx"), project});
    EXPECT_EQ(xlsx.exitCode, 0) << xlsx.err.toStdString();
    // An .xlsx file is a zip container, and every zip file starts with "PK".
    EXPECT_TRUE(dir.read("plan.xlsx").startsWith("PK"));

    // An extension without an export format is refused with 2 before any file is created.
    const Outcome unknown = runZentavo({"/test", "/export=" + dir.file("plan.doc"), project});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains("plan.doc")) << unknown.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.file("plan.doc")));
}

// A regular-expression rule runs from the batch mode like any other, and an invalid pattern
// stops the run before any file is touched.
TEST(BatchMode, RegularExpressionRules) {
    TestDir dir;
    dir.write("src/2015_03_23_beach.JPG", "A");
    dir.write("src/2016_12_01_snow.jpeg", "B");
    TZentavoProject project;
    project.SetFiles({dir.file("src/2015_03_23_beach.JPG"), dir.file("src/2016_12_01_snow.jpeg")});
    // Inside an action ";" ends a value, so the replacement writes it as %3B; the dry run shows
    // beach;2015-03-23 for the first file.
    project.SetActions(
        {"REGEX_REPLACE:^(\\d{4})_(\\d\\d)_(\\d\\d)_(.*);REPLACE_WITH:$4%3B$1-$2-$3;"});
    project.SetExtActions({"REGEX_REPLACE:jpe?g;REPLACE_WITH:jpg;WHOLE_VALUE;"});
    project.SetRenaming(true);
    project.SaveToFile(dir.file("job.zvp"));

    const Outcome dry = runZentavo({"--dry-run", dir.file("job.zvp")});
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_TRUE(dry.out.contains("\tbeach;2015-03-23.JPG\t")) << dry.out.toStdString();
    EXPECT_TRUE(dry.out.contains(dir.file("src/snow;2016-12-01.jpg")));
    // After the dry run both files still have their old names.
    EXPECT_EQ(QDir(dir.file("src")).entryList(QDir::Files),
              QStringList({"2015_03_23_beach.JPG", "2016_12_01_snow.jpeg"}));

    const Outcome run = runZentavo({"/s", "/e", dir.file("job.zvp")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(QDir(dir.file("src")).entryList(QDir::Files),
              QStringList({"beach;2015-03-23.jpg", "snow;2016-12-01.jpg"}));

    project.SetFiles({dir.file("src/beach;2015-03-23.jpg")});
    // The second action's named group is never closed, so its pattern is invalid; the error calls
    // it Action 2, counting TO_UPPER as Action 1.
    project.SetActions({"TO_UPPER", "REGEX_REPLACE:(?<day>\\d+;REPLACE_WITH:${day};"});
    project.SaveToFile(dir.file("job.zvp"));
    // The run and the dry run both stop with 2 and the same message, and print nothing to standard
    // output.
    for (const QStringList& args : {QStringList{"/s", "/e"}, QStringList{"--dry-run"}}) {
        const Outcome refused = runZentavo(args + QStringList{dir.file("job.zvp")});
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_TRUE(refused.out.isEmpty());
        EXPECT_TRUE(refused.err.endsWith("Action 2: Invalid regular expression: missing closing "
                                         "parenthesis at position 11.\n"))
            << refused.err.toStdString();
    }
    // The refused runs left both files as the first run had named them.
    EXPECT_EQ(QDir(dir.file("src")).entryList(QDir::Files),
              QStringList({"beach;2015-03-23.jpg", "snow;2016-12-01.jpg"}));
}

// Each of three folders is numbered from 1 by the folder variables, in the dry run and the run.
TEST(BatchMode, FolderVariablesNumberEachFolder) {
    TestDir dir;
    // The folders are interleaved in the list, and each file's number counts only the files of its
    // own folder, in list order: IMG_7 and IMG_9 become 001 and 002 of 2, Work's one file 001 of
    // 1.
    const QStringList names{"Vacation/IMG_7.jpg", "Birthday/cake.jpg", "Vacation/IMG_9.jpg",
                            "Work/x.png", "Birthday/party.jpg"};
    QStringList files;
    for (const QString& name : names)
        files.append(dir.write("tree/" + name, "x"));
    TZentavoProject project;
    project.SetFiles(files);
    // lpad(..., 3, '0') pads a number to three digits, so 1 becomes "001".
    project.SetActions({"EXPRESSION:<FOLDER_NAME> + '_' + lpad(to_string(<FOLDER_FILENO>), 3, "
                        "'0') + '_of_' + to_string(<FOLDER_FILECOUNT>);"});
    project.SetRenaming(true);
    project.SaveToFile(dir.file("job.zvp"));
    const QStringList expected{"Vacation/Vacation_001_of_2.jpg", "Birthday/Birthday_001_of_2.jpg",
                               "Vacation/Vacation_002_of_2.jpg", "Work/Work_001_of_1.png",
                               "Birthday/Birthday_002_of_2.jpg"};

    const Outcome dry = runZentavo({"--dry-run", dir.file("job.zvp")});
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    for (const QString& name : expected)
        EXPECT_TRUE(dry.out.contains("\t" + dir.file("tree/" + name) + "\t"))
            << dry.out.toStdString();

    const Outcome run = runZentavo({"/s", "/e", dir.file("job.zvp")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    for (const QString& name : expected)
        EXPECT_TRUE(QFileInfo::exists(dir.file("tree/" + name))) << name.toStdString();
}

// A preset's rules replace the project's before the run; a preset that is missing or cannot be
// read ends the job with exit code 2 and leaves the project and its files as they were.
TEST(BatchMode, PresetRulesReplaceTheProjectsRules) {
    TestDir dir;
    const QString project = writeProject(dir, true);
    const QByteArray saved = dir.read("job.zvp");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    // Presets are looked up under XDG_DATA_HOME, here in the test's own data/zentavo/presets
    // folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.file("data")));
    TPresetStore(dir.file("data/zentavo/presets"), {})
        .Save("Shout", {{"TO_UPPER"}, {"CHANGE_EXTENSION:TXT;"}, true});
    // A project file cut off in the middle of a property, so the preset "Broken" exists but cannot
    // be read.
    dir.write("data/zentavo/presets/Broken.zvp", "object TZentavoProject\r\n  Fil");

    const Outcome dry = runZentavo({"--preset=Shout", "--dry-run", project});
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    // The preset's rules make A.TXT, and none of the project's own numbering shows up.
    EXPECT_TRUE(dry.out.contains(dir.file("src/A.TXT"))) << dry.out.toStdString();
    EXPECT_FALSE(dry.out.contains("01_a")) << dry.out.toStdString();
    // A missing preset, one that cannot be read and a name with a path part are all refused with
    // 2, before "/saveas=" writes anything.
    for (const char* name : {"Missing", "Broken", "../x"}) {
        const Outcome refused = runZentavo({"/s", "--preset=" + QString::fromLatin1(name), "/e",
                                            "/saveas=" + dir.file("edited.zvp"), project});
        EXPECT_EQ(refused.exitCode, 2) << name;
        EXPECT_TRUE(refused.err.contains("preset")) << refused.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.file("edited.zvp")));
    }
    const Outcome run = runZentavo({"/s", "--preset=Shout", "/e", project});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(QDir(dir.file("src")).entryList(QDir::Files), QStringList({"A.TXT", "B.TXT"}));
    // The run used the preset's rules without writing them into the project file, which stays byte
    // for byte as it was.
    EXPECT_EQ(dir.read("job.zvp"), saved); // the project file keeps its own rules
    // isNull tells a variable that was never set from one set to an empty value, so the
    // environment is put back exactly as it was.
    if (dataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", dataHome);
}
