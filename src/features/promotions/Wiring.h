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
// "ServiceResultEvent::billboardsLoaded".
void mapBillboardResults(CommandMap& commandMap);
// "display-billboard", pushed or triggered.
void mapBillboardNotifications(CommandMap& commandMap);
// "BillboardEvent::trigger" and the two product actions.
void mapBillboardEvent(CommandMap& commandMap);

// The daily prize game on the game server.
void mapRemoteServices(Injector& injector);
// "dpg:getGame" and "dpg:play".
void mapServiceEvent(CommandMap& commandMap);
// The spin, the winnings and, when purchases go through the store, the paid rebuy.
void mapGameEvent(CommandMap& commandMap, bool storeMoney);
// "DPGEvent::displayPopup".
void mapPopupEvent(CommandMap& commandMap);
// "StartupEvent::showWelcomeOffer".
void mapStartupEvent(CommandMap& commandMap);
// The daily prize popup's and the wheel's mediators.
void mapDailyPrizeGame(MediatorMap& mediatorMap);

}  // namespace promotions
}  // namespace caldmere
