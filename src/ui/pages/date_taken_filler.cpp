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

namespace zentavo::ui {

namespace {

// Rows per queued batch: small enough that the first rows show at once, large enough that
// 100,000 files make few calls into the window thread.
constexpr int kBatchSize = 64;
constexpr int kBatchesInFlight = 4;
// How long the worker waits for the window thread before it looks at its cancel flag again.
constexpr int kWaitSliceMs = 50;

} // namespace

TDateTakenFiller::TDateTakenFiller(TktStringGrid& grid, TktGridView& view,
                                   std::function<QString()> baseFolder, bool orderIsView,
                                   QObject* parent)
    : QObject(parent), m_grid(grid), m_view(view), m_baseFolder(std::move(baseFolder)),
      m_orderIsView(orderIsView) {
    m_pool.setMaxThreadCount(1);
    const auto rowsChanged = [this] {
        rowsMoved();
        requestRefresh();
    };
    connect(&m_grid, &QAbstractItemModel::modelReset, this, rowsChanged);
    connect(&m_grid, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(&m_grid, &QAbstractItemModel::rowsRemoved, this, [this] { rowsMoved(); });
    connect(&m_grid, &QAbstractItemModel::rowsMoved, this, [this] { rowsMoved(); });
    connect(&m_grid, &QAbstractItemModel::layoutChanged, this, [this] {
        rowsMoved();
        if (m_reading)
            m_sortedWhileReading = true;
    });
    connect(&m_grid, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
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
// window thread only takes the path column (shared texts); making the paths, looking up the
// dates known and reading the others happen on the worker, and every row's text comes back in
// batches, so that no single turn of the window thread handles more than a batch of rows.
void TDateTakenFiller::refresh() {
    if (!m_active)
        return;
    cancelReading();
    QStringList keys;
    const int rows = m_grid.IsEmpty() ? 0 : m_grid.RowCount() - 1;
    keys.reserve(rows);
    m_jobRows.clear();
    m_jobRows.reserve(size_t(rows));
    const int top = std::max(0, m_view.rowAt(0));
    for (int i = 0; i < rows; ++i) {
        const int row = (top + i) % rows + 1;
        const QString key = m_grid.Cells(fgcPath, row);
        if (!key.isEmpty()) {
            keys.append(key);
            m_jobRows.push_back(row);
        }
    }
    m_jobLayout = m_layout;
    if (keys.isEmpty()) {
        m_known.clear();
        Q_EMIT Filled();
        return;
    }
    const quint64 job = ++m_job;
    m_jobKeys = keys;
    m_cancel = std::make_shared<std::atomic_bool>(false);
    m_reading = true;
    m_pool.start([this, job, keys, base = m_baseFolder(), known = m_known, cancel = m_cancel] {
        QStringList paths;
        paths.reserve(keys.size());
        for (const QString& key : keys)
            paths.append(base.isEmpty() ? key : platform::joinPath(base, key));
        // The dates of the files listed now, which replace those known when the job ends.
        auto kept = std::make_shared<QHash<QString, QString>>();
        kept->reserve(paths.size());
        // At most a few batches wait for the window thread at a time: it handles every call
        // queued for it in one turn, so batches read faster than shown (dates known already, files
        // in the cache) would otherwise hold it for as long as they take together.
        auto inFlight = std::make_shared<QSemaphore>(kBatchesInFlight);
        readDateTakenCells(
            paths, known, *cancel, kBatchSize,
            [this, job, &paths, &kept, &cancel, inFlight](int first, const QStringList& texts) {
                for (int i = 0; i < texts.size(); ++i)
                    kept->insert(paths.at(first + i), texts.at(i));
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
        QMetaObject::invokeMethod(
            this, [this, job, kept] { finishJob(job, std::move(*kept)); }, Qt::QueuedConnection);
    });
}

void TDateTakenFiller::cancelReading() {
    if (m_cancel)
        *m_cancel = true;
    m_cancel.reset();
    ++m_job;
    m_jobKeys.clear();
    m_reading = false;
}

void TDateTakenFiller::applyBatch(quint64 job, int first, const QStringList& texts) {
    if (job != m_job)
        return;
    for (int i = 0; i < texts.size(); ++i) {
        const QString& text = texts.at(i);
        // While the rows stand where they stood when the job began, each file's row is known.
        const QList<int> rows = m_layout == m_jobLayout ? QList<int>{m_jobRows[size_t(first + i)]}
                                                        : rowsOfKey(m_jobKeys.at(first + i));
        for (int row : rows) {
            if (m_grid.Cells(fgcDateTaken, row) != text) {
                m_grid.SetCells(fgcDateTaken, row, text);
                m_datesArrived = true;
            }
        }
    }
}

// A job that was cancelled adds what it read to the dates known, so that the next job need not
// read those files again; a job that ended replaces them, which forgets files no longer listed.
void TDateTakenFiller::finishJob(quint64 job, QHash<QString, QString> kept) {
    if (job != m_job) {
        m_known.insert(kept);
        return;
    }
    m_reading = false;
    m_jobKeys.clear();
    m_cancel.reset();
    m_known = std::move(kept);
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

// The map is made again only after the rows changed, so filling costs one pass over the grid per
// change, not per file.
void TDateTakenFiller::rowsMoved() {
    m_rowOf.clear();
    ++m_layout;
}

QList<int> TDateTakenFiller::rowsOfKey(const QString& key) {
    if (m_rowOf.isEmpty()) {
        m_rowOf.reserve(m_grid.RowCount());
        for (int row = 1; row < m_grid.RowCount(); ++row)
            m_rowOf.insert(m_grid.Cells(fgcPath, row), row);
    }
    return m_rowOf.values(key);
}

} // namespace zentavo::ui
