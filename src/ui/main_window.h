// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/pages/page_host.h"
#include "ui/services/environment_settings.h"
#include "ui/services/file_ext_bitmaps.h"
#include "ui/services/user_prompts.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;

namespace zentavo {
class TZentavoProject;
}

// The main window: the frame around the pages, the menus, the toolbar and the status bar, and the
// life of the project it edits (new, open, save, close), with undo and redo.
namespace zentavo::ui {

class TOptionsPage;
class TRulesPage;
class TRunPages;
class TSelectFilesPage;

// Page indexes of the page control; the image-actions page (1) never appears.
enum TPageIndex {
    piSelectFiles = 0,
    piImageActions = 1,
    piRenamingActions = 2,
    piOptions = 3,
    piPreview = 4,
    piExecute = 5,
};

class TForm1 : public QMainWindow, public IPageHost {
    Q_OBJECT

public:
    // prompts: the questions' answerer (message boxes when none); settingsPath: the environment
    // settings file (the user's when empty).
    explicit TForm1(std::unique_ptr<IUserPrompts> prompts = nullptr, QString settingsPath = {},
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // The project lifecycle. Each returns false when the user cancelled or it failed.
    bool NewProject();
    bool OpenProject(const QString& fileName);
    bool SaveProject(const QString& fileName);
    bool Save();
    bool SaveAs();
    // "New project" for an unnamed project; else the full path or the name without folder.
    QString GetProjectName(bool fullPath) const;
    // Adds one file to the source list after the given data row (-1 appends); false when it is
    // already listed and duplicates are not allowed.
    bool CheckAddFileToProject(int row, const QString& fileName);
    // Records the removal of every file and empties the source list.
    void ClearFiles();
    // Adds files and folders to the source list as a drop from a file manager does: appended in
    // order, folders scanned, never a duplicate.
    void DropFiles(const QStringList& names);
    // Adds a project file to the top of the recent list.
    void AddRecentMenu(const QString& fileName);
    // Shows the help page of a topic ("introduction", "how-to", ...).
    void ShowHelp(const QString& topic);

    // The page shown, by page index.
    TPageIndex CurrentPage() const;
    void SetCurrentPage(TPageIndex page);

    // IPageHost
    TZentavoProject& Project() override { return *RProject; }
    IUserPrompts& Prompts() override { return *m_prompts; }
    TEnvironmentSettings& Settings() override { return m_settings; }
    TFileExtBitmaps& Icons() override { return LstSrcBitmaps; }
    bool Updating() const override { return m_updating > 0; }
    void SetStatusText(const QString& text) override;
    void UpdateStatusCounter(bool selectionChange) override;
    bool UseTargetFolder() const override;
    TGridPopupMenu* PopupMenu() const override;

    // The environment settings file the window reads and writes.
    const QString& SettingsPath() const { return m_settingsPath; }
    QString StatusText() const;
    QString StatusCounter() const;
    TSelectFilesPage* SelectFilesPage() const { return m_selectFiles; }
    TRulesPage* RulesPage() const { return m_rules; }
    TOptionsPage* OptionsPage() const { return m_options; }
    TRunPages* RunPages() const { return m_runPages; }
    // The Help menu's "Software Update" item, hidden until an update check finds a new major
    // version.
    QAction* SoftwareUpdateAction() const { return m_actSoftwareUpdate; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction.
    void createActions();
    void createMenus();
    void createToolBar();
    void createPages();
    void createStatusBar();
    // Settings.
    TEnvironmentSettings defaultSettings() const;
    void applySettings();
    void collectSettings();
    void rebuildRecentMenu();
    // Project.
    void connectProject();
    bool askSaveChanges();
    void refreshAfterReset();
    void refreshFromProject();
    void updateUndoState();
    void afterUndoRedo(const QString& data);
    void updateTitle();
    void openFromDialog();
    void pageChanged();
    void showOptionsDialog();
    void showAbout();

    std::unique_ptr<IUserPrompts> m_prompts;
    QString m_settingsPath;
    TEnvironmentSettings m_settings;
    TFileExtBitmaps LstSrcBitmaps;
    std::unique_ptr<TZentavoProject> RProject;
    int m_updating = 0;
    qint64 m_sizeTotal = -1; // the source list's byte total; -1 until summed again
    bool m_closing = false;

    QTabWidget* Pages = nullptr;
    TSelectFilesPage* m_selectFiles = nullptr;
    TRulesPage* m_rules = nullptr;
    TOptionsPage* m_options = nullptr;
    TRunPages* m_runPages = nullptr;

    QAction* m_actNew = nullptr;
    QAction* m_actOpen = nullptr;
    QAction* m_actSave = nullptr;
    QAction* m_actSaveAs = nullptr;
    QAction* m_actExit = nullptr;
    QAction* m_actUndo = nullptr;
    QAction* m_actRedo = nullptr;
    QAction* m_actExecute = nullptr;
    QAction* m_actTest = nullptr;
    QAction* m_actUndoExecution = nullptr;
    QAction* m_actEnvironment = nullptr;
    QAction* m_actContents = nullptr;
    QAction* m_actHowTo = nullptr;
    QAction* m_actSoftwareUpdate = nullptr;
    QAction* m_actAbout = nullptr;
    QMenu* m_reopenMenu = nullptr;
    QAction* m_reopenEmpty = nullptr;
    QToolButton* m_openButton = nullptr;
    QLabel* m_statusText = nullptr;
    QLabel* m_statusCounter = nullptr;
};

} // namespace zentavo::ui
