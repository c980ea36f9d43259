#include "engine/unattended_run.h"
#include "platform/date_time_text.h"
#include "run_fixture.h"

#include <gtest/gtest.h>

#include <QFile>

namespace zentavo {
namespace {

using test::RunProject;

TEST(UnattendedRun, EachFailingCheckIsLoggedAndFails) {
    struct Case {
        QStringList files;
        QStringList actions;
        QString targetRelative;
        QByteArray logged;
    };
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
        dir.write("file", "not a folder");
        RunProject p;
        p.files(c.files).actions(c.actions);
        if (!c.targetRelative.isEmpty())
            p->SetTargetDir(dir.file(c.targetRelative));
        p->SetLogFile(dir.file("run.log"));
        EXPECT_FALSE(UnattendedRun(p.project));
        EXPECT_TRUE(dir.read("run.log").contains(c.logged)) << c.logged.constData();
    }
    RunProject p;
    p.files({"/a"}).actions({"TO_UPPER"});
    p->SetLogFile("/nonexistent-folder/run.log");
    EXPECT_FALSE(UnattendedRun(p.project));
}

TEST(UnattendedRun, XmlLogIsOneWellFormedDocument) {
    TestDir dir;
    RunProject p;
    const QString a = dir.write("a", "1");
    p.files({a}).actions({"TO_UPPER"});
    p->SetTargetDir(dir.file("out"));
    p->SetLogFile(dir.file("run.log"));
    p->SetLogType(1);
    TRunOptions clock;
    clock.Now = test::fixedTime;
    EXPECT_TRUE(UnattendedRun(p.project, clock));
    const QString t = platform::dateTimeText(test::fixedTime());
    QString expected = "<?xml version=\"1.0\" ?>\r\n<ProjectExecutionInfo>\r\n";
    for (const QString& line : p->GetSettings(true, false, false))
        expected += line + "\r\n";
    expected += "<ExecutionLog>\r\n<StartTime>" + t + "</StartTime>\r\n<Source1>" + a +
                "</Source1>\r\n<Target1>" + dir.file("out/A") +
                "</Target1>\r\n<!-- -->\r\n<CreatedFolder1>" + dir.file("out") +
                "</CreatedFolder1>\r\n<!-- -->\r\n<FinishTime>" + t +
                "</FinishTime>\r\n</ExecutionLog>\r\n</ProjectExecutionInfo>\r\n";
    EXPECT_EQ(QString::fromUtf8(dir.read("run.log")), expected);
    EXPECT_EQ(dir.read("out/A"), "1");
}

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

    p.project.SetActions({"ADD_SUFFIX:|;"});
    p.files({dir.write("c", "3")});
    EXPECT_FALSE(UnattendedRun(p.project));
    EXPECT_TRUE(dir.read("run.log").contains("Error: Invalid characters in path\r\n"));
}

} // namespace
} // namespace zentavo
