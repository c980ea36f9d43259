// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window as the window tests meet it: scripted prompts, a settings file and a state
// folder (the journals of its runs) of its own in a fresh folder, and look-ups of its controls and
// commands by object name.
#include "common/temp_dir.h"
#include "grid/print_qt.h"
#include "window/scripted_prompts.h"

#include "project/zentavo_project.h"
#include "ui/main_window.h"

#include <QAction>
#include <gtest/gtest.h>

#include <memory>

struct TestWindow {
    QByteArray oldState;
    bool hadState = false;
    TestDir dir;
    ScriptedPrompts* prompts = nullptr;
    std::unique_ptr<zentavo::ui::TForm1> form;

    // stateFolder: the state folder of a window "restarted" after another; a fresh one if empty.
    explicit TestWindow(const QString& stateFolder = QString())
        : oldState(qgetenv("XDG_STATE_HOME")),
          hadState(qEnvironmentVariableIsSet("XDG_STATE_HOME")) {
        qputenv("XDG_STATE_HOME",
                (stateFolder.isEmpty() ? dir.file(QStringLiteral("state")) : stateFolder).toUtf8());
        auto scripted = std::make_unique<ScriptedPrompts>();
        prompts = scripted.get();
        form = std::make_unique<zentavo::ui::TForm1>(std::move(scripted),
                                                     dir.file(QStringLiteral("settings/1.ini")));
    }

    // The state folder goes with the window, so that what runs after it writes no journal into a
    // folder that is gone or about to go.
    ~TestWindow() {
        form.reset();
        if (hadState)
            qputenv("XDG_STATE_HOME", oldState);
        else
            qunsetenv("XDG_STATE_HOME");
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    zentavo::TZentavoProject& project() const { return form->Project(); }
    template <typename T> T* find(const QString& name) const {
        T* found = form->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QAction* action(const char* name) const { return find<QAction>(QString::fromLatin1(name)); }
    void trigger(const char* name) const {
        if (QAction* found = action(name))
            found->trigger();
    }
};
