#include "features/slots/Wiring.h"

#include "core/events/BingoStateEvent.h"
#include "core/events/ServiceEvent.h"
#include "features/slots/commands/SlotsCommands.h"
#include "features/slots/models/SlotsGameModel.h"
#include "features/slots/services/SlotsService.h"
#include "framework/CommandMap.h"

namespace caldmere::slots {

void mapModels(Injector& injector) {
    injector.mapSingleton<ISlotsGameModel, SlotsGameModel>();
    injector.mapSingleton<SpinLedger>();
}

void mapRemoteServices(Injector& injector) { injector.mapSingleton<ISlotsService, SlotsService>(); }

void mapSlotsEvent(CommandMap& commandMap) {
    commandMap.map<ConnectToClassicSlotsCommand>(SlotsEvent::CONNECTING);
    commandMap.map<StartSpinCommand>(SlotsEvent::START_SPIN);
    commandMap.map<SpinEndedCommand>(SlotsEvent::SPIN_FINISHED);
}

void mapServiceEvent(CommandMap& commandMap) {
    commandMap.map<ClassicSlotsJoinCityServiceCommand>(ServiceEvent::JOIN_SLOTS_CITY);
    commandMap.map<SpinServiceCommand>(ServiceEvent::SLOTS_SPIN);
}

void mapRoomExit(CommandMap& commandMap) { commandMap.map<LeaveClassicSlotsCommand>(BingoStateEvent::EXITING_ROOM); }

}  // namespace caldmere::slots
