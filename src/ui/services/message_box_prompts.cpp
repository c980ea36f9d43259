// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/message_box_prompts.h"

#include "platform/qt_path.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace zentavo::ui {

namespace {

QString title() {
    return QApplication::applicationName();
}

// A file dialog of the desktop with the suffix added to names typed without one. The chosen path
// is matched back to the names on disk, which Qt reads otherwise where they are not UTF-8.
QString runFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& caption,
                      const QString& startPath, const QString& filter,
                      const QString& defaultSuffix) {
    QFileDialog dialog(parent, caption, startPath, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return platform::pathOfQtPath(dialog.selectedFiles().constFirst());
}

// A message box captioned with the application title, modal to the whole application and
// raised and activated when it shows, so that it comes out on top of whatever dialog is up (a
// run's progress dialog) and takes the keyboard, with or without a window manager.
QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, title(), text, buttons, parent);
    box.setDefaultButton(defaultButton);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    box.raise();
    box.activateWindow();
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

TPromptAnswer TMessageBoxPrompts::AskYesNoCancel(const QString& question) {
    switch (ask(parent(), QMessageBox::Question, question,
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return TPromptAnswer::Yes;
    case QMessageBox::No:
        return TPromptAnswer::No;
    default:
        return TPromptAnswer::Cancel;
    }
}

bool TMessageBoxPrompts::AskYesNo(const QString& question) {
    return ask(parent(), QMessageBox::Question, question, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::Yes) == QMessageBox::Yes;
}

bool TMessageBoxPrompts::AskOkCancel(const QString& question) {
    return ask(parent(), QMessageBox::Question, question, QMessageBox::Ok | QMessageBox::Cancel,
               QMessageBox::Ok) == QMessageBox::Ok;
}

void TMessageBoxPrompts::ShowError(const QString& message) {
    ask(parent(), QMessageBox::Critical, message, QMessageBox::Ok, QMessageBox::Ok);
}

void TMessageBoxPrompts::ShowInformation(const QString& message) {
    ask(parent(), QMessageBox::Information, message, QMessageBox::Ok, QMessageBox::Ok);
}

QString TMessageBoxPrompts::AskOpenFileName(const QString& caption, const QString& startPath,
                                            const QString& filter, const QString& defaultSuffix) {
    return runFileDialog(parent(), QFileDialog::AcceptOpen, caption, startPath, filter,
                         defaultSuffix);
}

QString TMessageBoxPrompts::AskSaveFileName(const QString& caption, const QString& startPath,
                                            const QString& filter, const QString& defaultSuffix) {
    return runFileDialog(parent(), QFileDialog::AcceptSave, caption, startPath, filter,
                         defaultSuffix);
}

QString TMessageBoxPrompts::AskFolder(const QString& caption, const QString& startFolder) {
    return platform::pathOfQtPath(
        QFileDialog::getExistingDirectory(parent(), caption, startFolder));
}

} // namespace zentavo::ui
