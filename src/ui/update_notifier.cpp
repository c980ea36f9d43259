// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/update_notifier.h"

#include "platform/day_serial.h"
#include "ui/dialogs/update_dialog.h"
#include "ui/main_window.h"
#include "ui/window_free.h"

#include <QAction>

namespace zentavo::ui {

// Only direct children are searched; the constructor makes the form the notifier's parent, so a
// second call finds the first notifier, and Qt deletes it with the form.
TUpdateNotifier& TUpdateNotifier::Of(TForm1& form) {
    if (auto* notifier = form.findChild<TUpdateNotifier*>(QString(), Qt::FindDirectChildrenOnly))
        return *notifier;
    return *new TUpdateNotifier(form);
}

TUpdateNotifier::TUpdateNotifier(TForm1& form) : QObject(&form), m_form(form), m_check(this) {
    setObjectName(QStringLiteral("UpdateNotifier"));
    connect(&m_check, &TUpdateCheck::UpdateFound, this, &TUpdateNotifier::found);
    // The check's own end only marks the end: the notifier's Finished waits until any announcement
    // found on the way has been shown as well.
    connect(&m_check, &TUpdateCheck::Finished, this, [this] {
        m_checkEnded = true;
        finishWhenShown();
    });
    connect(form.SoftwareUpdateAction(), &QAction::triggered, this,
            &TUpdateNotifier::ShowAppUpdateInfo);
}

bool TUpdateNotifier::StartAutomaticCheck() {
    TEnvironmentSettings& settings = m_form.Settings();
    const QDate today = QDate::currentDate();
    if (m_check.Running() ||
        !updateCheckDue(settings.NewVersionNotify, settings.NewVersionNotifyPrevDate,
                        settings.NewVersionNotifyCheckDate, today))
        return false;
    const QString address = settings.NewVersionNotifyURL.isEmpty()
                                ? QString::fromLatin1(kDefaultUpdatePageUrl)
                                : settings.NewVersionNotifyURL;
    // A check that cannot start leaves the check day as it was, so the next call tries again.
    if (!m_check.Start(QUrl(address)))
        return false;
    settings.NewVersionNotifyCheckDate = today;
    return true;
}

void TUpdateNotifier::found(const TUpdateInfo& info) {
    m_info = info;
    if (isNewMajorVersion(info.NewVersion, m_check.OwnVersion))
        m_form.SoftwareUpdateAction()->setVisible(true);
    // A second announcement while one show is already queued only replaces m_info, so the one
    // waiting step shows the latest.
    if (m_showPending)
        return;
    // The news waits until no run, scan or question holds the window.
    m_showPending = true;
    new TWindowFreeStep(this, [this] {
        m_showPending = false;
        ShowAppUpdateInfo();
        finishWhenShown();
    });
}

void TUpdateNotifier::finishWhenShown() {
    if (!m_checkEnded || m_showPending)
        return;
    // Cleared so that Finished fires once per check, and again after a later check ends.
    m_checkEnded = false;
    Q_EMIT Finished();
}

void TUpdateNotifier::ShowAppUpdateInfo() {
    if (!m_info)
        return;
    TUpdateFrm dialog(*m_info, &m_form);
    dialog.exec();
    // exec blocks until the dialog closes, so the version and day are stored only after the user
    // has seen them; the stored day is what updateCheckDue compares with today next time.
    TEnvironmentSettings& settings = m_form.Settings();
    settings.NewVersionNotifyPrevVersion = m_info->NewVersion;
    settings.NewVersionNotifyPrevDate = platform::toDaySerial(QDate::currentDate());
}

} // namespace zentavo::ui
