#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The error of the project document: an unreadable or malformed project file, a failed save, or
// a misuse of the edit history. It carries the message the user or the caller is shown.
namespace zentavo {

class ProjectError : public std::exception {
public:
    explicit ProjectError(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

} // namespace zentavo
