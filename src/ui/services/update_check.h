// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/services/update_page.h"

#include <QByteArray>
#include <QDate>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;

// The check for a newer version of the program: the version-history page is downloaded in the
// background and read for a version newer than the program's own. The page is only ever read as
// text; nothing downloaded is run or stored.
namespace zentavo::ui {

// The page checked when the settings name none. No such page exists yet, so the default check
// finds nothing and says nothing.
inline constexpr char kDefaultUpdatePageUrl[] = "https://zentavo.example.org/version-history.html";

// The automatic check runs at most once in this many days.
inline constexpr int kUpdateCheckIntervalDays = 7;

// Whether an address may be downloaded: https, or plain http to a loopback address only.
bool isAllowedUpdateUrl(const QUrl& url);

// The address as the browser is to open it: unchanged when the extension of its last path
// segment begins with ".htm", else with a "/" appended unless it ends with one.
QString browserAddress(const QString& address);

// Whether the automatic check runs today: only while notify is on, on a day after the day of
// the last announcement (a day serial, 0 for none), and no sooner than kUpdateCheckIntervalDays
// after the last check (an invalid date for none). A last check in the future does not hold it.
bool updateCheckDue(bool notify, double lastAnnouncement, const QDate& lastCheck,
                    const QDate& today);

class TUpdateCheck : public QObject {
    Q_OBJECT

public:
    explicit TUpdateCheck(QObject* parent = nullptr);
    ~TUpdateCheck() override;

    // The version the page's version is compared with; the program's own by default.
    QString OwnVersion;
    // The whole check gives up after this long.
    int TimeoutMs = 20000;
    // A page longer than this is no version-history page: the download stops.
    qint64 MaxPageBytes = qint64(2) << 20;

    // Starts downloading the page. False, and nothing happens, for an address that may not be
    // downloaded or while a check is on.
    bool Start(const QUrl& url);
    bool Running() const { return m_reply != nullptr; }

Q_SIGNALS:
    // The page announced a newer version with its changes.
    void UpdateFound(const zentavo::ui::TUpdateInfo& info);
    // The check has ended, whatever came of it (after UpdateFound when there was news).
    void Finished();

private:
    void headersArrived();
    void bodyArrived();
    void replyFinished();
    void stop();

    QNetworkAccessManager* m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    QTimer m_deadline;
    bool m_refused = false;
};

} // namespace zentavo::ui
