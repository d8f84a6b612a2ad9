#pragma once
// The one switch between the wire and the room's features: a server message, from the broker, from a
// reply's notifications or from the tutorial, goes out again under its own type with its record.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/events/AMQPEvent.h"

namespace caldmere {

class NotificationReceivedCommand : public AbstractCommand {
public:
    void execute() override;

private:
    InjectEvent<AMQPEvent> event;
    Inject<IGameRoomModel> gameRoomModel;
};

}  // namespace caldmere
