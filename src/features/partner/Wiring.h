#pragma once
// The partner currency's rows of the context's tables, all of them only in builds that sell
// through the partner currency. The configurations in app/ call these in their place.

namespace caldmere {

class CommandMap;
class Injector;

namespace partner {

// The partner-currency model, named and given its package group at boot, and the utility that
// shows prices in it.
void mapCurrencyModel(Injector& injector);
// The store's billing for partner-currency packages, in place of the five money purchase services.
void mapPurchaseService(Injector& injector);
// The purchases with money sent to the partner currency's popup.
void mapMoneyPurchases(CommandMap& commandMap);
// The boosts' purchase sent to the partner currency's popup.
void mapBoostPurchase(CommandMap& commandMap);
// The partner currency's purchase and its confirmation.
void mapCurrencyPurchase(CommandMap& commandMap);
// The daily prize game's rebuy paid in partner currency.
void mapGameEvent(CommandMap& commandMap);
// The partner-currency packages of the store-package batch.
void mapPackageResults(CommandMap& commandMap);
// The pieces the partner views' skins place; once per process.
void registerSkinPieces();

}  // namespace partner
}  // namespace caldmere
