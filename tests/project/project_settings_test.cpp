// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/zentavo_project.h"

#include "common/temp_dir.h"

#include <gtest/gtest.h>

using namespace zentavo;

// GetSettings appends to the list it is given, so "kept" stays first. In the text form each
// setting is "Name: value", with booleans as YES or NO and Renaming shown as MainAction MOVE.
// Actions keep the order they were set in and are numbered from 1. Project is empty because the
// project was never saved.
TEST(ProjectSettings, TextFormListsEverySettingAndTheLists) {
    TZentavoProject project;
    project.SetTargetDir("D:\\out");
    project.SetRenaming(true);
    project.SetActions({"SET_EXT:x;", "ADD_PREFIX:x;"});
    project.AddFiles({"/a"});
    QStringList report{"kept"};
    // The first flag false asks for the text form, and the second flag true adds the Files
    // section. The XML test below passes true and false and gets XML with no Files.
    project.GetSettings(false, true, true, report);
    EXPECT_EQ(report, QStringList({"kept",
                                   "Project: ",
                                   "Description: ",
                                   "TargetLocation: D:\\out",
                                   "LogFile: ",
                                   "LogType: 0",
                                   "AppendLog: NO",
                                   "ExtendedLogFile: ",
                                   "AppendExtendedLog: NO",
                                   "ExtendedLogScript: ",
                                   "MainAction: MOVE",
                                   "OverwriteExisting: NO",
                                   "OverwritePrompt: YES",
                                   "BreakOnError: YES",
                                   "FilenameActions:",
                                   "  Action1: SET_EXT:x;",
                                   "  Action2: ADD_PREFIX:x;",
                                   "ExtensionActions:",
                                   "Files:",
                                   "  File1: /a"}));
}

// In the XML form an empty value becomes a self-closing tag, and < and & in values become
// entities. With Renaming false, MainAction reads COPY, and no Files section is written because
// the second flag is false.
TEST(ProjectSettings, XmlFormTrimsNamesAndEscapesMarkup) {
    TestDir dir;
    TZentavoProject project;
    project.SetLogFile("a<b&c");
    project.SetLogType(1);
    project.SetExtActions({"E;"});
    // The save gives the project the file name that <Project> reports.
    project.SaveToFile(dir.file("job.zvp"));
    EXPECT_EQ(project.GetSettings(true, false, true),
              QStringList({"<ProjectSettings>",
                           "<Project>" + dir.file("job.zvp") + "</Project>",
                           "<Description />",
                           "<TargetLocation />",
                           "<LogFile>a&lt;b&amp;c</LogFile>",
                           "<LogType>1</LogType>",
                           "<AppendLog>NO</AppendLog>",
                           "<ExtendedLogFile />",
                           "<AppendExtendedLog>NO</AppendExtendedLog>",
                           "<ExtendedLogScript />",
                           "<MainAction>COPY</MainAction>",
                           "<OverwriteExisting>NO</OverwriteExisting>",
                           "<OverwritePrompt>YES</OverwritePrompt>",
                           "<BreakOnError>YES</BreakOnError>",
                           "<FilenameActions>",
                           "</FilenameActions>",
                           "<ExtensionActions>",
                           "<Action1>E;</Action1>",
                           "</ExtensionActions>",
                           "</ProjectSettings>"}));
}
