// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/unattended_run.h"
#include "platform/date_time_text.h"
#include "run_fixture.h"

#include "common/raw_tree.h"
#include "common/small_file_system.h"
#include "engine/log_stream.h"
#include "platform/file_name.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QThread>
#include <QXmlStreamReader>

namespace zentavo {
namespace {

using test::RunProject;

// Each row sets up one broken project, and the run must return false and leave the row's text
// somewhere in the log. The closing run has valid files and actions, so only the log path under a
// missing folder can make it fail.
TEST(UnattendedRun, EachFailingCheckIsLoggedAndFails) {
    struct Case {
        QStringList files;
        QStringList actions;
        QString targetRelative;
        // These bytes are searched for anywhere in the log. The last row stops at the opening
        // quote of the path, so only the message's start is checked.
        QByteArray logged;
    };
    // The rows, in order, have no files, no actions, a numbering schema "z" that is refused, and a
    // target "file/sub" whose parent is the plain file written below.
    const QList<Case> cases = {
        {{}, {"TO_UPPER"}, "", "Error: Please select files to rename or copy.\r\n"},
        {{"/a"}, {}, "", "Error: The project settings do not allow to copy/rename files.\r\n"},
        {{"/a"},
         {"USE_NUMERIC_SCHEMA:z;APPLYING:PREFIX;SEPARATOR:;"},
         "",
         "Error: Action 1: Invalid enumeration schema.\r\n"},
        {{"/a"}, {"TO_UPPER"}, "file/sub", "Error: Unable to create folder\r\n'"},
    };
    for (const Case& c : cases) {
        TestDir dir;
        // A regular file named "file" ensures that creating the folder "file/sub" in the fourth
        // row cannot succeed.
        dir.write("file", "not a folder");
        RunProject p;
        p.files(c.files).actions(c.actions);
        // An empty targetRelative leaves the project's target folder at its default.
        if (!c.targetRelative.isEmpty())
            p->SetTargetDir(dir.file(c.targetRelative));
        p->SetLogFile(dir.file("run.log"));
        EXPECT_FALSE(UnattendedRun(p.project));
        // Streaming the expected text names the failing row in the test output.
        EXPECT_TRUE(dir.read("run.log").contains(c.logged)) << c.logged.constData();
    }
    RunProject p;
    p.files({"/a"}).actions({"TO_UPPER"});
    p->SetLogFile("/nonexistent-folder/run.log");
    EXPECT_FALSE(UnattendedRun(p.project));
}

// Writes count one-byte files under "in" and returns their paths. Width 4 with a '0' fill turns i
// = 7 into "in/0007.txt".
QStringList numberedFiles(const TestDir& dir, int count) {
    QStringList files;
    for (int i = 0; i < count; ++i)
        files << dir.write(QStringLiteral("in/%1.txt").arg(i, 4, 10, QChar(u'0')), "x");
    return files;
}

// Before a file is touched, the log on disk holds the records of every file up to 256 before it,
// and of every file before it once 100 ms have passed.
TEST(UnattendedRun, LogKeepsUpWithTheFiles) {
    TestDir dir;
    const QStringList files = numberedFiles(dir, 700);
    // Maps each source path to its 0-based position, so the hook can tell how far the run has got.
    QHash<QString, int> index;
    for (int i = 0; i < files.size(); ++i)
        index.insert(files[i], i);
    RunProject p;
    p.files(files).actions({"ADD_PREFIX:n;"});
    p->SetRenaming(true);
    p->SetLogFile(dir.file("run.log"));
    TRunOptions options;
    // Counts each time the log on disk was found lagging behind the rule stated above the test.
    int behind = 0;
    options.BeforeFileOperation = [&](const QString& source, const QString&) {
        const int i = index.value(source);
        const QByteArray onDisk = dir.read("run.log");
        // Records are numbered from 1, so file i - 256 appears as Source(i + 1 - 256). For
        // example, at i = 300 the log must already hold "Source45: ".
        if (i >= 256 &&
            !onDisk.contains(QByteArray("Source" + QByteArray::number(i + 1 - 256) + ": ")))
            ++behind;
        // Pausing 150 ms at file 600 exceeds the 100 ms in the rule, so the check at the next file
        // may not depend on the 256-file window.
        if (i == 600)
            QThread::msleep(150);
        if (i == 601 && !onDisk.contains("Source602: "))
            ++behind;
    };
    ASSERT_TRUE(UnattendedRun(p.project, options));
    EXPECT_EQ(behind, 0);
}

// A log that cannot be written stops the run within the files of one hand-over, with the reason.
TEST(UnattendedRun, LogOnAFullFileSystemStopsTheRun) {
    // The bound below is computed from the 8 given here.
    SmallFileSystem small(8);
    // If no such file system can be mounted here, the test is skipped rather than failed.
    if (!small.mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    TestDir dir;
    const QStringList files = numberedFiles(dir, 1000);
    RunProject p;
    // Renaming is not switched on, so each processed file leaves a "copy-" file beside its source,
    // and these copies can be counted afterwards.
    p.files(files).actions({"ADD_PREFIX:copy-;"});
    p->SetLogFile(small.path() + "/run.log");
    TUnattendedReport report;
    EXPECT_FALSE(UnattendedRun(p.project, {}, &report));
    // The message must start with the write error and the quoted log path, and the rest is not
    // checked.
    EXPECT_TRUE(report.Error.startsWith("Unable to write file\r\n'" + small.path() + "/run.log'"))
        << qPrintable(report.Error);
    // The number of copies made before the log failure stopped the run.
    const int copies = int(QDir(dir.file("in")).entryList({"copy-*"}, QDir::Files).size());
    EXPECT_GT(copies, 0);
    // The limit is 8 * 1024 / 40 = 204 files plus one hand-over (TLogStream::kHandOverFiles), so
    // the run stopped well before all 1000 files.
    EXPECT_LT(copies, 8 * 1024 / 40 + TLogStream::kHandOverFiles);
}

// Two runs never write one log: the second fails at its start, before it touches a file or the
// log.
TEST(UnattendedRun, LogHeldByAnotherRunStopsTheRunAtItsStart) {
    TestDir dir;
    const QString log = dir.write("run.log", "the other run's lines\r\n");
    // A second TLogStream holds the log open for the whole first attempt.
    TLogStream other;
    other.open(log, true);
    RunProject p;
    p.files(numberedFiles(dir, 2)).actions({"ADD_PREFIX:n;"});
    p->SetRenaming(true);
    p->SetLogFile(log);
    // This snapshot of every file and folder shows afterwards that neither the two sources nor the
    // log were changed.
    const auto before = test::treeOf(dir.path());
    TUnattendedReport report;
    EXPECT_FALSE(UnattendedRun(p.project, {}, &report));
    EXPECT_EQ(report.Error, "The log file \"" + log + "\" is being written by another run.");
    EXPECT_EQ(test::treeOf(dir.path()), before);
    // Once the other stream closes, the same project succeeds, so the held log was the only cause
    // of the failure.
    other.close();
    EXPECT_TRUE(UnattendedRun(p.project));
}

TEST(UnattendedRun, XmlLogIsOneWellFormedDocument) {
    TestDir dir;
    RunProject p;
    const QString a = dir.write("a", "1");
    p.files({a}).actions({"TO_UPPER"});
    p->SetTargetDir(dir.file("out"));
    p->SetLogFile(dir.file("run.log"));
    p->SetLogType(1);
    // A fixed clock makes the start and finish times the same text t, so the whole log can be
    // compared exactly.
    TRunOptions clock;
    clock.Now = test::fixedTime;
    EXPECT_TRUE(UnattendedRun(p.project, clock));
    const QString t = platform::dateTimeText(test::fixedTime());
    // The expected document is the XML header, each settings line, and then the execution log.
    // Every line ends in CRLF, and each record group is closed by a "<!-- -->" line.
    QString expected = "<?xml version=\"1.0\" ?>\r\n<ProjectExecutionInfo>\r\n";
    for (const QString& line : p->GetSettings(true, false, false))
        expected += line + "\r\n";
    // "out" did not exist before the run, so the run created it and reports it as CreatedFolder1
    // after the file's record.
    expected += "<ExecutionLog>\r\n<StartTime>" + t + "</StartTime>\r\n<Source1>" + a +
                "</Source1>\r\n<Target1>" + dir.file("out/A") +
                "</Target1>\r\n<!-- -->\r\n<CreatedFolder1>" + dir.file("out") +
                "</CreatedFolder1>\r\n<!-- -->\r\n<FinishTime>" + t +
                "</FinishTime>\r\n</ExecutionLog>\r\n</ProjectExecutionInfo>\r\n";
    EXPECT_EQ(QString::fromUtf8(dir.read("run.log")), expected);
    // TO_UPPER turns "a" into "A", and the file is copied into "out" with its content unchanged.
    EXPECT_EQ(dir.read("out/A"), "1");
}

// Names may hold what XML treats as markup, and characters XML cannot hold at all; the log and its
// settings report stay one well-formed document that gives the names back. (The new name keeps
// the control character, so the file fails with an error entry that names it, which is XML too.)
TEST(UnattendedRun, XmlLogStaysXmlWhateverTheNames) {
    TestDir dir;
    // The name holds XML markup characters, the CDATA terminator "]]>", the control byte 0x01 and
    // a lone byte 0xE9 that is not valid UTF-8.
    const QByteArray name = "a<b>&\"c'\x01]]>\xE9";
    ASSERT_TRUE(test::writeRaw(dir.path(), name, "1"));
    // Decodes the raw bytes into the string form the engine accepts as a source.
    const QString source = platform::decodeFileName(QByteArray(dir.path().toUtf8() + '/' + name));
    RunProject p;
    p.files({source}).actions({"ADD_SUFFIX:-2;"});
    p->SetDescription("<b>Tom & Jerry</b> -- \"quoted\"");
    p->SetExtendedLogScript("iif(1 < 2, 'a', 'b')");
    p->SetLogFile(dir.file("run.xml"));
    p->SetLogType(1);
    TUnattendedReport report;
    // The run still returns true while the one file fails. The failure shows up only in
    // FailedCount.
    EXPECT_TRUE(UnattendedRun(p.project, {}, &report));
    EXPECT_EQ(report.FailedCount, 1);
    QXmlStreamReader xml(dir.read("run.xml"));
    QStringList sources, errors;
    QString description;
    // Walks the whole document. readElementText gives back each element's unescaped text, so the
    // comparisons below see the names as they were.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (xml.name() == u"Source1")
                sources << xml.readElementText();
            else if (xml.name() == u"Error")
                errors << xml.readElementText();
            else if (xml.name() == u"Description")
                description = xml.readElementText();
        }
    }
    // With no error after reading to the end, the document is well-formed throughout.
    EXPECT_FALSE(xml.hasError()) << qPrintable(xml.errorString());
    // Markup characters come back unchanged, while the control byte and the stray byte each come
    // back as U+FFFD.
    EXPECT_EQ(sources, QStringList({dir.path() + "/a<b>&\"c'\uFFFD]]>\uFFFD"}));
    // In the error text, the same two bytes appear as the escapes \x01 and \xE9.
    EXPECT_EQ(errors,
              QStringList({"Invalid characters in path: the new name "
                           "'a<b>&\"c'\\x01]]>\\xE9-2' of '" +
                           dir.path() + "/a<b>&\"c'\\x01]]>\\xE9' holds a control character."}));
    EXPECT_EQ(description, "<b>Tom & Jerry</b> -- \"quoted\"");
}

// The extended log's folder does not exist, so the run fails. No copy is made, yet the XML log
// still records an Error and closes both root elements.
TEST(UnattendedRun, LoopThatCannotOpenTheExtendedLogFails) {
    TestDir dir;
    RunProject p;
    p.files({dir.write("a", "1")}).actions({"TO_UPPER"});
    p->SetExtendedLogFile(dir.file("missing/ext.log"));
    p->SetLogFile(dir.file("run.log"));
    p->SetLogType(1);
    EXPECT_FALSE(UnattendedRun(p.project));
    EXPECT_FALSE(QFile::exists(dir.file("A")));
    const QByteArray log = dir.read("run.log");
    EXPECT_TRUE(log.contains("<Error>"));
    EXPECT_TRUE(log.endsWith("</ExecutionLog>\r\n</ProjectExecutionInfo>\r\n"));
}

// "ax" already exists. With overwriting on, the first run replaces it without asking, so it ends
// up holding a's content.
TEST(UnattendedRun, InvalidNameFailsWithItsErrorAndNeverAsks) {
    TestDir dir;
    RunProject p;
    p.files({dir.write("a", "1"), dir.write("b", "2")}).actions({"ADD_SUFFIX:x;"});
    dir.write("ax", "old");
    p->SetOverwriteExisting(true);
    p->SetRenaming(true);
    p->SetLogFile(dir.file("run.log"));
    EXPECT_TRUE(UnattendedRun(p.project));
    EXPECT_EQ(dir.read("ax"), "1");

    // "|" is refused in names, so the second run fails and logs that reason.
    p.project.SetActions({"ADD_SUFFIX:|;"});
    p.files({dir.write("c", "3")});
    EXPECT_FALSE(UnattendedRun(p.project));
    EXPECT_TRUE(dir.read("run.log").contains("Error: Invalid characters in path\r\n"));
}

} // namespace
} // namespace zentavo
