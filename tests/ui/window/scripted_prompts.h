// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/services/user_prompts.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <deque>

// Answers the window's questions from a script and records every question and message, so that a
// test sees exactly what a user would have been asked. An answer the script holds that no
// question took fails the test: the question it was meant for was never asked.
class ScriptedPrompts : public zentavo::ui::IUserPrompts {
public:
    std::deque<zentavo::ui::TPromptAnswer> answers; // Yes/No/Cancel and OK/Cancel questions
    std::deque<QString> fileNames;                  // file and folder choices ("" = cancel)
    QStringList asked;                              // questions and messages, in order
    QStringList errors;
    // For each entry of asked, the object name of the visible window it was put on top of, or ""
    // for the main window.
    QStringList askedOver;

    ~ScriptedPrompts() override {
        EXPECT_TRUE(answers.empty()) << answers.size() << " scripted answers were not asked for";
        EXPECT_TRUE(fileNames.empty())
            << fileNames.size() << " scripted file names were not asked for";
    }

    zentavo::ui::TPromptAnswer AskYesNoCancel(const QString& question) override {
        record(question);
        return next();
    }
    bool AskYesNo(const QString& question) override {
        record(question);
        return next() == zentavo::ui::TPromptAnswer::Yes;
    }
    bool AskOkCancel(const QString& question) override {
        record(question);
        return next() == zentavo::ui::TPromptAnswer::Yes;
    }
    void ShowError(const QString& message) override {
        record(message);
        errors.append(message);
    }
    void ShowInformation(const QString& message) override { record(message); }
    QString AskOpenFileName(const QString& caption, const QString&, const QString&,
                            const QString&) override {
        return nextFile(caption);
    }
    QString AskSaveFileName(const QString& caption, const QString&, const QString&,
                            const QString&) override {
        return nextFile(caption);
    }
    QString AskFolder(const QString& caption, const QString&) override { return nextFile(caption); }
    void SetDialogParent(QWidget* parent) override { m_dialogParent = parent; }

private:
    void record(const QString& text) {
        asked.append(text);
        askedOver.append(m_dialogParent && m_dialogParent->isVisible()
                             ? m_dialogParent->objectName()
                             : QString());
    }
    zentavo::ui::TPromptAnswer next() {
        if (answers.empty())
            return zentavo::ui::TPromptAnswer::Cancel;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString nextFile(const QString& caption) {
        record(caption);
        if (fileNames.empty())
            return {};
        QString name = fileNames.front();
        fileNames.pop_front();
        return name;
    }

    QPointer<QWidget> m_dialogParent;
};
