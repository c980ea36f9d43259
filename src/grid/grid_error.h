#pragma once

#include <QString>
#include <stdexcept>

// The error a grid operation raises for bad input, with the message the user is shown.
namespace zentavo {

class EktGridError : public std::runtime_error {
public:
    explicit EktGridError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace zentavo
