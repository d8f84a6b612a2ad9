#pragma once
// What the navigation bar's back button does: outside a room it returns to the normal lobby; in a
// running round with cards it asks before leaving the round (the player stays in the room, without
// cards); otherwise it leaves the room.

#include "core/commands/AbstractCommand.h"

namespace caldmere {

class IGameRoomModel;

class NavigationBackCommand : public AbstractCommand {
public:
    void execute() override;

private:
    void confirmLeavingRound();
    void leaveRound();

    std::shared_ptr<IGameRoomModel> gameRoomModel_;
};

}  // namespace caldmere
