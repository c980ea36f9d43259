// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/execution_run.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QListView;
class QPushButton;
class QSplitter;
class QStringListModel;
class QWidget;

namespace zentavo {
class TktStringGrid;
}

// The pages "Preview" and "Execute". One run panel (the run buttons above the project's settings
// report) moves to whichever of the two is active, above that page's own list: the preview grid
// of a test run, or the log of a real run.
namespace zentavo::ui {

class IPageHost;
class TktGridView;
struct TEnvironmentSettings;

class TRunPages : public QObject {
    Q_OBJECT

public:
    explicit TRunPages(IPageHost& host, QObject* parent = nullptr);

    QWidget* PreviewPage() const { return m_previewPage; }
    QWidget* ExecutePage() const { return m_executePage; }

    // Moves the run panel onto the preview page (or the execute page), shows that page's buttons
    // and fills the settings report (XML when xmlReport).
    void Activate(bool executePage, bool xmlReport);

    // Empties the preview grid and the log (a new or another project).
    void ClearResults();
    // The pages' part of the environment settings: the preview grid's column widths.
    void RestoreSettings(const TEnvironmentSettings& settings);
    void SaveSettings(TEnvironmentSettings& settings) const;

    TktStringGrid& PreviewGrid() const { return *m_previewGrid; }
    TktGridView* PreviewView() const { return m_previewView; }
    QStringListModel& Log() const { return *m_log; }
    QPushButton* UndoExecutionButton() const { return m_undoExecution; }

    // Runs the project off the window thread with the progress dialog: a test run into the
    // preview grid, or a real run into the log. Checks that fail, the questions and the final
    // message go through the window's prompts; a run that fails shows the engine's message and
    // leaves the log as it was. Returns when the run has ended; does nothing while a run is on.
    void ExecuteProject(bool test);
    // Undoes the last real run off the window thread; its error is shown and the undo stays
    // enabled. Afterwards FolderFilesChanged tells of the target folder, if there is one.
    void UndoExecution();
    // Forgets the last run's undo (at start, after New or Open); offers instead the undo of the
    // user's newest run when that was interrupted or its undo stopped part-way.
    void ResetUndoExecution();
    // Whether a run or an undo is going on.
    bool Running() const { return m_running; }

    // Handed to the engine's run loop with every run (its clock and test hooks).
    TRunOptions LoopOptions;
    // Opens the log file when the user asks to after a run; the desktop's program by default.
    std::function<void(const QString& path)> OpenFile;

Q_SIGNALS:
    // Whether the last real run can be undone changed.
    void UndoExecutionEnabled(bool enabled);
    void TestRequested();
    void ExecuteRequested();
    void UndoExecutionRequested();
    // The files of a folder may have changed (the target folder after an undo of a run): a page
    // that shows the folder reads it again.
    void FolderFilesChanged(const QString& folder);

private:
    QWidget* createPanel();
    QSplitter* createPage(const QString& name, QWidget* bottom, int bottomMinHeight);
    // The window the run's dialogs belong to.
    QWidget* dialogParent() const;
    void setUndoState(bool enabled, const QString& hint);
    void showLog(const QStringList& lines);

    IPageHost& m_host;
    QWidget* m_panel = nullptr;
    QPushButton* m_test = nullptr;
    QPushButton* m_execute = nullptr;
    QPushButton* m_undoExecution = nullptr;
    QListView* m_settingsView = nullptr;
    QStringListModel* m_settings = nullptr;
    TktStringGrid* m_previewGrid = nullptr;
    TktGridView* m_previewView = nullptr;
    QListView* m_logView = nullptr;
    QStringListModel* m_log = nullptr;
    QWidget* m_previewPage = nullptr;
    QWidget* m_executePage = nullptr;
    QSplitter* m_previewSplitter = nullptr;
    QSplitter* m_executeSplitter = nullptr;
    bool m_panelSized = false;
    QString m_undoHint;
    QString m_journal; // the journal "Undo Execution" takes back; empty: the project's records
    bool m_running = false;
};

} // namespace zentavo::ui
