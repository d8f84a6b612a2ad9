// "SystemService": the player's support message, kept by the server and written to its log.

#include "devserver/lib/CallContext.h"
#include "devserver/lib/Reply.h"
#include "devserver/lib/services/Services.h"

#include <QDebug>

namespace caldmere::devserver {

namespace {

// [from, subject, body], all texts; answered with or without a session, since a player who cannot
// sign in is the one most likely to write.
Json sendSupportEmail(CallContext& context) {
    for (std::size_t i = 0; i < 3; ++i)
        if (!context.parameter(i).is_string())
            return reply::failure(code::InvalidParameter, QStringLiteral("A support message has a sender, a subject "
                                                                         "and a body."));
    DevServer::SupportMessage message{textOf(context.parameter(0)), textOf(context.parameter(1)),
                                      textOf(context.parameter(2))};
    qInfo().noquote() << "support message from"
                      << (message.from.isEmpty() ? QStringLiteral("(no address)") : message.from) << "-"
                      << message.subject << "-" << message.body.size() << "characters";
    context.server().supportMessages().push_back(std::move(message));
    return reply::ok(true);
}

}  // namespace

void addSystemService(HandlerTable& table) {
    table.add(QStringLiteral("SystemService"), QStringLiteral("sendSupportEmail"), sendSupportEmail, Access::Public);
}

}  // namespace caldmere::devserver
