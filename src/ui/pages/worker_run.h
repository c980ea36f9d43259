// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/progress_event.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>

class QThreadPool;

// Long work of the window (scans, drops of folders, exports, checks of many files) runs on a
// worker thread while the window thread keeps repainting; the work reports its progress through
// this record, which tells the window by a queued signal.
namespace zentavo::ui {

class TWorkerProgress : public QObject {
    Q_OBJECT

public:
    // Set by the window (Cancel), read by the work between steps.
    std::atomic_bool Cancel = false;

    // Written by the work: the entries so far, and the name of the entry it is at. Each write
    // emits Changed unless a Changed is still on its way to the window.
    void SetCount(int count);
    void SetName(const QString& name);
    // Read by the window.
    int Count() const { return m_count; }
    QString Name() const;

    // The window has taken the progress in: the next write emits Changed again.
    void Taken() { m_posted = false; }

Q_SIGNALS:
    // The progress has changed; emitted on the work's thread.
    void Changed();

private:
    void changed();

    std::atomic_int m_count = 0;
    std::atomic_bool m_posted = false;
    mutable std::mutex m_mutex;
    QString m_name;
};

// The folder scanner's progress callback over a progress record: the count and name go to the
// record, its Cancel to the scan.
TProgressEvent progressInto(TWorkerProgress& progress);

// The threads the window's long work runs on.
QThreadPool& windowWorkPool();

// Runs work on a worker thread and returns once it has finished. Meanwhile the calling (window)
// thread handles its events as they come (TModalWait), so the window repaints. User input is held
// back for the first delayMs (quick work ends without a dialog flashing up); then show is called
// once (it shows a modal progress dialog, which takes the input from there on), and tick as the
// progress changes, at most about every 30 ms, and once more at the end. An exception the work
// throws is thrown on here.
void runOffWindowThread(const std::function<void(TWorkerProgress&)>& work,
                        TWorkerProgress& progress, const std::function<void()>& show,
                        const std::function<void()>& tick, int delayMs = 250);

} // namespace zentavo::ui
