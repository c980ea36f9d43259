// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/worker_run.h"

#include "ui/services/modal_wait.h"

#include <QThread>
#include <QTimer>

#include <memory>

namespace zentavo::ui {

namespace {

constexpr int kTickMs = 30;

} // namespace

void TWorkerProgress::SetName(const QString& name) {
    const std::lock_guard lock(m_mutex);
    m_name = name;
}

QString TWorkerProgress::Name() const {
    const std::lock_guard lock(m_mutex);
    return m_name;
}

void runOffWindowThread(const std::function<void(TWorkerProgress&)>& work,
                        TWorkerProgress& progress, const std::function<void()>& show,
                        const std::function<void()>& tick, int delayMs) {
    TModalWait wait;
    std::atomic_bool finished = false;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        work(progress);
        finished = true;
        wait.Finish();
    }));

    bool shown = false;
    QTimer ticks;
    ticks.setInterval(kTickMs);
    if (tick)
        QObject::connect(&ticks, &QTimer::timeout, tick);
    QTimer delay;
    delay.setSingleShot(true);
    QObject::connect(&delay, &QTimer::timeout, [&] {
        if (finished)
            return;
        shown = true;
        if (show)
            show();
        wait.SetInputAccepted(true);
        ticks.start();
    });
    delay.start(delayMs);
    worker->start();
    wait.Exec();
    worker->wait();
    ticks.stop();
    if (shown && tick)
        tick();
}

} // namespace zentavo::ui
