// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

// Work the window holds back while something holds the window (a progress dialog, a modal
// dialog or a popup, or a wait for work on another thread), so that it never starts inside
// another handler's event loop.
namespace zentavo::ui {

// Whether a progress dialog, a modal dialog, a popup or a wait of the window holds the program.
bool WindowBusy();

// Runs a step on the window thread, from the event loop, as soon as the window is free. It looks
// once after firstLookMs and then each time a window hides or a wait ends, so it never polls.
// It is a child of its owner and runs nothing once the owner is gone.
class TWindowFreeStep : public QObject {
    Q_OBJECT

public:
    TWindowFreeStep(QObject* owner, std::function<void()> step, int firstLookMs = 0);
    ~TWindowFreeStep() override;

    // Whether it has looked at the window at least once (and found it held, as long as it lives).
    bool Looked() const { return m_looked; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lookSoon();
    void look();

    std::function<void()> m_step;
    bool m_firstLookDone = false;
    bool m_lookQueued = false;
    bool m_looked = false;
};

} // namespace zentavo::ui
