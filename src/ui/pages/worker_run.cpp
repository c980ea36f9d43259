// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/worker_run.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <condition_variable>
#include <thread>

namespace zentavo::ui {

namespace {

// How long the window thread waits for the work between two rounds of its events.
constexpr auto kEventRound = std::chrono::milliseconds(15);
constexpr qint64 kTickMs = 30;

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
    std::mutex mutex;
    std::condition_variable finishedChanged;
    bool finished = false;
    std::thread worker([&] {
        work(progress);
        const std::lock_guard lock(mutex);
        finished = true;
        finishedChanged.notify_all();
    });

    QElapsedTimer clock;
    clock.start();
    bool shown = false;
    qint64 lastTick = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex);
            if (finishedChanged.wait_for(lock, kEventRound, [&] { return finished; }))
                break;
        }
        if (!shown && clock.elapsed() >= delayMs) {
            shown = true;
            if (show)
                show();
        }
        if (shown && tick && clock.elapsed() - lastTick >= kTickMs) {
            lastTick = clock.elapsed();
            tick();
        }
        QCoreApplication::processEvents(shown ? QEventLoop::AllEvents
                                              : QEventLoop::ExcludeUserInputEvents);
    }
    worker.join();
    if (shown && tick)
        tick();
}

} // namespace zentavo::ui
