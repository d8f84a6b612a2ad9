#include "features/rewards/Wiring.h"

#include "core/events/ServiceResultEvent.h"
#include "features/rewards/commands/ProcessGetLevelsResultCommand.h"
#include "framework/CommandMap.h"

namespace caldmere::rewards {

void mapServiceResultEvent(CommandMap& commandMap) {
    commandMap.map<ProcessGetLevelsResultCommand>(ServiceResultEvent::LEVELS_LOADED);
}

}  // namespace caldmere::rewards
