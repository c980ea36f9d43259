// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/progress_run.h"

#include "ui/dialogs/progress_dialog.h"
#include "ui/pages/worker_run.h"

#include <QCoreApplication>

#include <memory>

namespace zentavo::ui {

// The dialog is made only when runOffWindowThread calls show, and tick refreshes it only once it
// exists; when show and tick are called is up to runOffWindowThread. A cancel click only sets
// progress.Cancel, for the work to notice. The dialog is destroyed when this function returns.
void runWithProgress(QWidget* parent, const TProgressRun& run,
                     const std::function<void(TWorkerProgress&)>& work) {
    TWorkerProgress progress;
    std::unique_ptr<TProgressFrm> dialog;
    const auto show = [&] {
        dialog = std::make_unique<TProgressFrm>(parent);
        dialog->setWindowTitle(run.Caption);
        dialog->setWindowModality(Qt::ApplicationModal);
        QObject::connect(dialog.get(), &TProgressFrm::CancelRequested,
                         [&progress] { progress.Cancel = true; });
        if (!run.Cancellable)
            dialog->SetCancelEnabled(false);
        if (run.Update)
            run.Update(*dialog, progress);
        dialog->show();
    };
    const auto tick = [&] {
        if (dialog && run.Update)
            run.Update(*dialog, progress);
    };
    runOffWindowThread(work, progress, show, tick);
}

QString scanningText(int added) {
    // The translation context is the "Select files" page's, so this text shares that page's
    // translation.
    return QCoreApplication::translate("TSelectFilesPage", "Scanning (%1 added)...").arg(added);
}

void showScanProgress(TProgressFrm& dialog, const TWorkerProgress& progress) {
    dialog.SetLine(0, scanningText(progress.Count()));
    dialog.SetLine(1, QCoreApplication::translate("TSelectFilesPage", "File:"));
    dialog.SetLine(2, progress.Name());
    dialog.SetLine(3, QString());
    dialog.SetLine(4, QString());
    dialog.SetProgress(-1, 0);
}

} // namespace zentavo::ui
