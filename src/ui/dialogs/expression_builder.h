// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QsciScintilla;

// The expression builder: a code editor for an expression of the calculator, lists of functions,
// variables, operators and ready-made expressions to insert, expression files to load and save,
// and a check of the text before the dialog accepts it.
namespace zentavo::ui {

class IUserPrompts;
class TSynKTZScriptSyn;

class TExprFrm : public QDialog {
    Q_OBJECT

public:
    explicit TExprFrm(IUserPrompts& prompts, QWidget* parent = nullptr);

    // Edits a multi-line expression in the modal dialog over owner. On OK text takes the edited
    // text without its trailing blanks and line ends (and without its leading blanks when
    // trimLeadingBlanks is set) and the result is true; on Cancel text stays as it was.
    static bool Edit(QWidget* owner, IUserPrompts& prompts, QString& text, bool trimLeadingBlanks);

    // The editor's text, its line ends made CR LF.
    void SetText(const QString& text);
    // The editor's text as OK hands it back.
    QString Text() const;
    bool TrimLeadingBlanks = false;

    // Inserts the selected item of the list on the active tab, as the Add button does; nothing
    // without a selected item.
    void AddSelectedItem();
    // Puts an item into the editor at the caret (one undoable edit): a blank in front where the
    // text needs one, the caret after its first "(".
    void InsertItem(const QString& item);

    // The caret and the selection in UTF-16 units from the start of the text.
    int CaretOffset() const;
    QString SelectedText() const;
    // Selects length units from offset (the caret goes to the end of the selection).
    void SelectRange(int offset, int length);

    QsciScintilla* Editor() const { return m_editor; }

public Q_SLOTS:
    // Checks the text; the first failure is shown and selected, and the dialog stays open.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createLists();
    QListWidget* createList(const QString& name, const QStringList& items);
    void updateCommands();
    void openFile();
    void saveFile();
    void clearText();
    void showHelp();

    IUserPrompts& m_prompts;
    QsciScintilla* m_editor = nullptr;
    TSynKTZScriptSyn* m_lexer = nullptr;
    QTabWidget* m_tabs = nullptr;
    QListWidget* m_functions = nullptr;
    QLabel* m_description = nullptr;
    QListWidget* m_operators = nullptr;
    QListWidget* m_predefined = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_ok = nullptr;
    QAction* m_save = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    bool m_shown = false;
};

} // namespace zentavo::ui
