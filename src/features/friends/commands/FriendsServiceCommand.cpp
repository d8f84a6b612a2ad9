/*
 * Builds a fault from a reply's return code and reports it. A subclass asks refused first in its
 * onResult and stops there when the answer is true.
 */
#include "features/friends/commands/FriendsServiceCommand.h"

#include "core/records/JsonRead.h"

namespace caldmere {

// Code 7 with the message "full", for service "GiftService" and method "sendGift", gives errorId 7
// and the text "GiftService[sendGift]: full".
std::optional<ServiceFault> returnCodeFault(const Json& reply, const QString& service, const QString& method) {
    const qint32 value = jsonread::wholeNumber(reply, "_returnCode");
    if (value == 0) return std::nullopt;
    ServiceFault fault;
    fault.errorId = value;
    const Json* message = jsonread::present(reply, "_returnMessage");
    fault.originalText = message ? loose::toText(*message) : QString();
    fault.text = service + QLatin1Char('[') + method + QStringLiteral("]: ") + fault.originalText;
    return fault;
}

bool FriendsServiceCommand::refused(const Json& reply, const QString& service, const QString& method) {
    const auto fault = returnCodeFault(reply, service, method);
    if (!fault) return false;
    // The same request would be refused again: no further attempt.
    AbstractRetryCallCommand::onResult(reply);
    // The requester's callback may return its own wording for the log; an empty one keeps the
    // built text.
    const QString text = serviceEvent ? serviceEvent->onFault()(*fault) : QString();
    rlog(text.isEmpty() ? fault->text : text, ServiceFault(*fault));
    return true;
}

}  // namespace caldmere
