// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/services/update_check.h"

#include <QObject>

#include <optional>

// The window's side of the update check: when the automatic check is due it starts it with the
// page address of the settings, shows what it found in "Software Update", remembers the
// announcement in the environment settings, and for a new major version shows the Help menu's
// "Software Update" item, which shows the dialog again.
namespace zentavo::ui {

class TForm1;

class TUpdateNotifier : public QObject {
    Q_OBJECT

public:
    // The window's notifier, made on first use; it lives as long as the window.
    static TUpdateNotifier& Of(TForm1& form);

    // Starts the automatic check when it is due: the setting is on, today is later than the day
    // of the last announcement, and the last check is a week ago or more. The day of the check
    // is kept in the environment settings. False when no check started.
    bool StartAutomaticCheck();
    // Shows the stored update information, if any; afterwards the announced version and today's
    // date are kept in the settings.
    void ShowAppUpdateInfo();

    // What the last check found.
    const std::optional<TUpdateInfo>& Info() const { return m_info; }
    TUpdateCheck& Check() { return m_check; }

Q_SIGNALS:
    // The check has ended and what it found has been shown.
    void Finished();

private:
    explicit TUpdateNotifier(TForm1& form);
    void found(const TUpdateInfo& info);
    void finishWhenShown();

    TForm1& m_form;
    TUpdateCheck m_check;
    std::optional<TUpdateInfo> m_info;
    bool m_showPending = false;
    bool m_checkEnded = false;
};

} // namespace zentavo::ui
