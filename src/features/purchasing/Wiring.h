#pragma once
// The purchasing feature's rows of the context's tables: the package catalogue, the currency model
// and the commands that fill the catalogue from the store-package batch. The configurations in
// app/ call these in their place among the other owners' rows.

namespace caldmere {

class CommandMap;
class Injector;
class MediatorMap;

namespace purchasing {

// The package catalogue, made at once.
void mapPackageModel(Injector& injector);
// The package groups that the catalogue asks the server for; after the server addresses are set.
void setPackageGroups(Injector& injector);
// The store's model.
void mapModels(Injector& injector);
// The coin and token packages' own model, made with the game server's services.
void mapCurrencyModel(Injector& injector);
// The power-up bar's in-room purchase.
void mapGameEvent(CommandMap& commandMap);
// The store's coin-priced purchases: keys, power-ups, collection items and giveaways.
void mapCoinPurchases(CommandMap& commandMap);
// The coins, tokens and promotion bought with money, monitored.
void mapMoneyPurchases(CommandMap& commandMap);
// The boosts bought with money, monitored.
void mapBoostPurchase(CommandMap& commandMap);
// The unfinished transactions at start-up and the monitored transactions' progress.
void mapTransactionEvents(CommandMap& commandMap);
// A collection item's purchase.
void mapCollectionItemRequest(CommandMap& commandMap);
// The tokens' conversion.
void mapConvertTokensRequest(CommandMap& commandMap);
// The store-package batch's results.
void mapPackageResults(CommandMap& commandMap);
// The five money purchase services (boosts only where they are on).
void mapStorePurchaseServices(Injector& injector, bool boosts);
// The purchase journal, the receipt service and the billing gateway.
void mapPurchaseMonitoring(Injector& injector);
// The desktop billing's payment sheet.
void mapPaymentSheet(MediatorMap& mediatorMap);
// The store service of the coin-priced purchases.
void mapStoreService(Injector& injector);

}  // namespace purchasing
}  // namespace caldmere
