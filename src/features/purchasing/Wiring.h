#pragma once
// The purchasing feature's rows of the context's tables: the package catalogue, the currency model
// and the commands that fill the catalogue from the store-package batch. The configurations in
// app/ call these in their place among the other owners' rows.

namespace caldmere {

class CommandMap;
class Injector;
class MediatorMap;

namespace purchasing {

// The package catalogue, with the package groups it asks the server for.
void mapPackageModel(Injector& injector);
// The store's model.
void mapModels(Injector& injector);
// The coin and token packages' own model, made with the game server's services.
void mapCurrencyModel(Injector& injector);
// The store-package batch's results.
void mapPackageResults(CommandMap& commandMap);
// The five money purchase services (boosts only where they are on).
void mapStorePurchaseServices(Injector& injector, bool boosts);
// The purchase journal, the receipt service and the billing gateway.
void mapPurchaseMonitoring(Injector& injector);
// The store's money purchase events.
void mapMoneyPurchases(CommandMap& commandMap, bool boosts);
// The receipt requests of the purchase services.
void mapTransactionEvents(CommandMap& commandMap);
// The desktop billing's payment sheet.
void mapPaymentSheet(MediatorMap& mediatorMap);
// The check for unfinished purchases at start.
void mapStartupEvent(CommandMap& commandMap);
// The store service of the coin-priced purchases.
void mapStoreService(Injector& injector);
// The store's coin-priced purchases: keys, power-ups, collection items and giveaways.
void mapCoinPurchases(CommandMap& commandMap);
// The requests of a collection item and of the token-to-coin conversion.
void mapStoreServiceEvent(CommandMap& commandMap);
// The power-up bar's in-room purchase.
void mapGameEvent(CommandMap& commandMap);

}  // namespace purchasing
}  // namespace caldmere
