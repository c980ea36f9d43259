// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window on its rules page, with the action editor scripted: a test says what the user
// does in the editor, and counts how often it opened.
#include "common/temp_dir.h"
#include "grid/print_qt.h"
#include "window/scripted_prompts.h"

#include "grid/string_grid.h"
#include "project/zentavo_project.h"
#include "ui/dialogs/action_dialog.h"
#include "ui/main_window.h"
#include "ui/pages/rules_page.h"

#include <QAction>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

struct RulesWindow {
    TestDir dir;
    ScriptedPrompts* prompts = nullptr;
    std::unique_ptr<zentavo::ui::TForm1> form;
    zentavo::ui::TRulesPage* page = nullptr;
    // What the user does in the action editor; no script cancels it.
    std::function<bool(zentavo::ui::TActionFrm&)> script;
    int dialogs = 0;
    QString caption;      // the editor's caption, as last opened
    int actionIndex = -1; // its ActionIndex, as last opened

    RulesWindow() {
        auto scripted = std::make_unique<ScriptedPrompts>();
        prompts = scripted.get();
        form = std::make_unique<zentavo::ui::TForm1>(std::move(scripted),
                                                     dir.file(QStringLiteral("settings/1.ini")));
        page = form->RulesPage();
        page->RunActionDialog = [this](zentavo::ui::TActionFrm& dialog) {
            ++dialogs;
            caption = dialog.windowTitle();
            actionIndex = dialog.ActionIndex;
            return script && script(dialog);
        };
        form->SetCurrentPage(zentavo::ui::piRenamingActions);
    }
    ~RulesWindow() { form->Project().SetModified(false); }

    zentavo::TZentavoProject& project() const { return form->Project(); }
    zentavo::TktStringGrid& grid(bool extension) const {
        return extension ? page->ExtActionGrid() : page->ActionGrid();
    }
    template <typename T> T* find(const char* name) const {
        T* found = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QAction* action(const char* name) const { return find<QAction>(name); }
    // The texts of one column of a grid's data rows; none for an empty grid.
    QStringList column(bool extension, int col) const {
        const zentavo::TktStringGrid& g = grid(extension);
        QStringList texts;
        if (g.IsEmpty())
            return texts;
        for (int row = 1; row < g.RowCount(); ++row)
            texts.append(g.Cells(col, row));
        return texts;
    }
    // The grid's action texts, as the project should hold them.
    QStringList actions(bool extension) const {
        QStringList texts;
        const QStringList types = column(extension, 0);
        const QStringList parameters = column(extension, 1);
        for (int i = 0; i < types.size(); ++i)
            texts.append(parameters[i].isEmpty() ? types[i]
                                                 : QString(types[i] + ':' + parameters[i]));
        return texts;
    }
    // Files that exist in the test folder.
    QStringList makeFiles(const QStringList& names) const {
        QStringList files;
        for (const QString& name : names)
            files.append(dir.write(name, "x"));
        return files;
    }
    // Opens a project with these files and actions.
    void open(const QStringList& files, const QStringList& nameActions,
              const QStringList& extActions = {}) {
        zentavo::TZentavoProject saved;
        saved.AddFiles(files);
        saved.AddActions(nameActions);
        saved.AddExtActions(extActions);
        const QString path = dir.file(QStringLiteral("rules%1.zvp").arg(++m_projects));
        saved.SaveToFile(path);
        form->Project().SetModified(false);
        ASSERT_TRUE(form->OpenProject(path));
    }

private:
    int m_projects = 0;
};

// An editor script that types text into one line edit and presses OK.
inline std::function<bool(zentavo::ui::TActionFrm&)> typing(const char* edit, QString text) {
    return [edit, text](zentavo::ui::TActionFrm& dialog) {
        dialog.findChild<QLineEdit*>(QString::fromLatin1(edit))->setText(text);
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    };
}
