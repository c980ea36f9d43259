// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

#include <deque>
#include <mutex>

namespace zentavo {
class TktStringGrid;
}

// Rows that a worker thread makes one by one, handed to a grid on the window thread in slices:
// a long list fills while the work goes on, and no slice holds the window thread long enough to
// keep it from repainting.
namespace zentavo::ui {

class TGridRowFeed : public QObject {
    Q_OBJECT

public:
    // Feeds grid, which belongs to the thread this object is made on.
    explicit TGridRowFeed(TktStringGrid& grid, QObject* parent = nullptr);

    // Window thread, before the first row: about how many rows will come. The grid makes room for
    // them with the first slice, so that it does not move its rows to a larger block while it
    // fills; more or fewer rows may come.
    void Expect(size_t rows) { m_expected = rows; }
    // Any thread: queues a row for the grid. The first slice taken replaces the grid's rows, the
    // later ones are appended.
    void Add(QStringList row);
    // Window thread: puts every row still queued into the grid at once; without any row since
    // the start, the grid is left with its one blank row.
    void Finish();
    // Window thread: whether rows of this feed have reached the grid.
    bool Started() const { return m_started; }

private:
    // Window thread: puts up to most queued rows into the grid; again later when more remain.
    void take(size_t most);

    TktStringGrid& m_grid;
    std::mutex m_lock;
    std::deque<QStringList> m_queued; // under m_lock
    bool m_posted = false;            // under m_lock: a take is on its way
    bool m_started = false;
    size_t m_expected = 0;
};

} // namespace zentavo::ui
