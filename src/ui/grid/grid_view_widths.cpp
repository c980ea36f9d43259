// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic column widths of the grid view.
#include "ui/grid/column_width.h"
#include "ui/grid/grid_view.h"

#include <QFontMetrics>
#include <QHash>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace zentavo::ui {

namespace {

// The offset a cell's text has unless its owner moves it; the widths above count from it.
constexpr int kDefaultTextOffset = 2;

} // namespace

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
    // Every row is measured (no shortcut by text length is exact once kerning and fallback
    // fonts count), except that nothing beats a text as wide as the client allows: the loop
    // stops there with the same result. Texts that repeat (types, dates, sizes) are measured
    // once, as long as the table of measured texts stays small. A text that the owner moved
    // right (for a picture) asks for that room too.
    constexpr qsizetype kRememberedTexts = 4096;
    const int limit = dataTextExtent(std::numeric_limits<int>::max() / 2, clientWidth);
    const bool plain = !OnGetCellParams;
    QFont font = this->font();
    QFontMetrics metrics(font);
    QHash<QString, int> measured;
    int widest = std::numeric_limits<int>::min();
    for (int row = 1; row < m_grid->RowCount() && widest < limit; ++row) {
        QString text;
        int extraOffset = 0;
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
            extraOffset = std::max(0, params.TextOffset - kDefaultTextOffset);
            if (params.Font != font) {
                font = params.Font;
                metrics = QFontMetrics(font);
                measured.clear();
            }
        }
        int width = extraOffset;
        if (!text.isEmpty()) {
            const auto found = measured.constFind(text);
            if (found != measured.constEnd()) {
                width += found.value();
            } else {
                const int textWidth = metrics.horizontalAdvance(text);
                if (measured.size() < kRememberedTexts)
                    measured.insert(text, textWidth);
                width += textWidth;
            }
        }
        widest = std::max(widest, dataTextExtent(width, clientWidth));
    }
    return widest;
}

} // namespace zentavo::ui
