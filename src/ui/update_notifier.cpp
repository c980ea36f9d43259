// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/update_notifier.h"

#include "ui/dialogs/update_dialog.h"
#include "ui/main_window.h"
#include "ui/pages/run_pages.h"
#include "ui/startup_step.h"

#include <QAction>
#include <QSettings>
#include <QTimer>

namespace zentavo::ui {

namespace {

// How often a found version waits for the window to be free of runs and dialogs.
constexpr int kIdleRetryMs = 250;

double todaySerial() {
    return double(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
}

} // namespace

const QString TUpdateNotifier::UrlKey = QStringLiteral("Settings/NewVersionNotifyURL");
const QString TUpdateNotifier::CheckDateKey = QStringLiteral("Settings/NewVersionNotifyCheckDate");

TUpdateNotifier& TUpdateNotifier::Of(TForm1& form) {
    if (auto* notifier = form.findChild<TUpdateNotifier*>(QString(), Qt::FindDirectChildrenOnly))
        return *notifier;
    return *new TUpdateNotifier(form);
}

TUpdateNotifier::TUpdateNotifier(TForm1& form) : QObject(&form), m_form(form), m_check(this) {
    setObjectName(QStringLiteral("UpdateNotifier"));
    connect(&m_check, &TUpdateCheck::UpdateFound, this, &TUpdateNotifier::found);
    connect(&m_check, &TUpdateCheck::Finished, this, [this] {
        m_checkEnded = true;
        finishWhenShown();
    });
    if (auto* item = form.findChild<QAction*>(QStringLiteral("MnuSoftwareUpdate")))
        connect(item, &QAction::triggered, this, &TUpdateNotifier::ShowAppUpdateInfo);
}

bool TUpdateNotifier::StartAutomaticCheck() {
    const TEnvironmentSettings& settings = m_form.Settings();
    QSettings file(m_form.SettingsPath(), QSettings::IniFormat);
    const QDate today = QDate::currentDate();
    const QDate lastCheck = QDate::fromString(file.value(CheckDateKey).toString(), Qt::ISODate);
    if (m_check.Running() || !updateCheckDue(settings.NewVersionNotify,
                                             settings.NewVersionNotifyPrevDate, lastCheck, today))
        return false;
    const QString address =
        file.value(UrlKey, QString::fromLatin1(kDefaultUpdatePageUrl)).toString().trimmed();
    if (!m_check.Start(QUrl(address)))
        return false;
    file.setValue(CheckDateKey, today.toString(Qt::ISODate));
    return true;
}

void TUpdateNotifier::found(const TUpdateInfo& info) {
    m_info = info;
    if (isNewMajorVersion(info.NewVersion, m_check.OwnVersion)) {
        if (auto* item = m_form.findChild<QAction*>(QStringLiteral("MnuSoftwareUpdate")))
            item->setVisible(true);
    }
    m_showPending = true;
    showWhenIdle();
}

// The news waits until no run, scan or question holds the window.
void TUpdateNotifier::showWhenIdle() {
    if (WindowBusy() || m_form.RunPages()->Running()) {
        QTimer::singleShot(kIdleRetryMs, this, &TUpdateNotifier::showWhenIdle);
        return;
    }
    m_showPending = false;
    ShowAppUpdateInfo();
    finishWhenShown();
}

void TUpdateNotifier::finishWhenShown() {
    if (!m_checkEnded || m_showPending)
        return;
    m_checkEnded = false;
    Q_EMIT Finished();
}

void TUpdateNotifier::ShowAppUpdateInfo() {
    if (!m_info)
        return;
    TUpdateFrm dialog(*m_info, &m_form);
    dialog.exec();
    TEnvironmentSettings& settings = m_form.Settings();
    settings.NewVersionNotifyPrevVersion = m_info->NewVersion;
    settings.NewVersionNotifyPrevDate = todaySerial();
}

} // namespace zentavo::ui
