#include "features/rewards/models/LevelUpQueueModel.h"

#include "core/events/AMQPEvent.h"
#include "core/records/LevelUpDTO.h"

namespace caldmere {

void LevelUpQueueModel::setIsActivated(bool activated) {
    isActivated_ = activated;
    if (activated) return;
    // The flag is already down, so each record goes straight on to its popup. The list is taken
    // first: a record released here must not be released twice if a listener writes the flag again.
    const std::vector<std::shared_ptr<LevelUpDTO>> released = std::exchange(levelUps_, {});
    for (const auto& levelUp : released)
        eventDispatcher->dispatch(std::make_shared<AMQPEvent>(AMQPEvent::USER_LEVELED_UP, levelUp));
}

void LevelUpQueueModel::add(const std::shared_ptr<LevelUpDTO>& levelUp) {
    if (levelUp) levelUps_.push_back(levelUp);
}

}  // namespace caldmere
