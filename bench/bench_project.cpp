// SPDX-License-Identifier: GPL-3.0-or-later
// The project document at the scale of 100,000 source files: saving and loading the project
// file, and the list edits with their undo and redo.
#include "project/zentavo_project.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

using zentavo::TZentavoProject;

namespace {

QStringList paths(qsizetype count, const QString& folder = QStringLiteral("Photos")) {
    QStringList list;
    list.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        list.append(QStringLiteral("/home/user/%1/2024/Holiday \u00e9t\u00e9/IMG_%2.JPG")
                        .arg(folder)
                        .arg(i, 6, 10, QLatin1Char('0')));
    }
    return list;
}

// Half of the positions of a list of the given size, spread at random over the list.
QStringList scatteredPositions(const QStringList& list) {
    std::vector<qsizetype> positions(size_t(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i) {
        positions[size_t(i)] = i;
    }
    QRandomGenerator random(1);
    std::shuffle(positions.begin(), positions.end(), random);
    positions.resize(positions.size() / 2);
    QStringList entries;
    entries.reserve(qsizetype(positions.size()));
    for (qsizetype p : positions) {
        entries.append(QString::number(p) + QLatin1Char('=') + list[p]);
    }
    return entries;
}

// With the "cold" argument set, every iteration starts with the processor's caches full of other
// data, as when the user comes back to the list after working elsewhere; without it the list
// stays in the caches from one iteration to the next as far as it fits. Called untimed.
void evictCachesIfCold(const benchmark::State& state) {
    if (state.range(1) == 0) {
        return;
    }
    static std::vector<char> other(size_t(128) << 20);
    for (size_t i = 0; i < other.size(); i += 64) {
        ++other[i];
    }
    benchmark::DoNotOptimize(other.data());
}

// The same for an iteration whose timing is not paused anyway.
void startIteration(benchmark::State& state) {
    if (state.range(1) != 0) {
        state.PauseTiming();
        evictCachesIfCold(state);
        state.ResumeTiming();
    }
}

void BM_SaveProject(benchmark::State& state) {
    QTemporaryDir dir;
    TZentavoProject project;
    project.AddFiles(paths(state.range(0)));
    const QString file = dir.filePath(QStringLiteral("p.zvp"));
    for (auto _ : state) {
        startIteration(state);
        project.SaveToFile(file);
    }
}

void BM_LoadProject(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.zvp"));
    {
        TZentavoProject project;
        project.AddFiles(paths(state.range(0)));
        project.SaveToFile(file);
    }
    TZentavoProject project;
    for (auto _ : state) {
        startIteration(state);
        project.LoadFromFile(file);
        benchmark::DoNotOptimize(project.FileList().size());
    }
}

void BM_AddFiles(benchmark::State& state) {
    const QStringList files = paths(state.range(0));
    std::optional<TZentavoProject> project;
    for (auto _ : state) {
        state.PauseTiming();
        // The project of the last iteration goes untimed, so only the adding is measured.
        project.emplace();
        evictCachesIfCold(state);
        state.ResumeTiming();
        project->AddFiles(files);
    }
}

// Undo (or, with redo set, redo) of adding the files to a project that holds `others` already.
void measureAddHistory(benchmark::State& state, const QStringList& others, bool redo) {
    const QStringList files = paths(state.range(0));
    TZentavoProject project;
    if (!others.isEmpty()) {
        project.SetFiles(others);
    }
    if (redo) {
        project.AddFiles(files);
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (redo) {
            project.Undo();
        } else {
            project.AddFiles(files);
        }
        evictCachesIfCold(state);
        state.ResumeTiming();
        if (redo) {
            project.Redo();
        } else {
            project.Undo();
        }
    }
}

void BM_UndoAddFiles(benchmark::State& state) {
    measureAddHistory(state, {}, false);
}

void BM_RedoAddFiles(benchmark::State& state) {
    measureAddHistory(state, {}, true);
}

// Adding to a list that already holds as many other files, so that the undo has to find the
// added lines among entries that stay.
void BM_UndoAddFilesToList(benchmark::State& state) {
    measureAddHistory(state, paths(state.range(0), QStringLiteral("Music")), false);
}

void BM_RedoAddFilesToList(benchmark::State& state) {
    measureAddHistory(state, paths(state.range(0), QStringLiteral("Music")), true);
}

void BM_RemoveFilesScattered(benchmark::State& state) {
    const QStringList files = paths(state.range(0));
    const QStringList entries = scatteredPositions(files);
    TZentavoProject project;
    project.SetFiles(files);
    for (auto _ : state) {
        startIteration(state);
        project.RemoveFiles(entries);
        state.PauseTiming();
        project.Undo();
        state.ResumeTiming();
    }
}

void BM_UndoRemoveFilesScattered(benchmark::State& state) {
    const QStringList files = paths(state.range(0));
    const QStringList entries = scatteredPositions(files);
    TZentavoProject project;
    project.SetFiles(files);
    for (auto _ : state) {
        state.PauseTiming();
        project.RemoveFiles(entries);
        evictCachesIfCold(state);
        state.ResumeTiming();
        project.Undo();
    }
}

// A floor, not a product operation: copying a block as long as the joined text of the list, which
// is what any edit that writes the whole text pays at least. Its growth from 10,000 to 100,000
// entries shows where the text leaves the processor's caches on the machine at hand.
void BM_FloorCopyListText(benchmark::State& state) {
    const QString text = paths(state.range(0)).join(QStringLiteral("\r\n"));
    QString copy(text.size(), Qt::Uninitialized);
    for (auto _ : state) {
        startIteration(state);
        std::memcpy(static_cast<void*>(copy.data()), text.constData(),
                    size_t(text.size()) * sizeof(QChar));
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

} // namespace

#define PROJECT_BENCHMARK(name)                                                                    \
    BENCHMARK(name)                                                                                \
        ->ArgsProduct({{10000, 100000, 1000000}, {0, 1}})                                          \
        ->ArgNames({"files", "cold"})                                                              \
        ->Unit(benchmark::kMillisecond)

// Where the untimed setup of an iteration costs far more than the timed operation, a time-based
// iteration count would run for hours; a fixed count keeps every size's run short.
#define PROJECT_BENCHMARK_WITH_SETUP(name) PROJECT_BENCHMARK(name)->Iterations(50)

PROJECT_BENCHMARK(BM_FloorCopyListText);
PROJECT_BENCHMARK(BM_SaveProject);
PROJECT_BENCHMARK(BM_LoadProject);
PROJECT_BENCHMARK(BM_AddFiles);
PROJECT_BENCHMARK_WITH_SETUP(BM_UndoAddFiles);
PROJECT_BENCHMARK_WITH_SETUP(BM_RedoAddFiles);
PROJECT_BENCHMARK_WITH_SETUP(BM_UndoAddFilesToList);
PROJECT_BENCHMARK_WITH_SETUP(BM_RedoAddFilesToList);
PROJECT_BENCHMARK_WITH_SETUP(BM_RemoveFilesScattered);
PROJECT_BENCHMARK_WITH_SETUP(BM_UndoRemoveFilesScattered);

BENCHMARK_MAIN();
