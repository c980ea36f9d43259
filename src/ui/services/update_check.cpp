// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/update_check.h"

#include "platform/build_info.h"
#include "platform/day_serial.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace zentavo::ui {

namespace {

// "localhost" matches in any case. Any other host counts only when it parses as an IP address that
// is a loopback one. A host name other than "localhost" gives a null address and so is never
// treated as loopback.
bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// The desktop's proxy settings, except for loopback addresses, which no proxy can reach.
class TUpdateProxyFactory : public QNetworkProxyFactory {
public:
    // Loopback peers are sent direct, and every other query gets the desktop's proxy list.
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        if (isLoopbackHost(query.peerHostName()))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

// A version-history page is HTML; a server that names no type gets the benefit of the doubt.
bool isHtmlType(const QString& contentType) {
    // Only the media type before any ";" counts, so "text/html; charset=utf-8" reads as
    // "text/html".
    const QString type = contentType.section(u';', 0, 0).trimmed().toLower();
    return type.isEmpty() || type == QLatin1String("text/html") ||
           type == QLatin1String("application/xhtml+xml");
}

} // namespace

// A URL with no host is refused, whatever its scheme.
bool isAllowedUpdateUrl(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") ||
           (scheme == QLatin1String("http") && isLoopbackHost(url.host()));
}

QString browserAddress(const QString& address) {
    const QString segment = address.section(u'/', -1);
    const qsizetype dot = segment.lastIndexOf(u'.');
    if (dot >= 0 && segment.mid(dot).toLower().startsWith(QLatin1String(".htm")))
        return address;
    return address.endsWith(u'/') ? address : address + u'/';
}

// The check runs only from the day after the announcement: with an announcement on serial 45000,
// today's serial must be 45001 or later. After that, a lastCheck 7 days back allows it, and so
// does a lastCheck in the future (since < 0).
bool updateCheckDue(bool notify, double lastAnnouncement, const QDate& lastCheck,
                    const QDate& today) {
    if (!notify || !today.isValid())
        return false;
    if (platform::toDaySerial(today) < lastAnnouncement + 1)
        return false;
    if (!lastCheck.isValid())
        return true;
    const qint64 since = lastCheck.daysTo(today);
    return since < 0 || since >= kUpdateCheckIntervalDays;
}

// The single-shot deadline aborts a check that runs past TimeoutMs, on top of the request's own
// transfer timeout.
TUpdateCheck::TUpdateCheck(QObject* parent)
    : QObject(parent), OwnVersion(QString::fromLatin1(platform::kProgramVersion)) {
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &TUpdateCheck::stop);
}

// Disconnecting first keeps the abort's finished signal from reaching replyFinished while this
// object is being destroyed.
TUpdateCheck::~TUpdateCheck() {
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

// The network manager is made on the first Start and reused after that. The cache is bypassed both
// ways. Redirects wait for the lambda below to emit redirectAllowed, and at most 5 are followed.
bool TUpdateCheck::Start(const QUrl& url) {
    if (Running() || !isAllowedUpdateUrl(url))
        return false;
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        m_network->setProxyFactory(new TUpdateProxyFactory);
        m_network->setCookieJar(nullptr);
    }
    QNetworkRequest request(url);
    request.setRawHeader("Accept-Charset", "utf-8");
    request.setHeader(QNetworkRequest::UserAgentHeader, QCoreApplication::applicationName());
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(TimeoutMs);

    // State from an earlier check is reset before the new reply exists.
    m_body.clear();
    m_refused = false;
    m_reply = m_network->get(request);
    // The lambda captures this local copy because replyFinished clears m_reply.
    QNetworkReply* reply = m_reply;
    // A redirect is followed only to an address of the same scheme that may be downloaded.
    connect(reply, &QNetworkReply::redirected, this,
            [this, reply, scheme = url.scheme()](const QUrl& to) {
                if (to.scheme().compare(scheme, Qt::CaseInsensitive) == 0 &&
                    isAllowedUpdateUrl(to)) {
                    Q_EMIT reply->redirectAllowed();
                } else {
                    m_refused = true;
                    reply->abort();
                }
            });
    connect(reply, &QNetworkReply::metaDataChanged, this, &TUpdateCheck::headersArrived);
    connect(reply, &QNetworkReply::readyRead, this, &TUpdateCheck::bodyArrived);
    connect(reply, &QNetworkReply::finished, this, &TUpdateCheck::replyFinished);
    m_deadline.start(TimeoutMs);
    return true;
}

// Headers of a 3xx response belong to a redirect and are skipped. The final response is refused
// when it is not HTML or declares a length above MaxPageBytes.
void TUpdateCheck::headersArrived() {
    if (!m_reply)
        return;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() >= 300 && status.toInt() < 400)
        return; // the redirect's own headers
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (!isHtmlType(m_reply->header(QNetworkRequest::ContentTypeHeader).toString()) ||
        (length.isValid() && length.toLongLong() > MaxPageBytes)) {
        m_refused = true;
        m_reply->abort();
    }
}

void TUpdateCheck::bodyArrived() {
    if (!m_reply || m_refused)
        return;
    // At most one byte beyond the limit is read, which is enough to tell that the page is too
    // long. For example, with 2097152 as the limit and 2097000 bytes held, up to 153 more bytes
    // are read.
    m_body += m_reply->read(MaxPageBytes + 1 - m_body.size());
    if (m_body.size() > MaxPageBytes) {
        m_refused = true;
        m_reply->abort();
    }
}

// m_reply is cleared first, so Running() is false from here on. The result counts only for status
// 200, no error and no refusal, and only when the final address, after redirects, contains
// "history". Finished is emitted in every case.
void TUpdateCheck::replyFinished() {
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    m_reply = nullptr;
    m_deadline.stop();
    if (!m_refused) {
        m_body += reply->read(MaxPageBytes + 1 - m_body.size());
        m_refused = m_body.size() > MaxPageBytes;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = !m_refused && reply->error() == QNetworkReply::NoError && status == 200;
    const QUrl address = reply->url();
    reply->deleteLater();
    if (ok && address.toString().toLower().contains(QLatin1String("history"))) {
        if (const auto info =
                evaluateUpdatePage(address.toString(), QString::fromUtf8(m_body), OwnVersion))
            Q_EMIT UpdateFound(*info);
    }
    m_body.clear();
    Q_EMIT Finished();
}

// Called by the deadline timer; the abort makes the reply emit finished, which runs replyFinished.
void TUpdateCheck::stop() {
    if (!m_reply)
        return;
    m_refused = true;
    m_reply->abort(); // finishes the reply, which ends the check
}

} // namespace zentavo::ui
