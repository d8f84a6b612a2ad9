#pragma once
// The watchdog's two commands: the ping goes out through the channel manager, and a lost ping closes
// and reopens every channel after the reconnection notice (so that its popup holds the manager's
// callbacks before any new connection reports).

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IBroadcastServer.h"

namespace caldmere {

class SendAMQPPingCommand : public AbstractCommand {
public:
    void execute() override;

private:
    Inject<IBroadcastServer> broadcastServer;
};

class AMQPPingLostCommand : public AbstractCommand {
public:
    void execute() override;

private:
    Inject<IBroadcastServer> broadcastServer;
};

}  // namespace caldmere
