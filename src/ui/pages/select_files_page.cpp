#include "ui/pages/select_files_page.h"

#include "files/file_rows.h"
#include "grid/string_grid.h"
#include "platform/paths.h"
#include "project/zentavo_project.h"
#include "ui/dialogs/background_work.h"
#include "ui/grid/grid_view.h"
#include "ui/pages/file_grid_columns.h"
#include "ui/pages/page_host.h"
#include "ui/services/file_ext_bitmaps.h"
#include "ui/services/icons.h"
#include "ui/services/status_texts.h"
#include "ui/services/widget_hints.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>


namespace zentavo::ui {

namespace {

// Lists up to this long are read on the window thread: it takes a few milliseconds.
constexpr int kSyncReloadLimit = 2000;
constexpr int kSourceListMinHeight = 170;

QToolButton* toolButton(const QString& name, const QString& icon, const QString& hint) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(themedIcon(icon));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    setHint(button, hint);
    return button;
}

// Captions of the two file grids and how their cells are drawn: bold captions in the grid's
// colour, the size in kilobytes, the type icon left of the path.
void setUpFileGrid(TktStringGrid& grid, TktGridView& view, const QStringList& captions,
                   const QColor& captionColor, IPageHost& host) {
    grid.SetRows(0, captions);
    grid.AutoSort = true;
    grid.IgnoreObjectsOnSorting = true;
    grid.OnGetColFormat = [](int col, TSortStyle& style, QString&, QString&) {
        style = fileGridSortStyle(col);
    };
    view.SetGrid(&grid);
    view.SetCaptionClickSort(true);
    view.OnGetCellParams = [&host, captionColor](int col, int, TCellParams& params) {
        if (params.Fixed) {
            params.Font.setBold(true);
            params.FontColor = captionColor;
            return;
        }
        if (col == fgcSize) {
            params.Text = fileSizeKbText(params.Text);
        } else if (col == fgcPath && !params.Text.isEmpty()) {
            params.Bitmap = host.Icons().GetFileBimap(params.Text, params.Selected);
            params.TextOffset = 20;
        }
    };
}

} // namespace

TSelectFilesPage::TSelectFilesPage(IPageHost& host, QWidget* parent)
    : QWidget(parent), m_host(host) {
    setObjectName(QStringLiteral("tsSelectFiles"));
    m_vertical = new QSplitter(Qt::Vertical);
    m_vertical->setObjectName(QStringLiteral("SplitterSrc"));
    m_vertical->setChildrenCollapsible(false);
    m_vertical->addWidget(createBrowser());
    m_vertical->addWidget(createSourceList());
    m_vertical->setStretchFactor(0, 1);
    m_vertical->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_vertical);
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
    m_folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folderModel->setRootPath(QStringLiteral("/"));
    m_folderTree = new QTreeView;
    m_folderTree->setObjectName(QStringLiteral("FolderBox"));
    m_folderTree->setModel(m_folderModel);
    for (int column = 1; column < m_folderModel->columnCount(); ++column)
        m_folderTree->hideColumn(column);
    m_folderTree->setHeaderHidden(true);
    m_folderTree->setMinimumWidth(100);
    connect(m_folderTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TSelectFilesPage::folderSelected);

    m_fileGrid = new TktStringGrid(fgcCount, this);
    m_fileView = new TktGridView;
    m_fileView->setObjectName(QStringLiteral("FileListBox"));
    setUpFileGrid(*m_fileGrid, *m_fileView,
                  {tr("Path"), tr("Last modified date"), tr("Type"), tr("Size"),
                   tr("Creation date")},
                  QColor(0, 0, 128), m_host);

    auto* fileButtons = new QVBoxLayout;
    fileButtons->setSpacing(0);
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
        toolButton(QStringLiteral("BtnAddAll"), QStringLiteral("go-down"), tr("Add All Files")),
    };
    for (QToolButton* button : m_fileButtons) {
        fileButtons->addWidget(button);
        button->setEnabled(false);
    }
    fileButtons->addStretch(1);
    auto* filePane = new QWidget;
    auto* fileLayout = new QHBoxLayout(filePane);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    fileLayout->setSpacing(2);
    fileLayout->addWidget(m_fileView, 1);
    fileLayout->addLayout(fileButtons);

    m_explorer = new QSplitter(Qt::Horizontal);
    m_explorer->setObjectName(QStringLiteral("SplitterExplorer"));
    m_explorer->setChildrenCollapsible(false);
    m_explorer->addWidget(m_folderTree);
    m_explorer->addWidget(filePane);
    connect(m_explorer, &QSplitter::splitterMoved, this, [this] { m_explorerSplitMoved = true; });

    auto* layout = new QVBoxLayout(browser);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(m_explorer, 1);

    connect(m_folderEdit, &QLineEdit::returnPressed, this, &TSelectFilesPage::applyTypedFolder);
    connect(m_up, &QToolButton::clicked, this, [this] {
        SetFolder(platform::extractFilePath(platform::excludeTrailingDelimiter(Folder())));
    });
    connect(m_back, &QToolButton::clicked, this, [this] { SetFolder(m_oldDir1); });
    m_up->setEnabled(false);
    m_back->setEnabled(false);
    m_explore->setEnabled(false);
    m_refresh->setEnabled(false);
    return browser;
}

QWidget* TSelectFilesPage::createSourceList() {
    auto* pane = new QWidget;
    pane->setMinimumHeight(kSourceListMinHeight);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    m_sourceButtons = {
        toolButton(QStringLiteral("BtnMoveUp"), QStringLiteral("arrow-up"), tr("Move Up")),
        toolButton(QStringLiteral("BtnMoveToPos"), QStringLiteral("go-down"),
                   tr("Move to Position")),
        toolButton(QStringLiteral("BtnMoveDown"), QStringLiteral("arrow-down"), tr("Move Down")),
        toolButton(QStringLiteral("BtnRemove"), QStringLiteral("list-remove"),
                   hintWithKey(tr("Remove Selected"), tr("Delete"))),
        toolButton(QStringLiteral("BtnRemoveNotExisting"), QStringLiteral("dialog-error"),
                   tr("Remove Non-Existing Files")),
        toolButton(QStringLiteral("BtnRemoveAll"), QStringLiteral("edit-clear"),
                   tr("Remove All Files")),
        toolButton(QStringLiteral("BtnFind"), QStringLiteral("edit-find"), tr("Find")),
        toolButton(QStringLiteral("BtnRandomize"), QStringLiteral("view-refresh"),
                   tr("Randomize")),
        toolButton(QStringLiteral("BtnCopy"), QStringLiteral("edit-copy"), tr("Copy")),
        toolButton(QStringLiteral("BtnExport"), QStringLiteral("document-export"), tr("Export")),
        toolButton(QStringLiteral("BtnPrint"), QStringLiteral("document-print"),
                   tr("Print List")),
        toolButton(QStringLiteral("BtnRun"), QStringLiteral("media-playback-start"),
                   tr("Run / Open")),
        toolButton(QStringLiteral("BtnShowInFolder"), QStringLiteral("folder"),
                   tr("Show in Folder")),
    };
    for (QToolButton* button : m_sourceButtons)
        buttons->addWidget(button);
    buttons->addStretch(1);

    m_sourceGrid = new TktStringGrid(fgcCount, this);
    m_sourceView = new TktGridView;
    m_sourceView->setObjectName(QStringLiteral("LstSrc"));
    m_sourceView->AcceptFiles = true;
    setHint(m_sourceView, tr("Selected files") + QLatin1Char('|') + tr("You can drag files here"));
    setUpFileGrid(*m_sourceGrid, *m_sourceView,
                  {tr("Full path"), tr("Last modified date"), tr("Type"), tr("Size"),
                   tr("Creation date")},
                  QColor(128, 0, 0), m_host);
    connect(m_sourceView, &TktGridView::CurrentRowChanged, this,
            [this] { m_host.UpdateStatusCounter(true); });

    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(buttons);
    layout->addWidget(m_sourceView, 1);
    return pane;
}

void TSelectFilesPage::ReloadSourceList(bool reuseShownRows) {
    const QStringList& projectFiles = m_host.Project().FileList();
    // Rows already shown, by path; a path listed twice has its rows in order.
    QHash<QString, std::vector<QStringList>> shown;
    if (reuseShownRows && !m_sourceGrid->IsEmpty()) {
        for (int row = m_sourceGrid->RowCount() - 1; row >= 1; --row)
            shown[m_sourceGrid->Cells(fgcPath, row)].push_back(m_sourceGrid->Rows(row));
    }
    std::vector<QStringList> kept(size_t(projectFiles.size()));
    QStringList files; // the paths whose details must be read
    std::vector<size_t> readAt;
    for (qsizetype i = 0; i < projectFiles.size(); ++i) {
        auto found = shown.find(projectFiles.at(i));
        if (found != shown.end() && !found->empty()) {
            kept[size_t(i)] = std::move(found->back());
            found->pop_back();
        } else {
            files.append(projectFiles.at(i));
            readAt.push_back(size_t(i));
        }
    }
    std::vector<QStringList> rows;
    if (files.size() <= kSyncReloadLimit) {
        rows = TFileRowReader().Rows(files);
    } else {
        runInBackground(window(), tr("Loading the file list..."), tr("Reading file details..."),
                        int(files.size()), [&](TBackgroundProgress& progress) {
                            rows = TFileRowReader().Rows(
                                files, &progress.cancel,
                                [&progress](int count) { progress.done = count; });
                        });
    }
    for (size_t i = 0; i < rows.size(); ++i)
        kept[readAt[i]] = std::move(rows[i]);
    m_sourceGrid->SetDataRows(std::move(kept));
    m_sourceView->SelectRow(1);
    UpdateSourceButtons();
}

bool TSelectFilesPage::CheckAddFileToProject(int, const QString&) { return false; }

void TSelectFilesPage::ClearFiles() {
    m_host.Project().RemoveAllFiles();
    m_sourceGrid->DeleteAllRows();
    m_host.Icons().Clear();
    UpdateSourceButtons();
}

void TSelectFilesPage::UpdateSourceButtons() {
    const bool empty = m_sourceGrid->IsEmpty();
    for (QToolButton* button : m_sourceButtons)
        button->setEnabled(!empty);
}

QString TSelectFilesPage::Folder() const {
    return m_folderModel->filePath(m_folderTree->currentIndex());
}

void TSelectFilesPage::SetFolder(const QString& folder) {
    if (folder.isEmpty() || folder == Folder())
        return;
    const QModelIndex index = m_folderModel->index(folder);
    if (!index.isValid())
        return;
    m_folderTree->setCurrentIndex(index);
    m_folderTree->scrollTo(index);
}

void TSelectFilesPage::folderSelected() {
    const QString folder = Folder();
    const QString parent = platform::extractFilePath(platform::excludeTrailingDelimiter(folder));
    m_up->setEnabled(!parent.isEmpty() && parent != folder && platform::isFolder(parent));
    m_oldDir1 = m_oldDir2;
    m_oldDir2 = folder;
    m_back->setEnabled(!m_oldDir1.isEmpty());
    setHint(m_back, m_oldDir1.isEmpty()
                        ? tr("Back to previous folder")
                        : tr("Back to previous folder") + QStringLiteral(" (") + m_oldDir1 +
                              QLatin1Char(')'));
    m_explore->setEnabled(!folder.isEmpty());
    m_refresh->setEnabled(!folder.isEmpty());
    if (m_folderEdit->text() != folder)
        m_folderEdit->setText(folder);
    Q_EMIT FolderChanged(folder);
}

void TSelectFilesPage::applyTypedFolder() {
    const QString typed = m_folderEdit->text().trimmed();
    if (platform::isFolder(typed))
        SetFolder(QDir::cleanPath(typed));
    else
        m_folderEdit->setText(Folder());
}

void TSelectFilesPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    keepTreeThird();
}

void TSelectFilesPage::keepTreeThird() {
    if (m_explorerSplitMoved)
        return;
    const int width = m_explorer->width();
    m_explorer->setSizes({width / 3, width - width / 3});
}

} // namespace zentavo::ui
