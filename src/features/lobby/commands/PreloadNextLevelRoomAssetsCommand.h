#pragma once
// Looks ahead to the next city the player will open by level and starts loading its pictures: a
// bingo city's level-up picture goes into the picture cache at once and its collection is asked to
// preload; a slot machine's assets are asked to preload.

#include "core/commands/AbstractCommand.h"
#include "core/events/BGameEvent.h"

namespace caldmere {

class PreloadNextLevelRoomAssetsCommand : public AbstractCommand {
public:
    void execute() override;

private:
    InjectEvent<BGameEvent> event;
};

}  // namespace caldmere
