// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands: actions with their shortcuts and hints, the main menu, the toolbar
// with its split open button, and the small dialogs the menus open.
#include "ui/main_window.h"

#include "project/zentavo_project.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/help_viewer.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/pages/options_page.h"
#include "ui/pages/run_pages.h"
#include "ui/pages/select_files_page.h"
#include "ui/services/icons.h"
#include "ui/services/status_texts.h"
#include "ui/services/widget_hints.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace zentavo::ui {

namespace {

// The owner parents the action. The icon is optional and is looked up by theme name only when one
// is given.
QAction* makeAction(QObject* owner, const QString& name, const QString& text,
                    const QString& icon = {}) {
    auto* action = new QAction(text, owner);
    action->setObjectName(name);
    if (!icon.isEmpty())
        action->setIcon(themedIcon(icon));
    return action;
}

// The action's key as the desktop writes it, for the hints that name it.
QString keyText(const QAction* action) {
    // NativeText writes the key in the platform's own form. An action without a shortcut gives an
    // empty text.
    return action->shortcut().toString(QKeySequence::NativeText);
}

// A toolbar button of an action: the hint names the key.
QToolButton* toolButton(QToolBar* bar, QAction* action, const QString& name, const QString& hint) {
    bar->addAction(action);
    // The bar creates a QToolButton for each action it adds. Fetching it lets the caller name it
    // and, for Open, give it a drop-down menu.
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    button->setObjectName(name);
    // The button takes its hint from the action whenever the action changes.
    setHint(action, hint);
    return button;
}

} // namespace

void TForm1::createActions() {
    m_actNew =
        makeAction(this, QStringLiteral("MnuNew"), tr("New"), QStringLiteral("document-new"));
    // A standard key takes every binding the platform has for it, not just one.
    m_actNew->setShortcuts(QKeySequence::New);
    // The lambda drops NewProject's result; a cancelled question just leaves the project as it
    // was.
    connect(m_actNew, &QAction::triggered, this, [this] { NewProject(); });

    m_actOpen =
        makeAction(this, QStringLiteral("MnuOpen"), tr("Open..."), QStringLiteral("document-open"));
    m_actOpen->setShortcuts(QKeySequence::Open);
    connect(m_actOpen, &QAction::triggered, this, &TForm1::openFromDialog);

    m_actSave =
        makeAction(this, QStringLiteral("MnuSave"), tr("Save"), QStringLiteral("document-save"));
    m_actSave->setShortcuts(QKeySequence::Save);
    connect(m_actSave, &QAction::triggered, this, [this] { Save(); });

    m_actSaveAs = makeAction(this, QStringLiteral("MnuSaveAs"), tr("Save As..."));
    connect(m_actSaveAs, &QAction::triggered, this, [this] { SaveAs(); });

    m_actExit = makeAction(this, QStringLiteral("MnuExit"), tr("Exit"));
    connect(m_actExit, &QAction::triggered, this, &TForm1::close);

    m_actUndo =
        makeAction(this, QStringLiteral("MnuUndo"), tr("Undo"), QStringLiteral("edit-undo"));
    m_actUndo->setShortcuts(QKeySequence::Undo);
    connect(m_actUndo, &QAction::triggered, this, [this] {
        // Option edits are flushed before undoing, as before a run or a save, so the project holds
        // them first.
        m_options->FlushEdits();
        RProject->Undo();
    });

    m_actRedo =
        makeAction(this, QStringLiteral("MnuRedo"), tr("Redo"), QStringLiteral("edit-redo"));
    // Every key the desktop binds to Redo works; Shift+Ctrl+Z comes first, so the hints name it
    // wherever the desktop's own first choice is another (Ctrl+Y).
    const QKeySequence shiftCtrlZ(Qt::SHIFT | Qt::CTRL | Qt::Key_Z);
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    // removeAll keeps Shift+Ctrl+Z from being listed twice. For example, the bindings [Ctrl+Y,
    // Shift+Ctrl+Z] become [Shift+Ctrl+Z, Ctrl+Y]. shortcut() returns the first binding, which is
    // what keyText puts in the hints.
    redoKeys.removeAll(shiftCtrlZ);
    redoKeys.prepend(shiftCtrlZ);
    m_actRedo->setShortcuts(redoKeys);
    connect(m_actRedo, &QAction::triggered, this, [this] { RProject->Redo(); });

    m_actExecute = makeAction(this, QStringLiteral("MnuExecute"), tr("Execute Project"),
                              QStringLiteral("media-playback-start"));
    m_actExecute->setShortcut(QKeySequence(Qt::Key_F9));
    connect(m_actExecute, &QAction::triggered, this, [this] {
        m_options->FlushEdits();
        // The page is switched before the run starts, so the results appear on it. Execute passes
        // false for a real run; Test passes true and shows the preview page.
        SetCurrentPage(piExecute);
        m_runPages->ExecuteProject(false);
    });

    m_actTest = makeAction(this, QStringLiteral("MnuTest"), tr("Execute Project in Preview Mode"),
                           QStringLiteral("system-run"));
    m_actTest->setShortcut(QKeySequence(Qt::Key_F8));
    connect(m_actTest, &QAction::triggered, this, [this] {
        m_options->FlushEdits();
        SetCurrentPage(piPreview);
        m_runPages->ExecuteProject(true);
    });

    m_actUndoExecution = makeAction(this, QStringLiteral("MnuUndoExecution"), tr("Undo Execution"));
    // The action starts disabled. The run pages enable it through UndoExecutionEnabled, which
    // createPages connects.
    m_actUndoExecution->setEnabled(false);
    connect(m_actUndoExecution, &QAction::triggered, this, [this] {
        SetCurrentPage(piExecute);
        m_runPages->UndoExecution();
    });

    m_actEnvironment = makeAction(this, QStringLiteral("MnuEnvironment"), tr("Environment..."));
    connect(m_actEnvironment, &QAction::triggered, this, &TForm1::showOptionsDialog);

    m_actContents = makeAction(this, QStringLiteral("MnuContents"), tr("Contents..."),
                               QStringLiteral("help-contents"));
    m_actContents->setShortcuts(QKeySequence::HelpContents);
    connect(m_actContents, &QAction::triggered, this,
            [this] { ShowHelp(QStringLiteral("introduction")); });

    m_actHowTo = makeAction(this, QStringLiteral("MnuHowTo"), tr("How to..."));
    connect(m_actHowTo, &QAction::triggered, this, [this] { ShowHelp(QStringLiteral("how-to")); });

    m_actSoftwareUpdate =
        makeAction(this, QStringLiteral("MnuSoftwareUpdate"), tr("Software Update"));
    // It stays out of the menu until something makes it visible through SoftwareUpdateAction.
    m_actSoftwareUpdate->setVisible(false);

    m_actAbout = makeAction(this, QStringLiteral("MnuAbout"), tr("About..."));
    connect(m_actAbout, &QAction::triggered, this, &TForm1::showAbout);

    // Actions with a shortcut carry it in their hint, as their toolbar buttons do.
    for (QAction* action : {m_actNew, m_actOpen, m_actSave, m_actUndo, m_actRedo, m_actExecute,
                            m_actTest, m_actContents}) {
        // Trailing dots are dropped before the key is added to the hint; for example, "Open..."
        // becomes "Open" plus the Open key. For actions that also get a toolbar button, toolButton
        // later replaces this hint with the button's own text.
        setHint(action, hintWithKey(action->text().remove(QStringLiteral("...")), keyText(action)));
    }
}

void TForm1::createMenus() {
    QMenu* project = menuBar()->addMenu(tr("&Project"));
    project->setObjectName(QStringLiteral("MnuProject"));
    project->addAction(m_actNew);
    project->addAction(m_actOpen);
    // The submenu holds the recent projects. rebuildRecentMenu inserts their items above
    // m_reopenEmpty and hides that item whenever the list is not empty. Visible tooltips show each
    // item's full path.
    m_reopenMenu = project->addMenu(tr("Reopen"));
    m_reopenMenu->setObjectName(QStringLiteral("MnuReopen"));
    m_reopenMenu->setToolTipsVisible(true);
    m_reopenEmpty = m_reopenMenu->addAction(tr("Empty"));
    m_reopenEmpty->setObjectName(QStringLiteral("MnuReopenEmpty"));
    // The disabled placeholder is only shown while there are no recent projects.
    m_reopenEmpty->setEnabled(false);
    project->addAction(m_actSave);
    project->addAction(m_actSaveAs);
    project->addSeparator();
    project->addAction(m_actExit);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("MnuEdit"));
    edit->addAction(m_actUndo);
    edit->addAction(m_actRedo);

    QMenu* execute = menuBar()->addMenu(tr("E&xecute"));
    execute->setObjectName(QStringLiteral("MnuExecuteMenu"));
    execute->addAction(m_actExecute);
    execute->addAction(m_actTest);
    execute->addSeparator();
    execute->addAction(m_actUndoExecution);

    QMenu* options = menuBar()->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("MnuOptions"));
    options->addAction(m_actEnvironment);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("MnuHelp"));
    help->addAction(m_actContents);
    help->addAction(m_actHowTo);
    help->addAction(m_actSoftwareUpdate);
    help->addSeparator();
    help->addAction(m_actAbout);
}

void TForm1::createToolBar() {
    QToolBar* bar = addToolBar(tr("Project"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setIconSize(QSize(22, 22));
    // setHint is applied to the action itself, so these toolbar hints replace the ones set in
    // createActions. For example, New's hint becomes "New project" with its key.
    toolButton(bar, m_actNew, QStringLiteral("ProjNewBtn"),
               hintWithKey(tr("New project"), keyText(m_actNew)));

    // The open button: its face opens a project, its arrow drops down the recent projects.
    m_openButton = toolButton(bar, m_actOpen, QStringLiteral("ProjOpenBtn"),
                              hintWithKey(tr("Open project"), keyText(m_actOpen)));
    // With MenuButtonPopup, the button face triggers m_actOpen and the arrow drops down the Reopen
    // menu built in createMenus. That is why createMenus must run before this.
    m_openButton->setMenu(m_reopenMenu);
    m_openButton->setPopupMode(QToolButton::MenuButtonPopup);

    toolButton(bar, m_actSave, QStringLiteral("ProjSaveBtn"),
               hintWithKey(tr("Save project"), keyText(m_actSave)));
    bar->addSeparator();
    toolButton(bar, m_actUndo, QStringLiteral("BtnProjUndo"),
               hintWithKey(tr("Undo"), keyText(m_actUndo)));
    toolButton(bar, m_actRedo, QStringLiteral("BtnProjRedo"),
               hintWithKey(tr("Redo"), keyText(m_actRedo)));
    bar->addSeparator();
    toolButton(bar, m_actContents, QStringLiteral("HelpBtn"),
               hintWithKey(tr("Help"), keyText(m_actContents)));

    // The product's web site at the right edge.
    auto* spacer = new QWidget;
    // The expanding spacer takes the bar's free width, pushing the link to the right edge.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    auto* link = new QLabel(
        QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(QStringLiteral("https://zentavo.example.org/"), tr("zentavo.example.org")));
    link->setObjectName(QStringLiteral("LblWebSite"));
    // A click opens the link in the desktop's browser instead of emitting a signal.
    link->setOpenExternalLinks(true);
    link->setContentsMargins(0, 0, 8, 0);
    bar->addWidget(link);
}

void TForm1::showOptionsDialog() {
    TFrmOption dialog(this);
    // The dialog edits its own copy. m_settings changes only through Store, after the dialog is
    // accepted.
    dialog.Load(m_settings);
    // The dialog's help requests open the help viewer of this window.
    connect(&dialog, &TFrmOption::HelpRequested, this, &TForm1::ShowHelp);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The old natural-sort value is kept, so ApplyOptions can be told whether that option changed
    // in this dialog.
    const bool natural = m_settings.NaturalSortNames;
    dialog.Store(m_settings);
    // The title is rebuilt because the full-path-in-title option may have changed.
    updateTitle();
    m_selectFiles->ApplyOptions(m_settings, natural != m_settings.NaturalSortNames);
}

void TForm1::showAbout() {
    TAboutDialog::Execute(this);
}

void TForm1::ShowHelp(const QString& topic) {
    // The help viewer gets the window's answerer, so it can ask its questions the same way the
    // window does.
    THelpViewer::ShowTopic(this, *m_prompts, topic);
}

} // namespace zentavo::ui
