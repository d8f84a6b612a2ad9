#include "features/profile/commands/AchievementReceivedCommand.h"

#include "core/events/BGameEvent.h"
#include "core/records/AchievementReceivedDTO.h"

namespace caldmere {

void AchievementReceivedCommand::execute() {
    AbstractCommand::execute();
    const auto achievement = event ? recordIn<AchievementReceivedDTO>(event->data()) : nullptr;
    if (!achievement) {
        log(QStringLiteral("execute() an achievement without its record"));
        return;
    }
    log(QStringLiteral("Achievement Earned: ") + achievement->name);
    sequence->arrived(achievement);
    if (achievementsQueue->isActivated()) {
        // The balance that came with it holds the achievement's tokens, which the queue locks:
        // locked off the client's own count, which lacks them, they would be taken twice.
        achievementsQueue->add(achievement);
        sequence->storeHeldBalanceOf(achievement);
    } else
        dispatch(std::make_shared<BGameEvent>(BGameEvent::POP_UP_ACHIEVEMENT, achievement));
}

}  // namespace caldmere
