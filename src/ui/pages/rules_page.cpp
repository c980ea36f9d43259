// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/rules_page.h"

#include "engine/action_columns.h"
#include "engine/action_preview.h"
#include "grid/string_grid.h"
#include "project/zentavo_project.h"
#include "ui/dialogs/action_dialog.h"
#include "ui/grid/grid_view.h"
#include "ui/pages/new_names_model.h"
#include "ui/pages/new_names_worker.h"
#include "ui/pages/page_host.h"
#include "ui/pages/rules_presets.h"
#include "ui/services/icons.h"
#include "ui/services/status_texts.h"
#include "ui/services/widget_hints.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace zentavo::ui {

namespace {

// Minimum heights of the extension-rules panel and the new-names panel. The splitter is built with
// collapsing turned off, so neither panel can be dragged smaller than these heights.
constexpr int kExtensionPanelMinHeight = 170;
constexpr int kNewNamesPanelMinHeight = 150;

// Column indexes of both action grids. acCount gives the grid its width of three columns. Grid row
// 0 holds the captions, so action i of the project sits in grid row i + 1.
enum TActionColumn { acType, acParameters, acPreview, acCount };

const QColor kCaptionColor(128, 0, 0);
const QColor kPreviewBackColor(255, 255, 221);
const QColor kPreviewTextColor(0, 0, 128);
const QColor kPreviewErrorColor(255, 0, 0);

// The texts are indexed by TActionKind, so their order must match the enum. The file-name combo
// drops the first text, and AddAction adds 1 to the combo index to get the kind back.
QStringList actionKindTexts() {
    return {
        QObject::tr("Set constant extension"),
        QObject::tr("Use enumeration"),
        QObject::tr("Change text to upper case"),
        QObject::tr("Change text to lower case"),
        QObject::tr("Capitalize the first letter"),
        QObject::tr("Replace substring"),
        QObject::tr("Add prefix"),
        QObject::tr("Add suffix"),
        QObject::tr("Cut prefix"),
        QObject::tr("Cut suffix"),
        QObject::tr("Custom rule (expression)"),
        QObject::tr("Convert cyrillic symbols to translit"),
        QObject::tr("Replace by regular expression"),
    };
}

// Marks a preview cell as an error. The cell painter checks for this prefix to paint the text red,
// so both places must use the same translated string.
QString errorPrefix() {
    return QObject::tr("ERROR: ");
}

// The grid's font in the desktop's fixed-pitch family, so that parameters line up.
QFont fixedPitchFont(const QFont& base, bool bold) {
    // The fixed-pitch family is looked up once, on the first call, and then reused for every cell
    // that is painted.
    static const QString family = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    QFont font = base;
    font.setFamily(family);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setBold(bold);
    return font;
}

// Whether two lists are known to hold the same texts, cheaply when one is a copy of the other.
bool sameList(const QStringList& a, const QStringList& b) {
    // Sizes are compared first. Lists that share their data (one is an implicit copy of the other)
    // are equal without comparing their items. Otherwise the items are compared one by one.
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

} // namespace

// The third, empty cell is the preview column. refreshPreviewColumn fills it later.
QStringList actionGridRow(const QString& action) {
    const TActionColumns columns = splitActionColumns(action);
    return {columns.Type, columns.Parameters, QString()};
}

QString TRulesPage::actionKindText(TActionKind kind) {
    return actionKindTexts().value(int(kind));
}

TRulesPage::TRulesPage(IPageHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    setObjectName(QStringLiteral("tsRenamingActions"));
    // By default the editor runs as a modal exec. Tests replace this function so that no dialog
    // appears.
    RunActionDialog = [](TActionFrm& dialog) { return dialog.exec() == QDialog::Accepted; };
    m_copy = new QRadioButton(tr("Copy"));
    m_copy->setObjectName(QStringLiteral("RBtnCopy"));
    m_move = new QRadioButton(tr("Move (Rename)"));
    m_move->setObjectName(QStringLiteral("RBtnMove"));
    auto* group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("GrpMainAction"));
    group->addButton(m_copy, 0);
    group->addButton(m_move, 1);
    // Button id 1 is "Move", so a click sets renaming to true for Move and false for Copy. Clicks
    // are not written back while the host reports Updating.
    connect(group, &QButtonGroup::idClicked, this, [this](int id) {
        if (!m_host.Updating())
            m_host.Project().SetRenaming(id == 1);
    });
    auto* mainAction = new QHBoxLayout;
    mainAction->addWidget(new QLabel(tr("Main action:")));
    mainAction->addWidget(m_copy);
    mainAction->addWidget(m_move);
    mainAction->addStretch(1);
    m_presets = new TRulesPresets(host, this);
    // A preset replaces both action lists and the main action in the project. All three views are
    // rebuilt from the project afterwards.
    connect(m_presets, &TRulesPresets::RulesApplied, this, [this] {
        ReloadActions();
        ReloadExtActions();
        RefreshMainAction();
    });
    mainAction->addWidget(m_presets->Button());

    // This must be set before createActionGroup runs. That method reads the flag to choose the
    // object names, the combo texts and the lambdas' list.
    m_lists[1].extension = true;
    m_splitter = new QSplitter(Qt::Vertical);
    m_splitter->setObjectName(QStringLiteral("SplitterActions"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(
        createActionGroup(m_lists[0], tr("Rules for file names"), QStringLiteral("LstAction")));
    QGroupBox* extGroup = createActionGroup(m_lists[1], tr("Rules for file extensions"),
                                            QStringLiteral("LstExtAction"));
    extGroup->setMinimumHeight(kExtensionPanelMinHeight);
    m_splitter->addWidget(extGroup);
    m_splitter->addWidget(createNewNamesGroup());
    // The three panels get extra height in the ratio 3:2:4: file-name rules, extension rules, then
    // new names.
    m_splitter->setStretchFactor(0, 3);
    m_splitter->setStretchFactor(1, 2);
    m_splitter->setStretchFactor(2, 4);
    setHint(ActionView(), tr("Selected filename actions"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(mainAction);
    layout->addWidget(m_splitter, 1);

    // Starts the buttons in their empty-list state: only Add is enabled, because the grids have no
    // rows yet.
    for (ActionList& actionList : m_lists)
        updateButtons(actionList);
    // Connects to the project's change signal. From now on, every undoable change refreshes the
    // preview and the new names.
    watchProject();
}

TRulesPage::~TRulesPage() = default;

QGroupBox* TRulesPage::createActionGroup(ActionList& list, const QString& title,
                                         const QString& name) {
    auto* box = new QGroupBox(title);
    list.combo = new QComboBox;
    list.combo->setObjectName(list.extension ? QStringLiteral("CmbExtAction")
                                             : QStringLiteral("CmbAction"));
    QStringList kinds = actionKindTexts();
    // The extension combo keeps every kind. The file-name combo drops the first kind, so its index
    // 0 is the second kind ("Use enumeration").
    if (!list.extension)
        kinds.removeFirst();
    list.combo->addItems(kinds);
    list.combo->setCurrentIndex(0);
    list.combo->installEventFilter(this);

    list.grid = new TktStringGrid(acCount, this);
    list.grid->SetRows(0, {tr("Type"), tr("Parameters"), tr("Preview")});
    list.view = new TktGridView;
    list.view->setObjectName(name);
    list.view->SetGrid(list.grid);
    list.view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    list.view->horizontalHeader()->setStretchLastSection(true);
    list.view->installEventFilter(this);
    // Captions are painted bold in the caption colour. The Type column is bold fixed pitch and
    // Parameters is plain fixed pitch. Unselected preview cells get the pale background, with red
    // text when the cell starts with the error prefix.
    list.view->OnGetCellParams = [](int col, int, TCellParams& params) {
        if (params.Fixed) {
            params.Font.setBold(true);
            params.FontColor = kCaptionColor;
        } else if (col == acType || col == acParameters) {
            params.Font = fixedPitchFont(params.Font, col == acType);
        } else if (col == acPreview && !params.Selected) {
            params.BackColor = kPreviewBackColor;
            params.FontColor =
                params.Text.startsWith(errorPrefix()) ? kPreviewErrorColor : kPreviewTextColor;
        }
    };
    // The lambdas capture the flag, not a reference to the list. Each call looks the list up again
    // through list(extension).
    const bool extension = list.extension;
    connect(list.view, &TktGridView::CurrentRowChanged, this, [this, extension] {
        updateButtons(this->list(extension));
        // The status counter is updated on every change of the current row in either grid.
        m_host.UpdateStatusCounter(true);
    });
    connect(list.view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, extension] { updateButtons(this->list(extension)); });
    connect(list.view, &QAbstractItemView::doubleClicked, this,
            [this, extension] { EditAction(extension); });

    const QString suffix = list.extension ? QStringLiteral("ExtAction") : QStringLiteral("Action");
    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    top->addWidget(list.combo, 1);
    top->addSpacing(4);
    list.add = createButton(list, QStringLiteral("BtnAdd") + suffix, QStringLiteral("list-add"),
                            tr("Add Selected Action"), &TRulesPage::AddAction);
    list.edit = createButton(
        list, QStringLiteral("BtnEdit") + suffix, QStringLiteral("document-properties"),
        hintWithKey(tr("Edit Selected Action"), tr("F2")), &TRulesPage::EditAction);
    list.remove =
        createButton(list, QStringLiteral("BtnRemove") + suffix, QStringLiteral("list-remove"),
                     hintWithKey(tr("Remove Selected Action"), tr("Delete")),
                     &TRulesPage::RemoveSelectedActions);
    list.removeAll =
        createButton(list, QStringLiteral("BtnRemoveAll") + suffix, QStringLiteral("edit-clear"),
                     tr("Remove All Actions"), &TRulesPage::RemoveAllActions);
    list.moveUp = createButton(list, QStringLiteral("BtnMoveUp") + suffix,
                               QStringLiteral("arrow-up"), tr("Move Up"),
                               [](TRulesPage& page, bool ext) { page.MoveActions(ext, true); });
    list.moveDown = createButton(list, QStringLiteral("BtnMoveDown") + suffix,
                                 QStringLiteral("arrow-down"), tr("Move Down"),
                                 [](TRulesPage& page, bool ext) { page.MoveActions(ext, false); });
    // Falls back to a standard style icon when the icon theme has no "document-properties" icon.
    if (list.edit->icon().isNull())
        list.edit->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    for (QToolButton* button :
         {list.add, list.edit, list.remove, list.removeAll, list.moveUp, list.moveDown})
        top->addWidget(button);

    auto* layout = new QVBoxLayout(box);
    layout->addLayout(top);
    layout->addWidget(list.view, 1);
    return box;
}

QToolButton* TRulesPage::createButton(ActionList& list, const QString& name, const QString& icon,
                                      const QString& hint,
                                      std::function<void(TRulesPage&, bool)> operation) {
    // Each button is auto-raised and never takes the keyboard focus. A click therefore leaves the
    // focus on the grid or combo, which ExtensionListFocused reads.
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(themedIcon(icon));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    setHint(button, hint);
    const bool extension = list.extension;
    // operation receives this list's extension flag. One member function such as AddAction can
    // therefore serve both lists.
    connect(button, &QToolButton::clicked, this,
            [this, extension, operation] { operation(*this, extension); });
    return button;
}

QGroupBox* TRulesPage::createNewNamesGroup() {
    auto* box = new QGroupBox(tr("New names of the project's files"));
    box->setMinimumHeight(kNewNamesPanelMinHeight);
    m_newNames = new TNewNamesModel(this);
    m_worker = new TNewNamesWorker(this);
    // The worker hands over computed rows and name clashes through these callbacks. The model only
    // displays what it receives.
    m_worker->OnRows = [this](int first, int total, std::vector<TNewNameRow>& rows) {
        m_newNames->SetRows(first, total, rows);
    };
    m_worker->OnClashes = [this](std::vector<TNameClash>& clashes) {
        m_newNames->SetClashes(clashes);
    };
    m_newNamesView = new QTableView;
    m_newNamesView->setObjectName(QStringLiteral("LstNewNames"));
    m_newNamesView->setModel(m_newNames);
    m_newNamesView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_newNamesView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_newNamesView->setWordWrap(false);
    m_newNamesView->setShowGrid(false);
    m_newNamesView->setAlternatingRowColors(true);
    m_newNamesView->horizontalHeader()->setStretchLastSection(true);
    m_newNamesView->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Starts the column of current names at 280 pixels. The last column stretches to fill the
    // rest.
    m_newNamesView->horizontalHeader()->resizeSection(TNewNamesModel::ncCurrent, 280);
    m_newNamesView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows of the same height as the action grids, so the three panels line up.
    m_newNamesView->verticalHeader()->setDefaultSectionSize(TktGridView::kDefaultRowHeight);
    setHint(m_newNamesView, tr("The new name of every file of the project, as a run gives it"));
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(m_newNamesView, 1);
    return box;
}

void TRulesPage::RefreshMainAction() {
    (m_host.Project().Renaming() ? m_move : m_copy)->setChecked(true);
}

void TRulesPage::ReloadActions() {
    // Both reload functions forward to reload, which rebuilds the whole grid from the project's
    // list.
    reload(false);
}

void TRulesPage::ReloadExtActions() {
    reload(true);
}

const QStringList& TRulesPage::projectActions(bool extension) const {
    return extension ? m_host.Project().ExtensionActionList()
                     : m_host.Project().FilenameActionList();
}

void TRulesPage::reload(bool extension) {
    // Called first because the host may now hold a different project object. watchProject then
    // reconnects to it and forgets the previous names request.
    watchProject();
    ActionList& actionList = list(extension);
    const QStringList& actions = projectActions(extension);
    std::vector<QStringList> rows;
    rows.reserve(size_t(actions.size()));
    for (const QString& action : actions)
        rows.push_back(actionGridRow(action));
    actionList.grid->SetDataRows(std::move(rows));
    // Row 1 is the first action, because row 0 holds the captions.
    actionList.view->SelectRow(1);
    // Column widths are fitted only when the grid has rows to measure.
    if (!actionList.grid->IsEmpty()) {
        actionList.view->AutoadjustColWidths(acType);
        actionList.view->AutoadjustColWidths(acParameters);
    }
    refreshPreviewColumn(actionList);
    updateButtons(actionList);
    // The new actions may differ from what the preview and the new names were last computed from.
    // projectChanged compares them and recomputes only what is stale.
    projectChanged();
}

void TRulesPage::RefreshAction(bool extension, int actionIndex) {
    const QStringList& actions = projectActions(extension);
    // The index may be out of range after the list changes. Such a call is ignored.
    if (actionIndex < 0 || actionIndex >= actions.size())
        return;
    ActionList& actionList = list(extension);
    // The grid row is the index plus one for the caption row. For example, action 0 is written to
    // row 1.
    actionList.grid->SetRows(actionIndex + 1, actionGridRow(actions.at(actionIndex)));
    refreshPreviewColumn(actionList);
}

void TRulesPage::RefreshPreviewColumns() {
    for (ActionList& actionList : m_lists)
        refreshPreviewColumn(actionList);
}

void TRulesPage::refreshPreviewColumn(ActionList& actionList) {
    const QStringList& files = m_host.Project().FileList();
    const QStringList& actions = projectActions(actionList.extension);
    // The inputs are recorded even when the grid is empty. projectChanged then sees them as
    // current and does not recompute.
    m_previewActions[actionList.extension ? 1 : 0] = actions;
    m_previewFile = files.isEmpty() ? QString() : files.constFirst();
    TktStringGrid& grid = *actionList.grid;
    if (grid.IsEmpty())
        return;
    const QList<TPreviewCell> cells =
        actionListPreview(actions, actionList.extension, m_previewFile, &files);
    // Only actions the preview run reached get text. Rows past the returned cells, or not reached,
    // are cleared. A cell is written only when its text changes.
    for (int row = 1; row < grid.RowCount(); ++row) {
        QString text;
        if (row - 1 < cells.size()) {
            const TPreviewCell& cell = cells.at(row - 1);
            if (cell.Reached)
                text = cell.Error.isEmpty() ? cell.Text : errorPrefix() + cell.Error;
        }
        if (grid.Cells(acPreview, row) != text)
            grid.SetCells(acPreview, row, text);
    }
}

void TRulesPage::watchProject() {
    TZentavoProject* project = &m_host.Project();
    // Nothing happens when the host still holds the same project. A different project drops the
    // connection to the old one.
    if (m_watched == project)
        return;
    if (m_watched)
        m_watched->disconnect(this);
    m_watched = project;
    // A new project needs a new list of new names, even if its inputs happen to equal the old
    // ones.
    m_namesRequested = false;
    connect(project, &TZentavoProject::OnUndoRedoChange, this, &TRulesPage::projectChanged);
}

void TRulesPage::projectChanged() {
    const TZentavoProject& project = m_host.Project();
    const QStringList& files = project.FileList();
    const QString first = files.isEmpty() ? QString() : files.constFirst();
    // The preview depends only on the first file and the two action lists. It is recomputed when
    // any of them differs from what was recorded.
    if (first != m_previewFile || !sameList(m_previewActions[0], project.FilenameActionList()) ||
        !sameList(m_previewActions[1], project.ExtensionActionList()))
        RefreshPreviewColumns();
    // The new names depend on six inputs: the whole file list, both action lists, the target
    // folder, break-on-error and the main action. They are requested again when any input differs,
    // or when no request is on record.
    if (!m_namesRequested || !sameList(m_namesFiles, files) ||
        !sameList(m_namesActions[0], project.FilenameActionList()) ||
        !sameList(m_namesActions[1], project.ExtensionActionList()) ||
        m_namesTargetDir != project.TargetDir() || m_namesBreakOnError != project.BreakOnError() ||
        m_namesMoving != project.Renaming())
        requestNewNames();
}

bool TRulesPage::event(QEvent* event) {
    // The page comes to the front: a list of new names held back meanwhile is computed now.
    if (event->type() == QEvent::ShowToParent && m_watched)
        projectChanged();
    return QWidget::event(event);
}

void TRulesPage::requestNewNames() {
    // The list is computed only while the page is in front: behind another page its threads
    // would compete for the processor with what the user does there (a test run), for a list
    // no one sees.
    if (!isVisibleTo(window())) {
        // The flag is cleared so that the next call, such as the one made when the page is shown,
        // does not find the request up to date.
        m_namesRequested = false;
        return;
    }
    const TZentavoProject& project = m_host.Project();
    // The inputs are copied before the request. projectChanged compares these copies with the
    // project to decide whether the list is stale.
    m_namesFiles = project.FileList();
    m_namesActions[0] = project.FilenameActionList();
    m_namesActions[1] = project.ExtensionActionList();
    m_namesTargetDir = project.TargetDir();
    m_namesBreakOnError = project.BreakOnError();
    m_namesMoving = project.Renaming();
    m_namesRequested = true;
    m_worker->Request({m_namesFiles, m_namesActions[0], m_namesActions[1], m_namesBreakOnError,
                       m_namesTargetDir, m_namesMoving});
}

bool TRulesPage::ExtensionListFocused() const {
    // Index 1 is the extension list. Both its grid and its combo count as focus on that list.
    return m_lists[1].view->hasFocus() || m_lists[1].combo->hasFocus();
}

} // namespace zentavo::ui
