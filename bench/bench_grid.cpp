// Sorting a grid of 100,000 rows by each kind of key, and exporting such a grid to each format.
#include "grid/string_grid.h"

#include <QCoreApplication>
#include <QLocale>
#include <benchmark/benchmark.h>

#include <random>

using namespace zentavo;

namespace {

// Five columns like the source file list: name, date-time, type, size, date-time.
void fillFileList(TktStringGrid& grid, int rows) {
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
        grid.SetRows(row, {QStringLiteral("/home/user/photos/file %1.jpg").arg(value), date,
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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
