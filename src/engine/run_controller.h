// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/execution_run.h"

#include <QString>
#include <QStringList>

#include <vector>

// The main window's run: its checks, questions and final messages, with every dialog behind an
// interface so that the window shows them and tests answer them directly.
namespace zentavo {

class TZentavoProject;

// The questions and messages of a run from the main window.
class IRunDialogs {
public:
    virtual ~IRunDialogs() = default;
    // An error box titled with the application title.
    virtual void ShowError(const QString& message) = 0;
    // An information box.
    virtual void ShowInformation(const QString& message) = 0;
    // A question with OK and Cancel: true for OK.
    virtual bool AskOkCancel(const QString& question) = 0;
    // A question with Yes and No: true for Yes.
    virtual bool AskYesNo(const QString& question) = 0;
    // The overwrite question with Yes, No and Cancel.
    virtual TOverwriteAnswer AskOverwrite(const QString& question) = 0;
    // Opens the log file with the system's program for it.
    virtual void OpenLogFile(const QString& path) = 0;
    // The progress of the run; setting cancel ends it.
    virtual void Progress(int index, int fileCount, const QString& source, const QString& target,
                          bool isTest, bool& cancel) = 0;
};

class TRunController {
public:
    TRunController(TZentavoProject& project, IRunDialogs& dialogs)
        : m_project(project), m_dialogs(dialogs) {}

    // Whether the window's target choice is "Use the following folder:".
    bool UseTargetFolder = false;
    // The environment setting "XMLLog": the screen log in XML form.
    bool XmlScreenLog = false;
    // Passed on to the run loop (clock and test hook).
    TRunOptions LoopOptions;

    // Runs the checks, asks, runs the loop and reports. Never throws: every failure is shown
    // through the dialogs.
    void ExecuteProject(bool isTest);
    // Undoes the last real run; the error is shown and "Undo Execution" stays enabled on failure.
    void UndoExecution();

    // What the window shows after a run.
    const std::vector<TPreviewRow>& PreviewRows() const { return m_previewRows; }
    const QStringList& ScreenLog() const { return m_screenLog; }
    int ProcessedCount() const { return m_processed; }
    // The state of "Undo Execution" (button and menu item) and the button's hint.
    bool UndoEnabled = false;
    QString UndoHint = QStringLiteral("Undo Execution");
    // The undo journal of the run "Undo Execution" takes back: the last real run's, or one the
    // window offers (see unfinishedRunUndo); empty when there is none.
    QString Journal;

private:
    bool runChecks(bool isTest);
    void showFinalMessage(bool isTest);
    void updateUndoState();

    TZentavoProject& m_project;
    IRunDialogs& m_dialogs;
    std::vector<TPreviewRow> m_previewRows;
    QStringList m_screenLog;
    int m_processed = 0;
    int m_skipped = 0;
    int m_failed = 0;
    std::vector<TLeftOutFile> m_leftOut;
};

// What "Undo Execution" offers when the window has no run of its own to undo: the user's newest
// run when it was interrupted (a crash, a kill, a failure) or its undo stopped part-way, so that
// it can be taken back after a restart. Journal is empty when there is no such run. Never fails.
struct TOfferedUndo {
    QString Journal;
    QString Hint; // "Undo Execution (project - start time)"
};
TOfferedUndo unfinishedRunUndo(const QString& journalFolder);

// The text of the final message for a real run's count. Never fails.
QString processedMessage(int count);

} // namespace zentavo
