#include "features/partner/Wiring.h"

#include "core/config/BuildConstants.h"
#include "core/events/DPGEvent.h"
#include "core/events/ServiceResultEvent.h"
#include "core/events/StoreEvent.h"
#include "features/partner/commands/PartnerPopupCommands.h"
#include "features/partner/commands/PartnerPurchaseCommands.h"
#include "features/partner/models/ThirdPartyCurrencyModel.h"
#include "features/partner/models/ThirdPartyCurrencyUtil.h"
#include "features/partner/services/GoogleExternalCurrencyPurchaseService.h"
#include "framework/CommandMap.h"
#include "ui/QmlTypes.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere::partner {

void mapCurrencyModel(Injector& injector) {
    injector.mapSingleton<IThirdPartyCurrencyModel, ThirdPartyCurrencyModel>();
    const BuildConstants& build = BuildConstants::current();
    const auto currency = injector.get<IThirdPartyCurrencyModel>();
    currency->setCurrencyName(build.thirdPartyCurrencyName);
    currency->setThirdPartyCurrencyPackageID(build.thirdPartyCurrencyID);
    injector.mapSingleton<IThirdPartyCurrencyUtil, ThirdPartyCurrencyUtil>();
}

void mapPurchaseService(Injector& injector) {
    injector.mapSingleton<IExternalCurrencyPurchaseService, GoogleExternalCurrencyPurchaseService>();
}

void mapMoneyPurchases(CommandMap& commandMap) {
    commandMap.map<ExternalCurrencyRequiredPopupCommand>(StoreEvent::PURCHASE_COINS);
    commandMap.map<ExternalCurrencyRequiredPopupCommand>(StoreEvent::PURCHASE_TOKENS);
    commandMap.map<ExternalCurrencyRequiredPopupCommand>(StoreEvent::PURCHASE_PROMO);
    commandMap.map<ExternalCurrencyRequiredPopupCommand>(StoreEvent::DPG_REBUY_WITH_EXTERNAL_CURRENCY);
}

void mapBoostPurchase(CommandMap& commandMap) {
    commandMap.map<ExternalCurrencyRequiredPopupCommand>(StoreEvent::PURCHASE_BOOSTS);
}

void mapCurrencyPurchase(CommandMap& commandMap) {
    commandMap.map<MonitoredPurchaseExternalCurrencyCommand>(StoreEvent::PURCHASE_EXTERNAL_CURRENCY);
    commandMap.map<ExternalCurrencyRequiredConfirmedUserPopupCommand>(
        StoreEvent::THIRD_PARTY_CURRENCY_AVAILABLE_CONFIRMED_PURCHASE);
}

void mapGameEvent(CommandMap& commandMap) { commandMap.map<DPGReBuyThirdPartyCurrencyCommand>(DPGEvent::RE_BUY_SPIN); }

void mapPackageResults(CommandMap& commandMap) {
    commandMap.map<ProcessGet3rdPartyCurrencyPackagesResultCommand>(
        ServiceResultEvent::THIRD_PARTY_CURRENCY_PACKAGES_LOADED);
}

void registerSkinPieces() {
    caldmere::registerSkinPieces({QStringLiteral("qrc:/features/partner/skins/PartnerCoin.qml"),
                                  QStringLiteral("qrc:/features/partner/skins/PartnerPriceRows.qml"),
                                  QStringLiteral("qrc:/features/partner/skins/PartnerPricePanel.qml"),
                                  QStringLiteral("qrc:/features/partner/skins/PartnerUpgradePanel.qml")});
}

}  // namespace caldmere::partner
