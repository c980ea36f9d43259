// SPDX-License-Identifier: GPL-3.0-or-later
// The folder browser of the page "Select files": the scan of the file grid by folder, mask and
// subfolders, the buttons beside the grid, the folder history, and the scan itself off the
// window thread.
#include "window/select_files_fixture.h"

#include "ui/pages/file_grid_columns.h"
#include "ui/pages/select_files_scan.h"
#include "ui/pages/worker_run.h"
#include "ui/services/environment_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QToolButton>

using namespace zentavo;
using namespace zentavo::ui;

namespace {

const char* const kFileButtons[] = {
    "BtnFindExplorer", "BtnCopyExplorer",         "BtnExportExplorer", "BtnPrintExplorer",
    "BtnRunExplorer",  "BtnShowInFolderExplorer", "BtnAddSelected",    "BtnAddAll"};

QStringList column0(const TktStringGrid& grid) {
    QStringList cells;
    for (int row = 1; row < grid.RowCount(); ++row)
        cells.append(grid.Cells(0, row));
    return cells;
}

} // namespace

TEST(SelectFilesBrowser, ScanShowsRelativeNamesByMaskAndSubfolders) {
    SelectFilesWindow w;
    const QString folder =
        w.folder("scan", {"b.txt", "a.jpg", ".hidden.txt", "sub/c.txt", "sub/deep/d.txt"});
    w.scan(folder);
    EXPECT_EQ(column0(w.files()), QStringList({"a.jpg", "b.txt"})); // sorted by the path
    EXPECT_EQ(w.files().Cells(2, 1), "jpg");
    EXPECT_EQ(w.files().Cells(3, 1), "1");
    EXPECT_FALSE(w.files().Cells(1, 1).isEmpty());
    for (const char* name : kFileButtons)
        EXPECT_TRUE(w.button(name)->isEnabled()) << name;

    w.page->SubDirsCheck()->click();
    QTRY_COMPARE(w.files().RowCount() - 1, 4);
    EXPECT_EQ(column0(w.files()), QStringList({"a.jpg", "b.txt", "sub/c.txt", "sub/deep/d.txt"}));

    // A mask typed and applied rescans and goes to the top of the history.
    QComboBox* mask = w.page->MaskBox();
    mask->setCurrentText(QStringLiteral(" *.jpg "));
    Q_EMIT mask->lineEdit()->editingFinished();
    QTRY_COMPARE(column0(w.files()), QStringList{"a.jpg"});
    EXPECT_EQ(w.form->Settings().Masks.value(0), "*.jpg");
    EXPECT_EQ(mask->itemText(0), "*.jpg");

    mask->setCurrentText(QStringLiteral("*.none"));
    w.page->RescanFileGrid();
    EXPECT_TRUE(w.files().IsEmpty());
    for (const char* name : kFileButtons)
        EXPECT_FALSE(w.button(name)->isEnabled()) << name;
    EXPECT_EQ(w.form->Settings().Masks, QStringList({"*.none", "*.jpg"}));
}

TEST(SelectFilesBrowser, FolderHistoryUpAndTypedFolders) {
    SelectFilesWindow w;
    const QString first = w.folder("one", {"1.txt"});
    const QString second = w.folder("one/two", {"2.txt"});
    w.scan(first);
    w.scan(second);
    auto* back = w.find<QToolButton>("BackBtn");
    EXPECT_TRUE(back->isEnabled());
    EXPECT_EQ(back->toolTip(), "Back to previous folder (" + first + ")");
    auto* edit = w.find<QLineEdit>("EdtFolder");
    EXPECT_EQ(edit->text(), second);

    back->click();
    EXPECT_EQ(w.page->Folder(), first);
    QTRY_COMPARE(column0(w.files()), QStringList{"1.txt"});
    back->click(); // one step of history: Back twice returns
    EXPECT_EQ(w.page->Folder(), second);

    w.find<QToolButton>("UpBtn")->click();
    EXPECT_EQ(w.page->Folder(), first);

    edit->setText(w.dir.file("nowhere"));
    Q_EMIT edit->editingFinished();
    EXPECT_EQ(edit->text(), first);
    edit->setText(second + QLatin1Char('/'));
    Q_EMIT edit->editingFinished();
    EXPECT_EQ(w.page->Folder(), second);
}

TEST(SelectFilesBrowser, RowsSortedOffTheWindowThreadAsTheGridSortsThem) {
    const auto row = [](const char* name, const char* size) {
        return QStringList{QString::fromLatin1(name), QString(), QStringLiteral("txt"),
                           QString::fromLatin1(size), QString()};
    };
    const std::vector<QStringList> rows = {row("top1.txt", "9"), row("top2.txt", "10"),
                                           row("top10.txt", "8")};
    // Names in natural order, or without case as before; the size as a number.
    const std::vector<std::pair<TktGridSortItems, QStringList>> cases = {
        {{{fgcPath, sdDescending}}, {"top10.txt", "top2.txt", "top1.txt"}},
        {{{fgcSize, sdAscending}}, {"top10.txt", "top1.txt", "top2.txt"}},
        {{}, {"top1.txt", "top2.txt", "top10.txt"}},
    };
    for (const auto& [keys, expected] : cases) {
        QStringList names;
        for (const QStringList& sorted : sortedFileGridRows(rows, keys, true))
            names.append(sorted.at(0));
        EXPECT_EQ(names, expected);
    }
    EXPECT_EQ(sortedFileGridRows(rows, {{fgcPath, sdDescending}}, false).front().at(0), "top2.txt");
}

TEST(SelectFilesBrowser, WorkOffTheWindowThreadLetsTheWindowRunAndSeeItsProgress) {
    // The work goes on only once the window thread has handled a timer; once the progress
    // dialog's show has been called it reports a count, and ends once the window has seen it.
    QSemaphore windowRan, countSeen;
    QTimer::singleShot(0, [&windowRan] { windowRan.release(); });
    bool shown = false;
    bool timerSeen = false;
    bool countReached = false;
    int lastTick = -1;
    TWorkerProgress progress;
    runOffWindowThread(
        [&](TWorkerProgress& p) {
            timerSeen = windowRan.tryAcquire(1, 60000);
            QDeadlineTimer limit(60000);
            while (!p.Cancel && !limit.hasExpired())
                QThread::msleep(1);
            p.SetCount(7);
            countReached = countSeen.tryAcquire(1, 60000);
        },
        progress,
        [&] {
            shown = true;
            progress.Cancel = true;
        },
        [&] {
            lastTick = progress.Count();
            if (lastTick == 7)
                countSeen.release();
        },
        50);
    EXPECT_TRUE(timerSeen);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(countReached);
    EXPECT_EQ(lastTick, 7);
}
