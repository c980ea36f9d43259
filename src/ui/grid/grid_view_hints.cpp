// SPDX-License-Identifier: GPL-3.0-or-later
// Tooltips of the grid view: the owner's hints, notes, and the full text of cut cells.
#include "ui/grid/cell_painter.h"
#include "ui/grid/grid_view.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

namespace zentavo::ui {

namespace {

// Only trailing whitespace is dropped, so leading spaces in a value stay in the hint.
QString trimmedRight(const QString& text) {
    qsizetype length = text.size();
    while (length > 0 && text.at(length - 1).isSpace())
        --length;
    return text.left(length);
}

// Measures the whole text in the cell's own font, and cellTextIsCut compares that width with the
// rectangle.
bool textIsCut(const QRect& rect, const TCellParams& params) {
    return cellTextIsCut(rect, params, QFontMetrics(params.Font).horizontalAdvance(params.Text));
}

} // namespace

bool TktGridView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // Every tooltip event of the viewport is handled here and consumed, so the base class
        // never shows the model's own tooltips.
        showCellHint(*static_cast<QHelpEvent*>(event));
        return true;
    }
    return QTableView::viewportEvent(event);
}

void TktGridView::showCellHint(const QHelpEvent& event) {
    const QPoint pos = event.pos();
    const QModelIndex index = indexAt(pos);
    if (!CellHints || !m_grid || !index.isValid()) {
        QToolTip::hideText();
        return;
    }
    const int row = index.row() + 1;
    // A protected cell shows no tooltip at all, not even the owner's, so its hidden text is never
    // shown in a hint.
    if (m_grid->OnGetEditProtected) {
        bool isProtected = false;
        m_grid->OnGetEditProtected(index.column(), row, isProtected);
        if (isProtected) {
            QToolTip::hideText();
            return;
        }
    }
    // The hint belongs to the first cell of a merged run, and its rectangle covers the visible
    // columns of that run in the hovered row.
    const TMergedCell cell = MergedCellAt(index.column(), row, selectionModel()->isSelected(index));
    const QRect rect = MergedRect(cell, visualRect(index));
    QString text;
    if (cell.Params.NoteStyle != cnsNone) {
        // Over the note mark's square the owner is asked for the note. The tooltip is anchored at
        // the cell's top right and stays only while the cursor is in the square.
        const QRect square = noteHintSquare(rect, noteMarkLeg(kDefaultRowHeight));
        if (square.contains(pos)) {
            if (OnGetCellHint)
                OnGetCellHint(cell.FirstCol, row, true, cell.Params.NoteStyle, text);
            QToolTip::showText(viewport()->mapToGlobal(QPoint(rect.x() + rect.width(), rect.y())),
                               text, viewport(), square);
            return;
        }
        // Elsewhere in a cell with a note, only the owner's ordinary hint is shown; when that hint
        // is empty, no tooltip appears and the cut-text hint is never offered.
        if (OnGetCellHint)
            OnGetCellHint(cell.FirstCol, row, false, cnsNone, text);
        QToolTip::showText(event.globalPos(), text, viewport(), rect);
        return;
    }
    if (OnGetCellHint)
        OnGetCellHint(cell.FirstCol, row, false, cnsNone, text);
    // The owner's hint takes precedence over the cut-text hint.
    if (!text.isEmpty()) {
        QToolTip::showText(event.globalPos(), text, viewport(), rect);
        return;
    }
    // The full text of a cut cell is shown where the cell is.
    QToolTip::showText(viewport()->mapToGlobal(rect.topLeft()), cutTextHint(cell, rect, row),
                       viewport(), rect);
}

QString TktGridView::cutTextHint(const TMergedCell& cell, const QRect& rect, int row) const {
    // An empty result reaches QToolTip::showText, which then hides any tooltip.
    if (cell.Params.Text.isEmpty())
        return {};
    // In any grid without exactly two columns, the cell's own text is the hint, and only when it
    // does not fit.
    if (m_grid->ColCount() != 2)
        return textIsCut(rect, cell.Params) ? cell.Params.Text : QString();
    // A grid of names and values shows both when either is cut, over the name column only.
    if (cell.FirstCol != 0 || cell.LastCol != 0)
        return {};
    // The value cell is built as a one-column run. MergedRect takes only the row band from rect.
    // Example: name "Size" fits but value "1 048 576  " is cut, giving the hint "Size : 1 048
    // 576".
    const TMergedCell value{1, 1, CellParams(1, row, cell.Params.Selected)};
    if (!textIsCut(rect, cell.Params) && !textIsCut(MergedRect(value, rect), value.Params))
        return {};
    return cell.Params.Text + QLatin1String(" : ") + trimmedRight(value.Params.Text);
}

} // namespace zentavo::ui
