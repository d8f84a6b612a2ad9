#pragma once
// An achievement the player has earned: held for the end-of-game popup while the queue is on,
// else handed on to be shown by itself.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IAchievementsQueueModel.h"
#include "core/events/AMQPEvent.h"
#include "features/profile/models/AchievementSequence.h"

namespace caldmere {

class AchievementReceivedCommand : public AbstractCommand {
public:
    void execute() override;

private:
    InjectEvent<AMQPEvent> event;
    Inject<IAchievementsQueueModel> achievementsQueue;
    Inject<AchievementSequence> sequence;
};

}  // namespace caldmere
