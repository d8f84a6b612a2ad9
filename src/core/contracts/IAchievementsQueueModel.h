#pragma once
// Achievements that arrive while play must not be interrupted wait here. Posts no update event.

#include "core/models/AbstractModel.h"

#include <memory>
#include <vector>

namespace caldmere {

class AchievementReceivedDTO;

class IAchievementsQueueModel : public virtual IBingoModel {
public:
    // While true, achievements wait; writing false posts every queued one again, in order, as the
    // broker message ACHIEVEMENT_RECEIVED of AMQPEvent, and empties the queue.
    virtual bool isActivated() const = 0;
    virtual void setIsActivated(bool activated) = 0;
    virtual bool isEmpty() const = 0;
    virtual std::vector<std::shared_ptr<AchievementReceivedDTO>> achievements() const = 0;
    virtual void setAchievements(std::vector<std::shared_ptr<AchievementReceivedDTO>> achievements) = 0;
    // Appends one, and locks on the profile the one-time token awards of all queued achievements.
    virtual void add(const std::shared_ptr<AchievementReceivedDTO>& achievement) = 0;
    virtual void clear() = 0;
};

}  // namespace caldmere
