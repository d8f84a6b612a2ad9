#include "features/lobby/Wiring.h"

#include "core/events/DailyBonusEvent.h"
#include "features/lobby/commands/DailyBonusPopupCommand.h"
#include "features/lobby/models/DailyBonusModel.h"
#include "framework/CommandMap.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere::lobby {

void mapModels(Injector& injector) { injector.mapSingleton<IDailyBonusModel, DailyBonusModel>(); }

void mapPopupEvent(CommandMap& commandMap) { commandMap.map<DailyBonusPopupCommand>(DailyBonusEvent::DISPLAY_POPUP); }

}  // namespace caldmere::lobby
