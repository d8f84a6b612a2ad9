#pragma once
// Shows the popup of one earned achievement as a passive popup at the back of the queue (several
// may wait at once). The first popup made while no sound sequence runs plays the earned sound.
// When the popup opens, the player's rank and the catalogue learn of the achievement; when it
// closes, the message's token balance is stored unless a newer one has been meanwhile.

#include "core/contracts/IAchievementModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/BGameEvent.h"
#include "features/profile/models/AchievementSequence.h"
#include "features/profile/views/AchievementPopupComponent.h"
#include "ui/popups/AbstractPopupCommand.h"

namespace caldmere {

class AchievementPopupCommand : public PopupCommand<AchievementPopupComponent> {
public:
    void execute() override;

protected:
    void configurePopup() override;
    void onOpen() override;
    void onClose() override;

private:
    InjectEvent<BGameEvent> event;
    Inject<IProfileModel> profileModel;
    Inject<IAchievementModel> achievementModel;
    Inject<AchievementSequence> sequence;
    std::shared_ptr<AchievementReceivedDTO> achievement_;
    bool opened_ = false;
};

}  // namespace caldmere
