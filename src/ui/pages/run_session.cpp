// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/run_session.h"

#include "platform/file_name.h"
#include "project/zentavo_project.h"
#include "ui/dialogs/progress_dialog.h"
#include "ui/services/modal_wait.h"
#include "ui/services/user_prompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <exception>
#include <memory>

namespace zentavo::ui {

namespace {

// The shortest time between two showings of the progress: often enough to look smooth, rare
// enough to cost nothing.
constexpr qint64 kProgressMs = 40;

} // namespace

TRunSession::TRunSession(IUserPrompts& prompts, QWidget* dialogParent)
    : m_prompts(prompts), m_dialogParent(dialogParent) {
    // The address keeps the path's bytes, so that a log in a folder whose name is not UTF-8 opens.
    OpenFile = [](const QString& path) {
        QDesktopServices::openUrl(QUrl(platform::fileUrlOfPath(platform::absoluteFilePath(path))));
    };
}

TRunSession::~TRunSession() {
    closeProgress();
    setBusy(false);
}

TProgressFrm* TRunSession::ProgressDialog() const {
    return m_dialogState == TDialogState::Shown ? m_dialog : nullptr;
}

void TRunSession::Run(TZentavoProject& project, const std::function<void()>& work) {
    QThread* windowThread = QThread::currentThread();
    // A project with a parent stays where it is; the engine only reads and writes its fields.
    const bool handOver = project.parent() == nullptr && project.thread() == windowThread;
    TModalWait wait;
    std::exception_ptr failure;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        if (handOver)
            project.moveToThread(windowThread);
        wait.Finish();
    }));
    if (handOver)
        project.moveToThread(worker.get());

    m_cancel = false;
    m_resultsShown = false;
    m_wait = &wait;
    if (BusyFromStart)
        setBusy(true);
    if (m_dialogParent)
        m_dialogParent->installEventFilter(this);
    worker->start();
    // Input waits while no dialog of the run is up: nothing may change the project under the
    // worker. The progress dialog and the questions are modal, so they alone take input.
    wait.Exec();
    worker->wait();
    m_wait = nullptr;
    if (m_dialogParent)
        m_dialogParent->removeEventFilter(this);
    closeProgress();
    setBusy(false);
    if (failure)
        std::rethrow_exception(failure);
}

bool TRunSession::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_dialogParent && event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TRunSession::onWindowThread(const std::function<void()>& f) {
    auto call = [this, &f] {
        const bool busy = m_busy;
        setBusy(false);
        f();
        setBusy(busy);
    };
    if (QThread::currentThread() == thread())
        call();
    else
        QMetaObject::invokeMethod(this, call, Qt::BlockingQueuedConnection);
}

void TRunSession::askOnWindowThread(const std::function<void()>& ask) {
    onWindowThread([this, &ask] {
        // The progress the worker reported before it asked: without it a dialog shown later
        // would come up over the question and take its input.
        showProgress();
        QWidget* parent = ProgressDialog();
        m_prompts.SetDialogParent(parent);
        ask();
        m_prompts.SetDialogParent(nullptr);
    });
}

void TRunSession::finishResults() {
    if (m_resultsShown)
        return;
    if (PrepareResults)
        PrepareResults();
    onWindowThread([this] {
        closeProgress();
        if (ShowResults)
            ShowResults();
        m_resultsShown = true;
    });
}

void TRunSession::ShowError(const QString& message) {
    onWindowThread([&] {
        closeProgress();
        m_prompts.ShowError(message);
    });
}

// The run's information box and its Yes/No question are its final message.
void TRunSession::ShowInformation(const QString& message) {
    finishResults();
    onWindowThread([&] { m_prompts.ShowInformation(message); });
}

bool TRunSession::AskYesNo(const QString& question) {
    finishResults();
    bool yes = false;
    onWindowThread([&] { yes = m_prompts.AskYesNo(question); });
    return yes;
}

bool TRunSession::AskOkCancel(const QString& question) {
    bool ok = false;
    askOnWindowThread([&] { ok = m_prompts.AskOkCancel(question); });
    return ok;
}

TOverwriteAnswer TRunSession::AskOverwrite(const QString& question) {
    TPromptAnswer answer = TPromptAnswer::Cancel;
    askOnWindowThread([&] { answer = m_prompts.AskYesNoCancel(question); });
    switch (answer) {
    case TPromptAnswer::Yes:
        return TOverwriteAnswer::Yes;
    case TPromptAnswer::No:
        return TOverwriteAnswer::No;
    case TPromptAnswer::Cancel:
        break;
    }
    return TOverwriteAnswer::Cancel;
}

void TRunSession::OpenLogFile(const QString& path) {
    onWindowThread([&] {
        if (OpenFile)
            OpenFile(path);
    });
}

void TRunSession::Progress(int index, int fileCount, const QString& source, const QString& target,
                           bool, bool& cancel) {
    {
        const std::lock_guard lock(m_progressLock);
        m_progress.Seen = true;
        m_progress.Index = index;
        m_progress.FileCount = fileCount;
        m_progress.Source = source;
        m_progress.Target = target;
    }
    cancel = m_cancel;
    // A plain read first: while a showing is pending, as it mostly is, the worker writes nothing
    // the window thread reads.
    if (!m_progressPosted.load(std::memory_order_relaxed) && !m_progressPosted.exchange(true))
        QMetaObject::invokeMethod(this, &TRunSession::progressPosted, Qt::QueuedConnection);
}

void TRunSession::progressPosted() {
    const qint64 since = m_progressShown.isValid() ? m_progressShown.elapsed() : kProgressMs;
    if (since < kProgressMs) {
        QTimer::singleShot(kProgressMs - since, this, &TRunSession::progressPosted);
        return;
    }
    showProgress();
}

void TRunSession::showProgress() {
    // Cleared before the state is read, so that progress reported from here on posts again.
    m_progressPosted = false;
    TProgressState progress;
    {
        const std::lock_guard lock(m_progressLock);
        if (!m_progress.Seen)
            return;
        progress = m_progress;
    }
    if (m_dialogState == TDialogState::Closed)
        return;
    m_progressShown.start();
    if (m_dialogState == TDialogState::NotShown) {
        m_dialog = new TProgressFrm(m_dialogParent);
        m_dialog->setObjectName(QStringLiteral("ProgressFrm"));
        m_dialog->setWindowTitle(tr("Copying / Renaming in progress..."));
        m_dialog->SetLine(1, tr("Source:"));
        m_dialog->SetLine(3, tr("Target:"));
        // Modal, so that nothing but Cancel changes anything while the run goes on.
        m_dialog->setWindowModality(Qt::ApplicationModal);
        connect(m_dialog, &TProgressFrm::CancelRequested, this, [this] { m_cancel = true; });
        m_dialogState = TDialogState::Shown;
        setBusy(true);
        m_dialog->show();
        if (m_wait)
            m_wait->SetInputAccepted(true);
    }
    m_dialog->SetLine(
        0, tr("Processing file %1 of %2...").arg(progress.Index + 1).arg(progress.FileCount));
    m_dialog->SetLine(2, progress.Source);
    m_dialog->SetLine(4, progress.Target);
    m_dialog->SetProgress(progress.Index, progress.FileCount);
}

void TRunSession::closeProgress() {
    if (m_dialogState == TDialogState::Shown) {
        m_dialog->hide();
        delete m_dialog;
        m_dialog = nullptr;
        if (m_wait)
            m_wait->SetInputAccepted(false);
    }
    m_dialogState = TDialogState::Closed;
}

void TRunSession::setBusy(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace zentavo::ui
