#include "features/promotions/Wiring.h"

#include "core/events/ServiceResultEvent.h"
#include "features/promotions/commands/BillboardCommands.h"
#include "features/promotions/commands/BillboardProductCommands.h"
#include "features/promotions/models/BillboardModel.h"
#include "features/promotions/services/BillboardService.h"
#include "framework/CommandMap.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere::promotions {

void mapBillboardModel(Injector& injector) { injector.mapSingleton<IBillboardModel, BillboardModel>(); }

void mapBillboardService(Injector& injector) { injector.mapSingleton<IBillboardService, BillboardService>(); }

void mapBillboardResults(CommandMap& commandMap) {
    commandMap.map<ProcessGetBillboardsResultCommand>(ServiceResultEvent::BILLBOARDS_LIST_LOADED);
}

void mapBillboardNotifications(CommandMap& commandMap) {
    commandMap.map<BillboardDisplayCommand>(AMQPEvent::DISPLAY_BILLBOARD);
}

void mapBillboardEvent(CommandMap& commandMap) {
    commandMap.map<ClientSideBillboardCommand>(BillboardEvent::TRIGGER);
    commandMap.map<BillboardPurchaseProductCommand>(BillboardEvent::PURCHASE_PRODUCT);
    commandMap.map<BillboardGiveawayProductCommand>(BillboardEvent::GIVEAWAY_PRODUCT);
}

}  // namespace caldmere::promotions
