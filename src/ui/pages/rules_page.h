// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/action_kind.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;
class QGroupBox;
class QRadioButton;
class QSplitter;
class QTableView;
class QToolButton;

namespace zentavo {
class TktStringGrid;
class TZentavoProject;
} // namespace zentavo

// The page "Specify renaming actions (rules)": the main action (copy or move), the two ordered
// action lists, for file names and for extensions, with their buttons, keys and preview column,
// and below them the new name of every file of the project, kept up to date as the rules change.
namespace zentavo::ui {

class IPageHost;
class TActionFrm;
class TktGridView;
class TNewNamesModel;
class TNewNamesWorker;
class TRulesPresets;

class TRulesPage : public QWidget {
    Q_OBJECT

public:
    explicit TRulesPage(IPageHost& host, QWidget* parent = nullptr);
    ~TRulesPage() override;

    // Shows the project's main action.
    void RefreshMainAction();
    // Fills the file-name (extension) action grid from the project.
    void ReloadActions();
    void ReloadExtActions();
    // Sets one row of a grid from the project's action at actionIndex (after an undo or redo of a
    // replacement).
    void RefreshAction(bool extension, int actionIndex);

    // The list operations, as their buttons and keys run them.
    void AddAction(bool extension);
    void EditAction(bool extension);
    void RemoveSelectedActions(bool extension);
    void RemoveAllActions(bool extension);
    void MoveActions(bool extension, bool up);
    // Shows what the actions do to the project's first file in both grids.
    void RefreshPreviewColumns();

    // Runs the action editor modally: true when the user confirmed with OK. Tests script it.
    std::function<bool(TActionFrm& dialog)> RunActionDialog;

    TktGridView* ActionView() const { return m_lists[0].view; }
    TktGridView* ExtActionView() const { return m_lists[1].view; }
    TktStringGrid& ActionGrid() const { return *m_lists[0].grid; }
    TktStringGrid& ExtActionGrid() const { return *m_lists[1].grid; }
    QTableView* NewNamesView() const { return m_newNamesView; }
    TNewNamesModel& NewNames() const { return *m_newNames; }
    TNewNamesWorker& NewNamesWorker() const { return *m_worker; }
    // The "Presets" button and its menu.
    TRulesPresets& Presets() const { return *m_presets; }
    // Whether the extension list (or its combo box) has the focus: the status counter counts it.
    bool ExtensionListFocused() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls of one action list; index 0 file names, 1 extensions.
    struct ActionList {
        bool extension = false;
        QComboBox* combo = nullptr;
        TktStringGrid* grid = nullptr;
        TktGridView* view = nullptr;
        QToolButton* add = nullptr;
        QToolButton* edit = nullptr;
        QToolButton* remove = nullptr;
        QToolButton* removeAll = nullptr;
        QToolButton* moveUp = nullptr;
        QToolButton* moveDown = nullptr;
    };

    QGroupBox* createActionGroup(ActionList& list, const QString& title, const QString& name);
    QToolButton* createButton(ActionList& list, const QString& name, const QString& icon,
                              const QString& hint,
                              std::function<void(TRulesPage&, bool)> operation);
    QGroupBox* createNewNamesGroup();
    // The chooser text of a kind.
    static QString actionKindText(TActionKind kind);
    ActionList& list(bool extension) { return m_lists[extension ? 1 : 0]; }
    const QStringList& projectActions(bool extension) const;
    QStringList gridActions(const ActionList& list) const;
    void setProjectActions(const ActionList& list);
    void reload(bool extension);
    void updateButtons(ActionList& list);
    void selectBlock(ActionList& list, int top, int bottom);
    // The selected block of rows (the current row when fewer than two are selected).
    std::pair<int, int> selectedBlock(const ActionList& list) const;
    bool editDialog(TActionFrm& dialog, ActionList& list, TActionKind kind, int actionIndex,
                    const QString& caption);
    void refreshPreviewColumn(ActionList& list);
    // Reacts to every change of the project: the preview columns and the new names follow the
    // rules and the file list.
    void watchProject();
    void projectChanged();
    void requestNewNames();

    IPageHost& m_host;
    QPointer<TZentavoProject> m_watched;
    QRadioButton* m_copy = nullptr;
    QRadioButton* m_move = nullptr;
    QSplitter* m_splitter = nullptr;
    ActionList m_lists[2];
    // What the preview columns were last computed from.
    QStringList m_previewActions[2];
    QString m_previewFile;
    // What the new names were last requested for.
    QStringList m_namesFiles;
    QStringList m_namesActions[2];
    QString m_namesTargetDir;
    bool m_namesBreakOnError = true;
    bool m_namesMoving = true;
    bool m_namesRequested = false;
    TNewNamesModel* m_newNames = nullptr;
    TNewNamesWorker* m_worker = nullptr;
    QTableView* m_newNamesView = nullptr;
    TRulesPresets* m_presets = nullptr;
};

// The grid row of an action text: the type before the first ":", the parameters after it.
QStringList actionGridRow(const QString& action);

} // namespace zentavo::ui
