// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with long lists, on the offscreen platform: opening a project of N real files
// until its list is shown, with the longest time the window thread went without handling its
// events (a 5 ms timer measures the gaps) and the process's peak memory.
#include "grid/string_grid.h"
#include "project/zentavo_project.h"
#include "ui/main_window.h"
#include "ui/pages/select_files_page.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include "ui_bench_main.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

using namespace zentavo;
using namespace zentavo::ui;

namespace {

// A folder of n empty files, made once and kept for later runs, with a project listing them.
QString projectOf(int n) {
    const QString root = QDir::tempPath() + QStringLiteral("/zentavo-bench-window-%1").arg(n);
    const QString project = root + QStringLiteral("/list.zvp");
    if (QFile::exists(project))
        return project;
    QDir().mkpath(root + QStringLiteral("/files"));
    QStringList files;
    files.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QString path =
            root + QStringLiteral("/files/IMG_%1.JPG").arg(i, 7, 10, QLatin1Char('0'));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("x", 1);
        files.append(path);
    }
    TZentavoProject p;
    p.AddFiles(files);
    p.SaveToFile(project);
    return project;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void BM_OpenProject(benchmark::State& state) {
    const int n = int(state.range(0));
    const QString project = projectOf(n);
    qint64 maxGap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TForm1>(nullptr, QDir::tempPath() +
                                                            QStringLiteral("/zentavo-bench.ini"));
        window->show();
        QApplication::processEvents();
        QElapsedTimer sinceTick;
        QTimer tick;
        qint64 gap = 0;
        QObject::connect(&tick, &QTimer::timeout,
                         [&] { gap = std::max(gap, sinceTick.restart()); });
        tick.start(5);
        sinceTick.start();
        state.ResumeTiming();

        window->OpenProject(project);
        QApplication::processEvents(); // the list is painted
        benchmark::DoNotOptimize(window->SelectFilesPage()->SourceGrid().RowCount());

        state.PauseTiming();
        gap = std::max(gap, sinceTick.elapsed());
        maxGap = std::max(maxGap, gap);
        tick.stop();
        window->Project().SetToDefaults();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["max_block_ms"] = double(maxGap);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_OpenProject)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return runWidgetBenchmarks(argc, argv);
}
