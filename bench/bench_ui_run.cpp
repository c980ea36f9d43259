// SPDX-License-Identifier: GPL-3.0-or-later
// Runs from the window over 100,000 files (ZENTAVO_BENCH_COUNT to change), on the offscreen
// platform: the test run into the preview grid, and the real move run beside the batch mode's run
// of the same project over a second copy of the files. For each run of the window it also reports
// the longest time the window thread went without handling its events.
#include "app/batch_mode.h"
#include "cli/command_line.h"
#include "grid/string_grid.h"
#include "project/zentavo_project.h"
#include "ui/main_window.h"
#include "ui/pages/run_pages.h"
#include "ui_bench_support.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

using namespace zentavo;
using namespace zentavo::ui;

// A folder of empty-ish files and a project that numbers and lower-cases them, moving them.
QString makeJob(const QString& root, const QString& name) {
    const QString folder = root + u'/' + name;
    QDir().mkpath(folder);
    const QStringList files = makeBenchFiles(folder, QStringLiteral("File_%1.TXT"), true);
    TZentavoProject project;
    {
        TProjectLock lock(project);
        project.SetFiles(files);
        project.SetActions(
            {QStringLiteral("TO_LOWER"),
             QStringLiteral("USE_NUMERIC_SCHEMA:000001;APPLYING:PREFIX;SEPARATOR:_;")});
        project.SetExtActions({QStringLiteral("TO_LOWER")});
        project.SetRenaming(true);
        project.SetLogFile(root + u'/' + name + QStringLiteral(".log"));
    }
    const QString file = root + u'/' + name + QStringLiteral(".zvp");
    project.SaveToFile(file);
    return file;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentavo Pro"));
    QTextStream out(stdout);
    QTemporaryDir temp;
    const QString batchJob = makeJob(temp.path(), QStringLiteral("batch"));
    const QString windowJob = makeJob(temp.path(), QStringLiteral("window"));
    out << "files: " << fileCount() << Qt::endl;

    // The batch mode's real run of its copy.
    TCommandLine line;
    line.ProjectFile = batchJob;
    line.Silent = true;
    line.Execute = true;
    QString batchErrors;
    QTextStream batchOut(&batchErrors), batchErr(&batchErrors);
    QElapsedTimer clock;
    clock.start();
    const int exitCode = RunBatchMode(line, batchOut, batchErr);
    const qint64 batchMs = clock.elapsed();
    out << "batch mode move run: " << batchMs << " ms (exit code " << exitCode << ")" << Qt::endl;

    TForm1 window(std::make_unique<FixedPrompts>(TPromptAnswer::Yes, true),
                  temp.path() + QStringLiteral("/settings.ini"));
    window.resize(1000, 700);
    window.show();
    QApplication::processEvents();
    if (!window.OpenProject(windowJob))
        return 1;
    GapMeter gaps(5);

    window.SetCurrentPage(piPreview);
    gaps.start();
    clock.restart();
    window.RunPages()->ExecuteProject(true);
    const qint64 testMs = clock.elapsed();
    const qint64 testGap = gaps.stop();
    out << "window test run into the preview grid: " << testMs << " ms, "
        << window.RunPages()->PreviewGrid().RowCount() - 1
        << " rows, window thread blocked at most " << testGap << " ms" << Qt::endl;

    window.SetCurrentPage(piExecute);
    gaps.start();
    clock.restart();
    window.RunPages()->ExecuteProject(false);
    const qint64 realMs = clock.elapsed();
    const qint64 realGap = gaps.stop();
    out << "window move run: " << realMs << " ms ("
        << QString::number(double(realMs) / batchMs, 'f', 2) << " x the batch mode), "
        << window.RunPages()->Log().rowCount() << " log lines, window thread blocked at most "
        << realGap << " ms" << Qt::endl;

    window.Project().SetModified(false);
    return 0;
}
