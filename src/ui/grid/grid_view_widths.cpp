// Automatic column widths of the grid view.
#include "ui/grid/column_width.h"
#include "ui/grid/grid_view.h"

#include <QFontMetrics>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace zentavo::ui {

void TktGridView::AutoadjustColWidths(int ACol) {
    if (!m_grid || ACol >= m_grid->ColCount())
        return;
    const int clientWidth = viewport()->width();
    const QScreen* display = screen();
    const int screenWidth = display ? display->geometry().width() : clientWidth + 10;
    const int first = ACol < 0 ? 0 : ACol;
    const int last = ACol < 0 ? m_grid->ColCount() - 1 : ACol;
    for (int col = first; col <= last; ++col) {
        const TCellParams caption = CellParams(col, 0);
        int captionWidth = QFontMetrics(caption.Font).horizontalAdvance(caption.Text);
        if (m_grid->headerData(col, Qt::Horizontal, TktStringGrid::SortDirectionRole).toInt() !=
            sdNone)
            captionWidth += kSortMarkWidth;
        setColumnWidth(
            col, autoColumnWidth(captionWidth, widestDataExtent(col, clientWidth), screenWidth));
    }
}

int TktGridView::widestDataExtent(int col, int clientWidth) const {
    // Every row is measured, except that nothing can beat a text as wide as the client allows:
    // the loop stops there, and the result is the same as measuring all. A text equal to the
    // previous one (a column of types, a column of one date) is not measured again.
    const int limit = dataTextExtent(std::numeric_limits<int>::max() / 2, clientWidth);
    const bool plain = !OnGetCellParams;
    QFont font = this->font();
    QFontMetrics metrics(font);
    QString previous;
    int previousWidth = 0;
    int widest = std::numeric_limits<int>::min();
    for (int row = 1; row < m_grid->RowCount() && widest < limit; ++row) {
        QString text;
        if (plain) {
            text = m_grid->Cells(col, row);
            if (!text.isEmpty() && m_grid->OnGetEditProtected) {
                bool isProtected = false;
                m_grid->OnGetEditProtected(col, row, isProtected);
                if (isProtected)
                    text = QStringLiteral("********");
            }
        } else {
            TCellParams params = CellParams(col, row);
            text = std::move(params.Text);
            if (params.Font != font) {
                font = params.Font;
                metrics = QFontMetrics(font);
                previous.clear();
                previousWidth = 0;
            }
        }
        int width = 0;
        if (!text.isEmpty()) {
            if (text != previous) {
                previousWidth = metrics.horizontalAdvance(text);
                previous = std::move(text);
            }
            width = previousWidth;
        }
        widest = std::max(widest, dataTextExtent(width, clientWidth));
    }
    return widest;
}

} // namespace zentavo::ui
