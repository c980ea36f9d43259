// Folder scan of a large tree against `find DIR -type f` on the same tree. The tree (200,000
// empty files in 1,110 nested folders) is made once per run in a temporary folder; set
// ZENTAVO_BENCH_TREE to scan an existing tree instead.
#include "files/file_scanner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kFanOut = 10;        // folders per level, three levels deep
constexpr int kFilesPerLeaf = 200; // 10 * 10 * 10 * 200 = 200,000 files

void makeEmptyFile(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd >= 0)
        ::close(fd);
}

const QString& treeRoot() {
    static QTemporaryDir temp;
    static const QString root = [] {
        const QString given = qEnvironmentVariable("ZENTAVO_BENCH_TREE");
        if (!given.isEmpty())
            return given;
        const QString base = temp.path();
        for (int a = 0; a < kFanOut; ++a)
            for (int b = 0; b < kFanOut; ++b)
                for (int c = 0; c < kFanOut; ++c) {
                    const QString leaf =
                        QStringLiteral("%1/a%2/b%3/c%4").arg(base).arg(a).arg(b).arg(c);
                    QDir().mkpath(leaf);
                    const QByteArray prefix = QFile::encodeName(leaf) + "/photo_";
                    for (int f = 0; f < kFilesPerLeaf; ++f)
                        makeEmptyFile(prefix + QByteArray::number(f) + ".jpg");
                }
        return base;
    }();
    return root;
}

void BM_ScanTreeIntoMatrix(benchmark::State& state) {
    const QString root = treeRoot();
    qsizetype rows = 0;
    for (auto _ : state) {
        zentavo::TFileScanner scanner;
        scanner.SetOnProgress([](QObject*, int, int, const QString&, const QString&, bool&) {});
        zentavo::TStringMatrix matrix;
        scanner.ReadFileNames(root, root, QStringLiteral("*.*"), true, false, false, true, false,
                              false, zentavo::fsgFile, nullptr, matrix);
        rows = matrix.size();
        benchmark::DoNotOptimize(matrix.data());
    }
    state.counters["files"] = static_cast<double>(rows);
}

void runFind(benchmark::State& state, const QStringList& extra) {
    const QString root = treeRoot();
    for (auto _ : state) {
        QProcess find;
        find.setStandardOutputFile(QProcess::nullDevice());
        find.start(QStringLiteral("find"),
                   QStringList{root, QStringLiteral("-type"), QStringLiteral("f")} + extra);
        find.waitForFinished(-1);
    }
}

// What the issue compares against: names only, taken from the directory records.
void BM_FindTypeF(benchmark::State& state) {
    runFind(state, {});
}

// For scale: find reading the same status the scanner needs (size and three times per file).
void BM_FindTypeFWithStatus(benchmark::State& state) {
    runFind(state, {QStringLiteral("-printf"), QStringLiteral("%s %T@ %A@ %B@\\n")});
}

} // namespace

BENCHMARK(BM_ScanTreeIntoMatrix)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_FindTypeF)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_FindTypeFWithStatus)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    treeRoot();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
