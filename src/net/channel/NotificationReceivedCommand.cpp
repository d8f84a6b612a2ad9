#include "net/channel/NotificationReceivedCommand.h"

#include "net/channel/NotificationsParser.h"

namespace caldmere {

void NotificationReceivedCommand::execute() {
    AbstractCommand::execute();
    const Json* notification = event->dataAs<Json>();
    if (!notification || !notification->is_object()) return;
    const auto typeValue = notification->find("type");
    if (typeValue == notification->end() || !typeValue->is_string()) return;
    const QString type = QString::fromStdString(typeValue->get<std::string>());
    if (type.isEmpty()) return;

    const auto dataValue = notification->find("data");
    const bool hasData = dataValue != notification->end();
    static const Json none;
    const Json& data = hasData ? *dataValue : none;

    // The round first, so that the typed handlers already see it; every type moves it, those the client
    // does not know too, but tournament messages never do.
    if (hasData && !type.contains(QStringLiteral("tournament")) && data.is_object()) {
        const auto round = data.find("round");
        if (round != data.end() && round->is_object()) {
            const auto id = round->find("id");
            if (id != round->end()) {
                const QString roundId = loose::toText(*id);
                if (!roundId.isEmpty()) gameRoomModel->setRoundId(roundId);
            }
        }
    }

    // Only the types the client knows go on the bus: any other type would reach whatever listens to that
    // event type, and a player could then send a room any of the client's own events.
    auto record = NotificationsParser::parse(type, data);
    if (!record) return;
    dispatch(std::make_shared<AMQPEvent>(type, std::any(record)));
}

}  // namespace caldmere
