// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QEventLoop;

// The window's one way to wait on its own thread for work that runs on another, as a modal
// dialog's exec() waits for its answer: the window keeps painting, timers fire and the worker's
// queued calls (progress, questions) are handled, while user input is held back until the
// waiter's own modal dialog is up and takes it. Everything else in the window waits through
// signals.
namespace zentavo::ui {

// Tells the window thread that a wait has ended, so that what was held back while the window
// waited can go on.
class TModalWaitSignals : public QObject {
    Q_OBJECT

public:
    static TModalWaitSignals& Instance();

Q_SIGNALS:
    // Emitted on the window thread when Exec returns.
    void Ended();
};

class TModalWait {
public:
    TModalWait();
    ~TModalWait();
    TModalWait(const TModalWait&) = delete;
    TModalWait& operator=(const TModalWait&) = delete;

    // Handles the window's events until Finish is called; returns at once when it already was.
    void Exec();
    // Ends Exec. May be called from any thread, once.
    void Finish();
    // Lets user input through (a modal dialog is up, so only it gets any) or holds it back again.
    // Window thread only.
    void SetInputAccepted(bool accepted);

    // Whether the window thread is waiting in Exec now.
    static bool Waiting();

private:
    QObject m_context; // lives on the window thread; Finish's queued call runs there
    QEventLoop* m_loop = nullptr;
    bool m_finished = false;
    bool m_inputAccepted = false;
};

} // namespace zentavo::ui
