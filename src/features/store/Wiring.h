#pragma once
// The store feature's rows of the context's tables: the store view with its tabs and tiles, the
// command that shows it, the token-to-coin conversion and the coin shortfall's purchase. The
// configurations in app/ call these in their place among the other owners' rows.

namespace caldmere {

class CommandMap;
class MediatorMap;

namespace store {

// The store, its tabs and tiles; their QML types too.
void mapStore(MediatorMap& mediatorMap);
// The conversion and the coin shortfall.
void mapStoreEvent(CommandMap& commandMap);
// "BGameEvent::displayStorePopup".
void mapPopupEvent(CommandMap& commandMap);
// "PurchaseResultEvent::success": the success popup.
void mapPurchaseResultEvent(CommandMap& commandMap);

}  // namespace store
}  // namespace caldmere
