// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's project lifecycle (new, open, save, close), its undo state and the refresh
// after an undo or redo, and the environment settings it keeps.
#include "ui/main_window.h"

#include "files/list_problems.h"
#include "platform/date_time_text.h"
#include "platform/file_name.h"
#include "platform/file_status.h"
#include "platform/paths.h"
#include "project/project_error.h"
#include "project/undo_captions.h"
#include "project/zentavo_project.h"
#include "ui/dialogs/progress_dialog.h"
#include "ui/pages/options_page.h"
#include "ui/pages/progress_run.h"
#include "ui/pages/rules_page.h"
#include "ui/pages/run_pages.h"
#include "ui/pages/select_files_page.h"
#include "ui/services/user_prompts.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

#include <optional>

namespace zentavo::ui {

namespace {

// Project files up to this size are read on the window thread: it takes milliseconds.
constexpr qint64 kSyncLoadLimit = 256 * 1024;

QString projectFilter() {
    return QObject::tr("Projects (*.zvp)") + QStringLiteral(";;") + QObject::tr("All files (*)");
}

// Holds the window's updating flag for a scope.
class UpdatingScope {
public:
    explicit UpdatingScope(int& counter) : m_counter(counter) { ++m_counter; }
    ~UpdatingScope() { --m_counter; }
    UpdatingScope(const UpdatingScope&) = delete;
    UpdatingScope& operator=(const UpdatingScope&) = delete;

private:
    int& m_counter;
};

} // namespace

QString TForm1::GetProjectName(bool fullPath) const {
    const QString& file = RProject->FileName();
    if (file.isEmpty())
        return tr("New project");
    return fullPath ? file : platform::extractFileName(file);
}

void TForm1::updateTitle() {
    setWindowTitle(platform::visibleFileName(GetProjectName(m_settings.FullPathInTitleBar)) +
                   QStringLiteral(" - ") + QApplication::applicationName());
}

// Asks whether to save a modified project. False when the user cancels; a Save As dialog
// cancelled after "Yes" still goes on.
bool TForm1::askSaveChanges() {
    if (!RProject->Modified())
        return true;
    const QString question =
        tr("Project '%1' was changed. Do you want to save it?").arg(GetProjectName(false));
    switch (m_prompts->AskYesNoCancel(question)) {
    case TPromptAnswer::Cancel:
        return false;
    case TPromptAnswer::Yes:
        Save();
        return true;
    case TPromptAnswer::No:
        return true;
    }
    return true;
}

bool TForm1::NewProject() {
    m_options->FlushEdits();
    if (!askSaveChanges())
        return false;
    RProject->SetToDefaults();
    refreshAfterReset();
    return true;
}

bool TForm1::OpenProject(const QString& fileName) {
    if (fileName.isEmpty())
        return false;
    // The path as its bytes say, so that a project in a folder whose name is not UTF-8 is read
    // from there.
    const QString full = platform::absoluteFilePath(fileName);
    if (!RProject->FileName().isEmpty() && platform::samePath(full, RProject->FileName()))
        return true;
    m_options->FlushEdits();
    if (!askSaveChanges())
        return false;
    // The file is read into a project of its own first, so that a file that cannot be read leaves
    // the open project exactly as it was.
    auto loaded = std::make_unique<TZentavoProject>();
    // A long project is read off the window thread; the new project has no connections yet, so
    // nothing reaches the window from there.
    std::optional<ProjectError> failure;
    const auto load = [&] {
        try {
            loaded->LoadFromFile(full);
        } catch (const ProjectError& error) {
            failure = error;
        }
    };
    if (platform::fileStatus(full).size < kSyncLoadLimit) {
        load();
    } else {
        TProgressRun run;
        run.Caption = tr("Opening project...");
        run.Cancellable = false;
        run.Update = [full](TProgressFrm& dialog, const TWorkerProgress&) {
            dialog.SetLine(0, platform::visibleFileName(full));
        };
        runWithProgress(this, run, [&](TWorkerProgress&) { load(); });
    }
    if (failure) {
        m_prompts->ShowError(failure->message());
        return false;
    }
    RProject->disconnect(this);
    RProject = std::move(loaded);
    connectProject();
    refreshAfterReset();
    pageChanged();
    AddRecentMenu(full);
    if (!RProject->RefusedFiles().isEmpty())
        m_prompts->ShowError(listProblemsReport({RProject->RefusedFiles(), {}}));
    return true;
}

void TForm1::connectProject() {
    connect(RProject.get(), &TZentavoProject::OnChange, this, [this] { updateUndoState(); });
    connect(RProject.get(), &TZentavoProject::OnUndoRedoChange, this,
            [this] { updateUndoState(); });
    connect(RProject.get(), &TZentavoProject::OnUndoRedo, this,
            [this](TZentavoProject*, const QString& data) { afterUndoRedo(data); });
}

void TForm1::openFromDialog() {
    const QString start = RProject->FileName().isEmpty()
                              ? QString()
                              : platform::extractFilePath(RProject->FileName());
    const QString file = m_prompts->AskOpenFileName(tr("Open project"), start, projectFilter(),
                                                    QStringLiteral("zvp"));
    if (!file.isEmpty())
        OpenProject(file);
}

bool TForm1::SaveProject(const QString& fileName) {
    m_options->FlushEdits();
    try {
        RProject->SaveToFile(fileName);
    } catch (const ProjectError& error) {
        m_prompts->ShowError(error.message());
        return false;
    }
    refreshFromProject();
    AddRecentMenu(RProject->FileName());
    return true;
}

bool TForm1::Save() {
    if (RProject->FileName().isEmpty())
        return SaveAs();
    return SaveProject(RProject->FileName());
}

bool TForm1::SaveAs() {
    const QString start =
        RProject->FileName().isEmpty() ? GetProjectName(false) : RProject->FileName();
    const QString file = m_prompts->AskSaveFileName(tr("Save project as"), start, projectFilter(),
                                                    QStringLiteral("zvp"));
    return !file.isEmpty() && SaveProject(file);
}

// What New and Open do after the project was replaced: every list and control shows the
// project, and the last run's undo is gone.
void TForm1::refreshAfterReset() {
    UpdatingScope updating(m_updating);
    m_runPages->ResetUndoExecution();
    m_selectFiles->ReloadSourceList();
    m_rules->ReloadActions();
    m_rules->ReloadExtActions();
    m_runPages->ClearResults();
    refreshFromProject();
}

void TForm1::refreshFromProject() {
    UpdatingScope updating(m_updating);
    m_rules->RefreshMainAction();
    m_options->Refresh();
    m_selectFiles->UpdateSourceButtons();
    RProject->SetModified(false);
    updateTitle();
    updateUndoState();
    UpdateStatusCounter(false);
}

void TForm1::updateUndoState() {
    m_actSave->setEnabled(RProject->Modified());
    m_actUndo->setEnabled(RProject->CanUndo());
    m_actRedo->setEnabled(RProject->CanRedo());
    m_actUndo->setText(undoCaption(*RProject));
    m_actRedo->setText(redoCaption(*RProject));
}

void TForm1::afterUndoRedo(const QString& data) {
    UpdatingScope updating(m_updating);
    using Kind = TUndoCommandKind;
    const Kind kind = undoCommandKind(data);
    switch (kind) {
    case Kind::InvertBooleanProperty:
    case Kind::ChangeIntegerProperty:
    case Kind::ChangeStringProperty: {
        const QStringView property = undoDataValue(data, QLatin1StringView("PropertyName"));
        if (property.compare(QLatin1String("Renaming"), Qt::CaseInsensitive) == 0)
            m_rules->RefreshMainAction();
        else
            m_options->RefreshProperty(property.toString());
        break;
    }
    case Kind::ReplaceAction:
    case Kind::ReplaceExtAction:
        m_rules->RefreshAction(kind == Kind::ReplaceExtAction,
                               undoDataValue(data, QLatin1StringView("ActionIndex")).toInt());
        break;
    case Kind::SetActions:
    case Kind::AddActions:
    case Kind::RemoveActions:
    case Kind::RemoveAllActions:
        m_rules->ReloadActions();
        break;
    case Kind::SetExtActions:
    case Kind::AddExtActions:
    case Kind::RemoveExtActions:
    case Kind::RemoveAllExtActions:
        m_rules->ReloadExtActions();
        break;
    case Kind::ApplyRules:
        m_rules->ReloadActions();
        m_rules->ReloadExtActions();
        m_rules->RefreshMainAction();
        break;
    case Kind::SetFiles:
    case Kind::AddFiles:
    case Kind::RemoveFiles:
    case Kind::RemoveAllFiles:
        // The list always follows the project, so that what the user sees is what a run takes;
        // rows already shown keep their details instead of being read again.
        m_selectFiles->ReloadSourceList(true);
        m_selectFiles->UpdateSourceButtons();
        UpdateStatusCounter(false);
        break;
    case Kind::Unknown:
        break;
    }
}

void TForm1::AddRecentMenu(const QString& fileName) {
    addRecentProject(m_settings.RecentProjects, fileName);
    rebuildRecentMenu();
}

void TForm1::rebuildRecentMenu() {
    for (QAction* action : m_reopenMenu->actions()) {
        if (action != m_reopenEmpty) {
            m_reopenMenu->removeAction(action);
            action->deleteLater();
        }
    }
    for (const QString& file : std::as_const(m_settings.RecentProjects)) {
        const QString shown = platform::visibleFileName(file);
        auto* action =
            new QAction(platform::visibleFileName(platform::extractFileName(file)), m_reopenMenu);
        action->setToolTip(shown);
        action->setStatusTip(shown);
        connect(action, &QAction::triggered, this, [this, file] { OpenProject(file); });
        m_reopenMenu->insertAction(m_reopenEmpty, action);
    }
    m_reopenEmpty->setVisible(m_settings.RecentProjects.isEmpty());
}

TEnvironmentSettings TForm1::defaultSettings() const {
    TEnvironmentSettings defaults;
    defaults.LastFolder = QDir::currentPath();
    defaults.Placement = normalGeometry();
    // The default widths suit a small classic font; a desktop font is wider, so they grow with
    // it, and the date columns fit a date-time text of this locale.
    const QFontMetrics metrics(font());
    const double scale = std::max(1.0, metrics.averageCharWidth() / 6.0);
    const int dateWidth = metrics.horizontalAdvance(platform::dateTimeText(
                              QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58)))) +
                          16;
    for (TGridSettings* grid :
         {&defaults.SelFolderFilesGrid, &defaults.ProjectFilesGrid, &defaults.PreviewGrid}) {
        for (int& width : grid->ColumnWidths)
            width = int(width * scale);
    }
    QFont bold = font();
    bold.setBold(true);
    defaults.PreviewGrid.ColumnWidths[0] =
        std::max(defaults.PreviewGrid.ColumnWidths[0],
                 QFontMetrics(bold).horizontalAdvance(tr("File no")) + 12);
    for (TGridSettings* grid : {&defaults.SelFolderFilesGrid, &defaults.ProjectFilesGrid}) {
        grid->ColumnWidths[1] = std::max(grid->ColumnWidths[1], dateWidth);
        grid->ColumnWidths[4] = std::max(grid->ColumnWidths[4], dateWidth);
        grid->ColumnWidths[5] = std::max(grid->ColumnWidths[5], dateWidth);
    }
    return defaults;
}

void TForm1::applySettings() {
    m_runPages->RestoreSettings(m_settings);
    rebuildRecentMenu();
    m_selectFiles->RestoreSettings(m_settings);

    QList<QRect> screens;
    int primary = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen == QGuiApplication::primaryScreen())
            primary = int(screens.size());
        screens.append(screen->geometry());
    }
    const QRect workArea = QGuiApplication::primaryScreen()
                               ? QGuiApplication::primaryScreen()->availableGeometry()
                               : QRect();
    const QRect placement = placementOnScreens(m_settings.Placement, screens, primary, workArea);
    if (placement.isValid())
        setGeometry(placement);
    if (m_settings.Maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::collectSettings() {
    m_selectFiles->SaveSettings(m_settings);
    m_runPages->SaveSettings(m_settings);
    m_settings.Placement = normalGeometry();
    m_settings.Maximized = isMaximized();
}

} // namespace zentavo::ui
