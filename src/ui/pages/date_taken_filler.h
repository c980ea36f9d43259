// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace zentavo {
class TktStringGrid;
}

// Fills the "Date taken" column of a file grid while that column is shown. The files' dates are
// read on a worker thread, the rows in view first, and each batch reaches the grid by a queued
// call as it is read, so the window never waits for the files. Dates already read are kept by
// path on the worker, so that a grid filled again (a rescan, a reloaded list, rows moved while
// they were read) shows them without reading again.
namespace zentavo::ui {

class TktGridView;

class TDateTakenFiller : public QObject {
    Q_OBJECT

public:
    // baseFolder gives the folder the path cells are relative to (empty: they are full paths).
    // orderIsView: the grid's order is only how it is shown (the folder browser's list), so a
    // grid sorted by this column sorts again once its dates are read.
    TDateTakenFiller(TktStringGrid& grid, TktGridView& view, std::function<QString()> baseFolder,
                     bool orderIsView, QObject* parent = nullptr);
    // Stops the reading and waits for the file being read.
    ~TDateTakenFiller() override;

    // Starts filling (now and after every change of the grid's rows) or stops it; stopping keeps
    // the texts already shown.
    void SetActive(bool active);
    bool IsActive() const { return m_active; }
    // Whether dates are being read (the rows' paths taken, or their files read) or are about to
    // be, after a change of the rows.
    bool IsReading() const { return m_reading || m_refreshQueued; }

Q_SIGNALS:
    // Every row's date has been read (or was known).
    void Filled();

private:
    void requestRefresh();
    void restartReading();
    void refresh();
    void takePaths(quint64 job, int top, int from, int rows);
    void cancelReading();
    void applyBatch(quint64 job, int first, const QStringList& texts);
    void finishJob(quint64 job);
    void sortAgainByDate();

    TktStringGrid& m_grid;
    TktGridView& m_view;
    std::function<QString()> m_baseFolder;
    bool m_orderIsView = false;
    bool m_active = false;
    // The user sorted the grid while dates were read; dates came in since the last sort.
    bool m_sortedWhileReading = false;
    bool m_datesArrived = false;
    bool m_refreshQueued = false;
    bool m_reading = false;
    // The date text of each file read, by its path. Only the jobs on the worker use it, one at a
    // time, so that neither looking dates up nor keeping them holds the window thread.
    std::shared_ptr<QHash<QString, QString>> m_known;
    // The job being read: its number, the path cells taken so far, the grid row of each of its
    // files, and its cancel flag. A job's rows hold while it runs: any change of the rows' places
    // starts a new job.
    quint64 m_job = 0;
    QStringList m_jobKeys;
    std::vector<int> m_jobRows;
    std::shared_ptr<std::atomic_bool> m_cancel;
    QThreadPool m_pool;
};

} // namespace zentavo::ui
