// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

namespace zentavo {
class TZentavoProject;
}

// The live preview of an action being edited: a small window that stays on top and shows, for
// one file of the project at a time, its source path and the name the actions before the edited
// one and then the edited action give it.
namespace zentavo::ui {

class TFrmPreview : public QWidget {
    Q_OBJECT

public:
    // The window frees itself when closed.
    explicit TFrmPreview(const TZentavoProject& project, QWidget* parent = nullptr);

    // The action text shown, the edited action's place in its list, and whether that list is
    // the extension list.
    QString CurrentActionText;
    int ActionIndex = 0;
    bool ExtensionPreview = false;
    // The file shown: its index in the project's file list (-1 before the first one) and path.
    int CurrentFileIndex = -1;
    QString CurrentFileName;
    // 2 when the action editor opened the window, 0 otherwise.
    int PreviewType = 0;

    // Shows ActionText for FileName, or, when FileName is empty, for the project's file at
    // FileIndex. No file, or a file that does not exist, only sets the caption to "Preview"
    // and leaves the labels as they were. IsNewWindow: the window was just created.
    void ShowActionPreview(const QString& FileName, const QString& ActionText, int FileIndex,
                           bool IsNewWindow);

    QString SourceText() const;
    QString TargetText() const;

private:
    void showFile(int index);
    void updateButtons();

    const TZentavoProject& m_project;
    QLabel* lblSrcFile = nullptr;
    QLabel* lblTrgFile = nullptr;
    QToolButton* FirstBtn = nullptr;
    QToolButton* PrevBtn = nullptr;
    QToolButton* NextBtn = nullptr;
    QToolButton* LastBtn = nullptr;
};

} // namespace zentavo::ui
