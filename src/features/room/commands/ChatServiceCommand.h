#pragma once
// Sends the player's chat line: to the slots service with the machine's id in the classic slots
// lobby, to the game-room service with the room's id anywhere else.

#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IGameRoomService.h"
#include "core/contracts/ISlotsService.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

class ChatServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;

    Inject<IGameRoomService> gameRoomService;
    Inject<IGameRoomModel> gameRoomModel;
    InjectOptional<ISlotsService> slotsService;
};

}  // namespace caldmere
