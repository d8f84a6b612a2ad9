#pragma once
// The shapes that every server operation shares. A game-server operation takes a request id
// first and a result handler and a fault handler last, returns nothing, and reports later through
// one of the two handlers, on the application's thread.
//
// The store purchase operations report failures through the result handler too: a failure is a
// record whose `error` holds a non-zero `code` and a `message` (as a rule with `error_code` and
// `error_message` beside it); callers test the `code` of `error` and take anything else as
// success.

#include "core/records/Json.h"

#include <QString>
#include <functional>

namespace caldmere {

// Drawn by the calling command from a counter that starts at 0 and grows by one per execution;
// the transport writes it into the call's `id`.
using RequestId = quint32;

// Receives the reply whole: the parsed JSON of the game server, or a store purchase's result record.
using ResultHandler = std::function<void(const Json& reply)>;

// A failed call: a reply the server or the transport rejected, or an error of the network itself.
struct ServiceFault {
    // "error" for a rejected reply; the transport's own kind for a network error.
    QString type = QStringLiteral("error");
    // For a rejected reply: service name, "[", method name, " params:", the arguments as JSON,
    // "]: " and the message.
    QString text;
    // The server's `_returnCode` (-1 for a reply that was empty or not JSON), or the network's
    // error number.
    qint32 errorId = 0;
    // The message alone.
    QString originalText;
    // The network failed, rather than the server rejecting the call.
    bool transportError = false;
};

// Answers the text that goes to the remote log.
using FaultHandler = std::function<QString(const ServiceFault& fault)>;

}  // namespace caldmere
