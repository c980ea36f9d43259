// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/services/user_prompts.h"

class QWidget;

// The prompts as the user meets them: message boxes captioned with the application title and the
// desktop's file and folder dialogs, all modal to the given window.
namespace zentavo::ui {

class TMessageBoxPrompts : public IUserPrompts {
public:
    explicit TMessageBoxPrompts(QWidget* parent) : m_parent(parent) {}

    TPromptAnswer AskYesNoCancel(const QString& question) override;
    bool AskYesNo(const QString& question) override;
    bool AskOkCancel(const QString& question) override;
    void ShowError(const QString& message) override;
    void ShowInformation(const QString& message) override;
    QString AskOpenFileName(const QString& caption, const QString& startPath, const QString& filter,
                            const QString& defaultSuffix) override;
    QString AskSaveFileName(const QString& caption, const QString& startPath, const QString& filter,
                            const QString& defaultSuffix) override;
    QString AskFolder(const QString& caption, const QString& startFolder) override;
    void SetDialogParent(QWidget* parent) override { m_dialogParent = parent; }

private:
    QWidget* parent() const { return m_dialogParent ? m_dialogParent : m_parent; }

    QWidget* m_parent;
    QWidget* m_dialogParent = nullptr;
};

} // namespace zentavo::ui
