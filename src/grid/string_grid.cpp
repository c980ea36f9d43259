// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/string_grid.h"

#include <algorithm>
#include <iterator>

namespace zentavo {

namespace {

// A row of colCount empty texts, the same as the cells that resizing a row adds.
QStringList blankRow(int colCount) {
    QStringList row;
    row.resize(colCount);
    return row;
}

} // namespace

// The grid always holds at least the caption row and one data row. rowCount relies on that when it
// subtracts one.
TktStringGrid::TktStringGrid(int colCount, QObject* parent)
    : QAbstractTableModel(parent), m_colCount(std::max(1, colCount)) {
    m_rows.assign(2, blankRow(m_colCount));
}

void TktStringGrid::SetColCount(int count) {
    count = std::max(1, count);
    if (count == m_colCount)
        return;
    // Every row changes length, so the model is reset rather than told column by column. Texts
    // past the new count are cut off.
    beginResetModel();
    m_colCount = count;
    for (QStringList& row : m_rows)
        row.resize(count);
    endResetModel();
}

void TktStringGrid::SetRowCount(int count) {
    count = std::max(2, count);
    const int old = RowCount();
    if (count > old) {
        // Model rows are grid rows minus one. Going from 3 to 5 rows inserts model rows 2..3, and
        // going from 5 to 3 removes model rows 2..3.
        beginInsertRows({}, old - 1, count - 2);
        m_rows.resize(size_t(count), blankRow(m_colCount));
        endInsertRows();
    } else if (count < old) {
        beginRemoveRows({}, count - 1, old - 2);
        m_rows.resize(size_t(count));
        endRemoveRows();
        // The current row is pulled back when its row was removed.
        m_row = std::min(m_row, count - 1);
    }
}

QString TktStringGrid::Cells(int ACol, int ARow) const {
    if (ACol < 0 || ACol >= m_colCount || ARow < 0 || ARow >= RowCount())
        return {};
    return m_rows[size_t(ARow)][ACol];
}

void TktStringGrid::SetCells(int ACol, int ARow, const QString& text) {
    if (ACol < 0 || ACol >= m_colCount || ARow < 0 || ARow >= RowCount())
        return;
    m_rows[size_t(ARow)][ACol] = text;
    // Row 0 is the caption, so its change goes out as a header change. Data row r is model row r -
    // 1.
    if (ARow == 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, ACol, ACol);
    else
        Q_EMIT dataChanged(index(ARow - 1, ACol), index(ARow - 1, ACol));
}

QStringList TktStringGrid::Rows(int ARow) const {
    if (ARow < 0 || ARow >= RowCount())
        return {};
    return m_rows[size_t(ARow)];
}

void TktStringGrid::SetRows(int ARow, const QStringList& texts) {
    if (ARow < 0 || ARow >= RowCount())
        return;
    QStringList row = texts;
    row.resize(m_colCount);
    m_rows[size_t(ARow)] = row;
    emitRowChanged(ARow);
}

void TktStringGrid::SetDataRows(std::vector<QStringList> rows) {
    ExchangeDataRows(std::move(rows));
}

std::vector<QStringList> TktStringGrid::ExchangeDataRows(std::vector<QStringList> rows) {
    // The rows change hands as a whole: a list of a million rows takes the window thread no
    // longer than moving its entries, and the former texts are not touched here. Rows with room
    // for one more are taken as they are, the caption row put in front of them; others are moved
    // into a vector of their own.
    std::vector<QStringList> next;
    // Inserting the caption fits in the spare room, so the caller's buffer is kept without
    // reallocation. The other branch reserves at least two rows so that the blank row below needs
    // no growth.
    if (!rows.empty() && rows.capacity() > rows.size()) {
        next.swap(rows);
        next.insert(next.begin(), m_rows.front());
    } else {
        next.reserve(std::max(rows.size(), size_t(1)) + 1);
        next.push_back(m_rows.front());
        std::move(rows.begin(), rows.end(), std::back_inserter(next));
    }
    for (auto row = next.begin() + 1; row != next.end(); ++row)
        fitRow(*row);
    // No rows given leaves only the caption, so a blank data row keeps the two-row rule.
    if (next.size() < 2)
        next.push_back(blankRow(m_colCount));
    beginResetModel();
    m_rows.swap(next);
    // The old current row may no longer exist, so it goes back to the first data row.
    m_row = 1;
    endResetModel();
    // After the swap, next holds the former rows with the caption in front, and only the data rows
    // are handed back.
    next.erase(next.begin()); // the caption row
    return next;
}

void TktStringGrid::fitRow(QStringList& row) const {
    // Only a row of another length is touched: resizing looks at the texts' shared block even
    // when nothing changes.
    if (row.size() != m_colCount)
        row.resize(m_colCount);
}

// An empty grid is replaced rather than appended to, so its blank row is filled and 1 is returned.
// Otherwise a grid of 3 rows that gets 2 more inserts model rows 2..3 and returns 3. No rows
// returns RowCount.
int TktStringGrid::AppendRows(std::vector<QStringList> rows) {
    if (rows.empty())
        return RowCount();
    if (IsEmpty()) {
        SetDataRows(std::move(rows));
        return 1;
    }
    const int first = RowCount();
    beginInsertRows({}, first - 1, first - 1 + int(rows.size()) - 1);
    // Room grows by half at least, so that a list filled by many appends is not moved each time.
    const size_t needed = m_rows.size() + rows.size();
    // Room grows by half at least: with capacity 1000 and 1001 needed, the reserve is 1500.
    if (needed > m_rows.capacity())
        m_rows.reserve(std::max(needed, m_rows.capacity() + m_rows.capacity() / 2));
    for (QStringList& row : rows) {
        fitRow(row);
        m_rows.push_back(std::move(row));
    }
    endInsertRows();
    return first;
}

void TktStringGrid::SetRow(int ARow) {
    if (isDataRow(ARow))
        m_row = ARow;
}

void TktStringGrid::emitRowChanged(int row) {
    if (row == 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_colCount - 1);
    else
        Q_EMIT dataChanged(index(row - 1, 0), index(row - 1, m_colCount - 1));
}

// Without a handler no cell is protected.
bool TktStringGrid::isProtected(int col, int row) const {
    bool isTextProtected = false;
    if (OnGetEditProtected)
        OnGetEditProtected(col, row, isTextProtected);
    return isTextProtected;
}

// Cols 0..1 of rows 1..2 give "a\tb\r\nc\td\r\n". One column of rows 1..3 with CommaSeparated
// gives "a,\r\nb,\r\nc\r\n", or "a,b,c" with NoLineBreaks. A protected cell keeps its tab but
// loses its text. ARow1 may be 0, which copies the caption row.
QString TktStringGrid::CopyRectText(int ACol1, int ARow1, int ACol2, int ARow2, bool CommaSeparated,
                                    bool NoLineBreaks) const {
    ACol1 = std::max(ACol1, 0);
    ARow1 = std::max(ARow1, 0);
    ACol2 = std::min(ACol2, m_colCount - 1);
    ARow2 = std::min(ARow2, RowCount() - 1);
    QString text;
    if (ACol1 > ACol2 || ARow1 > ARow2)
        return text;
    const bool severalRows = ARow2 > ARow1;
    const bool commaList = CommaSeparated && ACol1 == ACol2;
    for (int row = ARow1; row <= ARow2; ++row) {
        for (int col = ACol1; col <= ACol2; ++col) {
            if (col > ACol1)
                text += u'\t';
            if (!isProtected(col, row))
                text += m_rows[size_t(row)][col];
        }
        // A single row gets no line end at all.
        if (!severalRows)
            break;
        if (!commaList)
            text += QLatin1String("\r\n");
        else if (row < ARow2)
            text += NoLineBreaks ? QLatin1String(",") : QLatin1String(",\r\n");
        else if (!NoLineBreaks)
            text += QLatin1String("\r\n");
    }
    return text;
}

int TktStringGrid::InsertRow(int ARow) {
    // Clamping to RowCount appends the row. A current row at or after ARow moves down with its
    // texts.
    ARow = std::clamp(ARow, 1, RowCount());
    beginInsertRows({}, ARow - 1, ARow - 1);
    m_rows.insert(m_rows.begin() + ARow, blankRow(m_colCount));
    endInsertRows();
    if (m_row >= ARow && m_row + 1 < RowCount())
        ++m_row;
    return ARow;
}

void TktStringGrid::DeleteRow(int ARow) {
    if (!isDataRow(ARow))
        return;
    // Removing the only data row would break the two-row rule, so it is cleared instead.
    if (RowCount() == 2) {
        ClearRows(1, 1);
        return;
    }
    beginRemoveRows({}, ARow - 1, ARow - 1);
    m_rows.erase(m_rows.begin() + ARow);
    endRemoveRows();
    // The current row moves up when a row above it was removed, or when it was the last row.
    if (m_row > ARow || m_row >= RowCount())
        --m_row;
}

void TktStringGrid::DeleteAllRows() {
    beginResetModel();
    m_rows.resize(2);
    m_rows[1] = blankRow(m_colCount);
    m_row = 1;
    endResetModel();
}

void TktStringGrid::MoveRow(int FromIndex, int ToIndex) {
    if (!isDataRow(FromIndex) || !isDataRow(ToIndex) || FromIndex == ToIndex)
        return;
    // Qt counts the destination before the move; the grid counts the final position.
    const int destination = ToIndex > FromIndex ? ToIndex : ToIndex - 1;
    beginMoveRows({}, FromIndex - 1, FromIndex - 1, {}, destination);
    QStringList row = std::move(m_rows[size_t(FromIndex)]);
    // Erasing first shifts the later rows, so inserting at ToIndex puts the row at its final
    // position.
    m_rows.erase(m_rows.begin() + FromIndex);
    m_rows.insert(m_rows.begin() + ToIndex, std::move(row));
    endMoveRows();
}

void TktStringGrid::SwapRows(int ARow1, int ARow2) {
    if (!isDataRow(ARow1) || !isDataRow(ARow2) || ARow1 == ARow2)
        return;
    std::swap(m_rows[size_t(ARow1)], m_rows[size_t(ARow2)]);
    emitRowChanged(ARow1);
    emitRowChanged(ARow2);
}

void TktStringGrid::ClearRows(int RowIndex, int RCount) {
    const int first = std::max(RowIndex, 1);
    // The sum is taken in 64 bits so that a huge RCount does not overflow. ClearRows(0, 3) on a
    // 5-row grid clears rows 1 and 2, and row 0 is never cleared.
    const int last = int(std::min<qint64>(qint64(RowIndex) + RCount, RowCount())) - 1;
    for (int row = first; row <= last; ++row) {
        m_rows[size_t(row)] = blankRow(m_colCount);
        emitRowChanged(row);
    }
}

bool TktStringGrid::IsEmpty() const {
    // The caption row is not looked at, and cells holding only blanks count as empty.
    for (size_t row = 1; row < m_rows.size(); ++row) {
        for (const QString& cell : m_rows[row]) {
            if (!cell.trimmed().isEmpty())
                return false;
        }
    }
    return true;
}

void TktStringGrid::GetNameValueList(int NameColIndex, int ValueColIndex, QStringList& List) const {
    List.clear();
    if (NameColIndex < 0 || NameColIndex >= m_colCount || ValueColIndex < 0 ||
        ValueColIndex >= m_colCount)
        return;
    // A row with an empty name is skipped, while an empty value still gives "name=".
    for (size_t row = 1; row < m_rows.size(); ++row) {
        const QString& name = m_rows[row][NameColIndex];
        if (!name.isEmpty())
            List.append(name + u'=' + m_rows[row][ValueColIndex]);
    }
}

int TktStringGrid::rowCount(const QModelIndex& parent) const {
    // The table is flat, so a valid parent has no rows. The caption row is not a model row.
    return parent.isValid() ? 0 : RowCount() - 1;
}

int TktStringGrid::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_colCount;
}

QVariant TktStringGrid::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // Model row r shows grid row r + 1. Cells gives the empty text for an index outside the grid.
    return Cells(index.column(), index.row() + 1);
}

QVariant TktStringGrid::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_colCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return Cells(section, 0);
    // The direction of the first key with this column is given, and sdNone when it is no key.
    if (role == SortDirectionRole) {
        for (const TktGridSortItem& item : m_sortItems) {
            if (item.Col == section)
                return int(item.SortDirection);
        }
        return int(sdNone);
    }
    return {};
}

} // namespace zentavo
