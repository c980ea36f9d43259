// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/modal_wait.h"

#include <QEventLoop>

namespace zentavo::ui {

TModalWait::TModalWait() = default;

TModalWait::~TModalWait() = default;

namespace {

// Waits under way on the window thread (they nest: a question during a run waits inside it).
int waiting = 0;

} // namespace

TModalWaitSignals& TModalWaitSignals::Instance() {
    static TModalWaitSignals instance;
    return instance;
}

bool TModalWait::Waiting() {
    return waiting > 0;
}

void TModalWait::Exec() {
    ++waiting;
    // One loop per input mode: a loop's mode is fixed while it runs, so a change of mode ends the
    // loop and the next one starts with the new mode.
    while (!m_finished) {
        QEventLoop loop;
        m_loop = &loop;
        loop.exec(m_inputAccepted ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        m_loop = nullptr;
    }
    --waiting;
    Q_EMIT TModalWaitSignals::Instance().Ended();
}

void TModalWait::Finish() {
    QMetaObject::invokeMethod(
        &m_context,
        [this] {
            m_finished = true;
            if (m_loop)
                m_loop->quit();
        },
        Qt::QueuedConnection);
}

void TModalWait::SetInputAccepted(bool accepted) {
    if (accepted == m_inputAccepted)
        return;
    m_inputAccepted = accepted;
    if (m_loop)
        m_loop->quit();
}

} // namespace zentavo::ui
