// "HeartBeatService": the signed-in player's ping every five minutes keeps them online.

#include "devserver/lib/CallContext.h"
#include "devserver/lib/Reply.h"
#include "devserver/lib/services/Services.h"

namespace caldmere::devserver {

namespace {

Json ping(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    context.store().touchSession(context.call().sessionId, context.now());
    return reply::ok(nullptr);
}

}  // namespace

void addHeartBeatService(HandlerTable& table) {
    table.add(QStringLiteral("HeartBeatService"), QStringLiteral("ping"), ping);
}

}  // namespace caldmere::devserver
