// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/grid_popup_menu.h"

#include "grid/string_grid.h"
#include "platform/file_manager.h"
#include "ui/dialogs/find_dialog.h"
#include "ui/grid/grid_view.h"
#include "ui/pages/grid_names.h"
#include "ui/services/file_ext_bitmaps.h"
#include "ui/services/list_export.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace zentavo::ui {

namespace {

// The role of a control is kept on the control itself, so that the menu can tell what it was
// opened on.
constexpr char kGridProperty[] = "zentavoPopupGrid";
// The presence of this property, set by AttachList, is what marks a control as a list box, even
// with an empty suffix.
constexpr char kListProperty[] = "zentavoPopupSaveSuffix";

// An empty optional equals neither role, so controls without a grid role give false.
bool onSelectFilesPage(std::optional<TPopupGrid> role) {
    return role == TPopupGrid::FileGrid || role == TPopupGrid::SourceList;
}

// F5 ("Run / Open") and Ctrl+F ("Find...") on a grid with the menu.
class TPopupKeys : public QObject {
public:
    // The filter is parented to the view and dies with it; m_menu is a QPointer, so once the menu
    // is gone every key passes on to the view.
    TPopupKeys(TGridPopupMenu* menu, TktGridView* view, TPopupGrid grid)
        : QObject(view), m_menu(menu), m_view(view), m_grid(grid) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_view || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is stripped so that a key reported as coming from the keypad still
        // counts as unmodified.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (!m_menu)
            return false;
        // Returning true consumes the key; RunFromKey still decides whether "Run / Open" applies
        // to this view.
        if (key->key() == Qt::Key_F5 && modifiers == Qt::NoModifier) {
            m_menu->RunFromKey(m_view);
            return true;
        }
        // Grids of role Other have no find, so their Ctrl+F reaches the view; only the file grid
        // asks for the file grid's dialog.
        if (key->key() == Qt::Key_F && modifiers == Qt::ControlModifier &&
            m_grid != TPopupGrid::Other) {
            m_menu->OpenFind(m_grid == TPopupGrid::FileGrid);
            return true;
        }
        return false;
    }

private:
    QPointer<TGridPopupMenu> m_menu;
    TktGridView* m_view;
    TPopupGrid m_grid;
};

} // namespace

// A view that is no TktGridView has no role even if it carries the property; the stored int is
// cast back to the enum.
std::optional<TPopupGrid> popupGridOf(const QAbstractItemView* view) {
    if (!view || !qobject_cast<const TktGridView*>(view))
        return std::nullopt;
    const QVariant role = view->property(kGridProperty);
    if (!role.isValid())
        return std::nullopt;
    return TPopupGrid(role.toInt());
}

std::optional<QString> popupSaveSuffixOf(const QAbstractItemView* view) {
    // A null view yields an invalid QVariant and so no suffix.
    const QVariant suffix = view ? view->property(kListProperty) : QVariant();
    if (!suffix.isValid())
        return std::nullopt;
    return suffix.toString();
}

void TGridPopupMenu::AttachGrid(TktGridView* view, TPopupGrid grid) {
    view->setProperty(kGridProperty, int(grid));
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& pos) {
        // A right click on a row outside the selection selects that row first.
        const QModelIndex index = view->indexAt(pos);
        // The right-clicked index is in view rows, while SelectRow takes grid rows, hence the + 1.
        if (index.isValid() && view->selectionModel() &&
            !view->selectionModel()->isRowSelected(index.row(), {}))
            view->SelectRow(index.row() + 1);
        // The click position is in viewport coordinates, so it is mapped to global through the
        // viewport.
        Popup(view, view->viewport()->mapToGlobal(pos));
    });
    view->installEventFilter(new TPopupKeys(this, view, grid));
    // Only preview grids are remembered, for previewOnCurrentPage to choose from.
    if (grid == TPopupGrid::Preview)
        m_previews.append(view);
}

void TGridPopupMenu::AttachList(QAbstractItemView* list, const QString& saveSuffix) {
    list->setProperty(kListProperty, saveSuffix);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this,
            [this, list](const QPoint& pos) { Popup(list, list->viewport()->mapToGlobal(pos)); });
}

TGridPopupMenu::TGridPopupMenu(IPageHost& host, TktGridView* fileView, TktGridView* sourceView,
                               std::function<QString()> folder, QWidget* parent)
    : QObject(parent), m_host(host), m_fileView(fileView), m_sourceView(sourceView),
      m_folder(std::move(folder)) {
    // The file manager call is the default; tests replace this member after construction.
    ShowInFolderCall = &platform::showInFileManager;
    setObjectName(QStringLiteral("GridPopupMenu"));
    createMenu();
    AttachGrid(fileView, TPopupGrid::FileGrid);
    AttachGrid(sourceView, TPopupGrid::SourceList);
}

// The menu was made without a parent, so it is deleted here; m_find is a QPointer, so a dialog
// already destroyed turns into deleting nullptr.
TGridPopupMenu::~TGridPopupMenu() {
    delete m_menu;
    delete m_find;
}

void TGridPopupMenu::createMenu() {
    m_menu = new QMenu;
    m_menu->setObjectName(QStringLiteral("PopupMenu"));
    // Adds an action to a menu, gives it an object name to be found by, and connects its trigger
    // to the handler.
    const auto item = [this](QMenu* menu, const char* name, const QString& text, auto handler) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // Handlers read m_target when triggered, which Popup set when the menu opened.
    m_run = item(m_menu, "PmRun", tr("Run / Open"), [this] { OpenFiles(m_target); });
    m_run->setShortcut(QKeySequence(Qt::Key_F5));
    m_showInFolder =
        item(m_menu, "PmShowInFolder", tr("Show in Folder"), [this] { ShowInFolder(m_target); });
    m_separator1 = m_menu->addSeparator();
    // Find searches the file grid when the menu was opened on it or when the file grid holds the
    // window's focus.
    m_findAction = item(m_menu, "PmFind", tr("Find..."), [this] {
        OpenFind(m_target == m_fileView ||
                 (m_fileView->window() && m_fileView->window()->focusWidget() == m_fileView));
    });
    m_findAction->setShortcuts(QKeySequence::Find);
    m_separator2 = m_menu->addSeparator();

    QMenu* copy = m_menu->addMenu(tr("Copy"));
    copy->setObjectName(QStringLiteral("PmCopyMenu"));
    m_copyGrid = copy->menuAction();
    // Grid items go through targetGrid(), which is nullptr when the target is a list box or
    // nothing.
    item(copy, "PmCopyAll", tr("All"), [this] { CopyAll(targetGrid()); });
    m_copySelected = item(copy, "PmCopySelected", tr("Selected"), [this] {
        if (TktGridView* grid = targetGrid())
            grid->CopyToClipboard();
    });
    m_separator3 = copy->addSeparator();
    m_copyNames = item(copy, "PmCopyNames", tr("Selected Names"),
                       [this] { CopySelectedNames(targetGrid()); });

    // These top-level Copy and Save items serve list boxes; UpdateItems shows them only when the
    // target is no grid.
    m_copyList = item(m_menu, "PmCopyList", tr("Copy"), [this] { CopyLines(m_target); });
    m_saveList = item(m_menu, "PmSaveList", tr("Save..."), [this] { SaveLines(m_target); });

    // The export menu gets a getter, not a grid, so the target is resolved when a format is
    // triggered.
    QMenu* exportMenu = createExportMenu(m_menu, [this] { return targetGrid(); });
    exportMenu->setObjectName(QStringLiteral("PmExportMenu"));
    m_menu->addMenu(exportMenu);
    m_export = exportMenu->menuAction();
    m_print = item(m_menu, "PmPrint", tr("Print..."), [this] { Print(targetGrid()); });
    // The keys work on the controls themselves; in the menu they are only shown.
    for (QAction* action : {m_run, m_findAction})
        action->setShortcutContext(Qt::WidgetShortcut);
}

QMenu* TGridPopupMenu::createExportMenu(QWidget* parent,
                                        const std::function<TktGridView*()>& grid) {
    auto* menu = new QMenu(tr("Export"), parent);
    for (const TExportMenuItem& format : exportMenuItems()) {
        // Each format's text is translated in the TGridPopupMenu context and also names the
        // action, as "PmExport" followed by the text.
        QAction* action =
            menu->addAction(TFileExtBitmaps::SmallIconOfExtension(format.Extension),
                            QCoreApplication::translate("TGridPopupMenu", qPrintable(format.Text)));
        action->setObjectName(QStringLiteral("PmExport") + format.Text);
        const int tag = format.Tag;
        connect(action, &QAction::triggered, this, [this, grid, tag] { Export(grid(), tag); });
    }
    return menu;
}

// m_target stays set after the menu closes, so the handlers of a chosen item read the same
// control; the QPointer clears it if that control is destroyed.
void TGridPopupMenu::Popup(QAbstractItemView* target, const QPoint& globalPos) {
    m_target = target;
    UpdateItems(target);
    m_menu->popup(globalPos);
}

void TGridPopupMenu::UpdateItems(QAbstractItemView* target) {
    const std::optional<TPopupGrid> role = popupGridOf(target);
    const bool isGrid = role.has_value();
    // A control counts as a list only when it has no grid role and carries a save suffix; nullptr
    // is neither, which hides the grid items and disables the list items.
    const bool isList = !isGrid && popupSaveSuffixOf(target).has_value();
    const bool selectFiles = onSelectFilesPage(role);
    bool filled = false;
    // A grid is filled when its grid reports it is not empty; a list box needs at least one model
    // row.
    if (isGrid) {
        const TktStringGrid* grid = static_cast<TktGridView*>(target)->Grid();
        filled = grid && !grid->IsEmpty();
    } else if (isList) {
        filled = target->model() && target->model()->rowCount() > 0;
    }

    m_separator3->setVisible(selectFiles);
    m_copyNames->setVisible(selectFiles);
    for (QAction* action : {m_run, m_showInFolder, m_separator1})
        action->setVisible(selectFiles);
    // Find is offered on the two grids of the "Select files" page and on previews, never on Other
    // grids or list boxes.
    const bool findable = selectFiles || role == TPopupGrid::Preview;
    m_findAction->setVisible(findable);
    m_separator2->setVisible(findable);
    // Grid items are shown for every grid but enabled only when it is filled; e.g. an empty
    // preview grid shows Copy, Export and Print greyed.
    for (QAction* action : {m_copyGrid, m_export, m_print}) {
        action->setVisible(isGrid);
        action->setEnabled(filled);
    }
    for (QAction* action : {m_showInFolder, m_findAction, m_copySelected, m_copyNames})
        action->setEnabled(isGrid && filled);
    // On a list box "Run / Open" needs selected lines rather than just content.
    if (isList)
        m_run->setEnabled(target->selectionModel() && target->selectionModel()->hasSelection());
    else
        m_run->setEnabled(isGrid && filled);
    for (QAction* action : {m_copyList, m_saveList}) {
        action->setVisible(!isGrid);
        action->setEnabled(isList && filled);
    }
}

void TGridPopupMenu::RunFromKey(QAbstractItemView* control) {
    UpdateItems(control);
    // The decision reuses UpdateItems, so F5 follows the menu's rules; e.g. on a preview grid
    // m_run is hidden and nothing runs. m_target is left unchanged.
    if (m_run->isVisible() && m_run->isEnabled())
        OpenFiles(control);
}

TktGridView* TGridPopupMenu::targetGrid() const {
    // The cast holds because popupGridOf grants a role only to TktGridView instances.
    return popupGridOf(m_target) ? static_cast<TktGridView*>(m_target.data()) : nullptr;
}

TktGridView* TGridPopupMenu::previewOnCurrentPage() const {
    for (const QPointer<TktGridView>& view : m_previews) {
        // Previews are tried in attach order; destroyed ones read as null and are skipped.
        if (view && isOnCurrentPage(view))
            return view;
    }
    return nullptr;
}

} // namespace zentavo::ui
