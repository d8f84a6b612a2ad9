#pragma once
// Feeds the winner list: the room's recorded winners, each good bingo, and the clears on connecting
// and at every countdown.

#include "core/commands/AbstractMediator.h"
#include "features/room/views/WinnerListComponent.h"

namespace caldmere {

class WinnerListComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<WinnerListComponent> view;
    Inject<IGameRoomModel> gameRoomModel;
    Inject<Clock> clock;
};

}  // namespace caldmere
