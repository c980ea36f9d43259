// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard, clipboard and drops of the grid view.
#include "ui/grid/dropped_files.h"
#include "ui/grid/grid_view.h"
#include "ui/grid/selected_rows.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

namespace zentavo::ui {

void TktGridView::keyPressEvent(QKeyEvent* event) {
    // Matches the platform's copy shortcut, so the copy works whatever key the platform binds it
    // to.
    if (event->matches(QKeySequence::Copy)) {
        CopyToClipboard();
        event->accept();
        return;
    }
    // The keypad modifier is masked out so that Shift with the keypad arrows also steps the width.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ShiftModifier &&
        (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        // Shift+Left/Right narrows or widens the current column by one pixel instead of extending
        // the selection.
        stepCurrentColumnWidth(event->key() == Qt::Key_Left ? -1 : 1);
        event->accept();
        return;
    }
    // Only the keypad's plus autosizes all columns; the main keyboard's plus goes on to the table.
    if (event->key() == Qt::Key_Plus && (event->modifiers() & Qt::KeypadModifier)) {
        AutoadjustColWidths(-1);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TktGridView::stepCurrentColumnWidth(int delta) {
    if (!m_grid)
        return;
    // Without a current cell, the first column is stepped.
    const int col = currentIndex().isValid() ? currentIndex().column() : 0;
    const int width = columnWidth(col) + delta;
    // A step is dropped, not clamped: narrowing stops below 3 and widening stops past the viewport
    // width minus 2. Example: with a 500-pixel viewport, a 498-pixel column cannot grow to 499.
    if (delta < 0 ? width < 3 : width > viewport()->width() - 2)
        return;
    setColumnWidth(col, width);
}

void TktGridView::CopyToClipboard() {
    if (!m_grid || !selectionModel())
        return;
    const QItemSelection selection = selectionModel()->selection();
    const auto spans = selectedRowSpans(selection);
    int firstRow = 0;
    int lastRow = 0;
    int firstCol = 0;
    // With row selection, the columns run from 0 to the last shown column, so trailing hidden
    // columns are left out.
    int lastCol = LastShownColumn();
    if (!spans.empty()) {
        // The copy spans from the first selected row to the last, so unselected rows between
        // separate spans are copied too.
        firstRow = spans.front().first;
        lastRow = spans.back().second;
    } else if (currentIndex().isValid()) {
        firstRow = lastRow = currentIndex().row();
    } else {
        return;
    }
    // When cells rather than rows are selected, the columns run from the leftmost to the rightmost
    // selected range.
    if (selectionBehavior() != QAbstractItemView::SelectRows) {
        if (selection.isEmpty()) {
            firstCol = lastCol = currentIndex().column();
        } else {
            firstCol = lastCol = selection.first().left();
            for (const QItemSelectionRange& range : selection) {
                firstCol = std::min(firstCol, range.left());
                lastCol = std::max(lastCol, range.right());
            }
        }
    }
    // Model rows become grid rows by adding 1.
    QGuiApplication::clipboard()->setText(
        m_grid->CopyRectText(firstCol, firstRow + 1, lastCol, lastRow + 1));
}

namespace {

// Only ever a copy: a file manager that is told its files were moved may delete them.
void acceptAsCopy(QDropEvent* event) {
    if (event->possibleActions() & Qt::CopyAction) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        // The proposed action is taken only when the source offers no copy.
        event->acceptProposedAction();
    }
}

} // namespace

bool TktGridView::acceptsDrag(const QMimeData* data) const {
    return AcceptFiles && !droppedLocalFiles(data).isEmpty();
}

void TktGridView::dragEnterEvent(QDragEnterEvent* event) {
    // Cached so that dragMoveEvent does not parse the URLs again.
    m_dragAccepted = acceptsDrag(event->mimeData());
    if (m_dragAccepted)
        acceptAsCopy(event);
    else
        event->ignore();
}

void TktGridView::dragMoveEvent(QDragMoveEvent* event) {
    // The URLs were read once on entering; a drag of many files moves without reading them again.
    if (m_dragAccepted)
        acceptAsCopy(event);
    else
        event->ignore();
}

void TktGridView::dragLeaveEvent(QDragLeaveEvent* event) {
    m_dragAccepted = false;
    event->accept();
}

void TktGridView::dropEvent(QDropEvent* event) {
    m_dragAccepted = false;
    // The file list is read again from the drop's own data, and the flag from entering is cleared
    // either way.
    const QStringList files = AcceptFiles ? droppedLocalFiles(event->mimeData()) : QStringList();
    if (files.isEmpty()) {
        event->ignore();
        return;
    }
    acceptAsCopy(event);
    const QPoint pos = event->position().toPoint();
    // pos and files are captured by value because the event does not outlive this handler.
    QTimer::singleShot(0, this, [this, pos, files] { Q_EMIT FilesDropped(pos, files); });
}

} // namespace zentavo::ui
