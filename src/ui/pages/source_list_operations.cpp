// SPDX-License-Identifier: GPL-3.0-or-later
// The operations of the page "Select files" on the project's source list: adding from the file
// grid, from drops and one by one, sorting, moving, removing and shuffling. Each records one
// undoable command in the project.
#include "files/file_rows.h"
#include "files/scan_rows.h"
#include "grid/string_grid.h"
#include "platform/file_name.h"
#include "platform/file_status.h"
#include "platform/paths.h"
#include "project/list_edits.h"
#include "project/zentavo_project.h"
#include "ui/dialogs/new_position_dialog.h"
#include "ui/dialogs/progress_dialog.h"
#include "ui/grid/grid_view.h"
#include "ui/pages/file_grid_columns.h"
#include "ui/pages/grid_names.h"
#include "ui/pages/page_host.h"
#include "ui/pages/progress_run.h"
#include "ui/pages/select_files_page.h"
#include "ui/pages/select_files_scan.h"
#include "ui/pages/worker_run.h"
#include "ui/services/environment_settings.h"
#include "ui/services/file_ext_bitmaps.h"
#include "ui/services/user_prompts.h"

#include <QApplication>
#include <QDateTime>
#include <QHash>
#include <QLabel>
#include <QTimer>

#include <random>

namespace zentavo::ui {

namespace {

// Lists up to this long are read on the window thread: it takes a few milliseconds.
constexpr int kSyncReloadLimit = 2000;

// The hourglass for work done on the window thread.
class BusyCursor {
public:
    // The override cursor is set when the object is made and restored when it is destroyed, so
    // every return path restores it; copying is deleted so that each set is matched by exactly one
    // restore.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Vector index i holds grid row i + 1, because row 0 is the caption; an empty grid gives an empty
// vector.
std::vector<QStringList> dataRows(const TktStringGrid& grid) {
    std::vector<QStringList> rows;
    if (grid.IsEmpty())
        return rows;
    rows.reserve(size_t(grid.RowCount() - 1));
    for (int row = 1; row < grid.RowCount(); ++row)
        rows.push_back(grid.Rows(row));
    return rows;
}

// Grid rows count from 1 and the entry holds the zero-based list position: row 3 with path P gives
// "2=P".
QString removalEntry(int row, const QString& path) {
    return QString::number(row - 1) + QLatin1Char('=') + path;
}

} // namespace

// The project's list is rebuilt from this after each change to the grid, so the project follows
// the order the grid shows.
QStringList TSelectFilesPage::sourcePaths() const {
    QStringList paths;
    if (m_sourceGrid->IsEmpty())
        return paths;
    paths.reserve(m_sourceGrid->RowCount() - 1);
    for (int row = 1; row < m_sourceGrid->RowCount(); ++row)
        paths.append(m_sourceGrid->Cells(fgcPath, row));
    return paths;
}

// An empty grid gives a default block without asking the view.
TRowBlock TSelectFilesPage::sourceBlock() const {
    if (m_sourceGrid->IsEmpty())
        return {};
    return selectedBlock(*m_sourceView);
}

// Called last by each operation that changed the list, after the grid and the project agree again.
void TSelectFilesPage::afterListOperation() {
    UpdateSourceButtons();
    m_host.UpdateStatusCounter(false);
    Q_EMIT SourceListChanged();
}

// Arguments are grid rows counted from 1, while model indices count from 0, hence the - 1. The
// current index moves with NoUpdate so the selection is left alone; then the whole block, across
// all columns, replaces the selection. For example, top 3 and bottom 5 select model rows 2 to 4.
void TSelectFilesPage::selectBlock(int top, int bottom, int current) {
    QItemSelectionModel* selection = m_sourceView->selectionModel();
    const int lastCol = m_sourceGrid->ColCount() - 1;
    const QModelIndex focus = m_sourceGrid->index(current - 1, 0);
    selection->setCurrentIndex(focus, QItemSelectionModel::NoUpdate);
    selection->select(
        QItemSelection(m_sourceGrid->index(top - 1, 0), m_sourceGrid->index(bottom - 1, lastCol)),
        QItemSelectionModel::ClearAndSelect);
}

// The grid is rebuilt from the project's file list; with reuseShownRows, rows already shown are
// taken over by path, and only paths without such a row have their details read.
void TSelectFilesPage::ReloadSourceList(bool reuseShownRows) {
    const QStringList projectFiles = m_host.Project().FileList();
    // Rows already shown, by path; a path listed twice has its rows in order.
    QHash<QString, std::vector<QStringList>> shown;
    if (reuseShownRows && !m_sourceGrid->IsEmpty()) {
        // Walking from the bottom leaves each path's vector with its topmost row last, so back()
        // hands out duplicates from the top down: a path shown at rows 2 and 7 gives [row 7, row
        // 2], and its first occurrence in the project takes row 2.
        for (int row = m_sourceGrid->RowCount() - 1; row >= 1; --row)
            shown[m_sourceGrid->Cells(fgcPath, row)].push_back(m_sourceGrid->Rows(row));
    }
    // The rows of the list, with room for the grid's caption row so that the grid takes them as
    // they are.
    std::vector<QStringList> kept;
    QStringList files = projectFiles; // the paths whose details must be read
    std::vector<size_t> readAt;       // where their rows go, when some rows are kept
    // kept gets one slot per project entry. Found rows fill their slots; the other paths go to
    // files, with their slots in readAt. For the list A, B, C with only B shown: kept[1] is B's
    // row, files is [A, C] and readAt is [0, 2].
    if (!shown.isEmpty()) {
        kept.resize(size_t(projectFiles.size()));
        files.clear();
        for (qsizetype i = 0; i < projectFiles.size(); ++i) {
            auto found = shown.find(projectFiles.at(i));
            // A path listed more often in the project than it was shown has its extra occurrences
            // read again.
            if (found != shown.end() && !found->empty()) {
                kept[size_t(i)] = std::move(found->back());
                found->pop_back();
            } else {
                files.append(projectFiles.at(i));
                readAt.push_back(size_t(i));
            }
        }
    }
    // Without merging, the read rows become the whole list; with merging, the i-th read row goes
    // to slot readAt[i].
    const auto place = [&kept, &readAt, merge = !shown.isEmpty()](std::vector<QStringList> rows) {
        if (!merge) {
            kept = std::move(rows);
        } else {
            for (size_t i = 0; i < rows.size(); ++i)
                kept[readAt[i]] = std::move(rows[i]);
        }
        kept.reserve(kept.size() + 1);
    };
    // Up to 2000 paths are read here without a dialog; more are read on a worker behind a progress
    // dialog that can be cancelled.
    if (files.size() <= kSyncReloadLimit) {
        place(TFileRowReader().Rows(files));
    } else {
        // While this is set, AddFromFileGrid, DropFiles and RemoveNotExisting return at once,
        // since the window keeps handling events during the run.
        m_busy = true;
        TProgressRun run;
        run.Caption = tr("Loading the file list...");
        const int total = int(files.size());
        // total is captured by value, and the count of rows read is shown against it.
        run.Update = [total](TProgressFrm& dialog, const TWorkerProgress& progress) {
            dialog.SetLine(0, tr("Reading file details..."));
            dialog.SetProgress(progress.Count(), total);
        };
        runWithProgress(window(), run, [&](TWorkerProgress& progress) {
            // The reader gets the Cancel flag and reports how many paths it has done.
            place(TFileRowReader().Rows(files, &progress.Cancel,
                                        [&progress](int done) { progress.SetCount(done); }));
        });
        m_busy = false;
    }
    // The replaced rows are freed off the window thread when there are more than 5000.
    replaceGridRows(*m_sourceGrid, std::move(kept));
    m_sourceView->SelectRow(1);
    UpdateSourceButtons();
}

void TSelectFilesPage::showAddedCount(int count) {
    m_addedLabel->setText(tr("%1 file(s) added").arg(count));
    m_addedLabel->show();
    m_addedTimer->start();
}

// all takes every data row, 1 to RowCount() - 1; otherwise the selected block is taken. Nothing
// happens on an empty file grid or during other work.
void TSelectFilesPage::AddFromFileGrid(bool all) {
    if (m_fileGrid->IsEmpty() || m_busy)
        return;
    TRowBlock block{1, m_fileGrid->RowCount() - 1};
    if (!all)
        block = selectedBlock(*m_fileView);
    // The file grid's path cell is joined to the scanned folder plus a delimiter: folder "/photos"
    // and cell "2020/a.jpg" give "/photos/2020/a.jpg".
    const QString base = platform::includeTrailingDelimiter(m_scannedFolder);
    // When duplicates are allowed the list stays empty, so the set built from it is empty and the
    // check below is skipped.
    const QStringList listedFiles =
        m_host.Settings().AllowAddDuplicates ? QStringList() : m_host.Project().FileList();
    std::vector<QStringList> source;
    // qMax(0, ...) keeps a block whose Bottom is above its Top from reserving a negative size
    // turned huge, and qMax(1, ...) keeps the caption row out.
    source.reserve(size_t(qMax(0, block.Bottom - block.Top + 1)));
    for (int row = qMax(1, block.Top); row <= block.Bottom; ++row)
        source.push_back(m_fileGrid->Rows(row));
    // The rows are made on a worker: paths for a long list take the window thread too long.
    std::vector<QStringList> rows;
    QStringList paths;
    m_busy = true;
    TProgressRun run;
    run.Caption = tr("Add All Files");
    run.Cancellable = false;
    runWithProgress(window(), run, [&](TWorkerProgress&) {
        QSet<QString> listed;
        // The set is built on the worker as well, and files are compared by listEntryKey, not by
        // their raw text.
        listed.reserve(listedFiles.size());
        for (const QString& file : listedFiles)
            listed.insert(listEntryKey(file));
        rows.reserve(source.size());
        paths.reserve(qsizetype(source.size()));
        // Rows of one add are not compared with each other: a file the mask found twice is
        // added twice.
        for (QStringList& cells : source) {
            QString path = base + cells.at(fgcPath);
            if (!listed.isEmpty() && listed.contains(listEntryKey(path)))
                continue;
            // The cell gets the full path, so the source grid holds full paths for sourcePaths to
            // read.
            cells[fgcPath] = path;
            paths.append(std::move(path));
            rows.push_back(std::move(cells));
        }
        // Clearing here frees the rows that were skipped as already listed on the worker thread.
        source.clear();
    });
    m_busy = false;
    const int kept = int(paths.size());
    if (kept > 0) {
        const BusyCursor busy;
        // Without sort keys the new paths are simply appended to the project, in the same order as
        // the grid. With keys the rows are sorted into place, and the project then takes the whole
        // list in the grid's order.
        const bool sorted = !m_sourceGrid->SortItems().isEmpty();
        if (!sorted)
            m_host.Project().AddFiles(paths);
        const int first = m_sourceGrid->AppendRows(std::move(rows));
        m_sourceView->SelectRow(first);
        if (sorted) {
            m_sourceGrid->Sort();
            m_host.Project().SetFiles(sourcePaths(), true);
        }
        afterListOperation();
    }
    // The count is shown even when it is 0, so an add of files that were all listed already still
    // gets an answer.
    showAddedCount(kept);
}

// A non-empty refusal text is shown as an error. A path already in the list, compared with the
// platform's case rule, gets only a beep, unless duplicates are allowed.
bool TSelectFilesPage::CheckAddFileToProject(int row, const QString& fileName) {
    if (const QString refusal = platform::listEntryRefusal(fileName); !refusal.isEmpty()) {
        m_host.Prompts().ShowError(refusal);
        return false;
    }
    if (!m_host.Settings().AllowAddDuplicates &&
        m_host.Project().FileList().contains(fileName, platform::pathCaseSensitivity())) {
        QApplication::beep();
        return false;
    }
    const QStringList cells = TFileRowReader().Row(fileName);
    int at = 1;
    // An empty grid gets the row as its only row; a row outside 1 to RowCount() - 1 appends the
    // file; otherwise it is inserted at row + 1, just below the given row.
    if (m_sourceGrid->IsEmpty()) {
        m_sourceGrid->SetDataRows({cells});
    } else if (row < 1 || row >= m_sourceGrid->RowCount()) {
        at = m_sourceGrid->AppendRows({cells});
    } else {
        at = m_sourceGrid->InsertRow(row + 1);
        m_sourceGrid->SetRows(at, cells);
    }
    m_sourceView->SelectRow(at);
    // The whole list is passed on, since the new file may sit in the middle of the list.
    m_host.Project().SetFiles(sourcePaths(), true);
    afterListOperation();
    return true;
}

void TSelectFilesPage::DropFiles(const QStringList& names) {
    if (names.isEmpty() || m_busy)
        return;
    // The window comes to the front, because a drop comes from another application.
    if (QWidget* top = window()) {
        top->raise();
        top->activateWindow();
    }
    QSet<QString> listed;
    // The keys of the files already listed are moved into the worker's call.
    for (const QString& file : m_host.Project().FileList())
        listed.insert(listEntryKey(file));
    TDroppedFiles dropped;
    m_busy = true;
    TProgressRun run;
    run.Caption = tr("Scanning folders in progress...");
    // The dialog and the status bar both show the scan; the status text is cleared once the run
    // ends.
    run.Update = [this](TProgressFrm& dialog, const TWorkerProgress& progress) {
        showScanProgress(dialog, progress);
        m_host.SetStatusText(scanningText(progress.Count()));
    };
    runWithProgress(window(), run, [&](TWorkerProgress& progress) {
        dropped = droppedFileRows(names, std::move(listed), progressInto(progress));
    });
    m_busy = false;
    m_host.SetStatusText(QString());
    // When no path was taken, nothing is appended, but any problems are still reported.
    if (!dropped.Paths.isEmpty()) {
        m_sourceGrid->AppendRows(std::move(dropped.Rows));
        m_host.Project().AddFiles(dropped.Paths);
        afterListOperation();
    }
    if (!dropped.Problems.IsEmpty())
        m_host.Prompts().ShowError(listProblemsReport(dropped.Problems));
}

// After a sort that reordered the list, the project takes the new order; an undo of it needs
// no reload, the list being shown as it is.
void TSelectFilesPage::recordSourceSort() {
    const QStringList paths = sourcePaths();
    // An equal order records nothing, so a sort that moved no file leaves no undo step.
    if (paths == m_host.Project().FileList())
        return;
    m_host.Project().SetFiles(paths, false);
    afterListOperation();
}

void TSelectFilesPage::MoveUp() {
    const TRowBlock block = sourceBlock();
    // A block already at the top, or a block from an empty grid, cannot move up.
    if (block.Top <= 1)
        return;
    const int current = m_sourceGrid->Row();
    m_sourceGrid->Unsort();
    // The row just above the block is moved to the block's bottom, which shifts the block up by
    // one: for block 4 to 6, row 3 goes to 6 and the block becomes 3 to 5.
    m_sourceGrid->MoveRow(block.Top - 1, block.Bottom);
    // The current row moves along and stays inside the block; for example, current 5 becomes 4.
    selectBlock(block.Top - 1, block.Bottom - 1,
                qBound(block.Top - 1, current - 1, block.Bottom - 1));
    // Model row Top - 2 is grid row Top - 1, the block's new top.
    m_sourceView->scrollTo(m_sourceGrid->index(block.Top - 2, 0));
    m_host.Project().SetFiles(sourcePaths(), true);
    afterListOperation();
}

void TSelectFilesPage::MoveDown() {
    const TRowBlock block = sourceBlock();
    // A block that already ends at the last data row, RowCount() - 1, cannot move down.
    if (block.Top < 1 || block.Bottom >= m_sourceGrid->RowCount() - 1)
        return;
    const int current = m_sourceGrid->Row();
    m_sourceGrid->Unsort();
    // The row just below the block goes to the block's top: for block 4 to 6, row 7 goes to 4 and
    // the block becomes 5 to 7.
    m_sourceGrid->MoveRow(block.Bottom + 1, block.Top);
    selectBlock(block.Top + 1, block.Bottom + 1,
                qBound(block.Top + 1, current + 1, block.Bottom + 1));
    // Model row Bottom is grid row Bottom + 1, the block's new bottom.
    m_sourceView->scrollTo(m_sourceGrid->index(block.Bottom, 0));
    m_host.Project().SetFiles(sourcePaths(), true);
    afterListOperation();
}

void TSelectFilesPage::MoveToPosition() {
    const int count = m_sourceGrid->RowCount() - 1;
    const TRowBlock block = sourceBlock();
    // Moving needs at least two data rows and a selected block.
    if (count < 2 || block.Top < 1)
        return;
    const std::optional<int> position = TNewPositionDialog::Ask(window(), count);
    if (!position)
        return;
    m_sourceGrid->Unsort();
    // Only the top row of the selected block is moved, to the position that was entered.
    m_sourceGrid->MoveRow(block.Top, *position);
    m_sourceView->SelectRow(*position);
    m_host.Project().SetFiles(sourcePaths(), true);
    afterListOperation();
}

void TSelectFilesPage::RemoveSelected() {
    if (m_sourceGrid->IsEmpty())
        return;
    TRowBlock block = sourceBlock();
    // With fewer than two rows selected, only the current row is removed; qMax keeps the caption
    // row 0 out.
    if (m_sourceView->SelCount() < 2)
        block.Top = block.Bottom = qMax(1, m_sourceGrid->Row());
    QStringList entries;
    entries.reserve(block.Bottom - block.Top + 1);
    // The entries are made before any row goes, so they hold the positions the files had in the
    // list.
    for (int row = block.Top; row <= block.Bottom; ++row)
        entries.append(removalEntry(row, m_sourceGrid->Cells(fgcPath, row)));
    if (block.Top == block.Bottom) {
        m_sourceGrid->DeleteRow(block.Top);
    } else {
        // One pass over the rows, however many are removed.
        std::vector<QStringList> rows = dataRows(*m_sourceGrid);
        // Vector indices Top - 1 up to Bottom, not including Bottom, are grid rows Top to Bottom:
        // Top 3 and Bottom 5 erase indices 2, 3 and 4.
        rows.erase(rows.begin() + (block.Top - 1), rows.begin() + block.Bottom);
        replaceGridRows(*m_sourceGrid, std::move(rows));
    }
    // The row that followed the removed block now sits at Top; if the block ended the list, the
    // new last row is selected.
    m_sourceView->SelectRow(qMin(block.Top, m_sourceGrid->RowCount() - 1));
    m_host.Project().RemoveFiles(entries);
    afterListOperation();
}

void TSelectFilesPage::RemoveNotExisting() {
    if (m_sourceGrid->IsEmpty() || m_busy)
        return;
    // The worker checks the files and sorts the rows into kept and removed; the old rows stay
    // referenced here until the grid has let go of them, so none is freed on the window thread.
    std::vector<QStringList> rows = dataRows(*m_sourceGrid);
    std::vector<QStringList> kept;
    QStringList entries;
    m_busy = true;
    TProgressRun run;
    run.Caption = tr("Remove Non-Existing Files");
    const int total = int(rows.size());
    run.Update = [total](TProgressFrm& dialog, const TWorkerProgress& progress) {
        dialog.SetLine(0, tr("Checking files..."));
        dialog.SetLine(2, progress.Name());
        dialog.SetProgress(progress.Count(), total);
    };
    runWithProgress(window(), run, [&](TWorkerProgress& progress) {
        kept.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const QString& path = rows[i].at(fgcPath);
            // A cancelled check removes nothing it has not looked at.
            if (!progress.Cancel && platform::fileStatus(path).kind != platform::FileKind::File) {
                // Vector index i is grid row i + 1, so the entry holds position i.
                entries.append(removalEntry(int(i) + 1, path));
            } else {
                kept.push_back(rows[i]);
            }
            // Progress is posted every 1024 files, starting with the first.
            if (i % 1024 == 0) {
                progress.SetCount(int(i));
                progress.SetName(path);
            }
        }
    });
    m_busy = false;
    // When nothing is removed, the grid and the project are left untouched.
    if (entries.isEmpty())
        return;
    const int current = m_sourceGrid->Row();
    m_sourceGrid->SetDataRows(std::move(kept));
    releaseOffWindowThread(std::move(rows));
    // The current row number is kept but clamped to the shorter list: current 90 in a list left
    // with 50 rows selects row 50.
    m_sourceView->SelectRow(qBound(1, current, m_sourceGrid->RowCount() - 1));
    m_host.Project().RemoveFiles(entries);
    afterListOperation();
}

void TSelectFilesPage::RemoveAll() {
    if (m_host.Prompts().AskYesNo(tr("Remove all files from the list?")))
        ClearFiles();
}

// The project, the grid and the icon cache are all cleared, and the list operation is then
// finished as usual.
void TSelectFilesPage::ClearFiles() {
    m_host.Project().RemoveAllFiles();
    m_sourceGrid->DeleteAllRows();
    m_host.Icons().Clear();
    afterListOperation();
}

void TSelectFilesPage::Randomize() {
    if (m_sourceGrid->IsEmpty())
        return;
    const BusyCursor busy;
    // The current file's path is remembered so that it can be selected again after the shuffle;
    // with duplicates, its first occurrence is selected.
    const QString currentPath = m_sourceGrid->Cells(fgcPath, m_sourceGrid->Row());
    m_sourceGrid->Unsort();
    std::vector<QStringList> rows = dataRows(*m_sourceGrid);
    std::mt19937_64 random{quint64(QDateTime::currentMSecsSinceEpoch())};
    // The grid was checked not to be empty, so size() - 1 cannot wrap around.
    std::uniform_int_distribution<size_t> pick(0, rows.size() - 1);
    // There are as many swaps as rows, each between two positions drawn at random, which may be
    // the same position.
    for (size_t i = 0; i < rows.size(); ++i)
        std::swap(rows[pick(random)], rows[pick(random)]);
    int select = 1;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].at(fgcPath) == currentPath) {
            select = int(i) + 1;
            break;
        }
    }
    replaceGridRows(*m_sourceGrid, std::move(rows));
    m_sourceView->SelectRow(select);
    // The shuffled order becomes the project's list as a whole.
    m_host.Project().SetFiles(sourcePaths(), false);
    afterListOperation();
}

} // namespace zentavo::ui
