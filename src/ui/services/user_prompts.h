// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Every question, message and file or folder choice the window puts to the user goes through
// this interface: QMessageBox and the file dialogs in the program, a scripted answerer in tests.
namespace zentavo::ui {

enum class TPromptAnswer { Yes, No, Cancel };

class IUserPrompts {
public:
    virtual ~IUserPrompts() = default;

    // A question with Yes, No and Cancel (question icon).
    virtual TPromptAnswer AskYesNoCancel(const QString& question) = 0;
    // A question with Yes and No: true for Yes.
    virtual bool AskYesNo(const QString& question) = 0;
    // A question with OK and Cancel: true for OK.
    virtual bool AskOkCancel(const QString& question) = 0;
    // An error box.
    virtual void ShowError(const QString& message) = 0;
    // An information box.
    virtual void ShowInformation(const QString& message) = 0;

    // The file to open: empty when the user cancels. filter is in Qt's form
    // ("Projects (*.zvp);;All files (*)"); defaultSuffix is added to a name typed without one.
    virtual QString AskOpenFileName(const QString& caption, const QString& startPath,
                                    const QString& filter, const QString& defaultSuffix) = 0;
    // The file to save to, with the overwrite question: empty when the user cancels.
    virtual QString AskSaveFileName(const QString& caption, const QString& startPath,
                                    const QString& filter, const QString& defaultSuffix) = 0;
    // A folder: empty when the user cancels.
    virtual QString AskFolder(const QString& caption, const QString& startFolder) = 0;

    // The window the following questions and messages belong to: they are shown modal, on top
    // of it, with the keyboard. nullptr gives them back to the prompts' own window. Answerers
    // that show nothing ignore it.
    virtual void SetDialogParent(QWidget* parent) { (void)parent; }
};

} // namespace zentavo::ui
