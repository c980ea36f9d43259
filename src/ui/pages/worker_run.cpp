// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/worker_run.h"

#include "ui/services/modal_wait.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrentRun>

namespace zentavo::ui {

namespace {

// The least time between two updates of the progress dialog.
constexpr qint64 kTickMs = 30;
// Threads of the window's long work: a scan and the release of the rows it replaces, and a little
// room besides.
constexpr int kWorkThreads = 4;

} // namespace

void TWorkerProgress::SetCount(int count) {
    m_count = count;
    changed();
}

void TWorkerProgress::SetName(const QString& name) {
    {
        const std::lock_guard lock(m_mutex);
        m_name = name;
    }
    changed();
}

QString TWorkerProgress::Name() const {
    const std::lock_guard lock(m_mutex);
    return m_name;
}

void TWorkerProgress::changed() {
    // A plain read first: while a Changed is on its way, as it mostly is, nothing is written.
    if (!m_posted.load(std::memory_order_relaxed) && !m_posted.exchange(true))
        Q_EMIT Changed();
}

TProgressEvent progressInto(TWorkerProgress& progress) {
    return [&progress](QObject*, int, int fileCount, const QString& name, const QString&,
                       bool& cancel) {
        progress.SetCount(fileCount);
        progress.SetName(name);
        if (progress.Cancel)
            cancel = true;
    };
}

QThreadPool& windowWorkPool() {
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(kWorkThreads);
        return true;
    }();
    Q_UNUSED(sized);
    return pool;
}

void runOffWindowThread(const std::function<void(TWorkerProgress&)>& work,
                        TWorkerProgress& progress, const std::function<void()>& show,
                        const std::function<void()>& tick, int delayMs) {
    TModalWait wait;
    QObject context; // the window thread's receiver of the work's signals
    bool shown = false;
    QElapsedTimer sinceTick;
    // Progress is taken in when it comes, but not more often than every kTickMs; before the dialog
    // shows it waits, and showing takes it in.
    QTimer later;
    later.setSingleShot(true);
    const auto takeIn = [&] {
        progress.Taken();
        sinceTick.start();
        if (tick)
            tick();
    };
    const auto changed = [&] {
        if (!shown || later.isActive())
            return;
        const qint64 since = sinceTick.elapsed();
        if (since < kTickMs)
            later.start(int(kTickMs - since));
        else
            takeIn();
    };
    QObject::connect(&later, &QTimer::timeout, &context, takeIn);
    const QMetaObject::Connection progressed = QObject::connect(
        &progress, &TWorkerProgress::Changed, &context, changed, Qt::QueuedConnection);

    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &context, [&] { wait.Finish(); });
    QTimer delay;
    delay.setSingleShot(true);
    QObject::connect(&delay, &QTimer::timeout, &context, [&] {
        if (watcher.future().isFinished())
            return;
        shown = true;
        // Showing fills the dialog from the progress as it is now.
        progress.Taken();
        sinceTick.start();
        if (show)
            show();
        wait.SetInputAccepted(true);
    });
    delay.start(delayMs);
    watcher.setFuture(QtConcurrent::run(&windowWorkPool(), [&work, &progress] { work(progress); }));
    wait.Exec();
    later.stop();
    QObject::disconnect(progressed);
    progress.Taken();
    if (shown && tick)
        tick();
    watcher.future().waitForFinished(); // throws on what the work threw
}

} // namespace zentavo::ui
