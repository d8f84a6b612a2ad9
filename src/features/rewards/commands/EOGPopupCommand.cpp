/*
 * Brackets the end-of-game popup with a freeze on profile updates: execute() sets it before the
 * popup opens, and onClose() lifts it. Closing then settles the round in a fixed order, from the
 * games count through experience and level to the waiting popups. Race rooms take their popup from
 * an optional factory and skip the score report and the level update.
 */
#include "features/rewards/commands/EOGPopupCommand.h"

#include "core/events/BGameEvent.h"
#include "core/events/ExternalInterfaceEvent.h"
#include "core/events/StartupEvent.h"
#include "core/events/ThirdPartyEvent.h"
#include "core/events/TutorialStateEvent.h"
#include "core/records/RoundResultDTO.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere {

void EOGPopupCommand::execute() {
    // Without the race mode's popup a race round opens nothing, and the cards it held back can be
    // bought again at once.
    if (gameRoomModel->isRace() && !raceEOGPopup) {
        log(QStringLiteral("execute() no end-of-game popup for race rooms"));
        gameRoomModel->setDisablePurchasing(false);
        return;
    }
    // The freeze comes after the early return above, since only onClose() lifts it and no popup
    // would close in that case.
    profileModel->setIsModelUpdateFrozen(true);
    PopupCommand::execute();
}

AbstractSkinnablePopupComponent* EOGPopupCommand::makePopup() {
    if (gameRoomModel->isRace() && raceEOGPopup) return raceEOGPopup->make();
    return PopupCommand::makePopup();
}

void EOGPopupCommand::onClose() {
    PopupCommand::onClose();
    profileModel->setIsModelUpdateFrozen(false);
    const bool tutorial = configurationModel->tutorialEnabled();
    // The count rises before the welcome offer is checked: a new player's 0 becomes 1 here and
    // meets the test for 1 below. A tutorial round leaves the count alone.
    if (!tutorial)
        profileModel->setPlayedGamesAmount(profileModel->playedGamesAmount() + 1);
    else if (configurationModel->fennBehavior() || configurationModel->corraBehavior())
        dispatch(std::make_shared<TutorialStateEvent>(TutorialStateEvent::STEP_COMPLETED));
    gameRoomModel->setDisablePurchasing(false);
    if (!gameRoomModel->isRace())
        dispatch(ThirdPartyEvent::createScoreReportEvent(XP_LEADERBOARD, QString::number(profileModel->xp())));
    if (!tutorial) dispatch(std::make_shared<ExternalInterfaceEvent>(ExternalInterfaceEvent::LIKE_US));
    // The first-game editions hold the welcome offer back until a new player's first round is over.
    if ((configurationModel->fennBehavior() || configurationModel->corraBehavior()) &&
        configurationModel->isNewUser() && profileModel->playedGamesAmount() == 1)
        dispatch(std::make_shared<Event>(StartupEvent::SHOW_WELCOME_OFFER));
    configurationModel->setHasPlayedGame(true);
    if (!gameRoomModel->isRace()) levelModel->updateLevel();
    profileModel->setLockedTokens(0);
    const auto result = gameRoomModel->roundResultDTO();
    // The event goes out even without a round result, carrying a null user record, so listeners
    // must accept null.
    dispatch(std::make_shared<BGameEvent>(BGameEvent::UPDATE_PROFILE_WITH_USER_VO,
                                          result ? result->userVO : std::shared_ptr<UserVO>()));
    popupQueue->runDeferredPopups();
}

}  // namespace caldmere
