/*
 * Connects the slots feature to the framework: models and service go into the injector, events to
 * the commands that answer them, and views to their mediators. Each function registers one group
 * and keeps no state, so the caller decides which groups are set up and when. mapSlotsGame() also
 * installs the maker through which the slot machine view is created.
 */
#include "features/slots/Wiring.h"

#include "core/contracts/IClassicSlotsHost.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/ServiceEvent.h"
#include "features/slots/commands/SlotsCommands.h"
#include "features/slots/commands/SlotsPopupCommands.h"
#include "features/slots/models/SlotsGameModel.h"
#include "features/slots/services/SlotsService.h"
#include "features/slots/views/ClassicSlotsGpuComponent.h"
#include "features/slots/views/JackpotTickerComponent.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "platform/ErrorBarrier.h"
#include "ui/QmlTypes.h"
#include "ui/Stage.h"

namespace caldmere::slots {

void mapModels(Injector& injector) {
    injector.mapSingleton<ISlotsGameModel, SlotsGameModel>();
    // The ledger is mapped without an interface, so users ask for it by its own class.
    injector.mapSingleton<SpinLedger>();
}

void mapRemoteServices(Injector& injector) { injector.mapSingleton<ISlotsService, SlotsService>(); }

void mapSlotsEvent(CommandMap& commandMap) {
    commandMap.map<ConnectToClassicSlotsCommand>(SlotsEvent::CONNECTING);
    commandMap.map<SlotsPayoutsPopupCommand>(SlotsEvent::OPEN_PAYOUTS_POPUP);
    commandMap.map<SpinEndedCommand>(SlotsEvent::SPIN_FINISHED);
    commandMap.map<StartSpinCommand>(SlotsEvent::START_SPIN);
    // Leaving is tied to the room's exit event, not to a SlotsEvent like the four above.
    commandMap.map<LeaveClassicSlotsCommand>(BingoStateEvent::EXITING_ROOM);
}

void mapTournamentResults(CommandMap& commandMap) {
    commandMap.map<TournamentResultsPopupCommand>(AMQPEvent::USER_FINISHED_TOURNAMENT);
}

void mapJoinCityRequest(CommandMap& commandMap) {
    commandMap.map<ClassicSlotsJoinCityServiceCommand>(ServiceEvent::JOIN_SLOTS_CITY);
}

void mapSpinRequest(CommandMap& commandMap) { commandMap.map<SpinServiceCommand>(ServiceEvent::SLOTS_SPIN); }

void mapPreload(CommandMap& commandMap) {
    commandMap.map<PreloadClassicSlotAssetsCommand>(BGameEvent::PRELOAD_CLASSIC_SLOT_ASSETS);
}

void mapJackPot(MediatorMap& mediatorMap) {
    registerViewTypes<JackpotTickerComponent>();
    mediatorMap.map<JackpotTickerComponent, JackpotTickerMediator>();
}

void mapSlotsGame(MediatorMap& mediatorMap) {
    registerViewTypes<ClassicSlotsGpuComponent>();
    // The game area makes the one slot machine view of the run through this, filling its place.
    IClassicSlotsHost::maker() = [](QQuickItem* parent) -> QQuickItem* {
        auto* view = makeComponent<ClassicSlotsGpuComponent>(parent, QStringLiteral("ClassicSlotsSkin"));
        // The size is copied once by hand because the two signals below fire only on a later
        // change. If the parent goes from 800 to 900 wide, the first handler sets the view to 900
        // and leaves its height alone.
        view->setSize(parent->size());
        connectGuarded(parent, &QQuickItem::widthChanged, view, [view, parent] { view->setWidth(parent->width()); });
        connectGuarded(parent, &QQuickItem::heightChanged, view, [view, parent] { view->setHeight(parent->height()); });
        return view;
    };
    mediatorMap.map<ClassicSlotsGpuComponent, ClassicSlotsGpuComponentMediator>();
}

}  // namespace caldmere::slots
