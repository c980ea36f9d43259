// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/date_taken_filler.h"

#include "grid/string_grid.h"
#include "tags/date_taken_cells.h"
#include "ui/grid/grid_view.h"
#include "ui/pages/file_grid_columns.h"

#include <QTimer>

#include <algorithm>

namespace zentavo::ui {

namespace {

// Rows per queued batch: small enough that the first rows show at once, large enough that
// 100,000 files make few calls into the window thread.
constexpr int kBatchSize = 64;

} // namespace

TDateTakenFiller::TDateTakenFiller(TktStringGrid& grid, TktGridView& view,
                                   std::function<QString(const QString&)> fullPath,
                                   bool orderIsView, QObject* parent)
    : QObject(parent), m_grid(grid), m_view(view), m_fullPath(std::move(fullPath)),
      m_orderIsView(orderIsView) {
    m_pool.setMaxThreadCount(1);
    const auto rowsChanged = [this] {
        m_rowOf.clear();
        requestRefresh();
    };
    connect(&m_grid, &QAbstractItemModel::modelReset, this, rowsChanged);
    connect(&m_grid, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(&m_grid, &QAbstractItemModel::rowsRemoved, this, [this] { m_rowOf.clear(); });
    connect(&m_grid, &QAbstractItemModel::rowsMoved, this, [this] { m_rowOf.clear(); });
    connect(&m_grid, &QAbstractItemModel::layoutChanged, this, [this] {
        m_rowOf.clear();
        if (m_reading)
            m_sortedWhileReading = true;
    });
    connect(&m_grid, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                if (from.column() <= fgcPath && fgcPath <= to.column())
                    m_rowOf.clear();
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

// Shows the dates known of the grid's files and reads those of the others, starting at the top
// row in view and wrapping round. Dates of files no longer listed are forgotten.
void TDateTakenFiller::refresh() {
    if (!m_active)
        return;
    cancelReading();
    QHash<QString, QString> known;
    QStringList keys;
    QStringList paths;
    bool changed = false;
    const int rows = m_grid.IsEmpty() ? 0 : m_grid.RowCount() - 1;
    known.reserve(std::min<qsizetype>(m_known.size(), rows));
    const int top = std::max(0, m_view.rowAt(0));
    for (int i = 0; i < rows; ++i) {
        const int row = (top + i) % rows + 1;
        const QString key = m_grid.Cells(fgcPath, row);
        if (key.isEmpty())
            continue;
        const QString path = m_fullPath(key);
        const auto at = m_known.constFind(path);
        if (at == m_known.constEnd()) {
            keys.append(key);
            paths.append(path);
            continue;
        }
        known.insert(path, *at);
        if (m_grid.Cells(fgcDateTaken, row) != *at) {
            m_grid.SetCells(fgcDateTaken, row, *at);
            changed = true;
        }
    }
    m_known = std::move(known);
    if (paths.isEmpty()) {
        if (changed || m_datesArrived)
            sortAgainByDate();
        m_datesArrived = false;
        m_sortedWhileReading = false;
        Q_EMIT Filled();
        return;
    }
    const quint64 job = ++m_job;
    m_jobKeys = keys;
    m_jobPaths = paths;
    m_cancel = std::make_shared<std::atomic_bool>(false);
    m_reading = true;
    m_pool.start([this, job, paths, cancel = m_cancel] {
        readDateTakenCells(
            paths, *cancel, kBatchSize, [this, job](int first, const QStringList& texts) {
                QMetaObject::invokeMethod(
                    this, [this, job, first, texts] { applyBatch(job, first, texts); },
                    Qt::QueuedConnection);
            });
        QMetaObject::invokeMethod(
            this, [this, job] { finishJob(job); }, Qt::QueuedConnection);
    });
}

void TDateTakenFiller::cancelReading() {
    if (m_cancel)
        *m_cancel = true;
    m_cancel.reset();
    ++m_job;
    m_jobKeys.clear();
    m_jobPaths.clear();
    m_reading = false;
}

void TDateTakenFiller::applyBatch(quint64 job, int first, const QStringList& texts) {
    if (job != m_job)
        return;
    for (int i = 0; i < texts.size(); ++i) {
        const QString& text = texts.at(i);
        m_known.insert(m_jobPaths.at(first + i), text);
        if (text.isEmpty())
            continue;
        const int row = rowOfKey(m_jobKeys.at(first + i));
        if (row > 0) {
            m_grid.SetCells(fgcDateTaken, row, text);
            m_datesArrived = true;
        }
    }
}

void TDateTakenFiller::finishJob(quint64 job) {
    if (job != m_job)
        return;
    m_reading = false;
    m_jobKeys.clear();
    m_jobPaths.clear();
    m_cancel.reset();
    // Rows listing a file twice get their dates now, and the grid its order.
    refresh();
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
int TDateTakenFiller::rowOfKey(const QString& key) {
    if (m_rowOf.isEmpty()) {
        m_rowOf.reserve(m_grid.RowCount());
        for (int row = 1; row < m_grid.RowCount(); ++row)
            m_rowOf.insert(m_grid.Cells(fgcPath, row), row);
    }
    const auto at = m_rowOf.constFind(key);
    return at != m_rowOf.constEnd() ? *at : -1;
}

} // namespace zentavo::ui
