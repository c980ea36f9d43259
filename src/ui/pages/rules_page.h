#pragma once

#include <QWidget>

class QComboBox;
class QGroupBox;
class QRadioButton;
class QSplitter;

namespace zentavo {
class TktStringGrid;
}

// The page "Specify renaming actions (rules)": the main action (copy or move) and the two
// ordered action lists, for file names and for extensions.
namespace zentavo::ui {

class IPageHost;
class TktGridView;

class TRulesPage : public QWidget {
    Q_OBJECT

public:
    explicit TRulesPage(IPageHost& host, QWidget* parent = nullptr);

    // Shows the project's main action.
    void RefreshMainAction();
    // Fills the file-name (extension) action grid from the project.
    void ReloadActions();
    void ReloadExtActions();
    // Sets one row of a grid from the project's action at actionIndex (after an undo or redo of a
    // replacement).
    void RefreshAction(bool extension, int actionIndex);

    TktGridView* ActionView() const { return m_actionView; }
    TktGridView* ExtActionView() const { return m_extActionView; }
    TktStringGrid& ActionGrid() const { return *m_actionGrid; }
    TktStringGrid& ExtActionGrid() const { return *m_extActionGrid; }
    // Whether the extension list (or its combo box) has the focus: the status counter counts it.
    bool ExtensionListFocused() const;

private:
    QGroupBox* createActionGroup(const QString& title, const QString& name, bool extension);
    void reload(bool extension);

    IPageHost& m_host;
    QRadioButton* m_copy = nullptr;
    QRadioButton* m_move = nullptr;
    QSplitter* m_splitter = nullptr;
    QComboBox* m_actionCombo = nullptr;
    QComboBox* m_extActionCombo = nullptr;
    TktStringGrid* m_actionGrid = nullptr;
    TktStringGrid* m_extActionGrid = nullptr;
    TktGridView* m_actionView = nullptr;
    TktGridView* m_extActionView = nullptr;
};

// The grid row of an action text: the type before the first ":", the parameters after it.
QStringList actionGridRow(const QString& action);

} // namespace zentavo::ui
