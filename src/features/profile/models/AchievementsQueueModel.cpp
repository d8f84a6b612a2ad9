#include "features/profile/models/AchievementsQueueModel.h"

#include "core/events/AMQPEvent.h"
#include "core/records/AchievementReceivedDTO.h"
#include "core/records/JsonRead.h"

namespace caldmere {

void AchievementsQueueModel::setIsActivated(bool activated) {
    isActivated_ = activated;
    if (activated) return;
    // The flag is down first, so each one goes on as if it had just arrived.
    const auto released = std::exchange(achievements_, {});
    for (const auto& achievement : released)
        dispatch(std::make_shared<AMQPEvent>(AMQPEvent::ACHIEVEMENT_RECEIVED, achievement));
    // Play is over: what is still locked would otherwise stay out of the balance until the next
    // end-of-game popup, which a spin or an early exit never brings.
    profileModel->setLockedTokens(0);
    if (!released.empty()) profileModel->dispatchModelUpdated();
}

void AchievementsQueueModel::add(const std::shared_ptr<AchievementReceivedDTO>& achievement) {
    if (!achievement) return;
    achievements_.push_back(achievement);
    qint64 locked = 0;
    for (const auto& held : achievements_) locked += jsonread::wholeNumber(held->oneTimeAward, "tokens");
    profileModel->setLockedTokens(loose::clampToInt32(locked));
}

}  // namespace caldmere
