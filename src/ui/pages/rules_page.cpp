#include "ui/pages/rules_page.h"

#include "grid/string_grid.h"
#include "project/zentavo_project.h"
#include "ui/grid/grid_view.h"
#include "ui/pages/page_host.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace zentavo::ui {

namespace {

constexpr int kExtensionPanelMinHeight = 170;

enum TActionColumn { acType, acParameters, acPreview, acCount };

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
    };
}

} // namespace

QStringList actionGridRow(const QString& action) {
    const qsizetype colon = action.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {action, QString(), QString()};
    return {action.left(colon), action.mid(colon + 1), QString()};
}

TRulesPage::TRulesPage(IPageHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    setObjectName(QStringLiteral("tsRenamingActions"));
    m_copy = new QRadioButton(tr("Copy"));
    m_copy->setObjectName(QStringLiteral("RBtnCopy"));
    m_move = new QRadioButton(tr("Move (Rename)"));
    m_move->setObjectName(QStringLiteral("RBtnMove"));
    auto* group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("GrpMainAction"));
    group->addButton(m_copy, 0);
    group->addButton(m_move, 1);
    connect(group, &QButtonGroup::idClicked, this, [this](int id) {
        if (!m_host.Updating())
            m_host.Project().SetRenaming(id == 1);
    });
    auto* mainAction = new QHBoxLayout;
    mainAction->addWidget(new QLabel(tr("Main action:")));
    mainAction->addWidget(m_copy);
    mainAction->addWidget(m_move);
    mainAction->addStretch(1);

    m_splitter = new QSplitter(Qt::Vertical);
    m_splitter->setObjectName(QStringLiteral("SplitterActions"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(
        createActionGroup(tr("Rules for file names"), QStringLiteral("LstAction"), false));
    QGroupBox* extGroup =
        createActionGroup(tr("Rules for file extensions"), QStringLiteral("LstExtAction"), true);
    extGroup->setMinimumHeight(kExtensionPanelMinHeight);
    m_splitter->addWidget(extGroup);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(mainAction);
    layout->addWidget(m_splitter, 1);
}

QGroupBox* TRulesPage::createActionGroup(const QString& title, const QString& name,
                                         bool extension) {
    auto* box = new QGroupBox(title);
    auto* combo = new QComboBox;
    combo->setObjectName(extension ? QStringLiteral("CmbExtAction")
                                   : QStringLiteral("CmbAction"));
    QStringList kinds = actionKindTexts();
    if (!extension)
        kinds.removeFirst();
    combo->addItems(kinds);
    combo->setCurrentIndex(0);

    auto* grid = new TktStringGrid(acCount, this);
    grid->SetRows(0, {tr("Type"), tr("Parameters"), tr("Preview")});
    auto* view = new TktGridView;
    view->setObjectName(name);
    view->SetGrid(grid);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->OnGetCellParams = [](int, int, TCellParams& params) {
        if (params.Fixed)
            params.Font.setBold(true);
    };
    connect(view, &TktGridView::CurrentRowChanged, this,
            [this] { m_host.UpdateStatusCounter(true); });
    (extension ? m_extActionCombo : m_actionCombo) = combo;
    (extension ? m_extActionGrid : m_actionGrid) = grid;
    (extension ? m_extActionView : m_actionView) = view;

    auto* top = new QHBoxLayout;
    top->addWidget(combo, 1);
    auto* layout = new QVBoxLayout(box);
    layout->addLayout(top);
    layout->addWidget(view, 1);
    return box;
}

void TRulesPage::RefreshMainAction() {
    (m_host.Project().Renaming() ? m_move : m_copy)->setChecked(true);
}

void TRulesPage::ReloadActions() { reload(false); }

void TRulesPage::ReloadExtActions() { reload(true); }

void TRulesPage::reload(bool extension) {
    const QStringList& actions = extension ? m_host.Project().ExtensionActionList()
                                           : m_host.Project().FilenameActionList();
    std::vector<QStringList> rows;
    rows.reserve(size_t(actions.size()));
    for (const QString& action : actions)
        rows.push_back(actionGridRow(action));
    (extension ? m_extActionGrid : m_actionGrid)->SetDataRows(std::move(rows));
    TktGridView* view = extension ? m_extActionView : m_actionView;
    view->SelectRow(1);
    view->AutoadjustColWidths(acType);
}

void TRulesPage::RefreshAction(bool extension, int actionIndex) {
    const QStringList& actions = extension ? m_host.Project().ExtensionActionList()
                                           : m_host.Project().FilenameActionList();
    if (actionIndex < 0 || actionIndex >= actions.size())
        return;
    (extension ? m_extActionGrid : m_actionGrid)
        ->SetRows(actionIndex + 1, actionGridRow(actions.at(actionIndex)));
}

bool TRulesPage::ExtensionListFocused() const {
    return m_extActionView->hasFocus() || m_extActionCombo->hasFocus();
}

} // namespace zentavo::ui
