/*
 * Binds the promotions feature's events to commands, its interfaces to singletons and its views to
 * mediators. Each function adds one small group of rows to the table it is given, so the caller
 * chooses which groups are mapped and in what order. No state is kept here; mapDailyPrizeGame() is
 * the one function that does more than add rows.
 */
#include "features/promotions/Wiring.h"

#include "core/events/DPGEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/ServiceResultEvent.h"
#include "core/events/StartupEvent.h"
#include "features/promotions/commands/BillboardCommands.h"
#include "features/promotions/commands/BillboardProductCommands.h"
#include "features/promotions/commands/DPGCommands.h"
#include "features/promotions/commands/DPGPopupCommand.h"
#include "features/promotions/commands/WelcomeOfferCommand.h"
#include "features/promotions/models/BillboardModel.h"
#include "features/promotions/services/BillboardService.h"
#include "features/promotions/services/DPGService.h"
#include "features/promotions/views/DPGPopupComponentMediator.h"
#include "features/promotions/views/DPGSpinnerComponentMediator.h"
#include "features/promotions/views/SpinnerSlice.h"
#include "framework/CommandMap.h"
#include "framework/Injector.h"
#include "framework/MediatorMap.h"
#include "ui/QmlTypes.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere::promotions {

namespace {
// The views the popup skins place.
void registerQmlTypes() { registerViewTypes<DPGSpinnerComponent, SpinnerSlice>(); }
}  // namespace

// A singleton mapping: the users of the interface share one service object.
void mapRemoteServices(Injector& injector) { injector.mapSingleton<IDPGService, DPGService>(); }

void mapBillboardNotifications(CommandMap& commandMap) {
    commandMap.map<BillboardDisplayCommand>(AMQPEvent::DISPLAY_BILLBOARD);
}

void mapBillboardProduct(CommandMap& commandMap) {
    commandMap.map<BillboardPurchaseProductCommand>(BillboardEvent::PURCHASE_PRODUCT);
    commandMap.map<BillboardGiveawayProductCommand>(BillboardEvent::GIVEAWAY_PRODUCT);
}

// The first two rows answer service requests, the third the game's own event for starting a spin.
void mapDailyPrizeGameRequests(CommandMap& commandMap) {
    commandMap.map<DPGGetGameServiceCommand>(ServiceEvent::DPG_GET_GAME);
    commandMap.map<DPGPlayServiceCommand>(ServiceEvent::DPG_PLAY);
    commandMap.map<DPGPlayCommand>(DPGEvent::START_SPIN);
}

void mapDailyPrizeGameRebuy(CommandMap& commandMap) { commandMap.map<DPGReBuyCommand>(DPGEvent::RE_BUY_SPIN); }

// AbstractPurchaseCommand::onResult() dispatches this event after a cancelled money purchase and
// reads its wasHandled right after, so a command that takes the purchase over must set the flag
// before the dispatch returns.
void mapBillboardTrigger(CommandMap& commandMap) {
    commandMap.map<ClientSideBillboardCommand>(BillboardEvent::TRIGGER);
}

void mapBillboardResults(CommandMap& commandMap) {
    commandMap.map<ProcessGetBillboardsResultCommand>(ServiceResultEvent::BILLBOARDS_LIST_LOADED);
}

void mapStartupEvent(CommandMap& commandMap) { commandMap.map<WelcomeOfferCommand>(StartupEvent::SHOW_WELCOME_OFFER); }

void mapPopupEvent(CommandMap& commandMap) {
    commandMap.map<DPGPopupCommand>(DPGEvent::DISPLAY_POPUP);
    commandMap.map<DPGUpdateModelWithWinningsCommand>(DPGEvent::UPDATE_MODEL_WITH_WINNINGS);
}

void mapDailyPrizeGame(MediatorMap& mediatorMap) {
    // QML can create only registered types, so this must have run before a skin that places the
    // spinner or a slice is loaded. The slice is registered too but gets no mediator row here.
    registerQmlTypes();
    mediatorMap.map<DPGPopupComponent, DPGPopupComponentMediator>();
    mediatorMap.map<DPGSpinnerComponent, DPGSpinnerComponentMediator>();
}

// One shared model, so what one user of the interface changes the others see.
void mapBillboardModel(Injector& injector) { injector.mapSingleton<IBillboardModel, BillboardModel>(); }

void mapBillboardService(Injector& injector) { injector.mapSingleton<IBillboardService, BillboardService>(); }

}  // namespace caldmere::promotions
