#pragma once

#include "grid/grid_types.h"
#include "grid/string_grid.h"
#include "ui/grid/cell_params.h"

#include <QList>
#include <QStringList>
#include <QTableView>

#include <functional>

// The view of a string grid used by every list of the window: cell parameters from the owner,
// red sort marks in the captions, caption clicks that sort (Shift adds a key), tooltips for cut
// texts and notes, Ctrl+C copy of the selected rectangle, automatic column widths, and files
// dropped from a file manager. Rows and columns are the grid model's: model row r is grid row
// r + 1.
namespace zentavo::ui {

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

    // Sets every column's width to fit its caption and texts; ACol -1 = all columns.
    void AutoadjustColWidths(int ACol = -1);
    // The column widths in pixels, and setting them (a list shorter than the columns changes
    // only the leading ones; a width below 1 is skipped).
    QList<int> ColumnWidths() const;
    void SetColumnWidths(const QList<int>& widths);

    // Copies the selected rectangle to the clipboard as the grid's copy text.
    void CopyToClipboard();
    // Number of selected rows (1 when nothing is selected but a current row exists, 0 when empty).
    int SelCount() const;
    // Selected data rows as grid rows (row 1 = first data row), ascending.
    QList<int> SelectedRows() const;
    // Selects a grid row and makes it current (scrolled into view).
    void SelectRow(int ARow);

Q_SIGNALS:
    // Local files dropped on the view at pos (viewport coordinates), full paths in order.
    void FilesDropped(const QPoint& pos, const QStringList& files);
    // A column width changed (by the user or by autosizing).
    void ColumnSizeChanged();
    // The current data row changed (grid row).
    void CurrentRowChanged(int ARow);

private:
    TktStringGrid* m_grid = nullptr;
    class Impl;
    friend class Impl;
};

} // namespace zentavo::ui
