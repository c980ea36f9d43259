#include "ui/dialogs/background_work.h"

#include "ui/dialogs/progress_dialog.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <thread>

namespace zentavo::ui {

namespace {

// Work that ends sooner than this shows no dialog at all.
constexpr int kDialogDelayMs = 300;
constexpr int kPollMs = 25;

} // namespace

void runInBackground(QWidget* parent, const QString& caption, const QString& line, int total,
                     const std::function<void(TBackgroundProgress& progress)>& work) {
    TBackgroundProgress progress;
    std::atomic_bool finished = false;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work(progress);
        } catch (...) {
            failure = std::current_exception();
        }
        finished = true;
    });

    TProgressFrm dialog(parent);
    dialog.setWindowTitle(caption);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.SetLine(0, line);
    QObject::connect(&dialog, &TProgressFrm::CancelRequested, &dialog,
                     [&progress] { progress.cancel = true; });
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer elapsed;
    elapsed.start();
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!finished && !dialog.isVisible() && elapsed.elapsed() > kDialogDelayMs)
            dialog.show();
        dialog.SetProgress(progress.done, total);
    });
    poll.start(kPollMs);
    // Only the dialog takes input meanwhile (it is modal once shown); before it shows, input
    // waits in the queue. The poll timer wakes the loop at least every few milliseconds.
    while (!finished) {
        QEventLoop::ProcessEventsFlags flags = QEventLoop::WaitForMoreEvents;
        if (!dialog.isVisible())
            flags |= QEventLoop::ExcludeUserInputEvents;
        loop.processEvents(flags);
    }
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace zentavo::ui
