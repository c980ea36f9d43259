// SPDX-License-Identifier: GPL-3.0-or-later
// Folder scan of a large tree against `find DIR -type f` on the same tree. The tree (200,000
// empty files in 1,110 nested folders) is made once per run in a temporary folder; set
// ZENTAVO_BENCH_TREE to scan an existing tree instead.
//
// The scanner needs each file's size and times, which only a status read per entry gives, while
// `find -type f` takes the kind from the directory records alone. Two bare loops show the floors:
// reading the folders only, and reading them plus one statx per entry, as the scanner does. The
// CPU column counts every thread of the process; the "cpu_ms" counter of the find runs is the
// child's CPU time per run.
#include "files/file_scanner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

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

double childCpuMs() {
    struct rusage usage;
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void runFind(benchmark::State& state, const QStringList& extra) {
    const QString root = treeRoot();
    const double cpuBefore = childCpuMs();
    for (auto _ : state) {
        QProcess find;
        find.setStandardOutputFile(QProcess::nullDevice());
        find.start(QStringLiteral("find"),
                   QStringList{root, QStringLiteral("-type"), QStringLiteral("f")} + extra);
        find.waitForFinished(-1);
    }
    state.counters["cpu_ms"] = (childCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
}

// What the issue compares against: names only, taken from the directory records.
void BM_FindTypeF(benchmark::State& state) {
    runFind(state, {});
}

// For scale: find reading the same status the scanner needs (size and three times per file).
void BM_FindTypeFWithStatus(benchmark::State& state) {
    runFind(state, {QStringLiteral("-printf"), QStringLiteral("%s %T@ %A@ %B@\\n")});
}

struct LinuxDirent64 {
    uint64_t d_ino;
    int64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[1];
};

enum class StatusReads { None, OnePerEntry };

// The least any scan of the tree must do: getdents64 into a large buffer and, unless None, one
// statx call per entry; folders are entered by d_type. Returns the number of entries.
size_t bareWalk(int folderFd, StatusReads reads, std::vector<char>& buffer) {
    size_t entries = 0;
    std::string subFolders; // names, each ended by a zero
    for (;;) {
        const long n = syscall(SYS_getdents64, folderFd, buffer.data(), buffer.size());
        if (n <= 0)
            break;
        for (long pos = 0; pos < n;) {
            const auto* e = reinterpret_cast<const LinuxDirent64*>(buffer.data() + pos);
            pos += e->d_reclen;
            const char* name = e->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            ++entries;
            if (reads == StatusReads::OnePerEntry) {
                struct statx sx;
                statx(folderFd, name, AT_NO_AUTOMOUNT, STATX_BASIC_STATS | STATX_BTIME, &sx);
                benchmark::DoNotOptimize(sx.stx_size);
            }
            if (e->d_type == DT_DIR) {
                subFolders.append(name);
                subFolders.push_back('\0');
            }
        }
    }
    for (size_t at = 0; at < subFolders.size(); at += std::strlen(subFolders.data() + at) + 1) {
        const int sub =
            openat(folderFd, subFolders.data() + at, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (sub < 0)
            continue;
        entries += bareWalk(sub, reads, buffer);
        ::close(sub);
    }
    return entries;
}

void runBareWalk(benchmark::State& state, StatusReads reads) {
    const QByteArray root = QFile::encodeName(treeRoot());
    std::vector<char> buffer(64 * 1024);
    size_t entries = 0;
    for (auto _ : state) {
        const int fd = ::open(root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        entries = bareWalk(fd, reads, buffer);
        ::close(fd);
    }
    state.counters["entries"] = static_cast<double>(entries);
}

void BM_FloorReadFolders(benchmark::State& state) {
    runBareWalk(state, StatusReads::None);
}

void BM_FloorReadFoldersAndStatx(benchmark::State& state) {
    runBareWalk(state, StatusReads::OnePerEntry);
}

} // namespace

BENCHMARK(BM_ScanTreeIntoMatrix)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(3.0);
BENCHMARK(BM_FindTypeF)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_FindTypeFWithStatus)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_FloorReadFolders)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(3.0);
BENCHMARK(BM_FloorReadFoldersAndStatx)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(3.0);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    treeRoot();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
