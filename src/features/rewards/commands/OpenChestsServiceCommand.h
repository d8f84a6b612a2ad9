#pragma once
// Asks the server to open the round's chests. A good answer takes the keys the chests used and
// replaces the round's user record with the one after opening; an answer without its result is a
// fault and takes nothing.

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IGameRoomService.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

class OpenChestsServiceCommand : public AbstractServiceCommand {
public:
    static constexpr qint64 TUTORIAL_REPLY_MS = 200;
    void execute() override;

protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;

private:
    Inject<IGameRoomService> gameRoomService;
    Inject<IGameRoomModel> gameRoomModel;
    Inject<IConfigurationModel> configurationModel;
};

}  // namespace caldmere
