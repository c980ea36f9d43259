#pragma once

#include <QString>

#include <atomic>
#include <functional>

class QWidget;

// Long work off the window thread: the work runs on a worker thread while the window keeps
// painting; after a short while the progress dialog appears with Cancel, and input to the
// windows is held back until the work is done.
namespace zentavo::ui {

struct TBackgroundProgress {
    std::atomic_bool cancel = false; // set by Cancel; the work reads it and stops early
    std::atomic_int done = 0;        // items done, written by the work
};

// Runs work(progress) on a worker thread and returns when it has finished. total is the number
// of items for the progress bar (0: no bar); caption and line are the dialog's title and first
// line. An exception thrown by the work is thrown again here, on the window thread.
void runInBackground(QWidget* parent, const QString& caption, const QString& line, int total,
                     const std::function<void(TBackgroundProgress& progress)>& work);

} // namespace zentavo::ui
