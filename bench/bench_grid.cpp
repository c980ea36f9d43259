// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting a grid of 100,000 rows by each kind of key, and exporting such a grid to each format.
#include "grid/export_command.h"
#include "grid/export_table.h"
#include "grid/string_grid.h"
#include "grid/xls_export.h"
#include "grid/xlsx_export.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <random>

using namespace zentavo;

namespace {

// Five columns like the source file list: name, date-time, type, size, date-time. With
// distinctNames off the names repeat after 100 rows.
void fillFileList(TktStringGrid& grid, int rows, bool distinctNames = true) {
    std::mt19937 random(42);
    grid.SetColCount(5);
    grid.SetRowCount(rows + 1);
    grid.SetRows(0, {"FileName", "LastModifiedDate", "FileType", "FileSize", "CreatedDate"});
    const QStringList types{"jpg", "png", "txt", "mp3", "pdf"};
    for (int row = 1; row <= rows; ++row) {
        const unsigned value = random();
        const QString date = QStringLiteral("%1/%2/20%3 %4:%5:%6 PM")
                                 .arg(value % 12 + 1)
                                 .arg(value % 28 + 1)
                                 .arg(10 + value % 15)
                                 .arg(value % 12 + 1)
                                 .arg(value % 60, 2, 10, QChar(u'0'))
                                 .arg((value / 60) % 60, 2, 10, QChar(u'0'));
        const unsigned name = distinctNames ? value : unsigned(row % 100);
        grid.SetRows(row, {QStringLiteral("/home/user/photos/file %1.jpg").arg(name), date,
                           types[int(value % 5)], QString::number(value % 10000000), date});
    }
}

TSortStyle fileListStyle(int col) {
    switch (col) {
    case 1:
    case 4:
        return ssDate;
    case 3:
        return ssNumeric;
    case 2:
        return ssAnsiAlphaNoCase;
    default:
        return ssAlphabetic;
    }
}

void BM_SortFileList(benchmark::State& state) {
    const int col = int(state.range(0));
    TktStringGrid grid;
    fillFileList(grid, 100000);
    grid.IgnoreObjectsOnSorting = true;
    grid.OnGetColFormat = [](int c, TSortStyle& style, QString&, QString&) {
        style = fileListStyle(c);
    };
    bool descending = false;
    for (auto _ : state) {
        grid.SortBy(TktGridSortItems{{col, descending ? sdDescending : sdAscending}});
        descending = !descending;
    }
    state.SetLabel(QStringLiteral("100000 rows, column %1").arg(col).toStdString());
}
BENCHMARK(BM_SortFileList)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The name column of 100,000 rows in the order without regard to case that name columns have
// today, and in natural order (numbers by value), to hold the second to the first's speed.
void BM_SortNames(benchmark::State& state) {
    const auto style = TSortStyle(state.range(0));
    TktStringGrid grid;
    fillFileList(grid, 100000);
    grid.IgnoreObjectsOnSorting = true;
    grid.OnGetColFormat = [style](int, TSortStyle& s, QString&, QString&) { s = style; };
    bool descending = false;
    for (auto _ : state) {
        grid.SortBy(TktGridSortItems{{0, descending ? sdDescending : sdAscending}});
        descending = !descending;
    }
    state.SetLabel(style == ssNatural ? "natural order" : "without regard to case");
}
BENCHMARK(BM_SortNames)->Arg(ssAnsiAlphaNoCase)->Arg(ssNatural)->Unit(benchmark::kMillisecond);

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 where there is none.
double statusKiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

// Resets the peak resident size so that the next reading shows the peak of what follows.
void resetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// Exports a file list grid of 100,000 rows in the format of the tag (XLS: the 65,535 rows a sheet
// of that format holds); the counter shows how far the resident size rose above what the grid
// already held (the export table included).
void BM_ExportFileList(benchmark::State& state) {
    const int tag = int(state.range(0));
    const int rows = tag == eftXLS ? TKTExport2XLS::kMaxDataRows : 100000;
    TktStringGrid grid;
    fillFileList(grid, rows);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.") + exportFormatInfo(tag).DefaultExt);
    double extra = 0;
    for (auto _ : state) {
        const double before = statusKiB("VmRSS:");
        resetPeak();
        exportGridToFile(grid, egkFileList, tag, path);
        extra = std::max(extra, statusKiB("VmHWM:") - before);
    }
    state.counters["peak_extra_MiB"] = extra / 1024;
    state.counters["file_MiB"] = double(QFile(path).size()) / (1024 * 1024);
    state.SetLabel(QStringLiteral("%1 rows to %2")
                       .arg(rows)
                       .arg(exportFormatInfo(tag).DefaultExt)
                       .toStdString());
}
BENCHMARK(BM_ExportFileList)
    ->DenseRange(eftText, eftXLS)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The XLSX writer alone on an export table built beforehand. Rows are streamed to the row file,
// so with repeating names the resident size it adds must not grow with the rows; distinct names
// add their shared strings, which the package lists only at the end.
void BM_XlsxWriterMemory(benchmark::State& state) {
    const int rows = int(state.range(0));
    const bool distinctNames = state.range(1) != 0;
    TExportTable table(exportFieldsFor(egkFileList));
    {
        TktStringGrid grid;
        fillFileList(grid, rows, distinctNames);
        table = buildExportTable(grid, egkFileList);
    }
    // Hands the grid's freed memory back, so that the writer's own pages show in the peak.
    malloc_trim(0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.xlsx"));
    double extra = 0;
    for (auto _ : state) {
        TKTExport2Xlsx writer;
        writer.SrcDataset = &table;
        writer.CheckMappings();
        writer.ExportMode = emReplaceInsert;
        const double before = statusKiB("VmRSS:");
        resetPeak();
        writer.ExportToFile(path);
        extra = std::max(extra, statusKiB("VmHWM:") - before);
    }
    state.counters["peak_extra_MiB"] = extra / 1024;
    state.counters["file_MiB"] = double(QFile(path).size()) / (1024 * 1024);
    state.SetLabel(QStringLiteral("%1 rows, %2 names, writer only")
                       .arg(rows)
                       .arg(distinctNames ? "distinct" : "100")
                       .toStdString());
}
BENCHMARK(BM_XlsxWriterMemory)
    ->ArgsProduct({{100000, 400000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
