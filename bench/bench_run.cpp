// SPDX-License-Identifier: GPL-3.0-or-later
// A real move run and a test run over 100,000 files in one folder, through the same core the
// window and the batch mode use: enumeration prefix and lower case, text log on. The files are
// File_000000.TXT and so on in ZENTAVO_BENCH_DIR (made by bench/run_compare.sh beside the plain
// rename(2) program), or in a temporary folder made here.
#include "engine/execution_run.h"
#include "project/zentavo_project.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

int fileCount() {
    const int given = qEnvironmentVariableIntValue("ZENTAVO_BENCH_COUNT");
    return given > 0 ? given : 100000;
}

QString makeFiles(QTemporaryDir& temp, QStringList& files) {
    QString dir = qEnvironmentVariable("ZENTAVO_BENCH_DIR");
    const bool create = dir.isEmpty();
    if (create)
        dir = temp.path() + QStringLiteral("/files");
    QDir().mkpath(dir);
    for (int i = 0; i < fileCount(); ++i) {
        files << dir + QStringLiteral("/File_%1.TXT").arg(i, 6, 10, QLatin1Char('0'));
        if (create) {
            const int fd = ::open(files.last().toUtf8().constData(), O_CREAT | O_WRONLY, 0644);
            if (fd >= 0 && ::write(fd, "x", 1) == 1)
                ::close(fd);
        }
    }
    return dir;
}

void setUp(zentavo::TZentavoProject& project, const QStringList& files, const QString& log) {
    zentavo::TProjectLock lock(project);
    project.SetFiles(files);
    project.SetActions({QStringLiteral("TO_LOWER"),
                        QStringLiteral("USE_NUMERIC_SCHEMA:000001;APPLYING:PREFIX;SEPARATOR:_;")});
    project.SetExtActions({QStringLiteral("TO_LOWER")});
    project.SetRenaming(true);
    project.SetLogFile(log);
}

void BM_MoveRun(benchmark::State& state) {
    QTemporaryDir temp;
    QStringList files;
    const QString dir = makeFiles(temp, files);
    zentavo::TZentavoProject project;
    setUp(project, files, temp.path() + QStringLiteral("/run.log"));
    zentavo::TRunOptions options;
    options.JournalFolder = temp.path() + QStringLiteral("/journals");
    for (auto _ : state) {
        const zentavo::TRunResult result = zentavo::RunLoop(project, options);
        state.counters["processed"] = result.ProcessedCount;
    }
}
BENCHMARK(BM_MoveRun)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TestRunWithPreview(benchmark::State& state) {
    QTemporaryDir temp;
    QStringList files;
    makeFiles(temp, files);
    zentavo::TZentavoProject project;
    setUp(project, files, QString());
    for (auto _ : state) {
        std::vector<zentavo::TPreviewRow> rows;
        zentavo::TRunOptions options;
        options.Test = true;
        options.PreviewRows = &rows;
        zentavo::RunLoop(project, options);
        state.counters["rows"] = double(rows.size());
    }
}
BENCHMARK(BM_TestRunWithPreview)->Iterations(1)->Unit(benchmark::kMillisecond);

// Files 000000 ... 099999 renamed by number: from 000001 on, a shift by one in which every target
// is the name of the next file, which the run must move first; from 100001 on, a plain move to
// free names of the same length. The difference is what making room costs.
void BM_MoveByNumber(benchmark::State& state) {
    QTemporaryDir temp;
    const QString dir = temp.path() + QStringLiteral("/files");
    QDir().mkpath(dir);
    QStringList files;
    for (int i = 0; i < fileCount(); ++i) {
        files << dir + QStringLiteral("/%1").arg(i, 6, 10, QLatin1Char('0'));
        const int fd = ::open(files.last().toUtf8().constData(), O_CREAT | O_WRONLY, 0644);
        if (fd >= 0 && ::write(fd, "x", 1) == 1)
            ::close(fd);
    }
    zentavo::TZentavoProject project;
    {
        zentavo::TProjectLock lock(project);
        project.SetFiles(files);
        project.SetActions({QStringLiteral("USE_NUMERIC_SCHEMA:%1;APPLYING:REPLACE;SEPARATOR:;")
                                .arg(state.range(0), 6, 10, QLatin1Char('0'))});
        project.SetRenaming(true);
    }
    zentavo::TRunOptions options;
    options.JournalFolder = temp.path() + QStringLiteral("/journals");
    for (auto _ : state) {
        const zentavo::TRunResult result = zentavo::RunLoop(project, options);
        state.counters["processed"] = result.ProcessedCount;
    }
}
BENCHMARK(BM_MoveByNumber)->Arg(100001)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
