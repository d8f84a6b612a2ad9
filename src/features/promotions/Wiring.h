#pragma once
// The promotions feature's rows of the context's tables: the billboards, their service, and the
// commands that store, trigger, show and act on them. The configurations in app/ call these in
// their place among the other owners' rows.

namespace caldmere {

class CommandMap;
class Injector;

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

}  // namespace promotions
}  // namespace caldmere
