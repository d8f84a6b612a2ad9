// "StoreService" and "PaymentService": the store's catalogue, one package group per call, in the
// order the client addresses the packages by.

#include "devserver/lib/CallContext.h"
#include "devserver/lib/Reply.h"
#include "devserver/lib/services/Services.h"

namespace caldmere::devserver {

namespace {

const QString StoreServiceName = QStringLiteral("StoreService");
const QString Payment = QStringLiteral("PaymentService");

Json group(const Json& groups, const Json& groupId) {
    if (!groupId.is_string()) return reply::failure(code::InvalidParameter, QStringLiteral("No package group."));
    const auto found = groups.find(groupId.get<std::string>());
    if (found == groups.end()) return reply::failure(code::InvalidParameter, QStringLiteral("No such package group."));
    return reply::ok(*found);
}

// [group id, user id]: the coin-priced group.
Json getStorePackages(CallContext& context) {
    if (!context.isOwnId(context.parameter(1))) return CallContext::notYours();
    return group(context.data().storePackages, context.parameter(0));
}

// [group id, user id]: the money-priced group.
Json getPaymentPackages(CallContext& context) {
    if (!context.isOwnId(context.parameter(1))) return CallContext::notYours();
    return group(context.data().paymentPackages, context.parameter(0));
}

// [user id]
Json getBoostPackages(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    return reply::ok(context.data().boostPackages);
}

}  // namespace

void addStoreService(HandlerTable& table) {
    table.add(StoreServiceName, QStringLiteral("getPackages"), getStorePackages);
    table.add(Payment, QStringLiteral("getPackages"), getPaymentPackages);
    table.add(Payment, QStringLiteral("getBoostPackages"), getBoostPackages);
}

}  // namespace caldmere::devserver
