// SPDX-License-Identifier: GPL-3.0-or-later
// The page "Select files" with long lists, on the offscreen platform: scanning a folder of
// 100,000 files into the file grid, "Add All Files" of them to an empty list, "Remove
// Non-Existing Files" on 100,000 entries and a find through 100,000 rows. Each reports the
// longest time the window thread went without handling its events (a 5 ms timer measures the
// gaps).
#include "grid/string_grid.h"
#include "project/zentavo_project.h"
#include "ui/dialogs/find_dialog.h"
#include "ui/grid/grid_view.h"
#include "ui/main_window.h"
#include "ui/pages/grid_popup_menu.h"
#include "ui/pages/select_files_page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include "ui_bench_main.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace zentavo;
using namespace zentavo::ui;

namespace {

constexpr int kFiles = 100000;

// A folder of n small files, made once and kept for later runs.
QString folderOf(int n) {
    const QString root = QDir::tempPath() + QStringLiteral("/zentavo-bench-select-%1/files").arg(n);
    if (QDir(root).count() >= uint(n))
        return root;
    QDir().mkpath(root);
    for (int i = 0; i < n; ++i) {
        QFile file(root + QStringLiteral("/IMG_%1.JPG").arg(i, 7, 10, QLatin1Char('0')));
        if (file.open(QIODevice::WriteOnly))
            file.write("x", 1);
    }
    return root;
}

// The longest gap between two turns of the window thread's event handling while it is running.
class GapMeter {
public:
    GapMeter() {
        QObject::connect(&m_tick, &QTimer::timeout,
                         [this] { m_gap = std::max(m_gap, m_since.restart()); });
    }
    void start() {
        m_gap = 0;
        m_tick.start(5);
        m_since.start();
    }
    qint64 stop() {
        m_gap = std::max(m_gap, m_since.elapsed());
        m_tick.stop();
        return m_gap;
    }

private:
    QTimer m_tick;
    QElapsedTimer m_since;
    qint64 m_gap = 0;
};

struct Window {
    std::unique_ptr<TForm1> form;
    TSelectFilesPage* page = nullptr;

    Window() {
        form = std::make_unique<TForm1>(nullptr, QDir::tempPath() +
                                                     QStringLiteral("/zentavo-bench-select.ini"));
        form->resize(1000, 720);
        form->show();
        page = form->SelectFilesPage();
        QApplication::processEvents();
    }
    ~Window() { form->Project().SetToDefaults(); }
    void clearList() const {
        form->Project().RemoveAllFiles();
        form->Project().UndoRedoManager().Clear();
        page->ReloadSourceList();
    }
};

void BM_ScanFolder(benchmark::State& state) {
    const QString folder = folderOf(kFiles);
    Window w;
    w.page->SetFolder(folder);
    GapMeter meter;
    qint64 maxGap = 0;
    for (auto _ : state) {
        meter.start();
        w.page->RescanFileGrid();
        QApplication::processEvents(); // the grid is painted
        maxGap = std::max(maxGap, meter.stop());
    }
    if (w.page->FileGrid().RowCount() - 1 != kFiles)
        state.SkipWithError("not every file was found");
    state.counters["max_block_ms"] = double(maxGap);
}
BENCHMARK(BM_ScanFolder)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AddAllFiles(benchmark::State& state) {
    const QString folder = folderOf(kFiles);
    Window w;
    w.page->SetFolder(folder);
    w.page->RescanFileGrid();
    auto* addAll = w.form->findChild<QAbstractButton*>(QStringLiteral("BtnAddAll"));
    GapMeter meter;
    qint64 maxGap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.clearList();
        state.ResumeTiming();
        meter.start();
        addAll->click();
        QApplication::processEvents();
        maxGap = std::max(maxGap, meter.stop());
    }
    if (w.form->Project().FileList().size() != kFiles)
        state.SkipWithError("not every file was added");
    state.counters["max_block_ms"] = double(maxGap);
}
BENCHMARK(BM_AddAllFiles)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// Half of the entries name files that do not exist.
void BM_RemoveNotExisting(benchmark::State& state) {
    const QString folder = folderOf(kFiles);
    Window w;
    QStringList entries;
    entries.reserve(kFiles);
    for (int i = 0; i < kFiles; ++i)
        entries.append(folder + QLatin1String(i % 2 ? "/gone_" : "/IMG_") +
                       QStringLiteral("%1.JPG").arg(i, 7, 10, QLatin1Char('0')));
    GapMeter meter;
    qint64 maxGap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.clearList();
        w.form->Project().AddFiles(entries);
        w.page->ReloadSourceList();
        QApplication::processEvents();
        state.ResumeTiming();
        meter.start();
        w.page->RemoveNotExisting();
        QApplication::processEvents();
        maxGap = std::max(maxGap, meter.stop());
    }
    if (w.form->Project().FileList().size() != kFiles / 2)
        state.SkipWithError("the missing files were not all removed");
    state.counters["max_block_ms"] = double(maxGap);
}
BENCHMARK(BM_RemoveNotExisting)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole-word search from the first row that matches only the last one.
void BM_FindThroughTheList(benchmark::State& state) {
    Window w;
    QStringList entries;
    entries.reserve(kFiles);
    for (int i = 0; i < kFiles; ++i)
        entries.append(QStringLiteral("/home/user/Pictures/2019 Holidays/IMG_%1.JPG").arg(i));
    entries.last() = QStringLiteral("/home/user/Pictures/the needle.JPG");
    w.form->Project().AddFiles(entries);
    w.page->ReloadSourceList();
    TGridPopupMenu* popup = w.page->PopupMenu();
    popup->OpenFind(false);
    TFindDialog* dialog = popup->FindDialog();
    dialog->SetFindText(QStringLiteral("NEEDLE"));
    dialog->findChild<QAbstractButton*>(QStringLiteral("ChkWholeWord"))->setChecked(true);
    for (auto _ : state) {
        state.PauseTiming();
        w.page->SourceView()->SelectRow(1);
        state.ResumeTiming();
        popup->FindNext();
    }
    if (w.page->SourceGrid().Row() != kFiles)
        state.SkipWithError("the last row was not found");
}
BENCHMARK(BM_FindThroughTheList)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return runWidgetBenchmarks(argc, argv);
}
