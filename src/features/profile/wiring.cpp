#include "features/profile/Wiring.h"

#include "core/events/AMQPEvent.h"
#include "features/profile/commands/AchievementReceivedCommand.h"
#include "features/profile/models/AchievementsQueueModel.h"
#include "framework/CommandMap.h"

namespace caldmere::profile {

void mapModels(Injector& injector) { injector.mapSingleton<IAchievementsQueueModel, AchievementsQueueModel>(); }

void mapAMQPNotifications(CommandMap& commandMap) {
    commandMap.map<AchievementReceivedCommand>(AMQPEvent::ACHIEVEMENT_RECEIVED);
}

}  // namespace caldmere::profile
