// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/grid_types.h"
#include "grid/string_grid.h"
#include "ui/grid/cell_params.h"

#include <QList>
#include <QStringList>
#include <QTableView>

#include <functional>

class QHelpEvent;
class QMimeData;

// The view of a string grid used by every list of the window: cell parameters from the owner,
// red sort marks in the captions, caption clicks that sort (Shift adds a key), tooltips for cut
// texts and notes, Ctrl+C copy of the selected rectangle, automatic column widths, and files
// dropped from a file manager. Rows and columns are the grid model's: model row r is grid row
// r + 1.
namespace zentavo::ui {

class TGridHeader;

class TktGridView : public QTableView {
    Q_OBJECT

public:
    static constexpr int kDefaultRowHeight = 18;

    explicit TktGridView(QWidget* parent = nullptr);

    // The grid shown; the view does not own it.
    void SetGrid(TktStringGrid* grid);
    TktStringGrid* Grid() const { return m_grid; }

    // Owner events. ACol and ARow count as the grid does (row 0 = captions).
    std::function<void(int ACol, int ARow, TCellParams& Params)> OnGetCellParams;
    std::function<void(int ACol, int ARow, bool IsCellNote, TCellNoteStyle NoteStyle,
                       QString& HintText)>
        OnGetCellHint;

    // Properties as the window sets them.
    bool CellHints = true;            // tooltips for cut texts and notes
    bool AcceptFiles = false;         // files dropped from a file manager fire FilesDropped
    bool ColAutosizing = true;        // double click on a caption border autosizes
    bool FixedRowShowSelected = true; // the current row's mark in the row captions
    // Caption clicks sort the grid (with the grid's AutoSort on).
    void SetCaptionClickSort(bool on);
    bool CaptionClickSort() const { return m_captionClickSort; }

    // Sets every column's width to fit its caption and texts; ACol -1 = all columns.
    void AutoadjustColWidths(int ACol = -1);
    // The column widths in pixels, and setting them (a list shorter than the columns changes
    // only the leading ones; a width below 1 is skipped).
    QList<int> ColumnWidths() const;
    void SetColumnWidths(const QList<int>& widths);
    // The columns the user has hidden, in order; copies and exports leave them out.
    QList<int> HiddenColumns() const;
    // The last column shown (0 when every column is hidden or there is no grid).
    int LastShownColumn() const;

    // Copies the selected rectangle to the clipboard as the grid's copy text.
    void CopyToClipboard();
    // Number of selected rows (1 when nothing is selected but a current row exists, 0 when empty).
    int SelCount() const;
    // Selected data rows as grid rows (row 1 = first data row), ascending.
    QList<int> SelectedRows() const;
    // Selects a grid row and makes it current (scrolled into view).
    void SelectRow(int ARow);

    // The parameters a cell is drawn and measured with (ARow 0 = caption): the view's font and
    // palette colours for its state, the cell's text ("********" for a protected non-empty data
    // cell), TextOffset 2, then whatever OnGetCellParams changes. Outside the grid: empty text.
    TCellParams CellParams(int ACol, int ARow, bool selected = false) const;
    // The sort style the grid's owner reports for a column (ssAlphabetic without an owner).
    TSortStyle ColumnStyle(int ACol) const;

    // The cell that draws grid cell (ACol, ARow): a cell whose MergeCols reaches over later
    // columns draws them too, so a covered cell belongs to the first cell of its run.
    struct TMergedCell {
        int FirstCol = 0;
        int LastCol = 0;
        TCellParams Params;
    };
    TMergedCell MergedCellAt(int ACol, int ARow, bool selected = false) const;
    // The viewport rectangle of the columns FirstCol..LastCol in the given row's band.
    QRect MergedRect(const TMergedCell& cell, const QRect& rowBand) const;

Q_SIGNALS:
    // Local files dropped on the view at pos (viewport coordinates), full paths in order. It is
    // emitted once the drop has finished, so a long handling does not hold the dragging program.
    void FilesDropped(const QPoint& pos, const QStringList& files);
    // A column width changed (by the user or by autosizing).
    void ColumnSizeChanged();
    // The current data row changed (grid row).
    void CurrentRowChanged(int ARow);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void onCaptionClicked(int col, bool shift);
    void takeCurrentRowIntoGrid();
    void showCellHint(const QHelpEvent& event);
    QString cutTextHint(const TMergedCell& cell, const QRect& rect, int row) const;
    bool acceptsDrag(const QMimeData* data) const;
    void stepCurrentColumnWidth(int delta);
    int widestDataExtent(int col, int clientWidth) const;

    TktStringGrid* m_grid = nullptr;
    TGridHeader* m_header = nullptr;
    bool m_captionClickSort = false;
    bool m_dragAccepted = false;
    QList<QMetaObject::Connection> m_gridConnections;
};

} // namespace zentavo::ui
