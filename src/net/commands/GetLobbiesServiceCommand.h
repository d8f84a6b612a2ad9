#pragma once
// Fetches the lobby list, fills the lobby model with it and hands the caller every room of every
// lobby, ordered by level and then card price. Nothing is sent while no one is logged in. The
// slot machines' pictures go into the picture cache at once, the open machines' assets and the
// next city's pictures are asked to preload.

#include "core/contracts/IGameRoomService.h"
#include "core/contracts/ISessionModel.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

class GetLobbiesServiceCommand : public AbstractServiceCommand {
public:
    void execute() override;

protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;

    Inject<IGameRoomService> gameRoomService;
    Inject<ISessionModel> sessionModel;
};

}  // namespace caldmere
