// SPDX-License-Identifier: GPL-3.0-or-later
// The grid view with long lists, on the offscreen platform: a caption click that sorts 100,000
// rows of file data until the view has repainted, autosizing the columns of 100,000 rows, paging
// through 1,000,000 rows, and a shown grid taking over a new list of 1,000,000 rows.
#include "grid/string_grid.h"
#include "ui/grid/grid_view.h"
#include "ui/pages/select_files_scan.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include "ui_bench_main.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

using namespace zentavo;
using namespace zentavo::ui;

namespace {

// Five columns like the source file list: path, modified, type, size, created.
void fillFileList(TktStringGrid& grid, int rows) {
    std::mt19937 random(42);
    grid.SetColCount(5);
    grid.SetRowCount(rows + 1);
    grid.SetRows(0, {"Path", "Last modified", "Type", "Size", "Created"});
    const QStringList types{"JPEG image", "PNG image", "Plain text document", "MP3 audio",
                            "PDF document"};
    const QStringList folders{"/home/user/Pictures/2019 Holidays/", "/home/user/Documents/",
                              "/home/user/Music/Various Artists/Best of/", "/srv/share/scans/"};
    for (int row = 1; row <= rows; ++row) {
        const unsigned value = random();
        const QString date = QStringLiteral("%1/%2/20%3 %4:%5:%6 PM")
                                 .arg(value % 12 + 1)
                                 .arg(value % 28 + 1)
                                 .arg(10 + value % 15)
                                 .arg(value % 12 + 1)
                                 .arg(value % 60, 2, 10, QChar(u'0'))
                                 .arg((value / 60) % 60, 2, 10, QChar(u'0'));
        grid.SetRows(row, {folders[int(value % 4)] + QStringLiteral("IMG_%1.jpg").arg(value), date,
                           types[int(value % 5)], QString::number(value % 10000000), date});
    }
}

void fileListFormat(int col, TSortStyle& style, QString&, QString&) {
    if (col == 1 || col == 4)
        style = ssDate;
    else if (col == 3)
        style = ssNumeric;
    else if (col == 2)
        style = ssAnsiAlphaNoCase;
}

struct ShownGrid {
    explicit ShownGrid(int rows) {
        fillFileList(grid, rows);
        grid.AutoSort = true;
        grid.IgnoreObjectsOnSorting = true;
        grid.OnGetColFormat = fileListFormat;
        view = std::make_unique<TktGridView>();
        view->SetGrid(&grid);
        view->SetCaptionClickSort(true);
        view->resize(1000, 700);
        view->show();
        QApplication::processEvents();
    }
    TktStringGrid grid;
    std::unique_ptr<TktGridView> view;
};

void clickCaption(QHeaderView* header, int col) {
    const QPointF pos(header->sectionViewportPosition(col) + header->sectionSize(col) / 2.0,
                      header->height() / 2.0);
    const QPointF global = header->viewport()->mapToGlobal(pos);
    QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(header->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(header->viewport(), &release);
}

// Each click is on another column, so every one is a full sort of the order the last one left.
void BM_CaptionClickSort(benchmark::State& state) {
    ShownGrid shown(int(state.range(0)));
    const int columns[] = {0, 1, 3, 2, 4};
    int click = 0;
    for (auto _ : state) {
        clickCaption(shown.view->horizontalHeader(), columns[click++ % 5]);
        QApplication::processEvents(); // the view repaints
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CaptionClickSort)->Arg(100000)->Unit(benchmark::kMillisecond);

// Clicks on the path caption of 100,000 rows until the view has repainted, the path sorted as the
// file grids sort it: without regard to case (as before) or in natural order, and beside them by
// the locale without regard to case. Each click turns the direction, so each is a full sort.
void BM_CaptionClickSortPaths(benchmark::State& state) {
    ShownGrid shown(100000);
    const auto style = TSortStyle(state.range(0));
    shown.grid.OnGetColFormat = [style](int col, TSortStyle& s, QString& prefix, QString& suffix) {
        fileListFormat(col, s, prefix, suffix);
        if (col == 0)
            s = style;
    };
    for (auto _ : state) {
        clickCaption(shown.view->horizontalHeader(), 0);
        QApplication::processEvents();
    }
    state.SetLabel(style == ssNatural           ? "natural order"
                   : style == ssAnsiAlphaNoCase ? "by the locale without regard to case"
                                                : "without regard to case");
}
BENCHMARK(BM_CaptionClickSortPaths)
    ->Arg(ssAlphaNoCase)
    ->Arg(ssAnsiAlphaNoCase)
    ->Arg(ssNatural)
    ->Unit(benchmark::kMillisecond);

void BM_AutoadjustColWidths(benchmark::State& state) {
    ShownGrid shown(int(state.range(0)));
    for (auto _ : state) {
        shown.view->AutoadjustColWidths(-1);
        benchmark::DoNotOptimize(shown.view->columnWidth(0));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AutoadjustColWidths)->Arg(100000)->Unit(benchmark::kMillisecond);

// A page down anywhere in a long list, painted.
void BM_ScrollAndPaint(benchmark::State& state) {
    ShownGrid shown(int(state.range(0)));
    QScrollBar* bar = shown.view->verticalScrollBar();
    std::mt19937 random(7);
    for (auto _ : state) {
        bar->setValue(int(random() % unsigned(bar->maximum() + 1)));
        shown.view->viewport()->repaint();
    }
}
BENCHMARK(BM_ScrollAndPaint)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// A shown grid of 1,000,000 rows takes over another list of as many rows, as the file grids take
// a project's list, until the view has repainted: the time the window thread is held.
void BM_TakeOverRows(benchmark::State& state) {
    const int rows = int(state.range(0));
    ShownGrid shown(rows);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<QStringList> list;
        list.reserve(size_t(rows));
        for (int row = rows; row >= 1; --row) {
            QStringList cells = shown.grid.Rows(row);
            cells[0] += u'~'; // texts of their own, as a list read anew has
            list.push_back(std::move(cells));
        }
        state.ResumeTiming();
        replaceGridRows(shown.grid, std::move(list));
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TakeOverRows)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWidgetBenchmarks(argc, argv);
}
