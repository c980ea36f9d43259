// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid/grid_view.h"

#include "ui/grid/grid_delegate.h"
#include "ui/grid/grid_header.h"
#include "ui/grid/selected_rows.h"

#include <QTimer>

#include <algorithm>

namespace zentavo::ui {

TktGridView::TktGridView(QWidget* parent) : QTableView(parent) {
    m_header = new TGridHeader(this);
    setHorizontalHeader(m_header);
    setItemDelegate(new TGridDelegate(this));

    // Every row has the default height and the row captions are not shown, so Qt computes row
    // positions without looking at single rows: a million rows scroll like ten.
    QHeaderView* rows = verticalHeader();
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(kDefaultRowHeight);
    rows->hide();

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false); // the delegate draws the lines, so merged cells have none inside
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);

    connect(m_header, &TGridHeader::CaptionClicked, this, &TktGridView::onCaptionClicked);
    connect(m_header, &QHeaderView::sectionResized, this, [this] {
        // A merged cell or a right-aligned text may reach into columns on either side of the
        // one that changed.
        viewport()->update();
        Q_EMIT ColumnSizeChanged();
    });
}

void TktGridView::SetGrid(TktStringGrid* grid) {
    for (const QMetaObject::Connection& connection : std::as_const(m_gridConnections))
        disconnect(connection);
    m_gridConnections.clear();
    m_grid = grid;
    setModel(grid);
    if (!grid)
        return;
    // The grid follows its current row through inserts and removals itself, but not through
    // moves, and after a sort it takes the first row equal to the former one. The view keeps
    // the very row it showed, and the grid is told that row once its own update is complete.
    const auto takeRow = [this] { takeCurrentRowIntoGrid(); };
    m_gridConnections = {
        connect(grid, &QAbstractItemModel::layoutChanged, this, takeRow, Qt::QueuedConnection),
        connect(grid, &QAbstractItemModel::rowsMoved, this, takeRow),
    };
}

void TktGridView::takeCurrentRowIntoGrid() {
    if (m_grid && currentIndex().isValid())
        m_grid->SetRow(currentIndex().row() + 1);
}

void TktGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (!m_grid || !current.isValid())
        return;
    m_grid->SetRow(current.row() + 1);
    if (current.row() != previous.row())
        Q_EMIT CurrentRowChanged(current.row() + 1);
}

void TktGridView::SetCaptionClickSort(bool on) {
    m_captionClickSort = on;
    m_header->setSectionsClickable(on);
}

void TktGridView::onCaptionClicked(int col, bool shift) {
    if (!m_captionClickSort || !m_grid)
        return;
    takeCurrentRowIntoGrid();
    m_grid->CaptionClick(col, shift);
    if (currentIndex().isValid())
        scrollTo(currentIndex());
}

TCellParams TktGridView::CellParams(int ACol, int ARow, bool selected) const {
    TCellParams params;
    const bool fixed = ARow == 0;
    // The blank row of an empty grid is a placeholder, never shown as selected.
    if (selected && m_grid && m_grid->RowCount() == 2 && m_grid->IsEmpty())
        selected = false;
    params.Fixed = fixed;
    params.Selected = selected;
    const QWidget* source = fixed ? static_cast<const QWidget*>(m_header) : this;
    params.Font = source->font();
    const QPalette& palette = source->palette();
    const QPalette::ColorGroup group = !isEnabled()       ? QPalette::Disabled
                                       : isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
    if (fixed) {
        params.BackColor = palette.color(group, QPalette::Button);
        params.FontColor = palette.color(group, QPalette::ButtonText);
    } else if (selected && isEnabled()) {
        params.BackColor = palette.color(group, QPalette::Highlight);
        params.FontColor = palette.color(group, QPalette::HighlightedText);
    } else {
        params.BackColor = palette.color(group, QPalette::Base);
        params.FontColor = palette.color(group, QPalette::Text);
    }
    if (!m_grid)
        return params;
    params.Text = m_grid->Cells(ACol, ARow);
    if (!fixed && !params.Text.isEmpty() && m_grid->OnGetEditProtected) {
        bool isProtected = false;
        m_grid->OnGetEditProtected(ACol, ARow, isProtected);
        if (isProtected)
            params.Text = QStringLiteral("********");
    }
    if (OnGetCellParams)
        OnGetCellParams(ACol, ARow, params);
    return params;
}

TSortStyle TktGridView::ColumnStyle(int ACol) const {
    TSortStyle style = ssAlphabetic;
    if (m_grid && m_grid->OnGetColFormat) {
        QString prefix;
        QString suffix;
        m_grid->OnGetColFormat(ACol, style, prefix, suffix);
    }
    return style;
}

TktGridView::TMergedCell TktGridView::MergedCellAt(int ACol, int ARow, bool selected) const {
    // Runs are found from the first column on: only the first cell of a run may merge, and the
    // cells it covers are never asked for their own parameters.
    const int lastCol = m_grid ? m_grid->ColCount() - 1 : 0;
    int first = 0;
    for (;;) {
        TMergedCell cell{first, first, CellParams(first, ARow, selected)};
        cell.LastCol = std::min(lastCol, first + std::max(0, cell.Params.MergeCols));
        if (cell.LastCol >= ACol || cell.LastCol >= lastCol)
            return cell;
        first = cell.LastCol + 1;
    }
}

QRect TktGridView::MergedRect(const TMergedCell& cell, const QRect& rowBand) const {
    if (cell.FirstCol == cell.LastCol) {
        if (isColumnHidden(cell.FirstCol))
            return rowBand;
        return QRect(columnViewportPosition(cell.FirstCol), rowBand.y(), columnWidth(cell.FirstCol),
                     rowBand.height());
    }
    int left = 0;
    int right = 0;
    bool any = false;
    for (int col = cell.FirstCol; col <= cell.LastCol; ++col) {
        if (isColumnHidden(col))
            continue;
        const int x = columnViewportPosition(col);
        left = any ? std::min(left, x) : x;
        right = any ? std::max(right, x + columnWidth(col)) : x + columnWidth(col);
        any = true;
    }
    if (!any)
        return rowBand;
    return QRect(left, rowBand.y(), right - left, rowBand.height());
}

void TktGridView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                              const QList<int>& roles) {
    QTableView::dataChanged(topLeft, bottomRight, roles);
    // One changed cell may be part of a merged cell or change the parameters of its row's
    // other cells: its whole row is repainted.
    if (topLeft == bottomRight && topLeft.isValid() && isVisible())
        viewport()->update(0, rowViewportPosition(topLeft.row()), viewport()->width(),
                           rowHeight(topLeft.row()));
}

int TktGridView::SelCount() const {
    if (!selectionModel())
        return 0;
    const int count = rowCountOfSpans(selectedRowSpans(selectionModel()->selection()));
    if (count > 0)
        return count;
    return currentIndex().isValid() ? 1 : 0;
}

QList<int> TktGridView::SelectedRows() const {
    QList<int> rows;
    if (!selectionModel())
        return rows;
    const auto spans = selectedRowSpans(selectionModel()->selection());
    rows.reserve(rowCountOfSpans(spans));
    for (const auto& [first, last] : spans) {
        for (int row = first; row <= last; ++row)
            rows.append(row + 1);
    }
    return rows;
}

void TktGridView::SelectRow(int ARow) {
    if (!m_grid || ARow < 1 || ARow >= m_grid->RowCount())
        return;
    const QModelIndex index = m_grid->index(ARow - 1, std::max(0, currentIndex().column()));
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
}

QList<int> TktGridView::ColumnWidths() const {
    QList<int> widths;
    const int count = model() ? model()->columnCount() : 0;
    widths.reserve(count);
    for (int col = 0; col < count; ++col)
        widths.append(columnWidth(col));
    return widths;
}

QList<int> TktGridView::HiddenColumns() const {
    QList<int> hidden;
    const int count = model() ? model()->columnCount() : 0;
    for (int col = 0; col < count; ++col) {
        if (isColumnHidden(col))
            hidden.append(col);
    }
    return hidden;
}

int TktGridView::LastShownColumn() const {
    int col = model() ? model()->columnCount() - 1 : 0;
    while (col > 0 && isColumnHidden(col))
        --col;
    return std::max(col, 0);
}

void TktGridView::SetColumnWidths(const QList<int>& widths) {
    const int count = model() ? std::min<int>(model()->columnCount(), int(widths.size())) : 0;
    for (int col = 0; col < count; ++col) {
        if (widths[col] >= 1)
            setColumnWidth(col, widths[col]);
    }
}

} // namespace zentavo::ui
