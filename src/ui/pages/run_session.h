// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/run_controller.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>
#include <mutex>

class QWidget;

namespace zentavo {
class TZentavoProject;
}

// One run (or undo of a run) of the engine off the window thread. The work runs on a worker
// thread; every question and message it asks is put to the user on the window thread, on top
// of the progress dialog, while the worker waits for the answer. Its progress reaches the window
// thread by a queued call that is posted only when the last one has been shown, so a fast run
// pays no more than a lock per file for it; the window shows it at most every few hundredths of
// a second in the progress dialog with Cancel. The window keeps painting meanwhile; input goes
// only to the progress dialog and the questions.
namespace zentavo::ui {

class IUserPrompts;
class TModalWait;
class TProgressFrm;

class TRunSession : public QObject, public IRunDialogs {
    Q_OBJECT

public:
    // prompts answer the questions; dialogParent is the window the dialogs belong to.
    TRunSession(IUserPrompts& prompts, QWidget* dialogParent);
    ~TRunSession() override;

    // Called once on the worker thread right before the run's final message, when the run's
    // results are complete: the place for work on them that should not hold up the window.
    std::function<void()> PrepareResults;
    // Called once on the window thread after PrepareResults, with the progress dialog closed:
    // the results are shown, then the final message.
    std::function<void()> ShowResults;
    // Opens a file with the desktop's program for it (the log, when the user asks to).
    std::function<void(const QString& path)> OpenFile;
    // Shows the busy cursor for the whole work (an undo has no progress dialog to show).
    bool BusyFromStart = false;

    // Runs work on a worker thread and returns when it has ended. The project is handed to that
    // thread for the time, so that whatever the engine does to it happens in its own thread. An
    // exception escaping work is thrown again here.
    void Run(TZentavoProject& project, const std::function<void()>& work);

    // Whether ShowResults ran.
    bool ResultsShown() const { return m_resultsShown; }
    // The progress dialog while it is shown; nullptr before and after.
    TProgressFrm* ProgressDialog() const;

    // IRunDialogs, called on the worker thread.
    void ShowError(const QString& message) override;
    void ShowInformation(const QString& message) override;
    bool AskOkCancel(const QString& question) override;
    bool AskYesNo(const QString& question) override;
    TOverwriteAnswer AskOverwrite(const QString& question) override;
    void OpenLogFile(const QString& path) override;
    void Progress(int index, int fileCount, const QString& source, const QString& target,
                  bool isTest, bool& cancel) override;

protected:
    // Keeps the window open while the work goes on.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TProgressState {
        bool Seen = false;
        int Index = 0;
        int FileCount = 0;
        QString Source;
        QString Target;
    };
    enum class TDialogState { NotShown, Shown, Closed };

    // Runs f on the window thread and waits for it; the busy cursor steps aside meanwhile.
    void onWindowThread(const std::function<void()>& f);
    // Puts a question or message to the user on the window thread: on top of the progress
    // dialog while the run shows one (brought up to date first), else on top of the window.
    void askOnWindowThread(const std::function<void()>& ask);
    // Before the final message: the results, once, with the progress dialog closed.
    void finishResults();
    // The queued call of Progress: shows the latest progress, or again a little later when it
    // was shown only just now.
    void progressPosted();
    void showProgress();
    void closeProgress();
    void setBusy(bool busy);

    IUserPrompts& m_prompts;
    QPointer<QWidget> m_dialogParent;
    std::mutex m_progressLock;
    TProgressState m_progress;
    std::atomic_bool m_progressPosted = false;
    QElapsedTimer m_progressShown;
    std::atomic_bool m_cancel = false;
    TModalWait* m_wait = nullptr;
    TProgressFrm* m_dialog = nullptr;
    TDialogState m_dialogState = TDialogState::NotShown;
    bool m_busy = false;
    bool m_resultsShown = false;
};

} // namespace zentavo::ui
