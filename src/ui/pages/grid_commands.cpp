// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the shared popup menu: opening and showing files, find, copy, export, print
// and the lines of list boxes.
#include "grid/export_command.h"
#include "grid/export_error.h"
#include "grid/string_grid.h"
#include "platform/file_name.h"
#include "platform/paths.h"
#include "platform/safe_write.h"
#include "project/zentavo_project.h"
#include "ui/dialogs/find_dialog.h"
#include "ui/dialogs/help_viewer.h"
#include "ui/dialogs/print_options_dialog.h"
#include "ui/dialogs/progress_dialog.h"
#include "ui/grid/grid_view.h"
#include "ui/pages/grid_find.h"
#include "ui/pages/grid_names.h"
#include "ui/pages/grid_popup_menu.h"
#include "ui/pages/page_host.h"
#include "ui/pages/progress_run.h"
#include "ui/pages/worker_run.h"
#include "ui/services/environment_settings.h"
#include "ui/services/list_export.h"
#include "ui/services/list_printing.h"
#include "ui/services/user_prompts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>

#include <algorithm>

namespace zentavo::ui {

namespace {

// Picks the export layout from the grid's popup role: the file grid and the source list share the
// file-list layout, the preview has its own, and any other grid or a missing role (read as Other)
// gets the actions layout.
TExportGridKind exportKindOf(std::optional<TPopupGrid> role) {
    switch (role.value_or(TPopupGrid::Other)) {
    case TPopupGrid::FileGrid:
    case TPopupGrid::SourceList:
        return egkFileList;
    case TPopupGrid::Preview:
        return egkPreview;
    case TPopupGrid::Other:
        break;
    }
    return egkActions;
}

// The font a window's menus use, as the export writers describe fonts.
TExportFont menuExportFont() {
    const QFont font = QApplication::font("QMenu");
    TExportFont exportFont;
    exportFont.Name = font.family();
    // A font set in pixels reports a point size of -1, so any size of zero or less is written as 9
    // points.
    exportFont.Size = font.pointSize() > 0 ? font.pointSize() : 9;
    exportFont.Bold = font.bold();
    exportFont.Italic = font.italic();
    exportFont.Underline = font.underline();
    exportFont.StrikeOut = font.strikeOut();
    return exportFont;
}

// Takes the column-0 text of every row of the list's model, in row order; a null list or a list
// without a model gives an empty list.
QStringList listLines(const QAbstractItemView* list) {
    QStringList lines;
    const QAbstractItemModel* model = list ? list->model() : nullptr;
    if (!model)
        return lines;
    lines.reserve(model->rowCount());
    for (int row = 0; row < model->rowCount(); ++row)
        lines.append(model->index(row, 0).data().toString());
    return lines;
}

// Every line ends with CR LF, the last one included, so {"a", "b"} becomes "a\r\nb\r\n"; an empty
// list gives an empty string, which the callers take as nothing to copy.
QString withLineEnds(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

// The path is handed to the desktop's default handler as a file URL; OpenFiles and Export do not
// look at whether this succeeded.
bool openWithDefaultProgram(const QString& name) {
    return QDesktopServices::openUrl(QUrl(platform::fileUrlOfPath(name)));
}

} // namespace

// For a grid with a popup role, the texts of the selected row block are returned, and the file
// grid's texts get its folder in front (with a trailing delimiter) so they become full paths. For
// any other item view, the selected indexes are used, or the current index when nothing is
// selected.
QStringList TGridPopupMenu::blockNames(QAbstractItemView* source) const {
    if (const std::optional<TPopupGrid> role = popupGridOf(source)) {
        // Any view with a popup role is taken here to be a TktGridView.
        const auto* view = static_cast<TktGridView*>(source);
        const TRowBlock block = selectedBlock(*view);
        const QString base = *role == TPopupGrid::FileGrid
                                 ? platform::includeTrailingDelimiter(m_folder())
                                 : QString();
        return columnTexts(*view->Grid(), block.Top, block.Bottom, base);
    }
    QStringList names;
    if (!source || !source->selectionModel())
        return names;
    QModelIndexList selected = source->selectionModel()->selectedIndexes();
    if (selected.isEmpty() && source->currentIndex().isValid())
        selected.append(source->currentIndex());
    // Selected indexes come in the order they were picked; sorting them puts them by row and then
    // by column, so the names follow the list's order.
    std::sort(selected.begin(), selected.end());
    for (const QModelIndex& index : std::as_const(selected))
        names.append(index.data().toString());
    return names;
}

void TGridPopupMenu::OpenFiles(QAbstractItemView* source) {
    const QStringList names = blockNames(source);
    if (names.isEmpty())
        return;
    // More than one file asks first and gives the count; a single file opens without a question.
    if (names.size() > 1 &&
        !m_host.Prompts().AskYesNo(
            tr("Do you wish to open all selected files (%1)?").arg(names.size())))
        return;
    for (const QString& name : names)
        openWithDefaultProgram(name);
}

void TGridPopupMenu::ShowInFolder(QAbstractItemView* source) {
    // ShowInFolderCall is optional. The names are grouped by folder, so it is called once for each
    // folder with that folder's files.
    if (!ShowInFolderCall)
        return;
    for (const TFolderGroup& group : groupByFolder(blockNames(source)))
        ShowInFolderCall(group.Folder, group.Names);
}

void TGridPopupMenu::OpenFind(bool fromFileGrid) {
    TktGridView* target = m_sourceView;
    QString title = tr("Find in Project Files");
    // The file grid is searched only when it was asked for, is on the current page and has rows.
    // Otherwise a preview on the current page is searched, and failing that the source list.
    if (fromFileGrid && isOnCurrentPage(m_fileView) && !m_fileView->Grid()->IsEmpty()) {
        target = m_fileView;
        title = tr("Find in Source Files");
    } else if (TktGridView* preview = previewOnCurrentPage()) {
        target = preview;
        title = tr("Find in Prreview");
    }
    target->setFocus();
    // One dialog is made, parented to the window, and reused on every later call.
    if (!m_find) {
        m_find = new TFindDialog(m_sourceView->window());
        connect(m_find, &TFindDialog::FindNext, this, &TGridPopupMenu::FindNext);
    }
    // The last searched text is put back only while the dialog is hidden, so text typed into an
    // open dialog is not overwritten.
    if (!m_find->isVisible())
        m_find->SetFindText(m_lastFindText);
    m_find->setWindowTitle(title);
    m_find->show();
    m_find->raise();
    m_find->activateWindow();
}

void TGridPopupMenu::FindNext() {
    if (!m_find)
        return;
    TFindOptions options;
    options.Down = m_find->Down();
    options.MatchCase = m_find->MatchCase();
    options.WholeWord = m_find->WholeWord();
    // A preview on the current page is searched in all its columns. Otherwise the file grid is
    // searched when it has focus, else the source list, each in column 0 only.
    TktGridView* grid = previewOnCurrentPage();
    if (grid)
        options.AllColumns = true;
    else if (m_fileView->window()->focusWidget() == m_fileView)
        grid = m_fileView;
    else
        grid = m_sourceView;
    const QString text = m_find->FindText();
    const QModelIndex current = grid->currentIndex();
    // The current view row plus one is passed as the row to search from. With no current row, 0 is
    // passed, so a downward search starts at grid row 1.
    const int row =
        findGridRow(*grid->Grid(), current.isValid() ? current.row() + 1 : 0, text, options);
    // findGridRow gives -1 when nothing matched, so only a positive row is selected.
    if (row > 0)
        grid->SelectRow(row);
    else
        m_host.Prompts().ShowError(tr("Text '%1' not found.").arg(text));
    m_lastFindText = text;
}

void TGridPopupMenu::CopyAll(TktGridView* grid) {
    if (!grid || !grid->Grid())
        return;
    const TktStringGrid& cells = *grid->Grid();
    // Rows 1 to the last are copied, leaving row 0 out, and only columns up to the last one shown.
    QApplication::clipboard()->setText(
        cells.CopyRectText(0, 1, grid->LastShownColumn(), cells.RowCount() - 1));
}

void TGridPopupMenu::CopySelectedNames(TktGridView* grid) {
    if (!grid || !grid->Grid())
        return;
    const TRowBlock block = selectedBlock(*grid);
    const QString text = withLineEnds(columnTexts(*grid->Grid(), block.Top, block.Bottom));
    // An empty selection leaves the clipboard as it was.
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void TGridPopupMenu::ShowExportMenu(TktGridView* grid, QWidget* button) {
    if (!grid)
        return;
    grid->setFocus();
    QMenu* menu = createExportMenu(button, [grid] { return grid; });
    // The menu deletes itself once closed and opens just below the button's bottom-left corner.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void TGridPopupMenu::Export(TktGridView* grid, int tag) {
    const std::optional<TPopupGrid> role = popupGridOf(grid);
    if (!role || !grid->Grid())
        return;
    const TExportFormatInfo format = exportFormatInfo(tag);
    const QString suggested =
        suggestedExportName(*role == TPopupGrid::SourceList, m_host.Project().FileName());
    const QString file = m_host.Prompts().AskSaveFileName(
        tr("Export"), suggested, qtFileFilter(format.Filter), format.DefaultExt);
    if (file.isEmpty())
        return;
    // The snapshot lets the worker write while the window thread stays free to change the real
    // grid.
    m_target = nullptr;
    // The worker writes a copy of the rows, so the window may change the grid meanwhile.
    const std::shared_ptr<TktStringGrid> rows = gridSnapshot(*grid->Grid(), grid->HiddenColumns());
    const TExportGridKind kind = exportKindOf(role);
    const TExportFont font = menuExportFont();
    QString error;
    TProgressRun run;
    run.Caption = tr("Export");
    run.Cancellable = false;
    // count leaves out row 0, as CopyAll and Print do, and is captured by value for the progress
    // text.
    const int count = rows->RowCount() - 1;
    run.Update = [count, file](TProgressFrm& dialog, const TWorkerProgress&) {
        dialog.SetLine(0, tr("Exporting %1 rows...").arg(count));
        dialog.SetLine(1, tr("File:"));
        dialog.SetLine(2, file);
    };
    // The worker's lambda captures error by reference, and error is read only after
    // runWithProgress returns.
    runWithProgress(m_sourceView->window(), run, [&](TWorkerProgress&) {
        // Both export errors and any other standard exception become a message that is shown to
        // the user. The file is opened only when no error came.
        try {
            exportGridToFile(*rows, kind, tag, file, font);
        } catch (const EktExportError& failure) {
            error = failure.message();
        } catch (const std::exception& failure) {
            error = QString::fromLocal8Bit(failure.what());
        }
    });
    if (!error.isEmpty()) {
        m_host.Prompts().ShowError(error);
        return;
    }
    openWithDefaultProgram(file);
}

void TGridPopupMenu::Print(TktGridView* grid) {
    if (!popupGridOf(grid) || !grid->Grid())
        return;
    TEnvironmentSettings& settings = m_host.Settings();
    QWidget* window = m_sourceView->window();
    TFrmPrintOpt dialog(window);
    // The dialog starts from the stored print settings, and they are written back only when it is
    // accepted.
    dialog.Load({settings.PrintOptShowFileNumbers, settings.PrintOptShowFullPaths,
                 settings.PrintOptOmitExt});
    connect(&dialog, &TFrmPrintOpt::HelpRequested, this, [this, window](const QString& topic) {
        THelpViewer::ShowTopic(window, m_host.Prompts(), topic);
    });
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TPrintOptions options = dialog.Options();
    settings.PrintOptShowFileNumbers = options.ShowFileNumbers;
    settings.PrintOptShowFullPaths = options.ShowFullPaths;
    settings.PrintOptOmitExt = options.OmitExt;
    grid->setFocus();
    const TktStringGrid& cells = *grid->Grid();
    QStringList entries;
    entries.reserve(cells.RowCount() - 1);
    // Column 0 of every row after row 0 is printed.
    for (int row = 1; row < cells.RowCount(); ++row)
        entries.append(cells.Cells(0, row));
    QString error;
    if (!printLines(printedLines(entries, options), window->font(), PrintPdfFile, &error))
        m_host.Prompts().ShowError(error);
}

void TGridPopupMenu::CopyLines(QAbstractItemView* list) {
    const QStringList lines = listLines(list);
    if (!lines.isEmpty())
        QApplication::clipboard()->setText(withLineEnds(lines));
}

QString TGridPopupMenu::projectBaseName() const {
    const QString& file = m_host.Project().FileName();
    // An unsaved project has no file name, so "New project" is used as the name.
    return file.isEmpty() ? tr("New project") : QFileInfo(file).completeBaseName();
}

void TGridPopupMenu::SaveLines(QAbstractItemView* list) {
    // Only lists that have a save suffix can be saved, and the suggested name is the project's
    // base name followed by that suffix.
    const std::optional<QString> suffix = popupSaveSuffixOf(list);
    if (!suffix)
        return;
    const QString file = m_host.Prompts().AskSaveFileName(
        tr("Save"), projectBaseName() + *suffix,
        qtFileFilter(tr("Text files (*.txt)|*.txt") + QLatin1Char('|') + tr("All files|*.*")),
        QStringLiteral("txt"));
    if (file.isEmpty())
        return;
    QString error;
    // The lines are written as UTF-8 with CR LF endings through safeWriteFile; any error it
    // reports is shown to the user.
    if (!platform::safeWriteFile(file, withLineEnds(listLines(list)).toUtf8(), &error))
        m_host.Prompts().ShowError(error);
}

} // namespace zentavo::ui
