// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/options_page.h"

#include "engine/one_line_form.h"
#include "platform/paths.h"
#include "project/zentavo_project.h"
#include "ui/dialogs/expression_builder.h"
#include "ui/pages/page_host.h"
#include "ui/services/icons.h"
#include "ui/services/status_texts.h"
#include "ui/services/user_prompts.h"
#include "ui/services/widget_hints.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace zentavo::ui {

namespace {

// Creates a check box with no parent and the given object name; the layout it is later added to
// reparents it to the group box.
QCheckBox* checkBox(const QString& name, const QString& text) {
    auto* box = new QCheckBox(text);
    box->setObjectName(name);
    return box;
}

QRadioButton* radio(const QString& name, const QString& text) {
    auto* button = new QRadioButton(text);
    button->setObjectName(name);
    return button;
}

// The clear button is turned off for every edit of the page.
QLineEdit* lineEdit(const QString& name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setClearButtonEnabled(false);
    return edit;
}

// A row of an edit with its square button beside it.
QHBoxLayout* editRow(QLineEdit* edit, QToolButton* button) {
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    // Stretch 1 gives the edit all spare width, while the button keeps the fixed square size that
    // browseButton set.
    row->addWidget(edit, 1);
    row->addWidget(button);
    return row;
}

} // namespace

// Builds the four groups inside a scroll area, then connects each control to its project setter;
// the controls show nothing until Refresh fills them.
TOptionsPage::TOptionsPage(IPageHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    setObjectName(QStringLiteral("tsOptions"));
    // The default script editor is the expression builder, opened with the host's prompts; its
    // result is what editScript takes as "accepted".
    EditScript = [this](QWidget* parentWidget, QString& text) {
        return TExprFrm::Edit(parentWidget, m_host.Prompts(), text, false);
    };

    // Target location.
    auto* target = new QGroupBox(tr("Target location:"));
    m_useSource = radio(QStringLiteral("RBtnUseSrcLocation"), tr("Use source location"));
    m_useFolder = radio(QStringLiteral("RBtnUseFolderLocation"), tr("Use the following folder:"));
    m_targetFolder = lineEdit(QStringLiteral("EdtTargetFolder"));
    m_targetBrowse = browseButton(m_targetFolder, hintWithKey(tr("Browse"), tr("Ctrl+Down")));
    m_targetBrowse->setObjectName(QStringLiteral("BtnTargetFolder"));
    auto* targetLayout = new QGridLayout(target);
    // The "Use source location" radio spans both columns, and the folder radio shares row 1 with
    // its edit row, whose column 1 takes the spare width.
    targetLayout->addWidget(m_useSource, 0, 0, 1, 2);
    targetLayout->addWidget(m_useFolder, 1, 0);
    targetLayout->addLayout(editRow(m_targetFolder, m_targetBrowse), 1, 1);
    targetLayout->setColumnStretch(1, 1);

    // Existing files.
    auto* existing = new QGroupBox(tr("Existing files:"));
    m_overwriteExisting =
        checkBox(QStringLiteral("ChkOverwriteExisting"), tr("Overwite existing files"));
    m_overwritePrompt = checkBox(QStringLiteral("ChkOverwritePrompt"), tr("Overwrite prompt"));
    auto* silentNote = new QLabel(tr("Ignored in Silent mode!"));
    silentNote->setObjectName(QStringLiteral("LblIgnoredInSilentMode"));
    // The placeholder text role shows the note in the dimmer colour of edit placeholders.
    silentNote->setForegroundRole(QPalette::PlaceholderText);
    auto* existingLayout = new QGridLayout(existing);
    existingLayout->addWidget(m_overwriteExisting, 0, 0, 1, 3);
    // The empty column 0, at least 20 pixels wide, indents the prompt box under "Overwrite
    // existing files".
    existingLayout->setColumnMinimumWidth(0, 20);
    existingLayout->addWidget(m_overwritePrompt, 1, 1);
    existingLayout->addWidget(silentNote, 1, 2);
    existingLayout->setColumnStretch(2, 1);

    // Error handling.
    auto* errors = new QGroupBox(tr("Error handling:"));
    m_breakOnError = checkBox(QStringLiteral("ChkBreakOnError"), tr("Break on error"));
    auto* errorsLayout = new QVBoxLayout(errors);
    errorsLayout->addWidget(m_breakOnError);

    // Execution log.
    auto* log = new QGroupBox(tr("Execution log:"));
    m_logFile = lineEdit(QStringLiteral("EdtLogFile"));
    m_logBrowse = browseButton(m_logFile, hintWithKey(tr("Browse"), tr("Ctrl+Down")));
    m_logBrowse->setObjectName(QStringLiteral("BtnLogFile"));
    m_appendLog = checkBox(QStringLiteral("ChkAppendLog"), tr("Append log records"));
    m_logTypeText = radio(QStringLiteral("RBtnLogTypeText"), tr("Text"));
    m_logTypeXml = radio(QStringLiteral("RBtnLogTypeXML"), tr("XML"));
    m_extLogFile = lineEdit(QStringLiteral("EdtExtLogFile"));
    m_extLogBrowse = browseButton(m_extLogFile, hintWithKey(tr("Browse"), tr("Ctrl+Down")));
    m_extLogBrowse->setObjectName(QStringLiteral("BtnExtLogFile"));
    m_appendExtLog = checkBox(QStringLiteral("ChkAppendExtLog"), tr("Append extended log records"));
    m_extScript = lineEdit(QStringLiteral("EdtExtScript"));
    m_extScriptButton =
        browseButton(m_extScript, hintWithKey(tr("Expression builder"), tr("Ctrl+Down")));
    m_extScriptButton->setObjectName(QStringLiteral("BtnExtScript"));
    // This replaces the folder icon that browseButton gave the button, because it opens the script
    // editor rather than a file dialog.
    m_extScriptButton->setIcon(themedIcon(QStringLiteral("system-run")));

    auto* logTypes = new QWidget;
    auto* logTypesLayout = new QHBoxLayout(logTypes);
    logTypesLayout->setContentsMargins(0, 0, 0, 0);
    logTypesLayout->addWidget(m_logTypeText);
    logTypesLayout->addWidget(m_logTypeXml);
    logTypesLayout->addStretch(1);

    auto* logLayout = new QGridLayout(log);
    // A label and its control share one row, and the row++ on the control moves to the next row;
    // rows with only column 1 hold the append boxes. This gives rows 0 to 5: log file, append,
    // type, extended file, append extended, script.
    int row = 0;
    logLayout->addWidget(new QLabel(tr("Log file:")), row, 0);
    logLayout->addLayout(editRow(m_logFile, m_logBrowse), row++, 1);
    logLayout->addWidget(m_appendLog, row++, 1);
    logLayout->addWidget(new QLabel(tr("Log type:")), row, 0);
    logLayout->addWidget(logTypes, row++, 1);
    logLayout->addWidget(new QLabel(tr("Extended log file:")), row, 0);
    logLayout->addLayout(editRow(m_extLogFile, m_extLogBrowse), row++, 1);
    logLayout->addWidget(m_appendExtLog, row++, 1);
    logLayout->addWidget(new QLabel(tr("Extended log script:")), row, 0);
    logLayout->addLayout(editRow(m_extScript, m_extScriptButton), row++, 1);
    logLayout->setColumnStretch(1, 1);

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(target);
    layout->addWidget(existing);
    layout->addWidget(errors);
    layout->addWidget(log);
    layout->addStretch(1);
    // The scroll area lets a short window scroll the groups, and widgetResizable makes the content
    // follow the page's width.
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    // Write-back. The target location and the overwrite prompt write even while the window is
    // filling its controls; the project's setters ignore unchanged values.
    connect(m_useSource, &QRadioButton::toggled, this, [this](bool on) {
        // Switching radios emits toggled(false) for the old one and toggled(true) for the new one;
        // only the newly checked radio acts, so each switch writes once.
        if (!on)
            return;
        enableTargetEdit(false, false);
        m_host.Project().SetTargetDir(QString());
    });
    connect(m_useFolder, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        // The folder edit takes the focus only while the page is shown, so a filling or switching
        // done while the page is hidden moves no focus. The edit's current text becomes the target
        // at once.
        enableTargetEdit(true, isVisible());
        m_host.Project().SetTargetDir(m_targetFolder->text().trimmed());
    });
    connect(m_targetBrowse, &QToolButton::clicked, this, &TOptionsPage::browseTargetFolder);
    connect(m_overwriteExisting, &QCheckBox::toggled, this, [this](bool on) {
        // The prompt box follows the overwrite box even while the controls are being filled; only
        // the write-back waits for the filling to end.
        m_overwritePrompt->setEnabled(on);
        if (!m_host.Updating())
            m_host.Project().SetOverwriteExisting(on);
    });
    connect(m_overwritePrompt, &QCheckBox::toggled, this,
            [this](bool on) { m_host.Project().SetOverwritePrompt(on); });
    connect(m_breakOnError, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_host.Updating())
            m_host.Project().SetBreakOnError(on);
    });
    connect(m_appendLog, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_host.Updating())
            m_host.Project().SetAppendLog(on);
    });
    connect(m_appendExtLog, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_host.Updating())
            m_host.Project().SetAppendExtendedLog(on);
    });
    // Log type 0 is text and 1 is XML, matching the mapping in RefreshProperty.
    connect(m_logTypeText, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !m_host.Updating())
            m_host.Project().SetLogType(0);
    });
    connect(m_logTypeXml, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !m_host.Updating())
            m_host.Project().SetLogType(1);
    });
    // Each of the four edits hands its text over when editing finishes, and its key presses pass
    // through eventFilter for the Ctrl+Down shortcut.
    for (QLineEdit* edit : {m_targetFolder, m_logFile, m_extLogFile, m_extScript}) {
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { commitText(edit); });
        edit->installEventFilter(this);
    }
    connect(m_logBrowse, &QToolButton::clicked, this,
            [this] { browseLogFile(m_logFile, tr("Log file:")); });
    connect(m_extLogBrowse, &QToolButton::clicked, this,
            [this] { browseLogFile(m_extLogFile, tr("Extended log file:")); });
    connect(m_extScriptButton, &QToolButton::clicked, this, &TOptionsPage::editScript);

    // The page starts with the folder edit and its button disabled, since neither radio has been
    // checked yet.
    enableTargetEdit(false, false);
}

// The button can take the focus only by Tab, not by a click, so clicking it leaves the focus on
// the edit. Its side is the edit's size hint taken when the button is made.
QToolButton* TOptionsPage::browseButton(QLineEdit* edit, const QString& hint) {
    auto* button = new QToolButton;
    button->setIcon(themedIcon(QStringLiteral("folder-open")));
    button->setFocusPolicy(Qt::TabFocus);
    setHint(button, hint);
    // Square at the height of the edit beside it.
    const int side = edit->sizeHint().height();
    button->setFixedSize(side, side);
    return button;
}

// The target controls are filled directly, and every other property goes through RefreshProperty,
// so a full fill and a single-property refresh share the same code.
void TOptionsPage::Refresh() {
    setTargetControls(m_host.Project().TargetDir());
    RefreshProperty(QStringLiteral("OverwriteExisting"));
    RefreshProperty(QStringLiteral("OverwritePrompt"));
    RefreshProperty(QStringLiteral("BreakOnError"));
    RefreshProperty(QStringLiteral("LogFile"));
    RefreshProperty(QStringLiteral("AppendLog"));
    RefreshProperty(QStringLiteral("LogType"));
    RefreshProperty(QStringLiteral("ExtendedLogFile"));
    RefreshProperty(QStringLiteral("AppendExtendedLog"));
    RefreshProperty(QStringLiteral("ExtendedLogScript"));
}

void TOptionsPage::RefreshProperty(const QString& name) {
    const TZentavoProject& project = m_host.Project();
    // Names are matched case-insensitively, so "logtype" also refreshes the log type.
    auto is = [&name](const char* property) {
        return name.compare(QLatin1String(property), Qt::CaseInsensitive) == 0;
    };
    if (is("TargetDir")) {
        setTargetControls(project.TargetDir());
    } else if (is("OverwriteExisting")) {
        m_overwriteExisting->setChecked(project.OverwriteExisting());
        // The prompt's enabled state is set here too, because setChecked emits no toggled signal
        // when the value is unchanged.
        m_overwritePrompt->setEnabled(project.OverwriteExisting());
    } else if (is("OverwritePrompt")) {
        m_overwritePrompt->setChecked(project.OverwritePrompt());
    } else if (is("BreakOnError")) {
        m_breakOnError->setChecked(project.BreakOnError());
    } else if (is("LogFile")) {
        m_logFile->setText(project.LogFile());
    } else if (is("AppendLog")) {
        m_appendLog->setChecked(project.AppendLog());
    } else if (is("LogType")) {
        // Checking the other radio can leave the focus on the one being unchecked; when either of
        // them had the focus, it moves to the checked one. LogType 1 checks XML, and 0 or any
        // other value checks Text.
        const bool hadFocus = m_logTypeText->hasFocus() || m_logTypeXml->hasFocus();
        QRadioButton* checked = project.LogType() == 1 ? m_logTypeXml : m_logTypeText;
        checked->setChecked(true);
        if (hadFocus)
            checked->setFocus();
    } else if (is("ExtendedLogFile")) {
        m_extLogFile->setText(project.ExtendedLogFile());
    } else if (is("AppendExtendedLog")) {
        m_appendExtLog->setChecked(project.AppendExtendedLog());
    } else if (is("ExtendedLogScript")) {
        m_extScript->setText(project.ExtendedLogScript());
    }
}

void TOptionsPage::FlushEdits() {
    // Only texts the user typed since they were last handed over; the others show the project.
    for (QLineEdit* edit : {m_targetFolder, m_logFile, m_extLogFile, m_extScript}) {
        // setText clears the modified flag, so edits that were filled from the project are skipped
        // and only typed text is written.
        if (edit->isModified())
            commitText(edit);
    }
}

bool TOptionsPage::UseTargetFolder() const {
    return m_useFolder->isChecked();
}

void TOptionsPage::setTargetControls(const QString& targetDir) {
    // The edit is cleared before the source radio is checked, so an old folder does not linger in
    // it.
    if (targetDir.isEmpty()) {
        m_targetFolder->clear();
        m_useSource->setChecked(true);
        enableTargetEdit(false, false);
    } else {
        // The text is set before the folder radio is checked, because that radio's toggled handler
        // writes the edit's text as the target; in the reverse order it would write the old text.
        // The explicit enableTargetEdit also covers the case where the radio was already checked
        // and no signal fired.
        m_targetFolder->setText(targetDir);
        m_useFolder->setChecked(true);
        enableTargetEdit(true, false);
    }
}

void TOptionsPage::enableTargetEdit(bool on, bool focus) {
    m_targetFolder->setEnabled(on);
    m_targetBrowse->setEnabled(on);
    if (on && focus)
        m_targetFolder->setFocus();
}

void TOptionsPage::commitText(QLineEdit* edit) {
    // The modified flag is cleared first, so a later FlushEdits does not write the same text
    // again. A disabled edit, such as the folder edit while the source location is chosen, writes
    // nothing.
    edit->setModified(false);
    if (!edit->isEnabled())
        return;
    const QString text = edit->text().trimmed();
    TZentavoProject& project = m_host.Project();
    // The target folder is written even while the controls are being filled, but only when "Use
    // the following folder:" is checked; the other edits wait until the filling ends.
    if (edit == m_targetFolder) {
        if (m_useFolder->isChecked())
            project.SetTargetDir(text);
        return;
    }
    if (m_host.Updating())
        return;
    if (edit == m_logFile)
        project.SetLogFile(text);
    else if (edit == m_extLogFile)
        project.SetExtendedLogFile(text);
    else if (edit == m_extScript)
        project.SetExtendedLogScript(text);
}

void TOptionsPage::browseTargetFolder() {
    const QString current = m_targetFolder->text().trimmed();
    // The dialog starts in the typed folder only when that folder exists; otherwise it gets no
    // start folder.
    const QString start = platform::isFolder(current) ? current : QString();
    const QString folder = m_host.Prompts().AskFolder(tr("Select folder:"), start);
    // An empty answer means the dialog was cancelled, so the edit and the project are left
    // unchanged.
    if (folder.isEmpty())
        return;
    m_targetFolder->setText(folder);
    commitText(m_targetFolder);
}

void TOptionsPage::browseLogFile(QLineEdit* edit, const QString& caption) {
    // The typed text is offered as the start name, and "txt" is the suffix given for a name typed
    // without one.
    const QString file = m_host.Prompts().AskSaveFileName(caption, edit->text().trimmed(),
                                                          tr("Text files (*.txt);;All files (*)"),
                                                          QStringLiteral("txt"));
    if (file.isEmpty())
        return;
    edit->setText(file);
    commitText(edit);
}

void TOptionsPage::editScript() {
    // The stored one-line form is turned into lines for editing. An unset editor, or an editor
    // that returns false, leaves the script as it was.
    QString text = FromOneLine(m_extScript->text());
    if (!EditScript || !EditScript(this, text))
        return;
    // Trailing blanks go, leading ones stay.
    qsizetype end = text.size();
    // Only trailing whitespace is cut, so "a\n  b \n\n" becomes "a\n  b" and the leading spaces of
    // a line stay.
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    m_extScript->setText(ToOneLine(QStringView(text).left(end)));
    commitText(m_extScript);
}

bool TOptionsPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only Ctrl alone with Down matches, so Ctrl+Shift+Down passes on. The key press is
        // consumed only when the watched object is one of the four edits.
        if (key->key() == Qt::Key_Down && key->modifiers() == Qt::ControlModifier) {
            if (watched == m_targetFolder)
                m_targetBrowse->click();
            else if (watched == m_logFile)
                m_logBrowse->click();
            else if (watched == m_extLogFile)
                m_extLogBrowse->click();
            else if (watched == m_extScript)
                m_extScriptButton->click();
            else
                return QWidget::eventFilter(watched, event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zentavo::ui
