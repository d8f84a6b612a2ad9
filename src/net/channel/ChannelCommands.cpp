/*
 * Runs the ping and the reconnection on the channel manager; neither command adds state of its own
 * between runs.
 */
#include "net/channel/ChannelCommands.h"

#include "core/events/AMQPEvent.h"

namespace caldmere {

void SendAMQPPingCommand::execute() {
    AbstractCommand::execute();
    broadcastServer->ping();
}

void AMQPPingLostCommand::execute() {
    AbstractCommand::execute();
    dispatch(std::make_shared<AMQPEvent>(AMQPEvent::RECONNECTION));
    broadcastServer->closeAndReconnect();
}

}  // namespace caldmere
