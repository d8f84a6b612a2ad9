#include "features/slots/Wiring.h"

#include "core/events/AMQPEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/ServiceEvent.h"
#include "features/slots/commands/SlotsCommands.h"
#include "features/slots/commands/SlotsPopupCommands.h"
#include "features/slots/models/SlotsGameModel.h"
#include "features/slots/services/SlotsService.h"
#include "features/slots/views/JackpotTickerComponent.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"

#include <QtQml>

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

void mapPayTablePopup(CommandMap& commandMap) {
    commandMap.map<SlotsPayoutsPopupCommand>(SlotsEvent::OPEN_PAYOUTS_POPUP);
}

void mapTournamentResults(CommandMap& commandMap) {
    commandMap.map<TournamentResultsPopupCommand>(AMQPEvent::USER_FINISHED_TOURNAMENT);
}

void mapJackPot(MediatorMap& mediatorMap) {
    static const bool registered = [] {
        qmlRegisterType<JackpotTickerComponent>("Caldmere", 1, 0, "JackpotTickerComponent");
        return true;
    }();
    Q_UNUSED(registered);
    mediatorMap.map<JackpotTickerComponent, JackpotTickerMediator>();
}

}  // namespace caldmere::slots
