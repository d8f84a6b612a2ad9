/*
 * Connects the store's views to their mediators and its events to their commands. mapStore() makes
 * the view types and shared skin pieces known to QML and then pairs views with mediators. The
 * three event functions each add rows to the command map they are given and touch no views, so
 * they can be called apart from mapStore().
 */
#include "features/store/Wiring.h"

#include "core/events/BGameEvent.h"
#include "core/events/StoreEvent.h"
#include "features/store/commands/StoreCommands.h"
#include "features/store/views/Converter.h"
#include "features/store/views/Mediators.h"
#include "features/store/views/StorePopups.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "ui/QmlTypes.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere::store {

namespace {
void registerQmlTypes() {
    // The concrete boost tiles, DaubAlertIR and AutoBingoIR, are listed here, while their mediator
    // is mapped once, on BaseBoostsPackageIR. A new tile class therefore needs its own entry in
    // this list even when it shares a mediator.
    registerViewTypes<CoinsTabComponent, TokensTabComponent, KeysTabComponent, CoinsPackageIR, TokensPackageIR,
                      KeysPackageIR, PowerupsTabComponent, PowerUpsPackageIR, PowerUpIR, BoostsTabComponent,
                      DaubAlertIR, AutoBingoIR, PurchaseCollectionItemPopup, ConvertSlider,
                      CoinsAndTokensConverterComponent>();
    // These pieces are given by resource path, so moving or renaming one of the QML files means
    // changing its path here as well.
    registerSkinPieces({QStringLiteral("qrc:/features/store/skins/StoreTile.qml"),
                        QStringLiteral("qrc:/features/store/skins/ConverterStrip.qml"),
                        QStringLiteral("qrc:/features/store/skins/StoreTabRow.qml")});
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
    mediatorMap.map<PowerupsTabComponent, PowerupsTabComponentMediator>();
    mediatorMap.map<PowerUpIR, PowerUpIRMediator>();
    mediatorMap.map<PowerUpsPackageIR, PowerUpsPackageIRMediator>();
    mediatorMap.map<KeysTabComponent, KeysTabMediator>();
    mediatorMap.map<KeysPackageIR, KeysPackageIRMediator>();
    mediatorMap.map<BoostsTabComponent, BoostsTabComponentMediator>();
    // Both kinds of boost tile.
    mediatorMap.map<BaseBoostsPackageIR, BoostsPackageIRMediator>();
}

void mapStoreEvent(CommandMap& commandMap) {
    commandMap.map<ConvertTokensPopupCommand>(StoreEvent::CONVERT_TOKENS);
    commandMap.map<NotEnoughCoinsPopupCommand>(StoreEvent::NOT_ENOUGH_COINS);
}

void mapPopupEvent(CommandMap& commandMap) { commandMap.map<StorePopupCommand>(BGameEvent::DISPLAY_STORE_POPUP); }

void mapPurchaseResultEvent(CommandMap& commandMap) {
    // The command reads its texts, amount and frame from an injected PurchaseResultEvent, so it
    // belongs on an event of that class.
    commandMap.map<PurchaseSuccessPopupCommand>(PurchaseResultEvent::SUCCESS);
}

}  // namespace caldmere::store
