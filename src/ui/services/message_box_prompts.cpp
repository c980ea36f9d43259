// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/message_box_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace zentavo::ui {

namespace {

QString title() {
    return QApplication::applicationName();
}

// A file dialog of the desktop with the suffix added to names typed without one.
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
    return dialog.selectedFiles().constFirst();
}

} // namespace

TPromptAnswer TMessageBoxPrompts::AskYesNoCancel(const QString& question) {
    switch (QMessageBox::question(m_parent, title(), question,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                  QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return TPromptAnswer::Yes;
    case QMessageBox::No:
        return TPromptAnswer::No;
    default:
        return TPromptAnswer::Cancel;
    }
}

bool TMessageBoxPrompts::AskYesNo(const QString& question) {
    return QMessageBox::question(m_parent, title(), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

bool TMessageBoxPrompts::AskOkCancel(const QString& question) {
    return QMessageBox::question(m_parent, title(), question, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
}

void TMessageBoxPrompts::ShowError(const QString& message) {
    QMessageBox::critical(m_parent, title(), message);
}

void TMessageBoxPrompts::ShowInformation(const QString& message) {
    QMessageBox::information(m_parent, title(), message);
}

QString TMessageBoxPrompts::AskOpenFileName(const QString& caption, const QString& startPath,
                                            const QString& filter, const QString& defaultSuffix) {
    return runFileDialog(m_parent, QFileDialog::AcceptOpen, caption, startPath, filter,
                         defaultSuffix);
}

QString TMessageBoxPrompts::AskSaveFileName(const QString& caption, const QString& startPath,
                                            const QString& filter, const QString& defaultSuffix) {
    return runFileDialog(m_parent, QFileDialog::AcceptSave, caption, startPath, filter,
                         defaultSuffix);
}

QString TMessageBoxPrompts::AskFolder(const QString& caption, const QString& startFolder) {
    return QFileDialog::getExistingDirectory(m_parent, caption, startFolder);
}

} // namespace zentavo::ui
