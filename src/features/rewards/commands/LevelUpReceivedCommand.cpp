#include "features/rewards/commands/LevelUpReceivedCommand.h"

#include "core/events/BGameEvent.h"
#include "core/events/FacebookAppEvent.h"
#include "core/records/LevelUpDTO.h"

namespace caldmere {

void LevelUpReceivedCommand::execute() {
    AbstractCommand::execute();
    // From the channel the record comes as the parser's server record, from the queue as itself.
    const std::shared_ptr<LevelUpDTO> levelUp = event ? recordIn<LevelUpDTO>(event->data()) : nullptr;
    if (!levelUp) {
        log(QStringLiteral("execute() a level-up without its record"));
        return;
    }
    if (levelUpQueue->isActivated())
        levelUpQueue->add(levelUp);
    else
        dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_LEVEL_UP_POPUP, levelUp));
    dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::LEVEL_UP, levelUp));
    dispatch(std::make_shared<BGameEvent>(BGameEvent::PRELOAD_NEXT_LEVEL_ROOM_ASSETS, levelUp->levelNumber()));
}

}  // namespace caldmere
