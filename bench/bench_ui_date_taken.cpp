// SPDX-License-Identifier: GPL-3.0-or-later
// The "Date taken" column of the folder browser's file grid over a folder of photos, on the
// offscreen platform: the time from the scan until every photo's date is shown, the time until
// the rows in view show theirs, and the longest time the window thread went without handling its
// events meanwhile; beside it the same scan with the column hidden. ZENTAVO_BENCH_COUNT sets the
// number of photos (default here 10,000).
#include "grid/string_grid.h"
#include "project/zentavo_project.h"
#include "ui/grid/grid_view.h"
#include "ui/main_window.h"
#include "ui/pages/date_taken_filler.h"
#include "ui/pages/file_grid_columns.h"
#include "ui/pages/select_files_page.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include "ui_bench_main.h"
#include "ui_bench_support.h"

#include <exiv2/exiv2.hpp>

#include <benchmark/benchmark.h>

#include <memory>

using namespace zentavo;
using namespace zentavo::ui;

namespace {

int photoCount() {
    const int given = qEnvironmentVariableIntValue("ZENTAVO_BENCH_COUNT");
    return given > 0 ? given : 10000;
}

// A folder of JPEGs of 16 KB, each with its own date taken (a second apart), made once per run.
class PhotoFolder {
public:
    PhotoFolder() {
        const QString first = m_dir.filePath(QStringLiteral("seed.jpg"));
        QByteArray bytes("\xff\xd8\xff\xc0\x00\x0b\x08\x0b\xb8\x0f\xa0\x01\x01\x11\x00", 15);
        bytes += QByteArray("\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00", 10);
        bytes += QByteArray(16 * 1024, '\x55');
        bytes += QByteArray("\xff\xd9", 2);
        QFile seed(first);
        if (!seed.open(QIODevice::WriteOnly) || seed.write(bytes) < 0)
            return;
        seed.close();
        auto image = Exiv2::ImageFactory::open(first.toStdString());
        image->readMetadata();
        image->exifData()["Exif.Image.Make"] = "Canon";
        image->exifData()["Exif.Photo.DateTimeOriginal"] = "2024:06:01 10:00:00";
        image->writeMetadata();
        seed.open(QIODevice::ReadOnly);
        const QByteArray tagged = seed.readAll();
        seed.close();
        QFile::remove(first);
        const qsizetype dateAt = tagged.indexOf("2024:06:01 10:00:00");
        QDir().mkpath(path());
        for (int i = 0; i < photoCount(); ++i) {
            QByteArray photo = tagged;
            photo.replace(dateAt + 11, 8,
                          QStringLiteral("%1:%2:%3")
                              .arg(10 + i / 3600 % 14, 2, 10, QLatin1Char('0'))
                              .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                              .arg(i % 60, 2, 10, QLatin1Char('0'))
                              .toLatin1());
            QFile out(path() + QStringLiteral("/IMG_%1.jpg").arg(i, 6, 10, QLatin1Char('0')));
            if (out.open(QIODevice::WriteOnly))
                out.write(photo);
        }
    }
    QString path() const { return m_dir.filePath(QStringLiteral("photos")); }

private:
    QTemporaryDir m_dir;
};

// Argument 1: the column shown; 0: hidden, the plain scan to compare with.
void BM_FillDateTakenColumn(benchmark::State& state) {
    static const PhotoFolder folder;
    const bool shown = state.range(0) != 0;
    qint64 longest = 0;
    double firstRowsMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A window of its own each time, so that no date is known before the scan.
        auto form = std::make_unique<TForm1>(
            nullptr, QDir::tempPath() + QStringLiteral("/zentavo-bench-date-taken.ini"));
        form->resize(1000, 720);
        form->show();
        TSelectFilesPage* page = form->SelectFilesPage();
        page->SetDateTakenShown(shown);
        page->SetFolder(folder.path());
        QApplication::processEvents();
        TktStringGrid& grid = page->FileGrid();
        QEventLoop loop;
        bool filled = false;
        QObject::connect(page->FileDates(), &TDateTakenFiller::Filled, &loop, [&] {
            if (grid.RowCount() - 1 == photoCount()) {
                filled = true;
                loop.quit();
            }
        });
        QElapsedTimer clock;
        QMetaObject::Connection firstRows =
            QObject::connect(&grid, &QAbstractItemModel::dataChanged, &loop, [&] {
                if (firstRowsMs == 0 && !grid.Cells(fgcDateTaken, 1).isEmpty())
                    firstRowsMs = double(clock.nsecsElapsed()) / 1e6;
            });
        GapMeter meter(5);
        state.ResumeTiming();

        clock.start();
        firstRowsMs = 0;
        meter.start();
        page->RescanFileGrid();
        if (shown && !filled)
            loop.exec();
        QApplication::processEvents();
        longest = std::max(longest, meter.stop());

        state.PauseTiming();
        QObject::disconnect(firstRows);
        if (shown && grid.Cells(fgcDateTaken, grid.RowCount() - 1).isEmpty())
            state.SkipWithError("a photo's date is missing");
        form->Project().SetToDefaults();
        form.reset();
        state.ResumeTiming();
    }
    state.counters["photos"] = photoCount();
    state.counters["first_rows_ms"] = firstRowsMs;
    state.counters["max_block_ms"] = double(longest);
}
BENCHMARK(BM_FillDateTakenColumn)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return runWidgetBenchmarks(argc, argv);
}
