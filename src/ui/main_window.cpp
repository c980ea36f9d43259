// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include "grid/string_grid.h"
#include "project/zentavo_project.h"
#include "ui/grid/grid_view.h"
#include "ui/pages/file_grid_columns.h"
#include "ui/pages/options_page.h"
#include "ui/pages/rules_page.h"
#include "ui/pages/run_pages.h"
#include "ui/pages/select_files_page.h"
#include "ui/services/icons.h"
#include "ui/services/message_box_prompts.h"
#include "ui/services/status_texts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>

namespace zentavo::ui {

namespace {

constexpr int kMinWidth = 535;
constexpr int kMinHeight = 558;

// Tab positions of the visible pages, in page-index order.
constexpr TPageIndex kVisiblePages[] = {piSelectFiles, piRenamingActions, piOptions, piPreview,
                                        piExecute};

} // namespace

// The construction order matters. Actions come before menus, toolbar and pages, which use them.
// Pages come before the settings, which are handed to the run pages and the select-files page. The
// project is connected before the first refresh.
TForm1::TForm1(std::unique_ptr<IUserPrompts> prompts, QString settingsPath, QWidget* parent)
    : QMainWindow(parent), m_prompts(std::move(prompts)),
      m_settingsPath(settingsPath.isEmpty() ? environmentSettingsPath() : std::move(settingsPath)),
      RProject(std::make_unique<TZentavoProject>()) {
    // Without an injected answerer, questions are asked with message boxes parented to this
    // window.
    if (!m_prompts)
        m_prompts = std::make_unique<TMessageBoxPrompts>(this);
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(applicationIcon());
    setMinimumSize(kMinWidth, kMinHeight);
    resize(900, 680);

    // createPages connects run-page signals to m_actTest, m_actExecute and m_actUndoExecution, and
    // createToolBar attaches m_reopenMenu. So this order (actions, menus, toolbar, pages) has to
    // stay.
    createActions();
    createMenus();
    createToolBar();
    createPages();
    createStatusBar();

    // defaultSettings reads this window's font metrics and normal geometry, so the defaults follow
    // the window as built so far.
    m_settings = loadEnvironmentSettings(m_settingsPath, defaultSettings());
    applySettings();

    connectProject();
    refreshAfterReset();

    // The filter is installed on the whole application, so eventFilter sees every widget's tooltip
    // and can drop it when hints are off. The destructor removes it again.
    qApp->installEventFilter(this);
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
}

void TForm1::createPages() {
    Pages = new QTabWidget;
    Pages->setObjectName(QStringLiteral("Pages"));
    Pages->setDocumentMode(true);
    m_selectFiles = new TSelectFilesPage(*this);
    m_rules = new TRulesPage(*this);
    m_options = new TOptionsPage(*this);
    m_runPages = new TRunPages(*this, this);
    Pages->addTab(m_selectFiles, tr("Select files"));
    Pages->addTab(m_rules, tr("Specify renaming actions (rules)"));
    Pages->addTab(m_options, tr("Choose execution parameters"));
    Pages->addTab(m_runPages->PreviewPage(), tr("Preview"));
    Pages->addTab(m_runPages->ExecutePage(), tr("Execute"));
    setCentralWidget(Pages);
    connect(Pages, &QTabWidget::currentChanged, this, &TForm1::pageChanged);
    // Run-page requests go through the window's actions, so a button on the page does the same
    // flush and page switch as the menu item or key.
    connect(m_runPages, &TRunPages::TestRequested, m_actTest, &QAction::trigger);
    connect(m_runPages, &TRunPages::ExecuteRequested, m_actExecute, &QAction::trigger);
    connect(m_runPages, &TRunPages::UndoExecutionRequested, m_actUndoExecution, &QAction::trigger);
    connect(m_runPages, &TRunPages::UndoExecutionEnabled, m_actUndoExecution, &QAction::setEnabled);
    connect(m_runPages, &TRunPages::FolderFilesChanged, m_selectFiles,
            &TSelectFilesPage::RescanFolder);
    TktStringGrid& source = m_selectFiles->SourceGrid();
    // Any change to the source grid's model drops the cached byte total. UpdateStatusCounter sums
    // again only when it finds -1, so moving the current row costs nothing.
    auto forgetTotal = [this] { m_sizeTotal = -1; };
    connect(&source, &QAbstractItemModel::modelReset, this, forgetTotal);
    connect(&source, &QAbstractItemModel::rowsInserted, this, forgetTotal);
    connect(&source, &QAbstractItemModel::rowsRemoved, this, forgetTotal);
    connect(&source, &QAbstractItemModel::dataChanged, this, forgetTotal);
    connect(m_selectFiles, &TSelectFilesPage::SourceListChanged, m_rules,
            &TRulesPage::RefreshPreviewColumns);
    // FocusIn on either action view reaches eventFilter, which updates the counter for the list
    // that now has focus.
    m_rules->ActionView()->installEventFilter(this);
    m_rules->ExtActionView()->installEventFilter(this);
}

void TForm1::createStatusBar() {
    m_statusText = new QLabel;
    m_statusText->setObjectName(QStringLiteral("StatusPanel0"));
    m_statusText->setMinimumWidth(200);
    m_statusCounter = new QLabel;
    m_statusCounter->setObjectName(QStringLiteral("StatusPanel1"));
    m_statusCounter->setAlignment(Qt::AlignCenter);
    m_statusCounter->setMinimumWidth(50);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(m_statusText, 1);
    statusBar()->addPermanentWidget(m_statusCounter);
}

bool TForm1::CheckAddFileToProject(int row, const QString& fileName) {
    return m_selectFiles->CheckAddFileToProject(row, fileName);
}

void TForm1::ClearFiles() {
    m_selectFiles->ClearFiles();
}

void TForm1::DropFiles(const QStringList& names) {
    m_selectFiles->DropFiles(names);
}

TPageIndex TForm1::CurrentPage() const {
    // The tab index maps to a page through kVisiblePages, which skips piImageActions. For example,
    // tab 1 gives piRenamingActions (2). qMax turns the -1 of a tab widget without a current tab
    // into tab 0.
    return kVisiblePages[qMax(0, Pages->currentIndex())];
}

void TForm1::SetCurrentPage(TPageIndex page) {
    // A page with no tab, such as piImageActions, matches nothing, and the call leaves the current
    // tab unchanged.
    for (int tab = 0; tab < int(std::size(kVisiblePages)); ++tab) {
        if (kVisiblePages[tab] == page)
            Pages->setCurrentIndex(tab);
    }
}

void TForm1::pageChanged() {
    const TPageIndex page = CurrentPage();
    // Only the two run pages need activating. They are told whether this is the execute page and
    // whether an XML log is wanted.
    if (page == piPreview || page == piExecute)
        m_runPages->Activate(page == piExecute, m_settings.XMLLog);
    UpdateStatusCounter(true);
}

bool TForm1::UseTargetFolder() const {
    return m_options->UseTargetFolder();
}

TGridPopupMenu* TForm1::PopupMenu() const {
    return m_selectFiles ? m_selectFiles->PopupMenu() : nullptr;
}

void TForm1::SetStatusText(const QString& text) {
    m_statusText->setText(text);
}

QString TForm1::StatusText() const {
    return m_statusText->text();
}

QString TForm1::StatusCounter() const {
    return m_statusCounter->text();
}

void TForm1::UpdateStatusCounter(bool selectionChange) {
    auto counter = [selectionChange](TktGridView* view, const TktStringGrid& grid) {
        // A grid's count is one less than its RowCount, and 0 when the grid reports itself empty.
        const int count = grid.IsEmpty() ? 0 : grid.RowCount() - 1;
        std::optional<int> current;
        if (selectionChange && count > 0)
            current = qBound(1, view->currentIndex().row() + 1, count);
        return std::pair{count, current};
    };
    QString text;
    switch (CurrentPage()) {
    case piSelectFiles: {
        const auto [count, current] =
            counter(m_selectFiles->SourceView(), m_selectFiles->SourceGrid());
        // The total is summed again only after the list changed, not on every row move.
        if (m_sizeTotal < 0)
            m_sizeTotal = count ? fileGridSizeTotal(m_selectFiles->SourceGrid()) : 0;
        text = statusCounterText(count, current, m_sizeTotal);
        break;
    }
    case piRenamingActions: {
        // On the rules page the counter follows whichever of the two action lists has focus.
        const bool ext = m_rules->ExtensionListFocused();
        const auto [count, current] =
            ext ? counter(m_rules->ExtActionView(), m_rules->ExtActionGrid())
                : counter(m_rules->ActionView(), m_rules->ActionGrid());
        text = statusCounterText(count, current, std::nullopt);
        break;
    }
    // Every other page gets an empty counter.
    default:
        break;
    }
    m_statusCounter->setText(text);
}

bool TForm1::event(QEvent* event) {
    // The long part of a hint goes to status panel 0, leaving the counter in place.
    if (event->type() == QEvent::StatusTip) {
        // Returning true keeps QMainWindow from showing the tip as a status-bar message.
        SetStatusText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Because the filter sits on the application, this swallows every tooltip in the program while
    // ShowHints is off.
    if (event->type() == QEvent::ToolTip && !m_settings.ShowHints)
        return true;
    // Focus moving between the two action lists changes which list the counter describes.
    if (event->type() == QEvent::FocusIn &&
        (watched == m_rules->ActionView() || watched == m_rules->ExtActionView()))
        UpdateStatusCounter(true);
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Pending option edits are flushed before the save question, as NewProject and OpenProject do.
    m_options->FlushEdits();
    if (!askSaveChanges()) {
        // Answering Cancel keeps the window open.
        event->ignore();
        return;
    }
    // m_closing makes sure settings are collected and saved only once, even if close is asked for
    // again. A failed write only logs a warning and does not stop the close.
    if (!m_closing) {
        m_closing = true;
        collectSettings();
        QString error;
        if (!saveEnvironmentSettings(m_settingsPath, m_settings, &error))
            qWarning("%s", qUtf8Printable(error));
    }
    event->accept();
}

} // namespace zentavo::ui
