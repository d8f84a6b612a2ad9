#pragma once
// Shows the level-up popup for a level reached outside the end-of-game popup, as a passive popup
// that waits while a round holds the queue, and records the new level and coins in the profile at
// once, with the room the level opens unlocked.

#include "core/contracts/ILobbyModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/BGameEvent.h"
#include "features/rewards/views/LevelUpPopupComponent.h"
#include "ui/popups/AbstractPopupCommand.h"

namespace caldmere {

class LevelUpDTO;

class LevelUpPopupCommand : public PopupCommand<LevelUpPopupComponent> {
public:
    void execute() override;

protected:
    void configurePopup() override;

private:
    void unlock();

    InjectEvent<BGameEvent> event;
    Inject<IProfileModel> profileModel;
    Inject<ILobbyModel> lobbyModel;
    std::shared_ptr<LevelUpDTO> levelUp_;
    qint32 levelNumber_ = 0;
};

}  // namespace caldmere
