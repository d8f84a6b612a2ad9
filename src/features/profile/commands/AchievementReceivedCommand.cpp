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
    if (achievementsQueue->isActivated())
        achievementsQueue->add(achievement);
    else
        dispatch(std::make_shared<BGameEvent>(BGameEvent::POP_UP_ACHIEVEMENT, achievement));
}

}  // namespace caldmere
