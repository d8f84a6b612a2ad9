#pragma once
// Takes the player to a city from anywhere in the client: the city's lobby first when another
// one shows, then the city, then the lobby screen's play, a quarter second apart.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/events/BGameEvent.h"
#include "platform/Clock.h"

namespace caldmere {

class GoToRoomCommand : public AbstractCommand {
public:
    static constexpr qint64 STEP_MS = 250;
    void execute() override;

private:
    void selectAndPlay(const GameRoomPtr& city);

    InjectEvent<BGameEvent> event;
    Inject<IGameRoomModel> gameRoomModel;
    Inject<Clock> clock;
    qint64 delay_ = 0;
};

}  // namespace caldmere
