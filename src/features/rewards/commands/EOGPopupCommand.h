#pragma once
// Opens the end-of-game popup once the round's result is in, holding profile refreshes back while
// it shows; when it closes, hands the round's outcome to the profile and lets go of what the round
// held back: refreshes (a dropped one runs then), card purchasing and the queued achievements' tokens.

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/ILevelModel.h"
#include "core/contracts/IProfileModel.h"
#include "features/rewards/views/EOGPopupComponent.h"
#include "features/rewards/views/RaceEOGPopupFactory.h"
#include "ui/popups/AbstractPopupCommand.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere {

class EOGPopupCommand : public PopupCommand<EOGPopupComponent> {
public:
    static inline const QString XP_LEADERBOARD = QStringLiteral("XP_LEADERBOARD");
    void execute() override;

protected:
    // The race rooms' popup in race rooms, the normal one elsewhere.
    AbstractSkinnablePopupComponent* makePopup() override;
    void onClose() override;

private:
    Inject<IGameRoomModel> gameRoomModel;
    Inject<IProfileModel> profileModel;
    Inject<IConfigurationModel> configurationModel;
    Inject<ILevelModel> levelModel;
    InjectOptional<RaceEOGPopupFactory> raceEOGPopup;
};

}  // namespace caldmere
