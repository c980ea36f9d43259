#pragma once

#include <QString>

#include <exception>

namespace zentavo {

// A failure of the renaming engine that carries the message shown to the user.
class EngineError : public std::exception {
public:
    explicit EngineError(QString message) : m_message(std::move(message)) {}
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return "renaming engine error"; }

private:
    QString m_message;
};

// What evaluate() returns, or "error: " and the message of the EngineError it throws: one text
// by which two ways of computing the same name can be compared.
template <typename Evaluate> QString valueOrErrorText(Evaluate evaluate) {
    try {
        return evaluate();
    } catch (const EngineError& e) {
        return QStringLiteral("error: ") + e.message();
    }
}

} // namespace zentavo
