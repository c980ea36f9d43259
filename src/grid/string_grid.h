// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/grid_types.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>
#include <vector>

// The data of a string grid without its drawing: one caption row (row 0) above the data rows,
// never fewer than one data row, sort keys with their caption-click rules, the copy text of a
// rectangle and the row operations. Rows count as the grid counts them, caption row included;
// the Qt model shows the data rows and takes its header from row 0.
namespace zentavo {

class TktStringGrid : public QAbstractTableModel {
    Q_OBJECT

public:
    // Role of headerData that gives a column's TSortDirection (sdNone when it is no key).
    static constexpr int SortDirectionRole = Qt::UserRole + 1;

    // A grid of colCount columns (at least 1) with the caption row and one blank data row.
    explicit TktStringGrid(int colCount = 1, QObject* parent = nullptr);

    int ColCount() const { return m_colCount; }
    // Sets the column count (at least 1); new cells are empty.
    void SetColCount(int count);
    int RowCount() const { return int(m_rows.size()); }
    // Sets the row count, caption row included; a count below 2 gives 2.
    void SetRowCount(int count);

    // The text of a cell; the empty text outside the grid.
    QString Cells(int ACol, int ARow) const;
    // Sets the text of a cell; a cell outside the grid is ignored.
    void SetCells(int ACol, int ARow, const QString& text);
    // The texts of a row (empty outside the grid).
    QStringList Rows(int ARow) const;
    // Sets the texts of a row, padded or cut to the column count; ignored outside the grid.
    void SetRows(int ARow, const QStringList& texts);

    // Replaces every data row at once (one model reset); each row is padded or cut to the column
    // count, and no rows give the one blank data row. The current row becomes row 1.
    void SetDataRows(std::vector<QStringList> rows);
    // Replaces every data row as SetDataRows does and hands back the data rows the grid held, in
    // their order, so that a caller can release them elsewhere. A vector with room for one more
    // row is kept as it is, so that rows made with that room elsewhere are not moved here.
    std::vector<QStringList> ExchangeDataRows(std::vector<QStringList> rows);
    // Appends data rows after the last one (into the blank row of an empty grid first), padded or
    // cut to the column count; returns the grid row of the first appended row.
    int AppendRows(std::vector<QStringList> rows);

    // The current data row (the one a view shows focused); setting one outside the data rows is
    // ignored.
    int Row() const { return m_row; }
    void SetRow(int ARow);

    // Events. OnGetColFormat reports a column's style; the grid presets ssAlphabetic and empty
    // prefix and suffix. OnGetEditProtected marks cells shown and copied as protected.
    std::function<void(int ACol, TSortStyle& AStyle, QString& aPrefix, QString& aSuffix)>
        OnGetColFormat;
    std::function<void(int ACol, int ARow, bool& IsTextProtected)> OnGetEditProtected;
    std::function<void()> AfterSort;

    bool AutoSort = false;
    // On: every column's style is asked once and the strings are sorted as a table (what every
    // grid of the program does). Off: numeric styles also drop the first prefix and suffix, and
    // Booleans also take "T", "1" and "+".
    bool IgnoreObjectsOnSorting = false;

    // Sorting. Keys with a column outside the grid compare every row as equal.
    const TktGridSortItems& SortItems() const { return m_sortItems; }
    // Sorts stably by the keys and keeps them; with fewer than two data rows only the keys change.
    void SortBy(const TktGridSortItems& ASortItems);
    // Sorts by keys as text ("3 desc;0"); the empty text unsorts. A column that is not a whole
    // number raises EktGridError and leaves grid and keys as they were.
    void SortBy(const QString& Columns);
    // Sorts again by the current keys; nothing without keys.
    void Sort();
    // Forgets the keys, the rows staying as they are.
    void Unsort();
    // A click on the caption of ACol with AutoSort on: the keys change by the caption-click rules
    // and the grid sorts. Nothing with AutoSort off or a column outside the grid.
    void CaptionClick(int ACol, bool Shift);

    // The copy text of the rectangle: cells joined by tabs; each row of a range of several rows
    // ends in CR LF, or, for a single column with CommaSeparated, in "," or ",\r\n"
    // (NoLineBreaks) with the last row ending in nothing or CR LF. The rectangle is clipped to the
    // grid; a reversed one gives the empty text.
    QString CopyRectText(int ACol1, int ARow1, int ACol2, int ARow2, bool CommaSeparated = false,
                         bool NoLineBreaks = false) const;

    // Row operations; fixed rows are never removed and a grid keeps one data row. Indexes
    // outside the data rows are ignored unless said otherwise.
    // Inserts a blank row at ARow (appended when ARow is past the end; at least row 1) and
    // returns its index.
    int InsertRow(int ARow);
    // Removes a data row; the only data row is cleared instead.
    void DeleteRow(int ARow);
    // Leaves exactly one blank data row.
    void DeleteAllRows();
    // Moves a data row to another position, the rows between shifting by one.
    void MoveRow(int FromIndex, int ToIndex);
    // Exchanges the texts of two data rows.
    void SwapRows(int ARow1, int ARow2);
    // Empties the cells of RCount data rows from RowIndex on (clipped to the data rows).
    void ClearRows(int RowIndex, int RCount);
    // True when every data cell is empty after trimming blanks.
    bool IsEmpty() const;
    // Clears List, then adds "name=value" for every data row whose name cell is not empty;
    // nothing is added when an index is outside the columns.
    void GetNameValueList(int NameColIndex, int ValueColIndex, QStringList& List) const;

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    bool isDataRow(int row) const { return row >= 1 && row < RowCount(); }
    bool isProtected(int col, int row) const;
    // Pads or cuts a row to the column count.
    void fitRow(QStringList& row) const;
    void reorderRows(const std::vector<int>& order);
    void repaintCaptions(const TktGridSortItems& items);
    void emitRowChanged(int row);

    int m_colCount;
    std::vector<QStringList> m_rows;
    int m_row = 1;
    TktGridSortItems m_sortItems;
};

} // namespace zentavo
