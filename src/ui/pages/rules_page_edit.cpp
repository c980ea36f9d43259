// SPDX-License-Identifier: GPL-3.0-or-later
// The operations of the two action lists: add, edit, remove, remove all, move, with their keys
// and the enabled state of their buttons. Each hands the changed list to the project as one
// undoable command.
#include "engine/action_columns.h"
#include "grid/string_grid.h"
#include "project/zentavo_project.h"
#include "ui/dialogs/action_dialog.h"
#include "ui/grid/grid_view.h"
#include "ui/pages/page_host.h"
#include "ui/pages/rules_page.h"
#include "ui/services/user_prompts.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QToolButton>

namespace zentavo::ui {

namespace {

// Must match the first two columns in rules_page.cpp. Only Type and Parameters are read here.
enum TActionColumn { acType, acParameters };

// These four kinds have no parameters. AddAction inserts their keyword without opening the editor,
// and EditAction ignores them.
bool takesParameters(TActionKind kind) {
    return kind != akToUpper && kind != akToLower && kind != akFirstToUpper &&
           kind != akCyrillicToTranslit;
}

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

// Rebuilds the action texts from the grid: each row's Type and Parameters are joined again. This
// is the reverse of actionGridRow. Row 0, the caption row, is skipped.
QStringList TRulesPage::gridActions(const ActionList& actionList) const {
    const TktStringGrid& grid = *actionList.grid;
    QStringList actions;
    if (grid.IsEmpty())
        return actions;
    actions.reserve(grid.RowCount() - 1);
    for (int row = 1; row < grid.RowCount(); ++row)
        actions.append(joinActionColumns({grid.Cells(acType, row), grid.Cells(acParameters, row)}));
    return actions;
}

// Hands the whole list to the project in one call. This is used after Add and Move, which change
// the list as a whole.
void TRulesPage::setProjectActions(const ActionList& actionList) {
    const QStringList actions = gridActions(actionList);
    if (actionList.extension)
        m_host.Project().SetExtActions(actions);
    else
        m_host.Project().SetActions(actions);
}

std::pair<int, int> TRulesPage::selectedBlock(const ActionList& actionList) const {
    const QList<int> rows = actionList.view->SelectedRows();
    // With fewer than two rows selected, the block is the current row. The view's 0-based model
    // row becomes a 1-based grid row, and without a valid index the grid's own current row is
    // used.
    if (rows.size() < 2) {
        const int current = actionList.view->currentIndex().isValid()
                                ? actionList.view->currentIndex().row() + 1
                                : actionList.grid->Row();
        return {current, current};
    }
    // Selection is contiguous, so the first and last selected rows bound the block.
    return {rows.constFirst(), rows.constLast()};
}

void TRulesPage::selectBlock(ActionList& actionList, int top, int bottom) {
    TktGridView& view = *actionList.view;
    TktStringGrid& grid = *actionList.grid;
    view.SelectRow(top);
    // Model rows are grid rows minus one. For example, top 2 and bottom 4 select model rows 1 to
    // 3, across every column.
    if (bottom > top)
        view.selectionModel()->select(
            QItemSelection(grid.index(top - 1, 0), grid.index(bottom - 1, grid.ColCount() - 1)),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TRulesPage::updateButtons(ActionList& actionList) {
    const bool empty = actionList.grid->IsEmpty();
    const auto [top, bottom] = selectedBlock(actionList);
    // Move Up needs the block to start below the first action. Move Down needs it to end above the
    // last. For example, with RowCount 4 (three actions) and bottom 3, Move Down is disabled.
    actionList.moveUp->setEnabled(!empty && top > 1);
    actionList.moveDown->setEnabled(!empty && bottom < actionList.grid->RowCount() - 1);
    actionList.remove->setEnabled(!empty);
    actionList.removeAll->setEnabled(!empty);
    actionList.edit->setEnabled(!empty);
    actionList.add->setEnabled(true);
}

bool TRulesPage::editDialog(TActionFrm& dialog, ActionList& actionList, TActionKind kind,
                            int actionIndex, const QString& caption) {
    dialog.setWindowTitle(caption + QLatin1Char(' ') + actionKindText(kind));
    dialog.ActionIndex = actionIndex;
    dialog.ExtensionActions = actionList.extension;
    // Returns false, as if the user cancelled, when no runner function is set.
    return RunActionDialog && RunActionDialog(dialog);
}

void TRulesPage::AddAction(bool extension) {
    ActionList& actionList = list(extension);
    // The file-name combo lacks the first kind, so its index is shifted by one. For example, index
    // 0 becomes kind 1.
    const auto kind = TActionKind(actionList.combo->currentIndex() + (extension ? 0 : 1));
    QString text;
    if (!takesParameters(kind)) {
        text = actionKeyword(kind);
    } else {
        TActionFrm dialog(m_host.Project(), m_host.Prompts(), this);
        dialog.SetAction(kind);
        // The number of existing actions is also the index that the new action will get.
        const int count = actionList.grid->IsEmpty() ? 0 : actionList.grid->RowCount() - 1;
        if (!editDialog(dialog, actionList, kind, count, tr("Add action:")))
            return;
        text = dialog.EncodeAction();
    }
    const int row = actionList.grid->AppendRows({actionGridRow(text)});
    actionList.view->SelectRow(row);
    setProjectActions(actionList);
    actionList.view->AutoadjustColWidths(acType);
    actionList.view->AutoadjustColWidths(acParameters);
    updateButtons(actionList);
    m_host.UpdateStatusCounter(false);
}

void TRulesPage::EditAction(bool extension) {
    ActionList& actionList = list(extension);
    TktStringGrid& grid = *actionList.grid;
    if (grid.IsEmpty())
        return;
    const int row = selectedBlock(actionList).first;
    // Only the first row of a selected block is edited.
    const TActionKind kind = actionKindForEditor(grid.Cells(acType, row));
    if (!takesParameters(kind))
        return;
    TActionFrm dialog(m_host.Project(), m_host.Prompts(), this);
    dialog.SetAction(kind);
    dialog.DecodeAction(
        joinActionColumns({grid.Cells(acType, row), grid.Cells(acParameters, row)}));
    if (!editDialog(dialog, actionList, kind, row - 1, tr("Edit action:")))
        return;
    const QString text = dialog.EncodeAction();
    // The grid row is changed in place. The project receives only the replaced action, at its
    // 0-based index.
    grid.SetRows(row, actionGridRow(text));
    if (extension)
        m_host.Project().ReplaceExtAction(text, row - 1);
    else
        m_host.Project().ReplaceAction(text, row - 1);
    refreshPreviewColumn(actionList);
    updateButtons(actionList);
}

void TRulesPage::RemoveSelectedActions(bool extension) {
    ActionList& actionList = list(extension);
    TktStringGrid& grid = *actionList.grid;
    if (grid.IsEmpty())
        return;
    const auto [top, bottom] = selectedBlock(actionList);
    // The block must lie within the action rows (1 to RowCount - 1). Otherwise nothing is removed.
    if (top < 1 || bottom >= grid.RowCount())
        return;
    QStringList entries;
    entries.reserve(bottom - top + 1);
    // Each entry is "index=action" with the 0-based index. For example, grid rows 2 and 3 give
    // "1=…" and "2=…".
    for (int row = top; row <= bottom; ++row)
        entries.append(QString::number(row - 1) + QLatin1Char('=') +
                       joinActionColumns({grid.Cells(acType, row), grid.Cells(acParameters, row)}));
    // Rows are deleted bottom-up, so rows still to be deleted keep their numbers.
    for (int row = bottom; row >= top; --row)
        grid.DeleteRow(row);
    // Selects the row that moved into the block's place, or the new last row when the block was at
    // the end.
    actionList.view->SelectRow(std::min(top, grid.RowCount() - 1));
    if (extension)
        m_host.Project().RemoveExtActions(entries);
    else
        m_host.Project().RemoveActions(entries);
    updateButtons(actionList);
    m_host.UpdateStatusCounter(false);
}

void TRulesPage::RemoveAllActions(bool extension) {
    ActionList& actionList = list(extension);
    // Nothing changes unless the user confirms.
    if (!m_host.Prompts().AskYesNo(tr("Remove all actions from the list?")))
        return;
    if (extension)
        m_host.Project().RemoveAllExtActions();
    else
        m_host.Project().RemoveAllActions();
    actionList.grid->DeleteAllRows();
    updateButtons(actionList);
    m_host.UpdateStatusCounter(false);
}

void TRulesPage::MoveActions(bool extension, bool up) {
    ActionList& actionList = list(extension);
    TktStringGrid& grid = *actionList.grid;
    if (grid.IsEmpty())
        return;
    const auto [top, bottom] = selectedBlock(actionList);
    const int last = grid.RowCount() - 1;
    // A block already at the top (moving up) or at the bottom (moving down) stays where it is.
    if (up ? top <= 1 : bottom >= last)
        return;
    // The neighbour of the block changes sides, so the block moves by one row.
    if (up)
        grid.MoveRow(top - 1, bottom);
    else
        grid.MoveRow(bottom + 1, top);
    const int delta = up ? -1 : 1;
    // The selection follows the block, so repeated presses keep moving the same rows.
    selectBlock(actionList, top + delta, bottom + delta);
    setProjectActions(actionList);
    updateButtons(actionList);
}

bool TRulesPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    for (ActionList& actionList : m_lists) {
        // Enter in a combo adds the chosen kind, the same as the Add button.
        if (watched == actionList.combo && isEnter(key)) {
            AddAction(actionList.extension);
            return true;
        }
        if (watched != actionList.view)
            continue;
        if (key->matches(QKeySequence::SelectAll)) {
            // Select-all is consumed even on an empty grid, but selects only the action rows 1 to
            // RowCount - 1.
            if (!actionList.grid->IsEmpty())
                selectBlock(actionList, 1, actionList.grid->RowCount() - 1);
            return true;
        }
        // An empty grid leaves Enter, F2 and Delete to the default handling.
        if (actionList.grid->IsEmpty())
            break;
        // Enter and F2 edit only without modifiers. Keys with modifiers fall through to the
        // default handling.
        if ((isEnter(key) || key->key() == Qt::Key_F2) && key->modifiers() == Qt::NoModifier) {
            EditAction(actionList.extension);
            return true;
        }
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            RemoveSelectedActions(actionList.extension);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zentavo::ui
