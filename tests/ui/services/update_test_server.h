// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

// A web server on 127.0.0.1 for the update check's tests: each request gets the raw response
// that respond() gives for its path (an empty one: no answer at all), and the requests are kept.
class UpdateTestServer : public QObject {
public:
    std::function<QByteArray(const QByteArray& path)> respond;
    QList<QByteArray> requests; // each request's head, as sent

    UpdateTestServer() {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }
    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    quint16 port() const { return m_server.serverPort(); }

    // A complete response with the given status, content type and body.
    static QByteArray response(int status, const QByteArray& contentType, const QByteArray& body,
                               const QByteArray& extraHeaders = {}) {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " X\r\n";
        if (!contentType.isEmpty())
            head += "Content-Type: " + contentType + "\r\n";
        return head + "Content-Length: " + QByteArray::number(body.size()) +
               "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
    }
    static QByteArray html(const QByteArray& body) {
        return response(200, "text/html; charset=utf-8", body);
    }

private:
    void serve(QTcpSocket* socket) {
        socket->setParent(this);
        auto* received = new QByteArray;
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, received] {
            *received += socket->readAll();
            const qsizetype end = received->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QByteArray head = received->left(end);
            requests.append(head);
            const QByteArray path = head.split(' ').value(1);
            const QByteArray answer = respond ? respond(path) : QByteArray();
            received->clear();
            if (answer.isEmpty())
                return;
            socket->write(answer);
            socket->disconnectFromHost();
        });
        QObject::connect(socket, &QObject::destroyed, [received] { delete received; });
    }

    QTcpServer m_server;
};
