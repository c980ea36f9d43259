// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/list_problems.h"

#include <gtest/gtest.h>

using zentavo::listProblemsReport;
using zentavo::TListProblems;

TEST(ListProblems, NothingToTellGivesNoText) {
    EXPECT_TRUE(listProblemsReport({}).isEmpty());
}

TEST(ListProblems, RefusedNamesAndFolderErrorsAreCountedShownVisiblyAndCapped) {
    TListProblems problems;
    // Two refused names and one folder error: the header counts each kind, a blank line follows,
    // and then each entry goes on its own line.
    problems.Append({QStringLiteral("/d/two\nlines.txt"), QStringLiteral("/d/tab\there")},
                    {QStringLiteral("The folder '/d/x' could not be read to the end: EIO")});
    const QString report = listProblemsReport(problems);
    EXPECT_TRUE(report.startsWith(
        "2 file(s) were left out. 1 folder(s) could not be read to the end.\n\n"));
    // The control characters are shown escaped, so each refused name stays on one line.
    EXPECT_TRUE(report.contains("'/d/two\\nlines.txt'")) << report.toStdString();
    EXPECT_TRUE(report.contains("'/d/tab\\there'"));
    EXPECT_TRUE(report.endsWith("could not be read to the end: EIO"));
    // Two newlines end the header and the blank line, and two more separate the three entries.
    EXPECT_EQ(report.count(u'\n'), 4);

    TListProblems many;
    for (int i = 0; i < 100000; ++i)
        many.Refused.append(QStringLiteral("/d/%1\n").arg(i));
    // Only 3 of the 100000 names are listed; the rest are summed up in one last line, so 5
    // newlines in all, since the newline inside each name is shown escaped.
    const QString capped = listProblemsReport(many, 3);
    EXPECT_EQ(capped.count(u'\n'), 5);
    EXPECT_TRUE(capped.endsWith("\n... and 99997 more.")) << capped.toStdString();
}
