// Runs from the window over 100,000 files (ZENTAVO_BENCH_COUNT to change), on the offscreen
// platform: the test run into the preview grid, and the real move run beside the batch mode's run
// of the same project over a second copy of the files. For each run of the window it also reports
// the longest time the window thread went without handling its events.
#include "app/batch_mode.h"
#include "app/command_line.h"
#include "grid/string_grid.h"
#include "project/zentavo_project.h"
#include "ui/main_window.h"
#include "ui/pages/run_pages.h"
#include "ui/services/user_prompts.h"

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

// Says yes to every question and reads no message.
class YesPrompts : public IUserPrompts {
public:
    TPromptAnswer AskYesNoCancel(const QString&) override { return TPromptAnswer::Yes; }
    bool AskYesNo(const QString&) override { return false; } // no log to open
    bool AskOkCancel(const QString&) override { return true; }
    void ShowError(const QString& message) override {
        std::fprintf(stderr, "error: %s\n", qPrintable(message));
    }
    void ShowInformation(const QString&) override {}
    QString AskOpenFileName(const QString&, const QString&, const QString&,
                            const QString&) override {
        return {};
    }
    QString AskSaveFileName(const QString&, const QString&, const QString&,
                            const QString&) override {
        return {};
    }
    QString AskFolder(const QString&, const QString&) override { return {}; }
};

int fileCount() {
    const int given = qEnvironmentVariableIntValue("ZENTAVO_BENCH_COUNT");
    return given > 0 ? given : 100000;
}

// A folder of empty-ish files and a project that numbers and lower-cases them, moving them.
QString makeJob(const QString& root, const QString& name) {
    const QString folder = root + u'/' + name;
    QDir().mkpath(folder);
    QStringList files;
    files.reserve(fileCount());
    for (int i = 0; i < fileCount(); ++i) {
        files << folder + QStringLiteral("/File_%1.TXT").arg(i, 6, 10, QLatin1Char('0'));
        const int fd = ::open(files.last().toUtf8().constData(), O_CREAT | O_WRONLY, 0644);
        if (fd >= 0 && ::write(fd, "x", 1) == 1)
            ::close(fd);
    }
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

// The longest pause of the window thread's event handling while work runs.
struct GapMeter {
    QTimer ticker;
    QElapsedTimer since;
    qint64 longest = 0;

    GapMeter() {
        ticker.setInterval(5);
        QObject::connect(&ticker, &QTimer::timeout,
                         [this] { longest = std::max(longest, since.restart()); });
    }
    void start() {
        longest = 0;
        since.start();
        ticker.start();
    }
    qint64 stop() {
        ticker.stop();
        return std::max(longest, since.elapsed());
    }
};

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

    TForm1 window(std::make_unique<YesPrompts>(), temp.path() + QStringLiteral("/settings.ini"));
    window.resize(1000, 700);
    window.show();
    QApplication::processEvents();
    if (!window.OpenProject(windowJob))
        return 1;
    GapMeter gaps;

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
