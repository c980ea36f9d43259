// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/date_taken_filler.h"

#include "grid/string_grid.h"
#include "platform/paths.h"
#include "tags/date_taken_cells.h"
#include "ui/grid/grid_view.h"
#include "ui/pages/file_grid_columns.h"

#include <QSemaphore>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace zentavo::ui {

namespace {

// Rows per queued batch: small enough that the first rows show at once, large enough that
// 100,000 files make few calls into the window thread.
constexpr int kBatchSize = 64;
constexpr int kBatchesInFlight = 4;
// Rows whose path cells the window thread takes in one turn.
constexpr int kPathSliceRows = 8192;
// How long the worker waits for the window thread before it looks at its cancel flag again.
constexpr int kWaitSliceMs = 50;

} // namespace

TDateTakenFiller::TDateTakenFiller(TktStringGrid& grid, TktGridView& view,
                                   std::function<QString()> baseFolder, bool orderIsView,
                                   QObject* parent)
    : QObject(parent), m_grid(grid), m_view(view), m_baseFolder(std::move(baseFolder)),
      m_orderIsView(orderIsView), m_known(std::make_shared<QHash<QString, QString>>()) {
    m_pool.setMaxThreadCount(1);
    // New rows are read at once; rows that moved or went while dates were read are read again
    // from the dates known, so that each date lands in its file's row without the window thread
    // looking every row up.
    const auto rowsMoved = [this] {
        if (m_reading)
            restartReading();
    };
    connect(&m_grid, &QAbstractItemModel::modelReset, this, &TDateTakenFiller::restartReading);
    connect(&m_grid, &QAbstractItemModel::rowsInserted, this, &TDateTakenFiller::restartReading);
    connect(&m_grid, &QAbstractItemModel::rowsRemoved, this, rowsMoved);
    connect(&m_grid, &QAbstractItemModel::rowsMoved, this, rowsMoved);
    connect(&m_grid, &QAbstractItemModel::layoutChanged, this, [this, rowsMoved] {
        if (m_reading)
            m_sortedWhileReading = true;
        rowsMoved();
    });
    connect(&m_grid, &QAbstractItemModel::dataChanged, this,
            [rowsMoved](const QModelIndex& from, const QModelIndex& to) {
                if (from.column() <= fgcPath && fgcPath <= to.column())
                    rowsMoved();
            });
}

TDateTakenFiller::~TDateTakenFiller() {
    cancelReading();
    m_pool.waitForDone();
}

void TDateTakenFiller::SetActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    if (active)
        requestRefresh();
    else
        cancelReading();
}

// The batches read for the rows as they were are dropped, and the rows are read again once the
// window is idle.
void TDateTakenFiller::restartReading() {
    if (!m_active)
        return;
    cancelReading();
    requestRefresh();
}

// Changes come in bursts (a reload resets the grid and appends rows): they are looked at once,
// when the window is idle.
void TDateTakenFiller::requestRefresh() {
    if (!m_active || m_refreshQueued)
        return;
    m_refreshQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshQueued = false;
        refresh();
    });
}

// Reads the dates of the grid's files, starting at the top row in view and wrapping round. The
// window thread only takes the path column (shared texts), a slice of rows per turn; making the
// paths, looking up the dates known, reading the others and keeping them happen on the worker,
// and every row's text comes back in batches, so that no single turn of the window thread handles
// more than a slice or a few batches of rows.
void TDateTakenFiller::refresh() {
    if (!m_active)
        return;
    cancelReading();
    const int rows = m_grid.IsEmpty() ? 0 : m_grid.RowCount() - 1;
    m_jobKeys.clear();
    m_jobKeys.reserve(rows);
    m_jobRows.clear();
    m_jobRows.reserve(size_t(rows));
    // Rows that change while their paths are taken start again, as they do while files are read.
    m_reading = true;
    takePaths(m_job, std::max(0, m_view.rowAt(0)), 0, rows);
}

void TDateTakenFiller::takePaths(quint64 job, int top, int from, int rows) {
    if (job != m_job)
        return;
    const int end = std::min(rows, from + kPathSliceRows);
    for (int i = from; i < end; ++i) {
        const int row = (top + i) % rows + 1;
        QString key = m_grid.Cells(fgcPath, row);
        if (!key.isEmpty()) {
            m_jobKeys.append(std::move(key));
            m_jobRows.push_back(row);
        }
    }
    if (end < rows) {
        QMetaObject::invokeMethod(
            this, [this, job, top, end, rows] { takePaths(job, top, end, rows); },
            Qt::QueuedConnection);
        return;
    }
    const QStringList keys = std::exchange(m_jobKeys, {});
    if (keys.isEmpty()) {
        m_reading = false;
        // Nothing listed: the dates known are forgotten, on the worker.
        m_pool.start([known = m_known] { known->clear(); });
        Q_EMIT Filled();
        return;
    }
    m_cancel = std::make_shared<std::atomic_bool>(false);
    m_pool.start([this, job, keys, base = m_baseFolder(), known = m_known, cancel = m_cancel] {
        QStringList paths;
        paths.reserve(keys.size());
        for (const QString& key : keys)
            paths.append(base.isEmpty() ? key : platform::joinPath(base, key));
        // The dates of the files listed now.
        QHash<QString, QString> kept;
        kept.reserve(paths.size());
        // At most a few batches wait for the window thread at a time: it handles every call
        // queued for it in one turn, so batches read faster than shown (dates known already, files
        // in the cache) would otherwise hold it for as long as they take together.
        auto inFlight = std::make_shared<QSemaphore>(kBatchesInFlight);
        readDateTakenCells(
            paths, *known, *cancel, kBatchSize,
            [this, job, &paths, &kept, &cancel, inFlight](int first, const QStringList& texts) {
                for (int i = 0; i < texts.size(); ++i)
                    kept.insert(paths.at(first + i), texts.at(i));
                while (!inFlight->tryAcquire(1, kWaitSliceMs)) {
                    if (cancel->load())
                        return;
                }
                QMetaObject::invokeMethod(
                    this,
                    [this, job, first, texts, inFlight] {
                        inFlight->release();
                        applyBatch(job, first, texts);
                    },
                    Qt::QueuedConnection);
            });
        // A job that was cancelled adds what it read to the dates known, so that the next job need
        // not read those files again; a job that ended replaces them, which forgets files no
        // longer listed.
        if (cancel->load())
            known->insert(kept);
        else
            *known = std::move(kept);
        QMetaObject::invokeMethod(
            this, [this, job] { finishJob(job); }, Qt::QueuedConnection);
    });
}

void TDateTakenFiller::cancelReading() {
    if (m_cancel)
        *m_cancel = true;
    m_cancel.reset();
    ++m_job;
    m_reading = false;
}

void TDateTakenFiller::applyBatch(quint64 job, int first, const QStringList& texts) {
    if (job != m_job)
        return;
    for (int i = 0; i < texts.size(); ++i) {
        const int row = m_jobRows[size_t(first + i)];
        if (m_grid.Cells(fgcDateTaken, row) != texts.at(i)) {
            m_grid.SetCells(fgcDateTaken, row, texts.at(i));
            m_datesArrived = true;
        }
    }
}

void TDateTakenFiller::finishJob(quint64 job) {
    if (job != m_job)
        return;
    m_reading = false;
    m_cancel.reset();
    if (m_datesArrived)
        sortAgainByDate();
    m_datesArrived = false;
    m_sortedWhileReading = false;
    Q_EMIT Filled();
}

// A grid sorted by this column before its dates were there is sorted again: the folder browser's
// list whenever dates came in, the source list (whose order is the project's) only when the user
// sorted it while it filled.
void TDateTakenFiller::sortAgainByDate() {
    const TktGridSortItems& keys = m_grid.SortItems();
    const bool byDate = std::any_of(keys.begin(), keys.end(), [](const TktGridSortItem& key) {
        return key.Col == fgcDateTaken;
    });
    if (byDate && (m_orderIsView || m_sortedWhileReading))
        m_grid.Sort();
}

} // namespace zentavo::ui
