#pragma once

#include <QString>
#include <stdexcept>

// The error an export raises, with the message the user is shown ("ExpErr-00001: ..." for the
// export library's own errors, the system's reason for file errors).
namespace zentavo {

class EktExportError : public std::runtime_error {
public:
    explicit EktExportError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace zentavo
