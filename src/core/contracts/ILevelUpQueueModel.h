#pragma once
// Level-ups that arrive while play must not be interrupted wait here.

#include <memory>
#include <vector>

namespace caldmere {

class LevelUpDTO;

class ILevelUpQueueModel {
public:
    virtual ~ILevelUpQueueModel() = default;

    // While true, level-ups wait; writing false posts every queued one again, in order, as the
    // broker message USER_LEVELED_UP of AMQPEvent, and empties the queue.
    virtual bool isActivated() const = 0;
    virtual void setIsActivated(bool activated) = 0;
    virtual bool isEmpty() const = 0;
    virtual std::vector<std::shared_ptr<LevelUpDTO>> levelUps() const = 0;
    virtual void setLevelUps(std::vector<std::shared_ptr<LevelUpDTO>> levelUps) = 0;
    virtual void add(const std::shared_ptr<LevelUpDTO>& levelUp) = 0;
    virtual void clear() = 0;
};

}  // namespace caldmere
