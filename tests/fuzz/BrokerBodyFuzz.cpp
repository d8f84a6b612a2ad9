// A message body as a room's exchange delivers it, from any peer on it: read by the channel's
// serializer, then dispatched as a server message, so that the notification parser builds the
// record of its type and the round id is taken from it.

#include "FuzzSupport.h"

#include "core/events/AMQPEvent.h"
#include "core/models/ApplicationStateModel.h"
#include "core/models/BingoStateModel.h"
#include "core/models/LobbyModel.h"
#include "core/statemachine/StateMachine.h"
#include "framework/Context.h"
#include "net/channel/NotificationReceivedCommand.h"
#include "net/channel/Serializers.h"
#include "support/GameRoomFake.h"

using namespace caldmere;

namespace {

struct Room {
    Room() {
        auto& injector = context.injector();
        injector.mapValue<Random>(std::make_shared<Random>(7));
        injector.mapSingleton<IStateMachine, StateMachine>();
        injector.mapSingleton<IBingoStateModel, BingoStateModel>();
        injector.mapSingleton<IApplicationStateModel, ApplicationStateModel>();
        injector.mapSingleton<ILobbyModel, LobbyModel>();
        injector.mapValue<IGameRoomModel>(room);
        context.commandMap().map<NotificationReceivedCommand>(AMQPEvent::NOTIFICATION_RECEIVED);
    }
    Context context;
    Injector::Scope scope{context.injector()};
    std::shared_ptr<testing::GameRoomFake> room = std::make_shared<testing::GameRoomFake>();
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApplication();
    static Room* room = new Room;
    Json message;
    try {
        message = JSONSerializer().read(fuzz::bytesOf(data, size));
    } catch (const std::exception&) {
        return 0;  // the client drops a body that is not one JSON object
    }
    // In the client an error thrown here stops at the barrier around the socket's handler.
    try {
        room->context.bus().dispatch(std::make_shared<AMQPEvent>(AMQPEvent::NOTIFICATION_RECEIVED, std::any(message)));
    } catch (const std::exception&) {
    }
    return 0;
}
