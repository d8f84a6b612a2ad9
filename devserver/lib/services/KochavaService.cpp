// "KochavaService": the install-attribution data the client hands over once per installation. The
// dev server has no use for them beyond accepting them from the player they name.

#include "devserver/lib/CallContext.h"
#include "devserver/lib/Reply.h"
#include "devserver/lib/services/Services.h"

namespace caldmere::devserver {

namespace {

// [payload text, user id]
Json processClientSidePayload(CallContext& context) {
    if (!context.isOwnId(context.parameter(1))) return CallContext::notYours();
    if (!context.parameter(0).is_string() || textOf(context.parameter(0)).isEmpty())
        return reply::failure(code::InvalidParameter, QStringLiteral("No attribution data."));
    return reply::ok(true);
}

}  // namespace

void addKochavaService(HandlerTable& table) {
    table.add(QStringLiteral("KochavaService"), QStringLiteral("processClientSidePayload"), processClientSidePayload);
}

}  // namespace caldmere::devserver
