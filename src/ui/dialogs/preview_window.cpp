// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/preview_window.h"

#include "engine/action_preview.h"
#include "platform/file_ops.h"
#include "project/zentavo_project.h"
#include "ui/services/widget_hints.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace zentavo::ui {

namespace {

// The smallest size the preview window may be shrunk to.
constexpr int kMinWidth = 160;
constexpr int kMinHeight = 60;

// Holds the hourglass cursor for a scope.
class WaitCursor {
public:
    // The override cursor is set on construction and restored on destruction, so every way out of
    // a scope restores it. Copying is deleted so one scope cannot restore twice.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The path can be selected with the mouse. A minimum width of 1 lets a long path be cut off
// instead of widening the window.
QLabel* pathLabel(const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(1);
    return label;
}

} // namespace

// Keeps a reference to the project, which must outlive this window. The window flags make it a
// tool window that stays on top and has only a title and a close button.
TFrmPreview::TFrmPreview(const TZentavoProject& project, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_project(project) {
    setObjectName(QStringLiteral("FrmPreview"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(kMinWidth, kMinHeight);

    auto* toolBar = new QToolBar;
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setIconSize(QSize(16, 16));
    // Each button gets a step function that computes the target index when clicked. showFile then
    // previews the file at that index.
    auto addButton = [&](const char* name, const char* icon, QStyle::StandardPixmap fallback,
                         const QString& hint, auto step) {
        auto* button = new QToolButton;
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(
            QIcon::fromTheme(QString::fromLatin1(icon), style()->standardIcon(fallback)));
        button->setAutoRaise(true);
        setHint(button, hint);
        connect(button, &QToolButton::clicked, this, [this, step] { showFile(step()); });
        toolBar->addWidget(button);
        return button;
    };
    // The count is read at click time, so Last follows any change to the file list.
    const auto count = [this] { return int(m_project.FileList().size()); };
    FirstBtn = addButton("FirstBtn", "go-first", QStyle::SP_MediaSkipBackward, tr("First file"),
                         [] { return 0; });
    PrevBtn = addButton("PrevBtn", "go-previous", QStyle::SP_MediaSeekBackward, tr("Previous file"),
                        [this] { return CurrentFileIndex - 1; });
    NextBtn = addButton("NextBtn", "go-next", QStyle::SP_MediaSeekForward, tr("Next file"),
                        [this] { return CurrentFileIndex + 1; });
    // With an empty file list, Last computes -1, and ShowActionPreview ignores that index.
    LastBtn = addButton("LastBtn", "go-last", QStyle::SP_MediaSkipForward, tr("Last file"),
                        [count] { return count() - 1; });

    lblSrcFile = pathLabel(QStringLiteral("lblSrcFile"));
    lblTrgFile = pathLabel(QStringLiteral("lblTrgFile"));
    auto* labels = new QGridLayout;
    labels->addWidget(new QLabel(tr("Source:")), 0, 0);
    labels->addWidget(lblSrcFile, 0, 1);
    labels->addWidget(new QLabel(tr("Target:")), 1, 0);
    labels->addWidget(lblTrgFile, 1, 1);
    labels->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(toolBar);
    layout->addLayout(labels);
    layout->addStretch(1);
    // CurrentFileIndex is still -1 here, so all four buttons start disabled.
    updateButtons();
}

void TFrmPreview::ShowActionPreview(const QString& FileName, const QString& ActionText,
                                    int FileIndex, bool IsNewWindow) {
    Q_UNUSED(IsNewWindow);
    const QStringList& files = m_project.FileList();
    QString fileName = FileName;
    // A given FileName takes priority. Otherwise the index picks the file, and an out-of-range
    // index leaves the name empty.
    if (fileName.isEmpty() && FileIndex >= 0 && FileIndex < files.size())
        fileName = files.at(FileIndex);
    // A failed lookup only changes the caption. The index, action text and buttons keep their last
    // values.
    if (fileName.isEmpty() || !platform::pathExists(fileName)) {
        setWindowTitle(tr("Preview"));
        return;
    }
    // The state changes only after the file is known to exist, so a failed step does not move the
    // current file.
    CurrentFileName = fileName;
    CurrentFileIndex = FileIndex;
    CurrentActionText = ActionText;
    updateButtons();

    // The wait cursor stays until the function returns, which covers computing the preview.
    const WaitCursor wait;
    lblSrcFile->setText(fileName);
    lblSrcFile->setToolTip(fileName);
    // ExtensionPreview picks which action list the edited action belongs to. editedActionPreview
    // also receives that action's index and its edited text, and the file list is passed along
    // too.
    const QStringList& actions =
        ExtensionPreview ? m_project.ExtensionActionList() : m_project.FilenameActionList();
    const TPreviewCell preview = editedActionPreview(actions, ActionIndex, ActionText,
                                                     ExtensionPreview, FileIndex, fileName, &files);
    // An error replaces the target name and gets the "ERROR: " prefix in both the label and its
    // tooltip.
    const QString target = preview.Error.isEmpty() ? preview.Text : tr("ERROR: ") + preview.Error;
    lblTrgFile->setText(target);
    lblTrgFile->setToolTip(target);
}

void TFrmPreview::showFile(int index) {
    // Reuses the stored action text, so moving between files keeps previewing the same edited
    // action.
    ShowActionPreview(QString(), CurrentActionText, index, false);
}

// With 3 files at index 2, Next and Last are disabled while First and Prev are enabled; at index 0
// it is the reverse. With one file or index -1, all four are disabled.
void TFrmPreview::updateButtons() {
    const int count = int(m_project.FileList().size());
    const int index = CurrentFileIndex;
    const bool several = count >= 2;
    NextBtn->setEnabled(several && index >= 0 && index < count - 1);
    LastBtn->setEnabled(several && index >= 0 && index < count - 1);
    PrevBtn->setEnabled(several && index >= 1);
    FirstBtn->setEnabled(several && index > 0);
}

QString TFrmPreview::SourceText() const {
    return lblSrcFile->text();
}

QString TFrmPreview::TargetText() const {
    return lblTrgFile->text();
}

} // namespace zentavo::ui
