// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/grid_row_feed.h"

#include "grid/string_grid.h"
#include "ui/pages/select_files_scan.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

namespace zentavo::ui {

namespace {

// Rows the window thread puts into the grid in one go: a few milliseconds of its time.
constexpr size_t kSliceRows = 8192;

} // namespace

TGridRowFeed::TGridRowFeed(TktStringGrid& grid, QObject* parent) : QObject(parent), m_grid(grid) {}

void TGridRowFeed::Add(QStringList row) {
    bool post = false;
    {
        const std::lock_guard lock(m_lock);
        m_queued.push_back(std::move(row));
        post = !m_posted;
        m_posted = true;
    }
    if (post)
        QMetaObject::invokeMethod(
            this, [this] { take(kSliceRows); }, Qt::QueuedConnection);
}

void TGridRowFeed::Finish() {
    take(std::numeric_limits<size_t>::max());
    if (!m_started)
        replaceGridRows(m_grid, {});
    m_started = true;
}

void TGridRowFeed::take(size_t most) {
    std::vector<QStringList> slice;
    bool more = false;
    {
        const std::lock_guard lock(m_lock);
        const size_t count = std::min(most, m_queued.size());
        const auto end = m_queued.begin() + ptrdiff_t(count);
        // The first slice makes the grid's room, with a row to spare for its caption row.
        if (!m_started)
            slice.reserve(std::max(count, m_expected) + 1);
        slice.assign(std::make_move_iterator(m_queued.begin()), std::make_move_iterator(end));
        m_queued.erase(m_queued.begin(), end);
        more = !m_queued.empty();
        m_posted = more;
    }
    if (more)
        QMetaObject::invokeMethod(
            this, [this] { take(kSliceRows); }, Qt::QueuedConnection);
    if (slice.empty())
        return;
    if (m_started) {
        m_grid.AppendRows(std::move(slice));
    } else {
        // The rows of an earlier list are released off the window thread.
        replaceGridRows(m_grid, std::move(slice));
        m_started = true;
    }
}

} // namespace zentavo::ui
