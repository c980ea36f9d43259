// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/cell_compare.h"
#include "grid/grid_error.h"
#include "grid/sort_items.h"
#include "grid/string_grid.h"

#include <algorithm>
#include <numeric>

namespace zentavo {

namespace {

struct KeyColumn {
    int col;
    bool descending;
    TCellComparer comparer;
    std::vector<TCellKey> keys; // one per data row, in row order
};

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
        KeyColumn column{item.Col,
                         item.SortDirection == sdDescending,
                         TCellComparer(style, QLocale(), prefix, suffix, !IgnoreObjectsOnSorting),
                         {}};
        column.keys.reserve(size_t(dataRows));
        for (int row = 1; row <= dataRows; ++row)
            column.keys.push_back(column.comparer.key(Cells(item.Col, row)));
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
