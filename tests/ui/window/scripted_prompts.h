// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/services/user_prompts.h"

#include <QStringList>

#include <deque>

// Answers the window's questions from a script and records every question and message, so that a
// test sees exactly what a user would have been asked.
class ScriptedPrompts : public zentavo::ui::IUserPrompts {
public:
    std::deque<zentavo::ui::TPromptAnswer> answers; // Yes/No/Cancel and OK/Cancel questions
    std::deque<QString> fileNames;                  // file and folder choices ("" = cancel)
    QStringList asked;                              // questions and messages, in order
    QStringList errors;

    zentavo::ui::TPromptAnswer AskYesNoCancel(const QString& question) override {
        asked.append(question);
        return next();
    }
    bool AskYesNo(const QString& question) override {
        asked.append(question);
        return next() == zentavo::ui::TPromptAnswer::Yes;
    }
    bool AskOkCancel(const QString& question) override {
        asked.append(question);
        return next() == zentavo::ui::TPromptAnswer::Yes;
    }
    void ShowError(const QString& message) override {
        asked.append(message);
        errors.append(message);
    }
    void ShowInformation(const QString& message) override { asked.append(message); }
    QString AskOpenFileName(const QString& caption, const QString&, const QString&,
                            const QString&) override {
        return nextFile(caption);
    }
    QString AskSaveFileName(const QString& caption, const QString&, const QString&,
                            const QString&) override {
        return nextFile(caption);
    }
    QString AskFolder(const QString& caption, const QString&) override { return nextFile(caption); }

private:
    zentavo::ui::TPromptAnswer next() {
        if (answers.empty())
            return zentavo::ui::TPromptAnswer::Cancel;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString nextFile(const QString& caption) {
        asked.append(caption);
        if (fileNames.empty())
            return {};
        QString name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
};
