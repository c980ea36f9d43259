// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/cell_compare.h"
#include "grid/grid_error.h"
#include "grid/string_grid.h"
#include "print_qt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace zentavo;

namespace {

// A grid with the caption row and the given data rows.
void fill(TktStringGrid& grid, const QList<QStringList>& rows) {
    // The row count adds 1 for the caption row, so data row i goes to grid row i + 1.
    grid.SetRowCount(int(rows.size()) + 1);
    for (int i = 0; i < rows.size(); ++i)
        grid.SetRows(i + 1, rows[i]);
}

// Rows are read from 1 up, skipping the caption row.
QStringList column(const TktStringGrid& grid, int col) {
    QStringList texts;
    for (int row = 1; row < grid.RowCount(); ++row)
        texts.append(grid.Cells(col, row));
    return texts;
}

} // namespace

// A new grid holds the caption row plus one blank data row. The Qt model reports only the data
// row, because the caption row is served as header data.
TEST(StringGrid, StartsWithCaptionAndOneBlankRow) {
    TktStringGrid grid(3);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_TRUE(grid.IsEmpty());
    grid.SetCells(1, 0, "Name");
    EXPECT_EQ(grid.headerData(1, Qt::Horizontal).toString(), "Name");
    EXPECT_TRUE(grid.IsEmpty()); // the caption row does not count
    grid.SetCells(2, 1, "  ");
    // A cell holding only spaces still counts as empty.
    EXPECT_TRUE(grid.IsEmpty());
    grid.SetCells(2, 1, " x ");
    EXPECT_FALSE(grid.IsEmpty());
    // A cell outside the grid reads as an empty string.
    EXPECT_EQ(grid.Cells(9, 9), "");
    grid.SetRowCount(0);
    // The row count never falls below 2, the caption row plus one data row.
    EXPECT_EQ(grid.RowCount(), 2);
}

// Column 1 sorts numerically, so "10" comes after "2" and the empty text comes first.
TEST(StringGrid, SortIsStableAcrossKeysAndRepeats) {
    TktStringGrid grid(2);
    grid.IgnoreObjectsOnSorting = true;
    grid.OnGetColFormat = [](int col, TSortStyle& style, QString&, QString&) {
        if (col == 1)
            style = ssNumeric;
    };
    fill(grid, {{"b", "2"}, {"a", "10"}, {"b", "1"}, {"a", "2"}, {"c", "2"}, {"a", ""}});
    int afterSort = 0;
    grid.AfterSort = [&] { ++afterSort; };
    grid.SortBy("1");
    EXPECT_EQ(column(grid, 0), QStringList({"a", "b", "b", "a", "c", "a"}));
    EXPECT_EQ(column(grid, 1), QStringList({"", "1", "2", "2", "2", "10"}));
    grid.SortBy(TktGridSortItems{{1, sdAscending}}); // equal keys keep their order
    EXPECT_EQ(column(grid, 0), QStringList({"a", "b", "b", "a", "c", "a"}));
    // Column 0 goes descending and ties fall to column 1 ascending: the three "a" rows come out as
    // "", "2", "10".
    grid.SortBy("0 desc;1");
    EXPECT_EQ(column(grid, 0), QStringList({"c", "b", "b", "a", "a", "a"}));
    EXPECT_EQ(column(grid, 1), QStringList({"2", "1", "2", "", "2", "10"}));
    EXPECT_EQ(grid.SortItems(), (TktGridSortItems{{0, sdDescending}, {1, sdAscending}}));
    // AfterSort runs once for each of the three SortBy calls.
    EXPECT_EQ(afterSort, 3);
}

// Sorting moves the current row and persistent indexes along with their data. Grid row 1 ("c")
// ends at grid row 3, which is model row 2, since model rows are one less than grid rows.
TEST(StringGrid, SortKeepsTheCurrentRowAndPersistentIndexes) {
    TktStringGrid grid(1);
    fill(grid, {{"c"}, {"a"}, {"b"}});
    grid.SetRow(1);
    const QPersistentModelIndex followed(grid.index(0, 0)); // "c"
    grid.SortBy("0");
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(followed.row(), 2);
    EXPECT_EQ(followed.data().toString(), "c");
}

// With only the blank data row, a caption click still stores the key, and the header shows its
// direction through SortDirectionRole. No sort runs, so AfterSort is never called.
TEST(StringGrid, OneDataRowStoresKeysOnly) {
    TktStringGrid grid(3);
    grid.AutoSort = true;
    int afterSort = 0;
    grid.AfterSort = [&] { ++afterSort; };
    grid.CaptionClick(2, false);
    EXPECT_EQ(grid.SortItems(), (TktGridSortItems{{2, sdAscending}}));
    EXPECT_EQ(grid.headerData(2, Qt::Horizontal, TktStringGrid::SortDirectionRole).toInt(),
              int(sdAscending));
    EXPECT_EQ(afterSort, 0);
}

TEST(StringGrid, CaptionClicksSortWhenAutoSortIsOn) {
    TktStringGrid grid(2);
    fill(grid, {{"b", "1"}, {"a", "2"}, {"a", "1"}});
    // With AutoSort off, a caption click stores no key.
    grid.CaptionClick(0, false);
    EXPECT_TRUE(grid.SortItems().isEmpty());
    grid.AutoSort = true;
    grid.CaptionClick(0, false);
    EXPECT_EQ(column(grid, 0), QStringList({"a", "a", "b"}));
    grid.CaptionClick(0, false);
    EXPECT_EQ(column(grid, 0), QStringList({"b", "a", "a"}));
    // Shift adds column 1 to break the tie between the two "a" rows. The rows b1, a2, a1 become
    // b1, a1, a2.
    grid.CaptionClick(1, true);
    EXPECT_EQ(grid.SortItems(), (TktGridSortItems{{0, sdDescending}, {1, sdAscending}}));
    EXPECT_EQ(column(grid, 1), QStringList({"1", "1", "2"}));
    // A click on a column outside the grid leaves the keys as they were.
    grid.CaptionClick(7, false);
    EXPECT_EQ(grid.SortItems().size(), 2);
}

// A column in natural order: numbers by value, case ignored, ties by the exact text, and rows
// whose text is the same keep their order.
TEST(StringGrid, NaturalOrderSortsNamesAsPeopleRead) {
    // Traced: IMG_1 < IMG_2 < IMG_10 by number, and IMG_2 comes before img_2 by the exact text.
    // The two img_2 rows keep their former order, 2 then 5.
    TktStringGrid grid(2);
    fill(grid, {{"IMG_10", "1"}, {"img_2", "2"}, {"IMG_2", "3"}, {"IMG_1", "4"}, {"img_2", "5"}});
    grid.OnGetColFormat = [](int, TSortStyle& style, QString&, QString&) { style = ssNatural; };
    grid.SortBy("0");
    EXPECT_EQ(column(grid, 0), QStringList({"IMG_1", "IMG_2", "img_2", "img_2", "IMG_10"}));
    EXPECT_EQ(column(grid, 1), QStringList({"4", "3", "2", "5", "1"}));
}

// A long column's keys are made on several threads; the order is the one the comparison gives,
// equal texts in their former order, whether all names are plain ASCII or some are not.
TEST(StringGrid, LongColumnsSortAsTheComparisonSays) {
    // The run is done once with an all-ASCII prefix and once with a Cyrillic one.
    for (const QString& other :
         {QStringLiteral("scan"), QStringLiteral("\u0421\u043a\u0430\u043d")}) {
        QList<QStringList> rows;
        QStringList texts;
        // Every third row takes the other prefix. The numbers wrap within 0 to 3999, so many of
        // the 21000 texts repeat and stability is tested.
        for (int i = 0; i < 21000; ++i) {
            const QString text = QStringLiteral("%1 file_%2.TXT")
                                     .arg(i % 3 ? QStringLiteral("Scan") : other)
                                     .arg((i * 7919) % 4000);
            // Column 1 holds each row's original index, which records where every row went.
            rows.append({text, QString::number(i)});
            texts.append(text);
        }
        TktStringGrid grid(2);
        fill(grid, rows);
        grid.OnGetColFormat = [](int, TSortStyle& style, QString&, QString&) { style = ssNatural; };
        grid.SortBy("0");
        // The expected order comes from a stable sort of the indexes with the same comparer.
        std::vector<int> order(size_t(texts.size()));
        std::iota(order.begin(), order.end(), 0);
        const TCellComparer natural(ssNatural);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return natural.compare(texts[a], texts[b]) < 0; });
        QStringList expected;
        for (const int i : order)
            expected.append(QString::number(i));
        EXPECT_EQ(column(grid, 1), expected) << other.toStdString();
    }
}

// A text that does not parse throws EktGridError and keeps the former keys.
TEST(StringGrid, SortByTextErrorsAndUnsort) {
    TktStringGrid grid(2);
    fill(grid, {{"b"}, {"a"}});
    grid.SortBy("0");
    EXPECT_THROW(grid.SortBy("0;zz"), EktGridError);
    EXPECT_EQ(grid.SortItems(), (TktGridSortItems{{0, sdAscending}}));
    // An empty text clears the keys but leaves the rows in their sorted order.
    grid.SortBy(QString());
    EXPECT_TRUE(grid.SortItems().isEmpty());
    EXPECT_EQ(column(grid, 0), QStringList({"a", "b"}));
    grid.Sort(); // nothing without keys
    EXPECT_EQ(column(grid, 0), QStringList({"a", "b"}));
    // A key column outside the grid is accepted but moves no rows.
    grid.SortBy("5 desc"); // a key outside the grid orders nothing
    EXPECT_EQ(column(grid, 0), QStringList({"a", "b"}));
}

// The arguments run left, top, right, bottom. Rows are joined by tabs, and a range of several rows
// ends each row with CRLF, while a single row gets no line break.
TEST(StringGrid, CopyRectText) {
    TktStringGrid grid(5);
    fill(grid, {{"a", "b", "c", "d", "e"}, {"f", "g", "h", "i", "j"}, {"k", "l", "m", "n", "o"}});
    EXPECT_EQ(grid.CopyRectText(0, 1, 4, 3), "a\tb\tc\td\te\r\nf\tg\th\ti\tj\r\nk\tl\tm\tn\to\r\n");
    EXPECT_EQ(grid.CopyRectText(1, 2, 2, 2), "g\th");
    // With the fifth argument true, a single column is joined by commas. The sixth argument then
    // also drops the line breaks, giving "a,f,k".
    EXPECT_EQ(grid.CopyRectText(0, 1, 0, 3, true, false), "a,\r\nf,\r\nk\r\n");
    EXPECT_EQ(grid.CopyRectText(0, 1, 0, 3, true, true), "a,f,k");
    // With two columns the tab and CRLF form is kept whatever the flags are.
    EXPECT_EQ(grid.CopyRectText(0, 1, 1, 2, true, true), "a\tb\r\nf\tg\r\n");
    // A top below the bottom gives nothing.
    EXPECT_EQ(grid.CopyRectText(0, 3, 0, 1), "");
    // The right and bottom edges are clamped to the grid.
    EXPECT_EQ(grid.CopyRectText(3, 2, 99, 99), "i\tj\r\nn\to\r\n");
    // Protected cells copy as empty texts.
    grid.OnGetEditProtected = [](int col, int, bool& isProtected) { isProtected = col == 1; };
    EXPECT_EQ(grid.CopyRectText(0, 1, 2, 1), "a\t\tc");
}

// Whole lists change hands: rows are fitted to the columns, the caption row stays, and the rows
// the grid held come back in their order.
TEST(StringGrid, ReplacingAndAppendingWholeLists) {
    TktStringGrid grid(2);
    grid.SetRows(0, {"Name", "Size"});
    // Rows are fitted to two columns: a short row is padded with "" and the extra cell is dropped.
    grid.AppendRows({{"a"}, {"b", "2", "extra"}}); // into the blank row of an empty grid
    EXPECT_EQ(column(grid, 0), QStringList({"a", "b"}));
    EXPECT_EQ(grid.Rows(2), QStringList({"b", "2"}));
    // The appended row lands in grid row 3, which is what is returned.
    EXPECT_EQ(grid.AppendRows({{"c", "3"}}), 3);
    grid.SetRow(3);
    // The former data rows come back already fitted. The caption row stays, and the current row
    // goes back to row 1.
    const std::vector<QStringList> former = grid.ExchangeDataRows({{"x", "9"}});
    EXPECT_EQ(former, std::vector<QStringList>({{"a", ""}, {"b", "2"}, {"c", "3"}}));
    EXPECT_EQ(grid.Rows(0), QStringList({"Name", "Size"}));
    EXPECT_EQ(grid.Rows(1), QStringList({"x", "9"}));
    EXPECT_EQ(grid.Row(), 1);
    // Rows with room for one more are taken in their own vector, fitted all the same.
    std::vector<QStringList> roomy{{"y"}, {"z", "8", "extra"}};
    roomy.reserve(3);
    EXPECT_EQ(grid.ExchangeDataRows(std::move(roomy)), std::vector<QStringList>({{"x", "9"}}));
    EXPECT_EQ(grid.Rows(0), QStringList({"Name", "Size"}));
    EXPECT_EQ(column(grid, 0), QStringList({"y", "z"}));
    EXPECT_EQ(grid.Rows(1), QStringList({"y", ""}));
    EXPECT_EQ(grid.Rows(2), QStringList({"z", "8"}));
    // Exchanging for an empty list hands back both rows and leaves one blank data row.
    EXPECT_EQ(grid.ExchangeDataRows({}).size(), 2);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_TRUE(grid.IsEmpty());
}

TEST(StringGrid, RowOperations) {
    TktStringGrid grid(2);
    fill(grid, {{"a", "1"}, {"b", "2"}, {"c", "3"}});
    // InsertRow puts a blank row before the given row and returns where it went.
    EXPECT_EQ(grid.InsertRow(2), 2);
    EXPECT_EQ(column(grid, 0), QStringList({"a", "", "b", "c"}));
    // A row past the end is appended as row 5, since the grid then holds the caption row plus four
    // data rows.
    EXPECT_EQ(grid.InsertRow(99), 5);
    grid.DeleteRow(5);
    grid.DeleteRow(2);
    grid.DeleteRow(0); // the caption row stays
    EXPECT_EQ(column(grid, 0), QStringList({"a", "b", "c"}));
    // MoveRow takes row 1 out and puts it at row 3, shifting the rows between them up.
    grid.MoveRow(1, 3);
    EXPECT_EQ(column(grid, 0), QStringList({"b", "c", "a"}));
    grid.MoveRow(3, 1);
    EXPECT_EQ(column(grid, 0), QStringList({"a", "b", "c"}));
    grid.SwapRows(1, 3);
    EXPECT_EQ(column(grid, 1), QStringList({"3", "2", "1"}));
    // A swap with the caption row changes nothing: row 1 still holds "c", as the list below shows.
    grid.SwapRows(0, 1);
    EXPECT_EQ(grid.Cells(0, 0), "");
    QStringList list{"old"};
    // The list's former contents are replaced by one "name=value" entry per data row.
    grid.GetNameValueList(0, 1, list);
    EXPECT_EQ(list, QStringList({"c=3", "b=2", "a=1"}));
    // A value column outside the grid gives an empty list.
    grid.GetNameValueList(0, 2, list);
    EXPECT_TRUE(list.isEmpty());
    // Rows from 2 to the end are blanked but kept, since the bound is clamped.
    grid.ClearRows(2, 100);
    EXPECT_EQ(column(grid, 0), QStringList({"c", "", ""}));
    grid.DeleteAllRows();
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_TRUE(grid.IsEmpty());
    grid.SetCells(0, 1, "x");
    grid.DeleteRow(1); // the only data row is cleared, not removed
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_TRUE(grid.IsEmpty());
}
