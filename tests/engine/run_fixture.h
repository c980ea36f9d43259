// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/temp_dir.h"
#include "engine/execution_run.h"
#include "engine/run_controller.h"
#include "project/zentavo_project.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QStringList>

#include <deque>
#include <memory>

namespace zentavo::test {

// A project over files of a test folder, built without recording edits.
struct RunProject {
    // The project the tests run; operator-> reaches it for calls these helpers don't wrap.
    TZentavoProject project;

    // The lock is held only while the file list is set; returning *this lets files() and actions()
    // be chained.
    RunProject& files(const QStringList& paths) {
        TProjectLock lock(project);
        project.SetFiles(paths);
        return *this;
    }
    // With the default empty second list, the extension actions are cleared, not left as they
    // were.
    RunProject& actions(const QStringList& lines, const QStringList& extensionLines = {}) {
        project.SetActions(lines);
        project.SetExtActions(extensionLines);
        return *this;
    }
    TZentavoProject* operator->() { return &project; }
};

// The same instant on every call, so a run's time-stamped output repeats from run to run.
inline QDateTime fixedTime() {
    return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
}

// A real run at a fixed time; with screenLog, the run's screen lines are collected there.
inline TRunOptions realRun(QStringList* screenLog = nullptr) {
    TRunOptions options;
    options.Now = fixedTime;
    options.ScreenLog = screenLog;
    return options;
}

// Every file under the folder with its bytes, and every folder, by relative path.
inline QMap<QString, QByteArray> treeOf(const QString& root) {
    QMap<QString, QByteArray> tree;
    // Hidden entries are listed too; folders are keyed with a trailing "/" and no bytes, so an
    // empty folder still counts and never equals an empty file. Files that cannot be opened are
    // left out.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        const QString name = base.relativeFilePath(path);
        if (it.fileInfo().isDir())
            tree.insert(name + "/", QByteArray());
        else if (file.open(QIODevice::ReadOnly))
            tree.insert(name, file.readAll());
    }
    return tree;
}

// Answers every question as scripted and records what was shown.
class ScriptedDialogs : public IRunDialogs {
public:
    QStringList errors, informations, questions;
    // Answers are used front first; once a queue is empty, OK/Cancel gets true, Yes/No gets false
    // and overwrite gets Yes.
    std::deque<bool> okCancel, yesNo;
    std::deque<TOverwriteAnswer> overwrite;
    QStringList opened;
    int progressCalls = 0;
    // Progress cancels only at this index; the default -1 matches no non-negative index.
    int cancelAt = -1;

    void ShowError(const QString& m) override { errors << m; }
    void ShowInformation(const QString& m) override { informations << m; }
    bool AskOkCancel(const QString& q) override { return pop(q, okCancel, true); }
    bool AskYesNo(const QString& q) override { return pop(q, yesNo, false); }
    TOverwriteAnswer AskOverwrite(const QString& q) override {
        return pop(q, overwrite, TOverwriteAnswer::Yes);
    }
    void OpenLogFile(const QString& path) override { opened << path; }
    void Progress(int index, int, const QString&, const QString&, bool, bool& cancel) override {
        ++progressCalls;
        // Written on every call, so a cancel set elsewhere is overwritten.
        cancel = index == cancelAt;
    }

private:
    // Each question is recorded whether a scripted answer remains or the fallback is used.
    template <class T> T pop(const QString& q, std::deque<T>& answers, T fallback) {
        questions << q;
        if (answers.empty())
            return fallback;
        T a = answers.front();
        answers.pop_front();
        return a;
    }
};

} // namespace zentavo::test
