// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/cell_compare.h"
#include "grid/grid_error.h"
#include "grid/sort_items.h"
#include "grid/string_grid.h"

#include <algorithm>
#include <numeric>
#include <system_error>
#include <thread>

namespace zentavo {

namespace {

// Below this many rows the keys are made on the calling thread alone.
constexpr int kParallelKeyRows = 20000;
constexpr int kMaxKeyThreads = 4;

struct KeyColumn {
    int col;
    bool descending;
    TCellComparer comparer;
    std::vector<TCellKey> keys; // one per data row, in row order
};

// Runs work(first, end) over the rows [0, rows): keys by the locale (collation, natural order)
// cost most of a long sort, so a long column is shared out among a few threads.
template <typename Work> void shareRows(int rows, const Work& work) {
    const int threads =
        rows < kParallelKeyRows
            ? 1
            : std::clamp(int(std::thread::hardware_concurrency()), 1, kMaxKeyThreads);
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) {
        const int first = rows * t / threads, end = rows * (t + 1) / threads;
        try {
            helpers.emplace_back(work, first, end);
        } catch (const std::system_error&) {
            work(first, end); // no thread to spare
        }
    }
    work(0, rows / threads);
    for (std::thread& helper : helpers)
        helper.join();
}

} // namespace

void TktStringGrid::SortBy(const TktGridSortItems& ASortItems) {
    const TktGridSortItems formerKeys = m_sortItems;
    const int dataRows = RowCount() - 1;
    if (dataRows < 2) {
        m_sortItems = ASortItems;
        repaintCaptions(formerKeys + ASortItems);
        return;
    }
    const QStringList current = m_rows[size_t(m_row)];

    // Each cell of a key column is converted once; the stable sort then gives the very order of
    // an exchange sort with the same comparison, at n log n comparisons of ready keys.
    std::vector<KeyColumn> columns;
    columns.reserve(size_t(ASortItems.size()));
    for (const TktGridSortItem& item : ASortItems) {
        TSortStyle style = ssAlphabetic;
        QString prefix;
        QString suffix;
        if (OnGetColFormat)
            OnGetColFormat(item.Col, style, prefix, suffix);
        if (IgnoreObjectsOnSorting) {
            prefix.clear();
            suffix.clear();
        }
        const auto comparer = [&] {
            return TCellComparer(style, QLocale(), prefix, suffix, !IgnoreObjectsOnSorting);
        };
        KeyColumn column{item.Col, item.SortDirection == sdDescending, comparer(), {}};
        column.keys.resize(size_t(dataRows));
        // Each thread with a comparer of its own: a collator serves one thread at a time.
        shareRows(dataRows, [&](int first, int end) {
            const TCellComparer own = comparer();
            for (int row = first; row < end; ++row)
                column.keys[size_t(row)] = own.key(Cells(item.Col, row + 1));
        });
        // Plain ASCII texts in natural order have keys of their own; beside other texts they need
        // the locale's keys as well.
        const auto isPlain = [](const TCellKey& key) { return key.plain; };
        if (std::any_of(column.keys.begin(), column.keys.end(), isPlain) &&
            !std::all_of(column.keys.begin(), column.keys.end(), isPlain)) {
            shareRows(dataRows, [&](int first, int end) {
                const TCellComparer own = comparer();
                for (int row = first; row < end; ++row)
                    own.addCollatedKey(column.keys[size_t(row)]);
            });
        }
        columns.push_back(std::move(column));
    }
    std::vector<int> order(static_cast<size_t>(dataRows));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&columns](int a, int b) {
        for (const KeyColumn& column : columns) {
            const int result =
                column.comparer.compareKeys(column.keys[size_t(a)], column.keys[size_t(b)]);
            if (result != 0)
                return column.descending ? result > 0 : result < 0;
        }
        return false;
    });
    reorderRows(order);

    for (int row = 1; row <= dataRows; ++row) {
        if (m_rows[size_t(row)] == current) {
            m_row = row;
            break;
        }
    }
    m_sortItems = ASortItems;
    repaintCaptions(formerKeys + ASortItems);
    if (AfterSort)
        AfterSort();
}

void TktStringGrid::reorderRows(const std::vector<int>& order) {
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newPosition(order.size());
    std::vector<QStringList> sorted;
    sorted.reserve(m_rows.size());
    sorted.push_back(std::move(m_rows[0]));
    for (size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(std::move(m_rows[size_t(order[i]) + 1]));
        newPosition[size_t(order[i])] = int(i);
    }
    m_rows = std::move(sorted);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(this->index(newPosition[size_t(index.row())], index.column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TktStringGrid::repaintCaptions(const TktGridSortItems& items) {
    for (const TktGridSortItem& item : items) {
        if (item.Col >= 0 && item.Col < m_colCount)
            Q_EMIT headerDataChanged(Qt::Horizontal, item.Col, item.Col);
    }
}

void TktStringGrid::SortBy(const QString& Columns) {
    if (Columns.isEmpty()) {
        Unsort();
        return;
    }
    QString error;
    const std::optional<TktGridSortItems> items = parseSortItems(Columns, &error);
    if (!items)
        throw EktGridError(error);
    SortBy(*items);
}

void TktStringGrid::Sort() {
    if (!m_sortItems.isEmpty())
        SortBy(TktGridSortItems(m_sortItems));
}

void TktStringGrid::Unsort() {
    const TktGridSortItems formerKeys = m_sortItems;
    m_sortItems.clear();
    repaintCaptions(formerKeys);
}

void TktStringGrid::CaptionClick(int ACol, bool Shift) {
    if (!AutoSort || ACol < 0 || ACol >= m_colCount)
        return;
    SortBy(captionClickKeys(m_sortItems, ACol, Shift));
}

} // namespace zentavo
