// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

// The page "Choose execution parameters": where the files go, what happens to existing files and
// on errors, and the logs. Every control shows one project property and hands a change back to
// the project's undoable setter.
namespace zentavo::ui {

class IPageHost;

class TOptionsPage : public QWidget {
    Q_OBJECT

public:
    explicit TOptionsPage(IPageHost& host, QWidget* parent = nullptr);

    // Fills every control from the project.
    void Refresh();
    // Fills the controls of one property after an undo or redo (property name as the project
    // names it); other names are ignored.
    void RefreshProperty(const QString& name);
    // Hands the texts still being edited to the project (before a save, a run or closing).
    void FlushEdits();
    // Whether "Use the following folder:" is chosen, whatever its edit holds.
    bool UseTargetFolder() const;
    // Extended-log script editing: converts the one-line form to lines, lets the user edit it and
    // stores the result; replaceable so that the expression builder can take over.
    std::function<bool(QWidget* parent, QString& text)> EditScript;

private:
    QToolButton* browseButton(QLineEdit* edit, const QString& hint);
    void setTargetControls(const QString& targetDir);
    void enableTargetEdit(bool on, bool focus);
    void browseTargetFolder();
    void browseLogFile(QLineEdit* edit, const QString& caption);
    void editScript();
    void commitText(QLineEdit* edit);
    bool eventFilter(QObject* watched, QEvent* event) override;

    IPageHost& m_host;
    QRadioButton* m_useSource;
    QRadioButton* m_useFolder;
    QLineEdit* m_targetFolder;
    QToolButton* m_targetBrowse;
    QCheckBox* m_overwriteExisting;
    QCheckBox* m_overwritePrompt;
    QCheckBox* m_breakOnError;
    QLineEdit* m_logFile;
    QToolButton* m_logBrowse;
    QCheckBox* m_appendLog;
    QRadioButton* m_logTypeText;
    QRadioButton* m_logTypeXml;
    QLineEdit* m_extLogFile;
    QToolButton* m_extLogBrowse;
    QCheckBox* m_appendExtLog;
    QLineEdit* m_extScript;
    QToolButton* m_extScriptButton;
};

} // namespace zentavo::ui
