#include "features/tutorial/commands/SlotsTutorialCommands.h"

#include "core/config/BuildConstants.h"
#include "core/events/TutorialEvent.h"
#include "core/events/TutorialStateEvent.h"
#include "core/records/UserVO.h"
#include "features/tutorial/commands/TutorialCommands.h"

namespace caldmere {

namespace {
// Less than this and the player could not play the spin the hint leads to.
constexpr qint32 MIN_COINS = 100;
}  // namespace

bool CheckSlotsTutorialAvailabilityCommand::available(const IConfigurationModel& configuration,
                                                      const IProfileModel& profile) {
    if (!BuildConstants::current().isClassicSlotsEnabled) return false;
    if (configuration.isNewUser() && configuration.tutorialCompletionState() <= TutorialEvent::PLAY_STATE) return false;
    if (!configuration.slotsTutorialEnabled()) return false;
    // A hint that has reached its finish stays finished for this login: the flag itself only goes off
    // with the completion after it, and leaving a room asks again.
    if (configuration.tutorialStep() >= slotsTutorialSteps().indexOf(TutorialStateEvent::SLOTS_FINISH)) return false;
    const std::shared_ptr<UserVO> user = profile.toUserVO();
    if (!user || user->slotGamesPlayed != 0) return false;
    return profile.coin() >= MIN_COINS;
}

void CheckSlotsTutorialAvailabilityCommand::execute() {
    if (!available(*configurationModel, *profileModel)) return;
    dispatch(std::make_shared<TutorialStateEvent>(TutorialStateEvent::ACTIVATE_SLOTS_TUTORIAL,
                                                  std::any(profileModel->isFacebookUser())));
}

void ActivateSlotsTutorialCommand::execute() {
    configurationModel->setTutorialStep(0);
    dispatch(std::make_shared<TutorialStateEvent>(TutorialStateEvent::STEP_COMPLETED));
}

}  // namespace caldmere
