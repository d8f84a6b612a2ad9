/*
 * Fills the injector, the command map and the mediator map with the purchasing rows, one small
 * function per group so that the caller chooses which groups to add and when. Injector rows bind a
 * type to a single shared object, command rows bind an event type to the command run for it, and
 * the mediator row binds the payment sheet. Order matters between the first two functions, because
 * the package groups are written on the model that the first one maps.
 */
#include "features/purchasing/Wiring.h"

#include "core/contracts/IBoostPurchaseService.h"
#include "core/events/BGameEvent.h"
#include "core/events/ServiceResultEvent.h"
#include "core/events/StartupEvent.h"
#include "core/events/StoreEvent.h"
#include "core/events/TransactionRecordEvent.h"
#include "features/purchasing/commands/CoinPurchaseCommands.h"
#include "features/purchasing/commands/MoneyPurchaseCommands.h"
#include "features/purchasing/commands/ProcessPackagesResultCommands.h"
#include "features/purchasing/commands/TransactionCommands.h"
#include "features/purchasing/models/CurrencyModel.h"
#include "features/purchasing/models/PackageModel.h"
#include "features/purchasing/models/StoreModel.h"
#include "features/purchasing/services/GooglePurchaseServices.h"
#include "features/purchasing/services/MobileReceiptValidationService.h"
#include "features/purchasing/services/PaymentService.h"
#include "features/purchasing/services/StoreService.h"
#include "features/purchasing/services/TransactionMonitor.h"
#include "features/purchasing/views/PaymentSheet.h"
#include "features/purchasing/views/PaymentSheetMediator.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "ui/QmlTypes.h"

namespace caldmere::purchasing {

// Has to run before setPackageGroups, which asks the injector for the same interface.
void mapPackageModel(Injector& injector) {
    injector.mapSingleton<IPackageModel, PackageModel>();
    // Made at once, as the configuration model is.
    injector.get<IPackageModel>();
}

// The mapping is a singleton, so ids written here are the ones every later user of IPackageModel
// reads. Five groups are named; boosts get no id here.
void setPackageGroups(Injector& injector) {
    // Written before the first request names a group.
    const auto packages = injector.get<IPackageModel>();
    // The token group has the bare id, while coins and promos add a suffix to it. Swapping two of
    // these would ask for one currency's packages under another's group.
    packages->setTokenGroupPackageID(QStringLiteral("android"));
    packages->setCoinGroupPackageID(QStringLiteral("android-coins"));
    packages->setPromoGroupPackageID(QStringLiteral("android-promo"));
    packages->setPowerupGroupPackageID(QStringLiteral("power-up"));
    packages->setKeyGroupPackageID(QStringLiteral("keys"));
}

void mapModels(Injector& injector) { injector.mapSingleton<IStoreModel, StoreModel>(); }

void mapCurrencyModel(Injector& injector) { injector.mapSingleton<ICurrencyModel, CurrencyModel>(); }

// This purchase is started by a game event, not a StoreEvent, so it has a row apart from the
// store's own purchases.
void mapGameEvent(CommandMap& commandMap) {
    commandMap.map<InGamePowerUpsPurchaseCommand>(BGameEvent::IN_GAME_POWER_UPS_PURCHASE);
}

// These store events lead to commands other than the monitored ones that mapMoneyPurchases and
// mapBoostPurchase bind.
void mapCoinPurchases(CommandMap& commandMap) {
    commandMap.map<PurchaseCollectionItemCommand>(StoreEvent::PURCHASE_COLLECTION_ITEM);
    commandMap.map<PurchaseKeysCommand>(StoreEvent::PURCHASE_KEYS);
    commandMap.map<PurchasePowerupsCommand>(StoreEvent::PURCHASE_POWERUPS);
    commandMap.map<GiveawayProductCommand>(StoreEvent::GIVEAWAY_PRODUCT);
}

void mapMoneyPurchases(CommandMap& commandMap) {
    commandMap.map<MonitoredPurchaseCoinsCommand>(StoreEvent::PURCHASE_COINS);
    commandMap.map<MonitoredPurchaseTokensCommand>(StoreEvent::PURCHASE_TOKENS);
    commandMap.map<MonitoredPurchasePromoCommand>(StoreEvent::PURCHASE_PROMO);
}

// Kept out of mapMoneyPurchases so that a caller can leave boosts out and still sell coins, tokens
// and promos.
void mapBoostPurchase(CommandMap& commandMap) {
    commandMap.map<MonitoredPurchaseBoostsCommand>(StoreEvent::PURCHASE_BOOSTS);
}

void mapTransactionEvents(CommandMap& commandMap) {
    commandMap.map<TransactionMonitorStartupCheckCommand>(StartupEvent::CHECK_FOR_UNFINISHED_TRANSACTIONS);
    // Two event types share this command, so a receipt request and a balance check both run
    // through its execute; a change made for one affects the other. An arbitrary receipt has its
    // own command.
    commandMap.map<MonitoredTransactionProgressCommand>(TransactionRecordEvent::REQUEST_TRANSACTION_RECEIPT);
    commandMap.map<MonitoredTransactionProgressCommand>(TransactionRecordEvent::CHECK_BALANCE_UPDATE);
    commandMap.map<ArbitraryReceiptProcessingCommand>(TransactionRecordEvent::REQUEST_ARBITRARY_RECEIPT);
}

void mapCollectionItemRequest(CommandMap& commandMap) {
    commandMap.map<BuyCollectionItemServiceCommand>(ServiceEvent::BUY_COLLECTION_ITEM);
}

void mapConvertTokensRequest(CommandMap& commandMap) {
    commandMap.map<ConvertTokensToCoinsServiceCommand>(ServiceEvent::CONVERT_TOKENS_TO_COINS);
}

// Each kind of package has its own result event and command. The two power-up lists stay separate
// too: POWER_UPS_PACKAGES_LOADED and BINGO_POWER_UPS_PACKAGES_LOADED do not share a handler.
void mapPackageResults(CommandMap& commandMap) {
    commandMap.map<ProcessGetKeysPackagesResultCommand>(ServiceResultEvent::KEYS_PACKAGES_LOADED);
    commandMap.map<ProcessGetPowerUpPackagesResultCommand>(ServiceResultEvent::POWER_UPS_PACKAGES_LOADED);
    commandMap.map<ProcessGetOrvinPowerUpPackagesResultCommand>(ServiceResultEvent::BINGO_POWER_UPS_PACKAGES_LOADED);
    commandMap.map<ProcessGetCoinPackagesResultCommand>(ServiceResultEvent::COIN_PACKAGES_LOADED);
    commandMap.map<ProcessGetTokenPackagesResultCommand>(ServiceResultEvent::TOKEN_PACKAGES_LOADED);
    commandMap.map<ProcessGetPromoPackagesResultCommand>(ServiceResultEvent::PROMO_PACKAGES_LOADED);
    commandMap.map<ProcessGetBoostPackagesResultCommand>(ServiceResultEvent::BOOST_PACKAGES_LOADED);
}

// With boosts false, IBoostPurchaseService gets no row here, while the other four services are
// still mapped. mapBoostPurchase takes no such flag, so the caller has to decide on both together.
void mapStorePurchaseServices(Injector& injector, bool boosts) {
    injector.mapSingleton<ITokenPurchaseService, GoogleTokenPurchaseService>();
    injector.mapSingleton<ICoinPurchaseService, GoogleCoinPurchaseService>();
    injector.mapSingleton<IPromoPurchaseService, GooglePromoPurchaseService>();
    if (boosts) injector.mapSingleton<IBoostPurchaseService, GoogleBoostPurchaseService>();
    injector.mapSingleton<IDPGPurchaseService, GoogleDPGPurchaseService>();
}

// The monitor has to be a singleton: it keeps the records, the registered services and the
// start-up pass count in its own fields, and a second instance would count and store apart from
// the first. PurchaseCleaning and GooglePlayIAP are mapped under their own class, so users inject
// them by that type and not through an interface.
void mapPurchaseMonitoring(Injector& injector) {
    injector.mapSingleton<ITransactionMonitor, TransactionMonitor>();
    injector.mapSingleton<IMobileReceiptValidationService, MobileReceiptValidationService>();
    injector.mapSingleton<PurchaseCleaning>();
    injector.mapSingleton<GooglePlayIAP>();
}

// The mediator requires IPackageModel to look up products, so mapPackageModel's row is needed as
// well; the billing and the daily prize model are optional to it.
void mapPaymentSheet(MediatorMap& mediatorMap) {
    // The pieces its skins place, before any skin is made.
    registerSkinPieces({QStringLiteral("qrc:/features/purchasing/skins/PaymentSheetButton.qml"),
                        QStringLiteral("qrc:/features/purchasing/skins/PaymentSheetContents.qml")});
    // The mediator owns the sheet, which joins the window only while a purchase waits on it.
    mediatorMap.mediate<PaymentSheetMediator>(new PaymentSheet());
}

void mapStoreService(Injector& injector) {
    injector.mapSingleton<IPaymentService, PaymentService>();
    injector.mapSingleton<IStoreService, StoreService>();
}

}  // namespace caldmere::purchasing
