// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_free.h"

#include "ui/dialogs/progress_dialog.h"
#include "ui/services/modal_wait.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace zentavo::ui {

// Busy means a thread wait under way, any modal widget or popup, or a top-level progress dialog
// that is visible; a hidden progress dialog does not count.
bool WindowBusy() {
    if (TModalWait::Waiting() || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget())
        return true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](QWidget* window) {
        return qobject_cast<TProgressFrm*>(window) && window->isVisible();
    });
}

TWindowFreeStep::TWindowFreeStep(QObject* owner, std::function<void()> step, int firstLookMs)
    : QObject(owner), m_step(std::move(step)) {
    // What frees the window: a dialog, popup or progress dialog that hides, or a wait that ends.
    qApp->installEventFilter(this);
    connect(&TModalWaitSignals::Instance(), &TModalWaitSignals::Ended, this,
            &TWindowFreeStep::lookSoon);
    // Until this first look, lookSoon ignores hides and ended waits, so the step never runs before
    // firstLookMs even when a window hides earlier.
    QTimer::singleShot(firstLookMs, this, [this] {
        m_firstLookDone = true;
        look();
    });
}

TWindowFreeStep::~TWindowFreeStep() {
    qApp->removeEventFilter(this);
}

bool TWindowFreeStep::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
        lookSoon();
    // False lets every event go on to its target: the filter only watches for hides.
    return false;
}

// Looks once the handler that freed the window has returned.
void TWindowFreeStep::lookSoon() {
    if (!m_firstLookDone || m_lookQueued || !m_step)
        return;
    // Several hides inside one handler queue only one look.
    m_lookQueued = true;
    QMetaObject::invokeMethod(this, &TWindowFreeStep::look, Qt::QueuedConnection);
}

void TWindowFreeStep::look() {
    m_lookQueued = false;
    m_looked = true;
    if (!m_step || WindowBusy())
        return;
    // The filter goes and m_step is emptied before step runs, so windows that step shows or hides
    // cannot start it a second time; step runs from a local copy, and deleteLater leaves the
    // object alive until control is back in the event loop.
    qApp->removeEventFilter(this);
    const std::function<void()> step = std::move(m_step);
    m_step = nullptr;
    deleteLater();
    step();
}

} // namespace zentavo::ui
