// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/select_files_page.h"

#include "grid/sort_items.h"
#include "grid/string_grid.h"
#include "platform/file_name.h"
#include "platform/paths.h"
#include "ui/grid/grid_view.h"
#include "ui/pages/date_taken_filler.h"
#include "ui/pages/file_grid_columns.h"
#include "ui/pages/grid_names.h"
#include "ui/pages/grid_popup_menu.h"
#include "ui/pages/page_host.h"
#include "ui/pages/select_files_scan.h"
#include "ui/services/environment_settings.h"
#include "ui/services/file_ext_bitmaps.h"
#include "ui/services/icons.h"
#include "ui/services/status_texts.h"
#include "ui/services/widget_hints.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

namespace zentavo::ui {

namespace {

// Smallest height of the source list's pane, so the vertical splitter cannot squeeze the list
// below a usable size.
constexpr int kSourceListMinHeight = 170;
// How long the label under the file buttons stays visible before its single-shot timer hides it
// again.
constexpr int kAddedLabelMs = 1000;

// Builds a flat auto-raise button that takes no keyboard focus, so clicking it leaves focus on the
// grid that had it. When the icon theme has no icon of the given name, it falls back to "go-next"
// so the button is never blank.
QToolButton* toolButton(const QString& name, const QString& icon, const QString& hint) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    QIcon picture = themedIcon(icon);
    if (picture.isNull())
        picture = themedIcon(QStringLiteral("go-next"));
    button->setIcon(picture);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    setHint(button, hint);
    return button;
}

// Captions of the two file grids and how their cells are drawn: bold captions in the grid's
// colour, the size in kilobytes, the type icon left of the path. fullPath turns a path cell into
// the file's full path.
void setUpFileGrid(TktStringGrid& grid, TktGridView& view, const QStringList& captions,
                   const QColor& captionColor, IPageHost& host,
                   std::function<QString(const QString&)> fullPath) {
    // Clears the grid's data rows and sets its column captions.
    grid.SetRows(0, captions);
    grid.AutoSort = true;
    // The lambda reads the natural-sort setting each time the grid sorts, so a change in the
    // options applies at the next sort without setting the grid up again.
    setFileGridSorting(grid, [&host] { return host.Settings().NaturalSortNames; });
    view.SetGrid(&grid);
    // The "Date taken" column starts hidden; SetDateTakenShown shows it.
    view.setColumnHidden(fgcDateTaken, true);
    view.SetCaptionClickSort(true);
    // The host and the grid are captured by reference, so both must outlive the view's callback.
    // Here they belong to the page, which owns both views.
    view.OnGetCellParams = [&host, &grid, captionColor, fullPath](int col, int,
                                                                  TCellParams& params) {
        // Fixed cells are the caption row: bold, in the colour passed for this grid.
        if (params.Fixed) {
            params.Font.setBold(true);
            params.FontColor = captionColor;
            return;
        }
        if (col == fgcSize) {
            // The size column stores a raw value and is only drawn in kilobytes; sorting still
            // works on the stored text.
            params.Text = fileSizeKbText(params.Text);
        } else if (col == fgcPath && !grid.IsEmpty()) {
            params.Bitmap = host.Icons().GetFileBimap(fullPath(params.Text), params.Selected);
            // Moves the text right to make room for the icon drawn in front of it.
            params.TextOffset = 20;
        }
    };
}

} // namespace

// The popup menu is built only after both create functions have set m_fileView and m_sourceView,
// because it takes those pointers. Swapping these steps would hand it null views.
TSelectFilesPage::TSelectFilesPage(IPageHost& host, QWidget* parent)
    : QWidget(parent), m_host(host) {
    setObjectName(QStringLiteral("tsSelectFiles"));
    m_vertical = new QSplitter(Qt::Vertical);
    m_vertical->setObjectName(QStringLiteral("SplitterSrc"));
    // Neither the browser nor the source list can be dragged down to zero height.
    m_vertical->setChildrenCollapsible(false);
    m_vertical->addWidget(createBrowser());
    m_vertical->addWidget(createSourceList());
    m_vertical->setStretchFactor(0, 1);
    // Equal stretch factors split extra height evenly between the two panes.
    m_vertical->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_vertical);

    m_popup = new TGridPopupMenu(
        host, m_fileView, m_sourceView, [this] { return m_scannedFolder; }, this);
    connectSourceButtons();
    // The source grid is still empty here, so all of its buttons start disabled.
    UpdateSourceButtons();
}

QWidget* TSelectFilesPage::createBrowser() {
    auto* browser = new QWidget;
    m_folderEdit = new QLineEdit;
    m_folderEdit->setObjectName(QStringLiteral("EdtFolder"));
    setHint(m_folderEdit, tr("Enter folder name and press Enter"));
    auto* folderLabel = new QLabel(tr("F&older:"));
    folderLabel->setBuddy(m_folderEdit);
    m_up = toolButton(QStringLiteral("UpBtn"), QStringLiteral("go-up"), tr("Up one level"));
    m_back = toolButton(QStringLiteral("BackBtn"), QStringLiteral("go-previous"),
                        tr("Back to previous folder"));
    m_explore = toolButton(QStringLiteral("ExploreBtn"), QStringLiteral("folder-open"),
                           tr("Explore current folder"));
    m_refresh = toolButton(QStringLiteral("RefreshBtn"), QStringLiteral("view-refresh"),
                           tr("Refresh current folder"));
    m_mask = new QComboBox;
    m_mask->setObjectName(QStringLiteral("MaskEdit"));
    m_mask->setEditable(true);
    // The combo box never adds typed masks by itself; only updateMaskHistory rebuilds the list, so
    // the history stays in the settings' order.
    m_mask->setInsertPolicy(QComboBox::NoInsert);
    m_mask->setMinimumContentsLength(10);
    setHint(m_mask, tr("Enter mask and press Enter"));
    auto* maskLabel = new QLabel(tr("&Mask:"));
    maskLabel->setBuddy(m_mask);
    m_subDirs = new QCheckBox(tr("Include subfolders"));
    m_subDirs->setObjectName(QStringLiteral("ChkSubDirs"));

    auto* top = new QHBoxLayout;
    top->addWidget(folderLabel);
    top->addWidget(m_folderEdit, 1);
    for (QToolButton* button : {m_up, m_back, m_explore, m_refresh})
        top->addWidget(button);
    top->addSpacing(8);
    top->addWidget(maskLabel);
    top->addWidget(m_mask);
    top->addWidget(m_subDirs);

    m_folderModel = new QFileSystemModel(this);
    // Lists only folders and drives, without "." and "..", so the tree never shows files.
    m_folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folderModel->setRootPath(QStringLiteral("/"));
    m_folderTree = new QTreeView;
    m_folderTree->setObjectName(QStringLiteral("FolderBox"));
    m_folderTree->setModel(m_folderModel);
    // Only the name column stays visible; size, type and date are hidden.
    for (int column = 1; column < m_folderModel->columnCount(); ++column)
        m_folderTree->hideColumn(column);
    m_folderTree->setHeaderHidden(true);
    m_folderTree->setMinimumWidth(100);
    m_folderTree->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* treeMenu = new QMenu(this);
    treeMenu->setObjectName(QStringLiteral("FolderPopupMenu"));
    // The menu entries click the browser's own buttons, so they share those buttons' handlers.
    treeMenu->addAction(tr("Explore Current Folder"), m_explore, &QToolButton::click);
    treeMenu->addAction(tr("Refresh Current Folder"), m_refresh, &QToolButton::click);
    connect(m_folderTree, &QWidget::customContextMenuRequested, this,
            [this, treeMenu](const QPoint& pos) {
                // No menu appears while no folder is current.
                if (!Folder().isEmpty())
                    treeMenu->popup(m_folderTree->viewport()->mapToGlobal(pos));
            });
    // Every change of the current index reaches folderSelected, whether it comes from a click, a
    // key or SetFolder. That keeps the edit box, the history and the scan in step.
    connect(m_folderTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TSelectFilesPage::folderSelected);
    // Rows come in batches, and are sorted afterwards, while the tree reads folders in the
    // background.
    const auto reveal = [this] {
        // The scroll is put off to the next pass of the event loop, so it runs after the view has
        // handled the inserted rows or the new layout.
        if (m_revealFolder)
            QTimer::singleShot(0, this, &TSelectFilesPage::revealFolder);
    };
    connect(m_folderModel, &QAbstractItemModel::rowsInserted, this, reveal);
    connect(m_folderModel, &QAbstractItemModel::layoutChanged, this, reveal);
    // The filter watches the tree's viewport for presses and wheel turns, which end the automatic
    // reveal; see eventFilter.
    m_folderTree->viewport()->installEventFilter(this);

    m_fileGrid = new TktStringGrid(fgcCount, this);
    m_fileView = new TktGridView;
    m_fileView->setObjectName(QStringLiteral("FileListBox"));
    setUpFileGrid(*m_fileGrid, *m_fileView,
                  {tr("Path"), tr("Last modified date"), tr("Type"), tr("Size"),
                   tr("Creation date"), tr("Date taken")},
                  QColor(0, 0, 128), m_host, [this](const QString& path) {
                      // The file grid holds paths relative to the scanned folder. Joining them
                      // gives the full path the icon lookup needs.
                      return platform::joinPath(m_scannedFolder, path);
                  });
    m_fileDates = new TDateTakenFiller(
        *m_fileGrid, *m_fileView, [this] { return m_scannedFolder; }, true, this);
    // The filter turns Enter on the file grid into "Add Selected"; see eventFilter.
    m_fileView->installEventFilter(this);
    connect(m_fileView, &QAbstractItemView::doubleClicked, this, [this] {
        // A double click adds files only while "Add Selected" is enabled, which updateFileButtons
        // allows only when the grid has files.
        if (m_addSelected->isEnabled())
            AddFromFileGrid(false);
    });

    auto* filePane = new QWidget;
    auto* fileLayout = new QHBoxLayout(filePane);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    fileLayout->setSpacing(2);
    fileLayout->addWidget(m_fileView, 1);
    fileLayout->addWidget(createFileButtons());

    m_explorer = new QSplitter(Qt::Horizontal);
    m_explorer->setObjectName(QStringLiteral("SplitterExplorer"));
    m_explorer->setChildrenCollapsible(false);
    m_explorer->addWidget(m_folderTree);
    m_explorer->addWidget(filePane);
    // After the user drags this splitter once, keepTreeThird no longer resizes it.
    connect(m_explorer, &QSplitter::splitterMoved, this, [this] { m_explorerSplitMoved = true; });

    auto* layout = new QVBoxLayout(browser);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(m_explorer, 1);

    // applyTypedFolder goes to the typed folder if it exists. Otherwise it puts the current
    // folder's path back in the edit box.
    connect(m_folderEdit, &QLineEdit::editingFinished, this, &TSelectFilesPage::applyTypedFolder);
    connect(m_mask->lineEdit(), &QLineEdit::editingFinished, this, &TSelectFilesPage::applyMask);
    // Picking an entry from the mask history rescans just like confirming typed text. applyMask
    // skips the scan when the mask is unchanged.
    connect(m_mask, &QComboBox::activated, this, &TSelectFilesPage::applyMask);
    // Clicks only: restoring the saved state does not scan.
    connect(m_subDirs, &QCheckBox::clicked, this, &TSelectFilesPage::requestRescan);
    connect(m_up, &QToolButton::clicked, this, [this] {
        // Goes to the parent of the current folder. folderSelected enables this button only when
        // that parent exists.
        SetFolder(platform::extractFilePath(platform::excludeTrailingDelimiter(Folder())));
    });
    // Returns to the folder shown before the current one. SetFolder ignores an empty path, so
    // nothing happens before there is any history.
    connect(m_back, &QToolButton::clicked, this, [this] { SetFolder(m_oldDir1); });
    connect(m_explore, &QToolButton::clicked, this, [this] {
        if (!Folder().isEmpty())
            QDesktopServices::openUrl(QUrl(platform::fileUrlOfPath(Folder())));
    });
    connect(m_refresh, &QToolButton::clicked, this, &TSelectFilesPage::requestRescan);
    // All four buttons wait for folderSelected, which enables them by the folder now shown.
    m_up->setEnabled(false);
    m_back->setEnabled(false);
    m_explore->setEnabled(false);
    m_refresh->setEnabled(false);
    return browser;
}

QWidget* TSelectFilesPage::createFileButtons() {
    auto* pane = new QWidget;
    auto* buttons = new QVBoxLayout(pane);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    // The order of this list fixes the indices used below: 2 is Export, which anchors its menu,
    // and 6 is Add Selected. Reordering the list means updating those indices and the calls to
    // on().
    m_fileButtons = {
        toolButton(QStringLiteral("BtnFindExplorer"), QStringLiteral("edit-find"), tr("Find")),
        toolButton(QStringLiteral("BtnCopyExplorer"), QStringLiteral("edit-copy"), tr("Copy")),
        toolButton(QStringLiteral("BtnExportExplorer"), QStringLiteral("document-export"),
                   tr("Export")),
        toolButton(QStringLiteral("BtnPrintExplorer"), QStringLiteral("document-print"),
                   tr("Print List")),
        toolButton(QStringLiteral("BtnRunExplorer"), QStringLiteral("media-playback-start"),
                   tr("Run / Open")),
        toolButton(QStringLiteral("BtnShowInFolderExplorer"), QStringLiteral("folder"),
                   tr("Show in Folder")),
        toolButton(QStringLiteral("BtnAddSelected"), QStringLiteral("list-add"),
                   hintWithKey(tr("Add Selected"), tr("Enter"))),
        toolButton(QStringLiteral("BtnAddAll"), QStringLiteral("go-bottom"), tr("Add All Files")),
    };
    m_addSelected = m_fileButtons.at(6);
    for (QToolButton* button : std::as_const(m_fileButtons)) {
        buttons->addWidget(button);
        // The buttons stay disabled until updateFileButtons runs after a scan that found files.
        button->setEnabled(false);
    }
    buttons->addStretch(1);
    m_addedLabel = new QLabel;
    m_addedLabel->setObjectName(QStringLiteral("LblAdded"));
    m_addedLabel->setAlignment(Qt::AlignCenter);
    m_addedLabel->hide();
    buttons->addWidget(m_addedLabel);
    m_addedTimer = new QTimer(this);
    m_addedTimer->setSingleShot(true);
    m_addedTimer->setInterval(kAddedLabelMs);
    // The timer is single-shot, so the label hides once, kAddedLabelMs after the timer is last
    // started.
    connect(m_addedTimer, &QTimer::timeout, m_addedLabel, &QLabel::hide);

    // Connects the click of the button at the given index in m_fileButtons to a handler.
    const auto on = [this](int index, auto handler) {
        connect(m_fileButtons.at(index), &QToolButton::clicked, this, handler);
    };
    on(0, [this] { m_popup->OpenFind(true); });
    on(1, [this] { m_popup->CopyAll(m_fileView); });
    // The export menu pops up at its own button.
    on(2, [this] { m_popup->ShowExportMenu(m_fileView, m_fileButtons.at(2)); });
    on(3, [this] { m_popup->Print(m_fileView); });
    on(4, [this] { m_popup->OpenFiles(m_fileView); });
    on(5, [this] { m_popup->ShowInFolder(m_fileView); });
    on(6, [this] { AddFromFileGrid(false); });
    // Index 7 adds every file in the grid; index 6 adds only the selected rows.
    on(7, [this] { AddFromFileGrid(true); });
    return pane;
}

QWidget* TSelectFilesPage::createSourceList() {
    auto* pane = new QWidget;
    pane->setMinimumHeight(kSourceListMinHeight);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    m_sourceButtons = {
        toolButton(QStringLiteral("BtnMoveUp"), QStringLiteral("arrow-up"), tr("Move Up")),
        toolButton(QStringLiteral("BtnMoveToPos"), QStringLiteral("go-jump"),
                   tr("Move to Position")),
        toolButton(QStringLiteral("BtnMoveDown"), QStringLiteral("arrow-down"), tr("Move Down")),
        toolButton(QStringLiteral("BtnRemove"), QStringLiteral("list-remove"),
                   hintWithKey(tr("Remove Selected"), tr("Delete"))),
        toolButton(QStringLiteral("BtnRemoveNotExisting"), QStringLiteral("dialog-error"),
                   tr("Remove Non-Existing Files")),
        toolButton(QStringLiteral("BtnRemoveAll"), QStringLiteral("edit-clear"),
                   tr("Remove All Files")),
        toolButton(QStringLiteral("BtnFind"), QStringLiteral("edit-find"), tr("Find")),
        toolButton(QStringLiteral("BtnRandomize"), QStringLiteral("media-playlist-shuffle"),
                   tr("Randomize")),
        toolButton(QStringLiteral("BtnCopy"), QStringLiteral("edit-copy"), tr("Copy")),
        toolButton(QStringLiteral("BtnExport"), QStringLiteral("document-export"), tr("Export")),
        toolButton(QStringLiteral("BtnPrint"), QStringLiteral("document-print"), tr("Print List")),
        toolButton(QStringLiteral("BtnRun"), QStringLiteral("media-playback-start"),
                   tr("Run / Open")),
        toolButton(QStringLiteral("BtnShowInFolder"), QStringLiteral("folder"),
                   tr("Show in Folder")),
    };
    for (QToolButton* button : std::as_const(m_sourceButtons))
        buttons->addWidget(button);
    buttons->addStretch(1);

    m_sourceGrid = new TktStringGrid(fgcCount, this);
    m_sourceView = new TktGridView;
    m_sourceView->setObjectName(QStringLiteral("LstSrc"));
    // Lets files be dropped onto the source list; they arrive through FilesDropped below.
    m_sourceView->AcceptFiles = true;
    setHint(m_sourceView, tr("Selected files") + QLatin1Char('|') + tr("You can drag files here"));
    setUpFileGrid(*m_sourceGrid, *m_sourceView,
                  {tr("Full path"), tr("Last modified date"), tr("Type"), tr("Size"),
                   tr("Creation date"), tr("Date taken")},
                  QColor(128, 0, 0), m_host, [](const QString& path) { return path; });
    m_sourceDates = new TDateTakenFiller(
        *m_sourceGrid, *m_sourceView, [] { return QString(); }, false, this);
    // After each sort of the source list, recordSourceSort runs.
    m_sourceGrid->AfterSort = [this] { recordSourceSort(); };
    m_sourceView->installEventFilter(this);
    // Moving the current row refreshes the host's status counter.
    connect(m_sourceView, &TktGridView::CurrentRowChanged, this,
            [this] { m_host.UpdateStatusCounter(true); });
    // A new selection enables or disables the move buttons; see UpdateSourceButtons.
    connect(m_sourceView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TSelectFilesPage::UpdateSourceButtons);
    connect(m_sourceView, &TktGridView::FilesDropped, this,
            [this](const QPoint&, const QStringList& files) { DropFiles(files); });

    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(buttons);
    layout->addWidget(m_sourceView, 1);
    return pane;
}

void TSelectFilesPage::connectSourceButtons() {
    // The handlers must keep the same order and count as m_sourceButtons (13 each), because the
    // loop below pairs them by index.
    const std::function<void()> handlers[] = {
        [this] { MoveUp(); },
        [this] { MoveToPosition(); },
        [this] { MoveDown(); },
        [this] { RemoveSelected(); },
        [this] { RemoveNotExisting(); },
        [this] { RemoveAll(); },
        [this] { m_popup->OpenFind(false); },
        [this] { Randomize(); },
        [this] { m_popup->CopyAll(m_sourceView); },
        [this] { m_popup->ShowExportMenu(m_sourceView, m_sourceButtons.at(9)); },
        [this] { m_popup->Print(m_sourceView); },
        [this] { m_popup->OpenFiles(m_sourceView); },
        [this] { m_popup->ShowInFolder(m_sourceView); },
    };
    for (int i = 0; i < m_sourceButtons.size(); ++i)
        connect(m_sourceButtons.at(i), &QToolButton::clicked, this, handlers[i]);
}

bool TSelectFilesPage::eventFilter(QObject* watched, QEvent* event) {
    // A press or wheel turn in the tree's viewport means the user has taken the tree in hand, so
    // revealFolder stops scrolling. The event is not consumed.
    if (watched == m_folderTree->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel))
        m_revealFolder = false;
    if (event->type() != QEvent::KeyPress || (watched != m_fileView && watched != m_sourceView))
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is dropped, so keypad Enter counts the same as Return.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    // Enter on either grid adds the file grid's selection. It is consumed even when "Add Selected"
    // is disabled, so the view does not act on it.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        modifiers == Qt::NoModifier) {
        if (m_addSelected->isEnabled())
            AddFromFileGrid(false);
        return true;
    }
    // Delete on a non-empty source list removes the selected rows and is consumed. Any other key
    // goes on to the view.
    if (watched == m_sourceView && key->key() == Qt::Key_Delete && modifiers == Qt::NoModifier &&
        !m_sourceGrid->IsEmpty()) {
        RemoveSelected();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TSelectFilesPage::UpdateSourceButtons() {
    // First every button follows whether the list has files; then the three move buttons are
    // narrowed by the selected block.
    const bool empty = m_sourceGrid->IsEmpty();
    for (QToolButton* button : std::as_const(m_sourceButtons))
        button->setEnabled(!empty);
    // Row 0 is the caption row, so data rows run from 1 to last. For example, 3 files make
    // RowCount 4 and last 3.
    const int last = m_sourceGrid->RowCount() - 1;
    const TRowBlock block = sourceBlock();
    // Move Up needs a block whose top is below the first data row; with rows 2 to 3 selected, Top
    // is 2, so it is enabled.
    m_sourceButtons.at(0)->setEnabled(!empty && block.Top > 1);
    m_sourceButtons.at(1)->setEnabled(!empty && last >= 2);
    // Move Down needs a block with Top of at least 1 and Bottom above the last row. With 3 files
    // and rows 2 to 3 selected, Bottom equals last, so it is disabled.
    m_sourceButtons.at(2)->setEnabled(!empty && block.Top >= 1 && block.Bottom < last);
}

void TSelectFilesPage::SetDateTakenShown(bool shown) {
    for (TktGridView* view : {m_fileView, m_sourceView})
        view->setColumnHidden(fgcDateTaken, !shown);
    // The fillers read dates from the files' metadata only while the column is shown.
    m_fileDates->SetActive(shown);
    m_sourceDates->SetActive(shown);
}

void TSelectFilesPage::RestoreSettings(const TEnvironmentSettings& settings) {
    m_subDirs->setChecked(settings.IncludeSubDirs);
    // The history is loaded first. The saved mask is reselected only when it equals the history's
    // first entry, ignoring case; otherwise the mask box starts empty.
    m_mask->addItems(settings.Masks);
    if (!settings.Mask.isEmpty() && !settings.Masks.isEmpty() &&
        settings.Mask.compare(settings.Masks.constFirst(), Qt::CaseInsensitive) == 0)
        m_mask->setCurrentIndex(0);
    else
        m_mask->setCurrentText(QString());
    m_fileView->SetColumnWidths(settings.SelFolderFilesGrid.ColumnWidths);
    m_sourceView->SetColumnWidths(settings.ProjectFilesGrid.ColumnWidths);
    SetDateTakenShown(settings.ShowDateTaken);
    // A sort order that cannot be parsed leaves the grid's default order.
    if (const auto keys = parseSortItems(settings.SelFolderFilesGrid.SortOrder))
        m_fileGrid->SortBy(*keys);
    // The folder comes last, so the scan it queues through folderSelected uses the mask, subfolder
    // flag and sort order restored above.
    SetFolder(settings.LastFolder);
}

void TSelectFilesPage::SaveSettings(TEnvironmentSettings& settings) const {
    settings.LastFolder = Folder();
    // The mask is saved as typed, untrimmed; its history is written into the settings by
    // updateMaskHistory.
    settings.Mask = m_mask->currentText();
    settings.IncludeSubDirs = m_subDirs->isChecked();
    settings.SelFolderFilesGrid.ColumnWidths = m_fileView->ColumnWidths();
    settings.SelFolderFilesGrid.SortOrder = sortItemsText(m_fileGrid->SortItems());
    // Only column widths are saved for the source list. Its order belongs to the project.
    settings.ProjectFilesGrid.ColumnWidths = m_sourceView->ColumnWidths();
}

void TSelectFilesPage::ApplyOptions(const TEnvironmentSettings& settings, bool nameSortChanged) {
    SetDateTakenShown(settings.ShowDateTaken);
    // The folder browser's list follows the order at once; the source list's order is the
    // project's, which changes only by the user's next sort.
    if (nameSortChanged && !m_fileGrid->SortItems().isEmpty())
        m_fileGrid->SortBy(m_fileGrid->SortItems());
}

void TSelectFilesPage::updateFileButtons() {
    // The file buttons follow the grid, whether the scan filled it or left it empty.
    const bool filled = !m_fileGrid->IsEmpty();
    for (QToolButton* button : std::as_const(m_fileButtons))
        button->setEnabled(filled);
}

void TSelectFilesPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Each resize puts the tree back at a third of the width until the user moves the splitter.
    keepTreeThird();
}

void TSelectFilesPage::keepTreeThird() {
    if (m_explorerSplitMoved)
        return;
    const int width = m_explorer->width();
    // For a width of 1000 the tree gets 333 and the file pane 667; any remainder of the division
    // goes to the file pane.
    m_explorer->setSizes({width / 3, width - width / 3});
}

} // namespace zentavo::ui
