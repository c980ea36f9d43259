// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <mutex>

// Long work of the window (scans, drops of folders, exports, checks of many files) runs on a
// worker thread while the window thread keeps repainting; the work and the window share only
// this progress record.
namespace zentavo::ui {

class TWorkerProgress {
public:
    // Set by the window (Cancel), read by the work between steps.
    std::atomic_bool Cancel = false;
    // Written by the work, read by the window: entries so far, and index of total for a bar.
    std::atomic_int Count = 0;
    std::atomic_int Index = 0;
    std::atomic_int Total = 0;

    // The name of the entry the work is at.
    void SetName(const QString& name);
    QString Name() const;

private:
    mutable std::mutex m_mutex;
    QString m_name;
};

// Runs work on a worker thread and returns once it has finished. Meanwhile the calling (window)
// thread handles its events as they come (TModalWait), so the window repaints and timers fire.
// User input is held back for the first delayMs (quick work ends without a dialog flashing up);
// then show is called once (it shows a modal progress dialog, which takes the input from there
// on) and tick about every 30 ms while the work goes on, and once more at the end.
void runOffWindowThread(const std::function<void(TWorkerProgress&)>& work,
                        TWorkerProgress& progress, const std::function<void()>& show,
                        const std::function<void()>& tick, int delayMs = 250);

} // namespace zentavo::ui
