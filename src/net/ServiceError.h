/*
 * Keeps one message in two forms: UTF-8 text in the base class, for handlers that know only
 * what(), and the QString for message(). The number is 0 unless the thrower gives one.
 */
#pragma once
// The error raised for a malformed service request, before anything is sent.

#include <QString>
#include <stdexcept>

namespace caldmere {

class ServiceError : public std::runtime_error {
public:
    static inline const QString RESPONSE_HANDLER_NOT_FOUND =
        QStringLiteral("Service events must have a response handler.");
    static inline const QString FAULT_HANDLER_NOT_FOUND =
        QStringLiteral("Service events must have a fault handler that returns a String.");

    // Being explicit, it keeps a bare QString from turning into an error unnoticed.
    explicit ServiceError(const QString& message, int id = 0)
        : std::runtime_error(message.toStdString()), message_(message), id_(id) {}

    const QString& message() const { return message_; }
    int errorID() const { return id_; }

private:
    QString message_;
    int id_;
};

}  // namespace caldmere
