// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/raw_tree.h"
#include "engine/engine_error.h"
#include "engine/execution_log.h"
#include "engine/execution_run.h"
#include "engine/log_stream.h"
#include "platform/date_time_text.h"
#include "platform/file_name.h"
#include "run_fixture.h"

#include <gtest/gtest.h>

#include <QFile>

namespace zentavo {
namespace {

using test::RunProject;

// The UTF-8 byte-order mark that a log created by the run starts with; the appending test shows
// that a log first created in append mode has none.
const QByteArray kBom("\xEF\xBB\xBF");

// Expected entries use this one text for both StartTime and FinishTime. It is formatted from
// test::fixedTime() and encoded as UTF-8, so a whole log can be compared byte for byte.
QByteArray timeText() {
    return platform::dateTimeText(test::fixedTime()).toUtf8();
}

TEST(LogEntry, TextAndXmlForms) {
    // The text form joins key and value with ": " and leaves '&' as it is.
    EXPECT_EQ(logEntryText("Source1", "C:/a&b.txt"), "Source1: C:/a&b.txt");
    // The XML form trims the key, so " Source1 " becomes the tag Source1. It escapes &, < and > in
    // the value but leaves the double quote.
    EXPECT_EQ(logEntryXml(" Source1 ", "/in/a&b<c>\"d"),
              "<Source1>/in/a&amp;b&lt;c&gt;\"d</Source1>");
    // The control character \x01 and the lone surrogate 0xDCE9 each become one U+FFFD.
    EXPECT_EQ(logEntryXml("Error", QString("x\x01") + QChar(0xDCE9)),
              "<Error>x\uFFFD\uFFFD</Error>");
    // An empty value gives a self-closing element rather than an opening and a closing tag.
    EXPECT_EQ(logEntryXml("CreatedFolder1", ""), "<CreatedFolder1 />");
    // An empty key turns the entry into a comment; the separator line of dashes becomes the empty
    // comment "<!-- -->".
    EXPECT_EQ(logEntryXml("", "-------"), "<!-- -->");
    // Any other keyless value is kept in the comment, with a space before it but none before the
    // closing "-->".
    EXPECT_EQ(logEntryXml("", "SKIPPED_EXISTING"), "<!-- SKIPPED_EXISTING-->");
    // With no key, the text form is the bare value, without the ": " separator.
    EXPECT_EQ(logEntryText("", "USER_ABORT"), "USER_ABORT");
    // The CR LF inside an error message is folded into one space, so an error entry stays on one
    // log line.
    EXPECT_EQ(errorEntryValue("Unable to copy file\r\n'x'."), "Unable to copy file 'x'.");
}

// One-file run used by the log tests. "a&b" is upper-cased to "A&B"; logType 0 writes the text
// form and 1 the XML form; append decides whether run() adds to an existing log or starts it over.
struct LogRun {
    TestDir dir;
    RunProject p;
    QString a, log;

    explicit LogRun(int logType, bool append) {
        // The '&' in the name checks that only the XML form escapes it.
        a = dir.write("a&b", "1");
        log = dir.file("run.log");
        p.files({a}).actions({"TO_UPPER"});
        p->SetLogFile(log);
        p->SetLogType(logType);
        p->SetAppendLog(append);
    }
    void run() {
        // Renaming is not set, so the run copies and "a&b" stays. Removing the previous "A&B" lets
        // a repeated run copy again and write the same entries instead of meeting an existing
        // target.
        QFile::remove(dir.file("A&B"));
        RunLoop(p.project, test::realRun());
    }
    // The exact bytes one run adds, with CR LF after every line. In the XML form only '&' needs
    // escaping, as the paths here hold no < or >.
    QByteArray entries(bool xml) const {
        const QByteArray t = timeText(), s = a.toUtf8(), d = dir.file("A&B").toUtf8();
        if (!xml)
            return "StartTime: " + t + "\r\nSource1: " + s + "\r\nTarget1: " + d +
                   "\r\n-------\r\nFinishTime: " + t + "\r\n";
        QByteArray es = s, ed = d;
        es.replace("&", "&amp;");
        ed.replace("&", "&amp;");
        return "<StartTime>" + t + "</StartTime>\r\n<Source1>" + es + "</Source1>\r\n<Target1>" +
               ed + "</Target1>\r\n<!-- -->\r\n<FinishTime>" + t + "</FinishTime>\r\n";
    }
};

TEST(LogFile, NewLogsByteForByte) {
    LogRun text(0, false);
    text.run();
    EXPECT_EQ(text.dir.read("run.log"), kBom + text.entries(false));

    LogRun xml(1, false);
    xml.run();
    // A new XML log puts the declaration and the ExecutionLog element around the same entries,
    // after the byte-order mark.
    EXPECT_EQ(xml.dir.read("run.log"), kBom + "<?xml version=\"1.0\" ?>\r\n<ExecutionLog>\r\n" +
                                           xml.entries(true) + "</ExecutionLog>\r\n");
}

// A line is encoded into room made once for all its parts; a part with a surrogate, paired or
// not, wherever it stands, gives the bytes Qt gives.
TEST(LogFile, LinesOfAnyTextAreWrittenAsUtf8) {
    TestDir dir;
    const QString path = dir.file("lines.log");
    const QString pair = QStringLiteral(u"\U0001F3B5");
    const QString half(QChar(0xDC80));
    // Lines of three and of four parts, with the surrogate pair and the lone surrogate at the
    // start, middle and end of parts. The all-empty line must still give a bare CR LF.
    const std::vector<std::vector<QString>> lines = {
        {"Source1", ": ", "/a/IMG_0001.JPG"},
        {"T", ": ", "é/" + pair + "/x", "tail"},
        {half, "b", "c" + half + "d"},
        {"", "", ""},
    };
    QByteArray expected;
    {
        TLogStream log;
        log.open(path, false);
        for (const auto& parts : lines) {
            // writeLine takes a brace list, so each length needs its own call.
            if (parts.size() == 3)
                log.writeLine({parts[0], parts[1], parts[2]});
            else
                log.writeLine({parts[0], parts[1], parts[2], parts[3]});
            // Each part is encoded on its own by QString::toUtf8 and the parts are joined, so a
            // lone surrogate is compared with Qt's bytes for that part.
            expected += parts[0].toUtf8() + parts[1].toUtf8() + parts[2].toUtf8() +
                        (parts.size() == 4 ? parts[3].toUtf8() : QByteArray()) + "\r\n";
        }
        log.close();
    }
    QByteArray written = dir.read("lines.log");
    // Whether a byte-order mark was written is not what this test checks, so one is dropped if
    // present.
    if (written.startsWith(kBom))
        written.remove(0, kBom.size());
    EXPECT_EQ(written, expected);
}

TEST(LogFile, AppendingKeepsEarlierRuns) {
    LogRun text(0, true);
    text.run(); // the file did not exist: created without a byte-order mark
    text.run();
    // The second run's entries follow the first's after one empty line.
    EXPECT_EQ(text.dir.read("run.log"), text.entries(false) + "\r\n" + text.entries(false));

    LogRun xml(1, true);
    xml.run();
    xml.run();
    // The second XML run goes inside the same ExecutionLog element. Its closing tag is replaced,
    // two empty comments separate the runs, and one closing tag ends the file.
    EXPECT_EQ(xml.dir.read("run.log"), "<?xml version=\"1.0\" ?>\r\n<ExecutionLog>\r\n" +
                                           xml.entries(true) + "<!-- -->\r\n<!-- -->\r\n" +
                                           xml.entries(true) + "</ExecutionLog>\r\n");

    // A log that does not end with the element gets a new one after an empty line.
    LogRun other(1, true);
    // The earlier text is kept as it was, and no XML declaration is added before the new element.
    other.dir.write("run.log", "plain text\r\n");
    other.run();
    EXPECT_EQ(other.dir.read("run.log"),
              "plain text\r\n\r\n<ExecutionLog>\r\n" + other.entries(true) + "</ExecutionLog>\r\n");
}

// Logs in a folder whose name is not UTF-8 are written, and appended to, there under their own
// bytes, never under the name Qt would read the folder as.
TEST(LogFile, LogsInAFolderThatIsNotUtf8KeepItsName) {
    TestDir dir;
    // writeRaw creates the folder from raw bytes, so its name holds a byte that is not valid
    // UTF-8.
    ASSERT_TRUE(test::writeRaw(dir.path(), "logs\xE9/a", "1"));
    // decodeFileName gives the QString the engine is handed; the run must map it back to the same
    // bytes when it opens the logs.
    const QString folder = platform::decodeFileName(test::rawPath(dir.path(), "logs\xE9"));
    RunProject p;
    p.files({folder + "/a"}).actions({"TO_UPPER"});
    // Renaming moves "a" to "A". The second run then renames "A" to "A-1" while appending to the
    // main log.
    p->SetRenaming(true);
    p->SetLogFile(folder + "/run.log");
    p->SetExtendedLogFile(folder + "/ext.log");
    p->SetExtendedLogScript("<FILENO>");
    EXPECT_EQ(RunLoop(p.project, test::realRun()).ProcessedCount, 1);
    p->SetAppendLog(true);
    p.files({folder + "/A"}).actions({"ADD_SUFFIX:-1;"});
    EXPECT_EQ(RunLoop(p.project, test::realRun()).ProcessedCount, 1);
    const auto tree = test::rawTree(dir.path());
    // Any log or file written under another spelling of the folder would show up as a further
    // entry.
    EXPECT_EQ(tree.size(), 4u); // the folder, the file and the two logs
    ASSERT_EQ(tree.count("logs\xE9/run.log"), 1u);
    // Both runs' entries are in the one main log, found under the raw folder name.
    EXPECT_EQ(tree.at("logs\xE9/run.log").count("StartTime"), 2);
    EXPECT_EQ(tree.count("logs\xE9/A-1"), 1u);
    // The extended log was not set to append, so it holds only the second run's single line.
    EXPECT_EQ(tree.at("logs\xE9/ext.log"), kBom + "1\r\n");
}

TEST(LogFile, TestRunWritesNoLog) {
    LogRun text(0, false);
    text.p->SetExtendedLogFile(text.dir.file("ext.log"));
    TRunOptions options;
    options.Test = true;
    RunLoop(text.p.project, options);
    EXPECT_FALSE(QFile::exists(text.log));
    EXPECT_FALSE(QFile::exists(text.dir.file("ext.log")));
}

TEST(LogFile, FullDiskIsReported) {
    LogRun text(0, false);
    // On Linux every write to /dev/full fails for lack of space; the run reports this by throwing
    // EngineError.
    text.p->SetLogFile("/dev/full");
    EXPECT_THROW(text.run(), EngineError);
}

TEST(ExtendedLog, OneLinePerProcessedFile) {
    TestDir dir;
    RunProject p;
    const QString a = dir.write("a", "1"), b = dir.write("b", "2"), c = dir.write("c", "3");
    // "b" would be upper-cased to "B", which already exists, so b is skipped and gets no
    // extended-log line.
    dir.write("B", "exists");
    p.files({a, b, c}).actions({"TO_UPPER"});
    p->SetExtendedLogFile(dir.file("ext.log"));
    p->SetExtendedLogScript("<FILENO>");
    RunLoop(p.project, test::realRun());
    // <FILENO> is the file's number in the list, so the lines read 1 and 3, not 1 and 2.
    EXPECT_EQ(dir.read("ext.log"), kBom + "1\r\n3\r\n");

    p->SetAppendExtendedLog(true);
    // The list is replaced by "d" alone, so its line is numbered 1 again and is appended after an
    // empty line.
    p.files({dir.write("d", "4")});
    RunLoop(p.project, test::realRun());
    EXPECT_TRUE(dir.read("ext.log").endsWith(QByteArray("\r\n\r\n1\r\n")));
}

TEST(ExtendedLog, UnopenableLogEndsTheRunBeforeAnyFile) {
    TestDir dir;
    RunProject p;
    p.files({dir.write("a", "1")}).actions({"TO_UPPER"});
    // The folder "missing" does not exist, so the extended log cannot be opened.
    p->SetExtendedLogFile(dir.file("missing/ext.log"));
    p->SetLogFile(dir.file("run.log"));
    QStringList screen;
    TRunOptions options = test::realRun(&screen);
    const TRunResult result = RunLoop(p.project, options);
    EXPECT_TRUE(result.LogOpenFailed);
    EXPECT_FALSE(result.CurrentError.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.file("A")));
    EXPECT_TRUE(screen.last().startsWith("Error: "));
    // The main log was opened and records the same error that was shown on screen.
    EXPECT_TRUE(dir.read("run.log").contains("Error: "));
}

// However many files of a run step aside to break cycles, at most kHandOverFiles moved files are
// missing from the log on disk at any moment: each step of a cycle counts.
TEST(LogFile, SwapsKeepTheLogWithinItsBound) {
    TestDir dir;
    QStringList files;
    // Listed as 2, 1, 4, 3, ... and numbered 1, 2, 3, ...: every pair swaps names.
    for (int n = 1; n <= 600; n += 2)
        files << dir.write(QString::number(n + 1), "") << dir.write(QString::number(n), "");
    RunProject p;
    // The numeric schema starts at 1 and replaces the whole name. So "2", listed first, becomes
    // "1", and "1", listed second, becomes "2": each pair needs one file moved aside.
    p.files(files).actions({"USE_NUMERIC_SCHEMA:1;APPLYING:REPLACE;SEPARATOR:;"});
    p->SetRenaming(true);
    const QString log = dir.file("run.log");
    p->SetLogFile(log);
    TestDir journals;
    TRunOptions options = test::realRun();
    options.JournalFolder = journals.path();
    int moved = 0, logged = 0, worst = 0;
    QString lastTarget;
    QFile file(log);
    // Called before each file operation. The previous operation has finished by then, so it is
    // counted here, except moves onto a name holding ".zentavo-", the step-aside names.
    options.BeforeFileOperation = [&](const QString&, const QString& target) {
        // The step before this one is done by now.
        if (!lastTarget.isEmpty() && !lastTarget.contains(".zentavo-"))
            ++moved;
        lastTarget = target;
        // Opened once on first use, after the run has created the log, and kept open so each
        // readAll returns only what was added since the last call.
        if (!file.isOpen()) {
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        }
        // Whole lines only: what the log hands over ends with its line breaks.
        logged += int(file.readAll().count("\nTarget"));
        // worst is the largest lag seen between finished moves and logged targets; with 7 moves
        // done and 5 Target lines read, the lag is 2.
        worst = std::max(worst, moved - logged);
    };
    const TRunResult run = RunLoop(p.project, options);
    EXPECT_EQ(run.ProcessedCount, 600);
    // The last operation has no later call to count it, and step-aside moves are left out, so
    // fewer than 600 are seen. More than 500 shows most moves were counted.
    EXPECT_GT(moved, 500);
    EXPECT_LE(worst, TLogStream::kHandOverFiles);
}

} // namespace
} // namespace zentavo
