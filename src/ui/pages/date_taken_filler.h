// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QMultiHash>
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
// path, so that a grid filled again (a rescan, a reloaded list) shows them without reading again.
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
    // Whether files are being read.
    bool IsReading() const { return m_reading; }

Q_SIGNALS:
    // Every row's date has been read (or was known).
    void Filled();

private:
    void requestRefresh();
    void refresh();
    void cancelReading();
    void applyBatch(quint64 job, int first, const QStringList& texts);
    void finishJob(quint64 job, QHash<QString, QString> kept);
    void sortAgainByDate();
    void rowsMoved();
    QList<int> rowsOfKey(const QString& key);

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
    // The date text of each file read, by its path.
    QHash<QString, QString> m_known;
    // The job being read: its number and path cells; a cancel flag per job.
    quint64 m_job = 0;
    QStringList m_jobKeys;
    std::shared_ptr<std::atomic_bool> m_cancel;
    // The data rows of each path cell; made again after the rows changed.
    QMultiHash<QString, int> m_rowOf;
    // Counts the changes of the rows' places; the job's rows hold while it stays as it was.
    quint64 m_layout = 0;
    quint64 m_jobLayout = 0;
    std::vector<int> m_jobRows;
    QThreadPool m_pool;
};

} // namespace zentavo::ui
