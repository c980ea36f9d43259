// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

// Long work of the window behind the progress dialog: the work runs on a worker thread, the
// window repaints, and the dialog (modal, shown only when the work takes a moment) reports the
// work's progress and takes its Cancel.
namespace zentavo::ui {

class TProgressFrm;
class TWorkerProgress;

struct TProgressRun {
    QString Caption;
    // Fills the dialog's lines from the progress; called on the window thread as the progress
    // changes, at most about every 30 ms.
    std::function<void(TProgressFrm& dialog, const TWorkerProgress& progress)> Update;
    // Without it the dialog's Cancel button is disabled: the work cannot stop halfway.
    bool Cancellable = true;
};

// Runs the work and returns once it has finished (or, after Cancel, stopped).
void runWithProgress(QWidget* parent, const TProgressRun& run,
                     const std::function<void(TWorkerProgress&)>& work);

// The lines of a scan's progress: "Scanning (n added)...", "File:", the last name found.
QString scanningText(int added);
void showScanProgress(TProgressFrm& dialog, const TWorkerProgress& progress);

} // namespace zentavo::ui
