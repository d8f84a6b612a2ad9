#include "features/profile/commands/AchievementPopupCommand.h"

#include "core/events/ThirdPartyEvent.h"
#include "core/records/AchievementReceivedDTO.h"
#include "core/records/UserVO.h"
#include "ui/popups/PopupQueue.h"

#include <cmath>

namespace caldmere {

void AchievementPopupCommand::execute() {
    achievement_ = event ? recordIn<AchievementReceivedDTO>(event->data()) : nullptr;
    PopupCommand::execute();
}

void AchievementPopupCommand::configurePopup() {
    PopupCommand::configurePopup();
    // Only the popup that opens a sequence is heard; the rest of it stays silent.
    if (achievement_ && sequence->open(achievement_)) popup()->setSoundEffectEnabled(true);
    popup()->setAllowMultiples(true);
    popup()->setData(achievement_);
    popup()->injectFrom(Injector::require());
}

void AchievementPopupCommand::onOpen() {
    if (opened_ || !achievement_) return;
    opened_ = true;
    popup()->shown();
    // A message without a rank leaves the player's rank as it was.
    if (achievement_->user && std::isfinite(achievement_->user->achievementRank)) {
        profileModel->setAchievementRank(achievement_->user->achievementRank);
        profileModel->dispatchModelUpdated();
    }
    if (achievementModel->addAchievement(achievement_)) achievementModel->dispatchModelUpdated();
}

void AchievementPopupCommand::onClose() {
    PopupCommand::onClose();
    sequence->storeBalanceOf(achievement_);
    dispatch(std::make_shared<ThirdPartyEvent>(ThirdPartyEvent::SUBMIT_3RD_PARTY_ACHIEVEMENT,
                                               std::shared_ptr<AchievementDTO>(achievement_)));
}

}  // namespace caldmere
