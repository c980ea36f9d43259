// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/run_pages.h"

#include "grid/string_grid.h"
#include "project/zentavo_project.h"
#include "ui/grid/grid_view.h"
#include "ui/pages/grid_popup_menu.h"
#include "ui/pages/page_host.h"
#include "ui/services/environment_settings.h"
#include "ui/services/icons.h"
#include "ui/services/status_texts.h"
#include "ui/services/widget_hints.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QStringListModel>
#include <QVBoxLayout>

namespace zentavo::ui {

namespace {

// The preview grid's column indexes; pcCount is the number of columns, 5, and the grid is built
// with that many.
enum TPreviewColumn { pcFileNo, pcSource, pcAction, pcTarget, pcError, pcCount };

// The log's least height in pixels on the execute page, so that the run panel above it cannot
// squeeze it away. The preview grid gets no such minimum.
constexpr int kLogMinHeight = 70;

// Preview rows: a file row (its "File no" set) is bold on light blue, its source, action and
// target cells merged into one that shows the source; actions are green and errors red.
void previewCellParams(const TktStringGrid& grid, int col, int row, TCellParams& params) {
    // Header cells are bold navy and return early, so the file-row and colour rules below never
    // touch the header.
    if (params.Fixed) {
        params.Font.setBold(true);
        params.FontColor = QColor(0, 0, 128);
        return;
    }
    // Only file rows fill the "File no" cell; the rows of their actions leave it empty, and that
    // is how the two kinds are told apart.
    const bool fileRow = !grid.Cells(pcFileNo, row).isEmpty();
    // The light blue fill is left off a selected file row so that the selection colour shows; the
    // bold stays either way.
    if (fileRow && !params.Selected) {
        params.BackColor = QColor(196, 232, 255);
        params.Font.setBold(true);
    } else if (fileRow) {
        params.Font.setBold(true);
    }
    // Example: pcTarget (3) minus pcSource (1) gives 2, so the source cell also spans the action
    // and target cells.
    if (fileRow && col == pcSource)
        params.MergeCols = pcTarget - pcSource;
    // The green and red text is only for unselected cells; selected cells keep the selection's
    // text colour.
    if (!params.Selected) {
        if (col == pcAction)
            params.FontColor = QColor(0, 128, 0);
        else if (col == pcError)
            params.FontColor = QColor(255, 0, 0);
    }
}

} // namespace

TRunPages::TRunPages(IPageHost& host, QObject* parent) : QObject(parent), m_host(host) {
    // The panel is built first because it creates m_settingsView, which the popup menu attaches at
    // the end of the constructor.
    m_panel = createPanel();

    m_previewGrid = new TktStringGrid(pcCount, this);
    // Row 0 takes the column titles in pcFileNo..pcError order.
    m_previewGrid->SetRows(0, {tr("File no"), tr("Source file name"), tr("Action"),
                               tr("Target file name"), tr("Error or warning")});
    m_previewGrid->IgnoreObjectsOnSorting = true;
    // "File no" sorts as numbers, so that 10 comes after 9 and not after 1.
    m_previewGrid->OnGetColFormat = [](int col, TSortStyle& style, QString&, QString&) {
        if (col == pcFileNo)
            style = ssNumeric;
    };
    m_previewView = new TktGridView;
    m_previewView->setObjectName(QStringLiteral("grdTest"));
    m_previewView->AcceptFiles = true;
    m_previewView->FixedRowShowSelected = false;
    m_previewView->SetGrid(m_previewGrid);
    // The lambda reads the grid through this on each call, so it needs no copy of the pointer.
    m_previewView->OnGetCellParams = [this](int col, int row, TCellParams& params) {
        previewCellParams(*m_previewGrid, col, row, params);
    };

    m_log = new QStringListModel(this);
    m_logView = new QListView;
    m_logView->setObjectName(QStringLiteral("LstLog"));
    m_logView->setModel(m_log);
    m_logView->setUniformItemSizes(true);
    m_logView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_logView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_logView->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setHint(m_logView, tr("Log"));

    // The preview page passes 0, so its grid gets no minimum height.
    m_previewSplitter = createPage(QStringLiteral("tsPreview"), m_previewView, 0);
    m_executeSplitter = createPage(QStringLiteral("tsExecute"), m_logView, kLogMinHeight);
    // Each page is the parent of its splitter, and the pages are what PreviewPage() and
    // ExecutePage() hand out.
    m_previewPage = m_previewSplitter->parentWidget();
    m_executePage = m_executeSplitter->parentWidget();
    // The panel starts above the preview grid; Activate moves it to the other page when needed.
    m_previewSplitter->insertWidget(0, m_panel);

    // The window's popup menu: find, copy and export in the preview; copy and save of the lists.
    if (TGridPopupMenu* popup = host.PopupMenu()) {
        popup->AttachGrid(m_previewView, TPopupGrid::Preview);
        popup->AttachList(m_logView, QStringLiteral("_Log"));
        popup->AttachList(m_settingsView, QStringLiteral("_Settings"));
    }
}

// Only the results are cleared: the settings report and the undo state stay as they are.
void TRunPages::ClearResults() {
    m_previewGrid->DeleteAllRows();
    m_log->setStringList({});
}

void TRunPages::RestoreSettings(const TEnvironmentSettings& settings) {
    m_previewView->SetColumnWidths(settings.PreviewGrid.ColumnWidths);
}

void TRunPages::SaveSettings(TEnvironmentSettings& settings) const {
    settings.PreviewGrid.ColumnWidths = m_previewView->ColumnWidths();
}

QWidget* TRunPages::createPanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("PnlRun"));
    m_test = new QPushButton(themedIcon(QStringLiteral("system-run")), tr("Execute"));
    m_test->setObjectName(QStringLiteral("BtnTest"));
    m_test->setProperty("tag", 1);
    setHint(m_test, hintWithKey(tr("Execute Project in Preview Mode"), tr("F8")));
    m_execute = new QPushButton(themedIcon(QStringLiteral("media-playback-start")), tr("Execute"));
    m_execute->setObjectName(QStringLiteral("BtnExec"));
    setHint(m_execute, hintWithKey(tr("Execute Project"), tr("F9")));
    m_undoExecution = new QPushButton(themedIcon(QStringLiteral("edit-undo")), tr("Undo"));
    m_undoExecution->setObjectName(QStringLiteral("BtnUndoExecution"));
    m_undoExecution->setEnabled(false);
    m_undoHint = tr("Undo Execution");
    setHint(m_undoExecution, m_undoHint);
    connect(m_test, &QPushButton::clicked, this, &TRunPages::TestRequested);
    connect(m_execute, &QPushButton::clicked, this, &TRunPages::ExecuteRequested);
    connect(m_undoExecution, &QPushButton::clicked, this, &TRunPages::UndoExecutionRequested);

    m_settings = new QStringListModel(this);
    m_settingsView = new QListView;
    m_settingsView->setObjectName(QStringLiteral("LstSetting"));
    m_settingsView->setModel(m_settings);
    m_settingsView->setUniformItemSizes(true);
    m_settingsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHint(m_settingsView, tr("Project parameters"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_test);
    buttons->addWidget(m_execute);
    buttons->addWidget(m_undoExecution);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(m_settingsView, 1);
    return panel;
}

// The splitter holds only the bottom list at first; the run panel is later inserted above it at
// index 0, so the list becomes index 1.
QSplitter* TRunPages::createPage(const QString& name, QWidget* bottom, int bottomMinHeight) {
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* splitter = new QSplitter(Qt::Vertical, page);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(bottom);
    if (bottomMinHeight > 0)
        bottom->setMinimumHeight(bottomMinHeight);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);
    return splitter;
}

void TRunPages::Activate(bool executePage, bool xmlReport) {
    m_test->setVisible(!executePage);
    m_execute->setVisible(executePage);
    m_undoExecution->setVisible(executePage);
    QSplitter* splitter = executePage ? m_executeSplitter : m_previewSplitter;
    // The panel is moved and resized only when it is on the other page or has never been sized.
    // Activating the same page again keeps the sizes the user set.
    if (m_panel->parentWidget() != splitter || !m_panelSized) {
        // The sizes come from the splitter the panel is on now, read before insertWidget moves it
        // to the new one. On the first activation the list is empty.
        const QList<int> sizes = m_panelSized ? m_panel->parentWidget() == m_previewSplitter
                                                    ? m_previewSplitter->sizes()
                                                    : m_executeSplitter->sizes()
                                              : QList<int>{};
        splitter->insertWidget(0, m_panel);
        // With stretch 0 for the panel and 1 for the list, a change in the window's height goes to
        // the list.
        splitter->setStretchFactor(0, 0);
        splitter->setStretchFactor(1, 1);
        // The panel keeps its height when it moves; at first it takes a few lines of the report.
        const int panelHeight = sizes.isEmpty() ? 170 : sizes.constFirst();
        // Example: on a splitter 600 pixels high the first activation gives {170, 430}. qMax keeps
        // the list at least 1 pixel when the splitter is lower than the panel.
        splitter->setSizes({panelHeight, qMax(1, splitter->height() - panelHeight)});
        m_panelSized = true;
    }
    // The report is read from the project on each activation, so it shows the current settings.
    m_settings->setStringList(m_host.Project().GetSettings(xmlReport, true, true));
    QWidget* first = executePage ? static_cast<QWidget*>(m_execute) : m_test;
    first->setFocus();
}

} // namespace zentavo::ui
