#pragma once
// The promotions' rows of the context's tables: the billboards (their service, and the commands
// that store, trigger, show and act on them), the daily prize game (its service, commands, popup
// and wheel) and the welcome offer of a new player. The configurations in app/ call these in their
// place among the other owners' rows.

namespace caldmere {

class CommandMap;
class Injector;
class MediatorMap;

namespace promotions {

// IBillboardModel.
void mapBillboardModel(Injector& injector);
// IBillboardService, among the real services.
void mapBillboardService(Injector& injector);
// "display-billboard", pushed or triggered.
void mapBillboardNotifications(CommandMap& commandMap);
// A billboard's product: bought or given.
void mapBillboardProduct(CommandMap& commandMap);
// The daily prize game's requests and its spin.
void mapDailyPrizeGameRequests(CommandMap& commandMap);
// The daily prize game's re-buy with money.
void mapDailyPrizeGameRebuy(CommandMap& commandMap);
// The client's own billboards.
void mapBillboardTrigger(CommandMap& commandMap);
// "ServiceResultEvent::billboardsLoaded".
void mapBillboardResults(CommandMap& commandMap);
// "StartupEvent::showWelcomeOffer".
void mapStartupEvent(CommandMap& commandMap);
// The daily prize game's popup and its winnings.
void mapPopupEvent(CommandMap& commandMap);

// The daily prize game on the game server.
void mapRemoteServices(Injector& injector);
// The daily prize popup's and the wheel's mediators.
void mapDailyPrizeGame(MediatorMap& mediatorMap);

}  // namespace promotions
}  // namespace caldmere
