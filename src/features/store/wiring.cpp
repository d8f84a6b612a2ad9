#include "features/store/Wiring.h"

#include "core/events/BGameEvent.h"
#include "core/events/StoreEvent.h"
#include "features/store/commands/StoreCommands.h"
#include "features/store/views/Converter.h"
#include "features/store/views/Mediators.h"
#include "features/store/views/StorePopups.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "ui/popups/PopupQueue.h"

#include <QQmlEngine>

namespace caldmere::store {

namespace {
void registerQmlTypes() {
    static const bool registered = [] {
        const char* const uri = "Caldmere";
        qmlRegisterType<CoinsTabComponent>(uri, 1, 0, "CoinsTabComponent");
        qmlRegisterType<TokensTabComponent>(uri, 1, 0, "TokensTabComponent");
        qmlRegisterType<KeysTabComponent>(uri, 1, 0, "KeysTabComponent");
        qmlRegisterType<CoinsPackageIR>(uri, 1, 0, "CoinsPackageIR");
        qmlRegisterType<TokensPackageIR>(uri, 1, 0, "TokensPackageIR");
        qmlRegisterType<KeysPackageIR>(uri, 1, 0, "KeysPackageIR");
        qmlRegisterType<PowerupsTabComponent>(uri, 1, 0, "PowerupsTabComponent");
        qmlRegisterType<PowerUpsPackageIR>(uri, 1, 0, "PowerUpsPackageIR");
        qmlRegisterType<PowerUpIR>(uri, 1, 0, "PowerUpIR");
        qmlRegisterType<BoostsTabComponent>(uri, 1, 0, "BoostsTabComponent");
        qmlRegisterType<DaubAlertIR>(uri, 1, 0, "DaubAlertIR");
        qmlRegisterType<AutoBingoIR>(uri, 1, 0, "AutoBingoIR");
        qmlRegisterType<PurchaseCollectionItemPopup>(uri, 1, 0, "PurchaseCollectionItemPopup");
        qmlRegisterType<ConvertSlider>(uri, 1, 0, "ConvertSlider");
        qmlRegisterType<CoinsAndTokensConverterComponent>(uri, 1, 0, "CoinsAndTokensConverterComponent");
        qmlRegisterType(QUrl(QStringLiteral("qrc:/features/store/skins/StoreTile.qml")), uri, 1, 0, "StoreTile");
        qmlRegisterType(QUrl(QStringLiteral("qrc:/features/store/skins/ConverterStrip.qml")), uri, 1, 0,
                        "ConverterStrip");
        qmlRegisterType(QUrl(QStringLiteral("qrc:/features/store/skins/StoreTabRow.qml")), uri, 1, 0, "StoreTabRow");
        return true;
    }();
    Q_UNUSED(registered);
}
}  // namespace

void mapStore(MediatorMap& mediatorMap) {
    registerQmlTypes();
    // The store stays for the run.
    mediatorMap.map<StoreComponent, StoreComponentMediator>(false);
    mediatorMap.map<CoinsTabComponent, CoinsTabComponentMediator>();
    mediatorMap.map<CoinsPackageIR, CoinsPackageIRMediator>();
    mediatorMap.map<TokensTabComponent, TokensTabComponentMediator>();
    mediatorMap.map<TokensPackageIR, TokensPackageIRMediator>();
    mediatorMap.map<KeysTabComponent, KeysTabMediator>();
    mediatorMap.map<KeysPackageIR, KeysPackageIRMediator>();
    mediatorMap.map<PowerupsTabComponent, PowerupsTabComponentMediator>();
    mediatorMap.map<PowerUpIR, PowerUpIRMediator>();
    mediatorMap.map<PowerUpsPackageIR, PowerUpsPackageIRMediator>();
    mediatorMap.map<BoostsTabComponent, BoostsTabComponentMediator>();
    // Both kinds of boost tile.
    mediatorMap.map<BaseBoostsPackageIR, BoostsPackageIRMediator>();
}

void mapPopupEvent(CommandMap& commandMap) { commandMap.map<StorePopupCommand>(BGameEvent::DISPLAY_STORE_POPUP); }

void mapPurchaseResultEvent(CommandMap& commandMap) {
    commandMap.map<PurchaseSuccessPopupCommand>(PurchaseResultEvent::SUCCESS);
}

void mapStoreEvent(CommandMap& commandMap) {
    commandMap.map<ConvertTokensPopupCommand>(StoreEvent::CONVERT_TOKENS);
    commandMap.map<NotEnoughCoinsPopupCommand>(StoreEvent::NOT_ENOUGH_COINS);
}

}  // namespace caldmere::store
