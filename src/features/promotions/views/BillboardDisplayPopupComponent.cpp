/*
 * Shows one billboard's picture and turns a press of its button into work on the shared bus,
 * chosen by the action's type. The billboard must be set before the popup is opened, since opening
 * loads its picture and closes the popup when there is none; the trigger event matters only to a
 * retried purchase. Failures and presses that end the popup go through close(), which takes an
 * overlay away first if there is one. Work that may finish after the popup has gone holds the bus
 * weakly or the popup through a guarded pointer.
 */
#include "features/promotions/views/BillboardDisplayPopupComponent.h"

#include "core/config/BuildConstants.h"
#include "core/contracts/ILobbyModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/DPGEvent.h"
#include "core/events/FriendsEvent.h"
#include "core/events/LobbyEvent.h"
#include "core/events/StoreEvent.h"
#include "core/records/BillboardDisplayDTO.h"
#include "core/records/CurrencyPackageDTO.h"
#include "features/purchasing/models/PackageDTOUtil.h"
#include "platform/Browser.h"
#include "platform/ErrorBarrier.h"
#include "ui/BitmapLoaderVisualElement.h"

#include <cmath>
#include <map>

namespace caldmere {

BillboardDisplayPopupComponent::BillboardDisplayPopupComponent(QQuickItem* parent)
    : AbstractNavigationAscenderPopupComponent(true, true, true, parent) {
    setSkinName(QStringLiteral("BillboardDisplayPopupSkin"));
}

void BillboardDisplayPopupComponent::setBillboardDisplay(std::shared_ptr<BillboardDisplayDTO> billboard) {
    billboardDisplay_ = std::move(billboard);
    Q_EMIT billboardDisplayChanged();
}

QString BillboardDisplayPopupComponent::getButtonLabel() const {
    return billboardDisplay_ && billboardDisplay_->action ? billboardDisplay_->action->buttonLabel : QString();
}

QString BillboardDisplayPopupComponent::theme() const {
    // Built once, on the first call. Types left out, such as OPEN_URL or LINK_EMAIL, and a
    // billboard without an action fall back to "news".
    static const std::map<QString, QString> themes{
        {PURCHASE, QStringLiteral("offer")},
        {PURCHASE_RETRY, QStringLiteral("offer")},
        {PURCHASE_RETRY_UNTIL_PURCHASE, QStringLiteral("offer")},
        {GIVEAWAY, QStringLiteral("gift")},
        {OPEN_SHOP, QStringLiteral("store")},
        {PLAY_CITY, QStringLiteral("play")},
        {OPEN_CLASSIC_SLOTS_LOBBY, QStringLiteral("play")},
        {PLAY_DPG, QStringLiteral("spin")},
        {INVITE_FRIENDS, QStringLiteral("friends")},
        {GIFT, QStringLiteral("friends")},
        {SHOW_ACHIEVEMENTS, QStringLiteral("profile")},
        {SHOW_COLLECTIONS, QStringLiteral("profile")},
    };
    const auto found = themes.find(actionType());
    return found == themes.end() ? QStringLiteral("news") : found->second;
}

const QString& BillboardDisplayPopupComponent::actionType() const {
    // The method returns a reference, so the empty answer has to outlive the call.
    static const QString none;
    return billboardDisplay_ && billboardDisplay_->action ? billboardDisplay_->action->type : none;
}

std::shared_ptr<BillboardActionItemDTO> BillboardDisplayPopupComponent::actionItem() const {
    return billboardDisplay_ && billboardDisplay_->action ? billboardDisplay_->action->item : nullptr;
}

bool BillboardDisplayPopupComponent::isLowOnCoins() const {
    return billboardDisplay_ && billboardDisplay_->clientEvent &&
           billboardDisplay_->clientEvent->eventName == BillboardEvent::BILLBOARD_LOW_ON_COIN_BILLBOARD;
}

void BillboardDisplayPopupComponent::open(QQuickItem* parent) {
    AbstractNavigationAscenderPopupComponent::open(parent);
    // This may close the popup again at once, when the skin has no picture element or the
    // billboard no picture.
    showPicture();
}

void BillboardDisplayPopupComponent::showPicture() {
    auto* picture = part<BitmapLoaderVisualElement>(QStringLiteral("billboardImage"));
    if (!picture) return failPicture(QStringLiteral("The billboard popup has no picture element."));
    if (!billboardDisplay_ || !billboardDisplay_->image)
        return failPicture(QStringLiteral("The billboard has no picture."));
    // The queueing already asked the cache for it; once drawn it need not stay there.
    picture->removeFromCacheAfterUse = true;
    // The handlers are connected before the address is set, so that a load which ends or fails
    // inside setUrl is still noticed.
    connectGuarded(picture, &BitmapLoaderVisualElement::bitmapLoaded, this, [this] { setPictureShown(true); });
    connectGuarded(picture, &BitmapLoaderVisualElement::ioError, this,
                   [this](const QString& text) { failPicture(QStringLiteral("Billboard picture failed: ") + text); });
    connectGuarded(picture, &BitmapLoaderVisualElement::securityError, this,
                   [this](const QString& text) { failPicture(QStringLiteral("Billboard picture refused: ") + text); });
    picture->setUrl(billboardDisplay_->image->url);
    // Covers a picture that is already there when setUrl returns. If bitmapLoaded fired as well,
    // setPictureShown ignores the second call.
    if (!picture->currentBitmap().isNull()) setPictureShown(true);
}

void BillboardDisplayPopupComponent::failPicture(const QString& message) {
    // Only the first failure counts. A second one would log again and call close() again. The flag
    // is never cleared, so a popup that has failed does not report another failure.
    if (failed_) return;
    failed_ = true;
    rlog(message);
    rlog(FAILED);
    close();
}

void BillboardDisplayPopupComponent::setPictureShown(bool shown) {
    // The signal goes out only on a real change, so bindings are not run again for nothing.
    if (pictureShown_ == shown) return;
    pictureShown_ = shown;
    Q_EMIT pictureShownChanged();
}

void BillboardDisplayPopupComponent::setContentVisible(bool visible) {
    for (const char* name : {"billboardImage", "actionButton"})
        if (QQuickItem* item = part(QString::fromLatin1(name))) item->setVisible(visible);
}

void BillboardDisplayPopupComponent::close() {
    if (QQuickItem* overlays = part(QStringLiteral("overlayGroup"))) {
        // The list is a copy taken before the removal, so a size of 1 below means the last overlay
        // is going. With two overlays the first close removes the top one and the content stays
        // hidden, the second brings the picture and button back, and the third closes the popup.
        const QList<QQuickItem*> stack = overlays->childItems();
        if (!stack.isEmpty()) {
            QQuickItem* top = stack.last();
            // Detaching takes the overlay out of childItems at once, so the next close finds the
            // one beneath it. The deletion waits for the event loop, because the overlay's own
            // click handler may still be running.
            top->setParentItem(nullptr);
            top->deleteLater();
            if (stack.size() == 1) setContentVisible(true);
            return;
        }
    }
    AbstractNavigationAscenderPopupComponent::close();
}

void BillboardDisplayPopupComponent::onCloseButtonClick() {
    // Read before closing, while the popup's billboard is certainly still there.
    const bool lowOnCoins = isLowOnCoins();
    // The bus outlives the popup, which goes once closed.
    const std::shared_ptr<Bus> bus = eventDispatcher();
    close();
    if (lowOnCoins && bus) bus->dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_STORE_POPUP));
}

void BillboardDisplayPopupComponent::actionButtonClicked() {
    // Type and item are held in locals, so the branches below and the events they send do not
    // depend on the popup keeping the same billboard.
    const QString type = actionType();
    const std::shared_ptr<BillboardActionItemDTO> item = actionItem();
    const BuildConstants& build = BuildSwitches::current().features;
    if (type == PURCHASE) {
        // Partner currency needs both the build switch and a product with a price in it. A product
        // priced 0 there takes the ordinary purchase event below.
        if (build.hasThirdPartyCurrency && item && item->product && item->product->priceInExternalCurrency > 0) {
            // The partner-currency prompts open inside this popup, which stays.
            purchaseWithPartnerCurrency(*item);
            return;
        }
        dispatch(std::make_shared<BillboardEvent>(BillboardEvent::PURCHASE_PRODUCT, item));
    } else if (type == GIVEAWAY) {
        dispatch(std::make_shared<BillboardEvent>(BillboardEvent::GIVEAWAY_PRODUCT, item));
    } else if (type == PURCHASE_RETRY || type == PURCHASE_RETRY_UNTIL_PURCHASE) {
        retryPurchase();
    } else if (type == OPEN_URL) {
        const QString address = item ? item->value : QString();
        // Only web pages leave the game; any other scheme could start something on the device.
        if (!Browser::open(address)) log(QStringLiteral("refused to open"), address);
    } else if (type == PLAY_CITY) {
        playCity(item.get());
    } else if (type == OPEN_CLASSIC_SLOTS_LOBBY) {
        // With the switch off the press does nothing but close the popup.
        if (build.isClassicSlotsEnabled) openClassicSlotsLobby();
    } else if (type == OPEN_SHOP) {
        openShop(item ? item->value : QString());
    } else if (type == INVITE_FRIENDS) {
        dispatch(std::make_shared<FriendsEvent>(FriendsEvent::SHOW_INVITE_FRIENDS_POPUP));
    } else if (type == GIFT) {
        dispatch(std::make_shared<FriendsEvent>(FriendsEvent::SHOW_SEND_GIFT_POPUP));
    } else if (type == SHOW_ACHIEVEMENTS) {
        dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_PROFILE_POPUP, Json{{"tabName", "achievementTab"}}));
    } else if (type == SHOW_COLLECTIONS) {
        dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_PROFILE_POPUP, Json{{"tabName", "collectionsTab"}}));
    } else if (type == PLAY_DPG) {
        dispatch(std::make_shared<DPGEvent>(DPGEvent::DISPLAY_POPUP));
    } else if (type == LINK_EMAIL) {
        dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_LINK_EMAIL_POPUP));
    } else if (type == TAKE_SURVEY) {
        dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_SURVEY_POPUP, item ? item->value : QString()));
    }
    // Reached by each branch but the partner-currency one, and also by an unknown or missing type,
    // so the button still closes a billboard whose action this build does not know.
    close();
}

void BillboardDisplayPopupComponent::retryPurchase() {
    if (!triggerEvent_) return;
    // The pointer form of any_cast gives null instead of throwing when the data is of another
    // type. The data must hold exactly a shared pointer to a StoreEvent; anything else, or an
    // empty pointer, means there is no purchase to repeat.
    const auto* cancelled = std::any_cast<std::shared_ptr<StoreEvent>>(&triggerEvent_->additionalData);
    if (!cancelled || !*cancelled) return;
    const StoreEvent& before = **cancelled;
    QString source = before.source;
    // The prefix is added once however often the offer is retried: "Lobby" becomes "IAP
    // reprompt:Lobby" and stays so on the next round.
    if (!source.contains(REPROMPT_PREFIX)) source = REPROMPT_PREFIX + source;
    // A new event with the old one's callbacks, so whoever asked for the first purchase also hears
    // how the retry ends.
    auto again = std::make_shared<StoreEvent>(before.type(), before.amount, before.packageId, before.onResult(),
                                              before.onFault(), source);
    again->retry = true;
    dispatch(again);
}

void BillboardDisplayPopupComponent::playCity(const BillboardActionItemDTO* item) {
    // Taken by value now, because the lambda below may run after the item and the popup are gone.
    const qint32 cityId = loose::toInt32(loose::textToNumber(item ? item->value : QString()));
    const std::weak_ptr<Bus> weakBus = eventDispatcher();
    const auto goToRoom = [weakBus, cityId] {
        if (auto bus = weakBus.lock()) bus->dispatch(std::make_shared<BGameEvent>(BGameEvent::GO_TO_ROOM, cityId));
    };
    // Outside a room the change can be sent directly. Inside one, the current room has to be left
    // first, and the new one is entered only from the exit's result.
    if (!gameRoomModel->inGameRoom()) return goToRoom();
    auto exit = std::make_shared<BGameEvent>(BGameEvent::EXIT_ROOM);
    // Set before the dispatch, since a listener may answer while the event is still being sent.
    exit->onResult = goToRoom;
    dispatch(exit);
}

void BillboardDisplayPopupComponent::openClassicSlotsLobby() {
    // Both tests are made now; the sends come after the popup has gone.
    const std::weak_ptr<Bus> weakBus = eventDispatcher();
    // From a lobby the change is sent after 250 ms. From a room the exit goes at 250 ms and the
    // change at 500 ms, so the exit is always sent first.
    qint64 delay = SLOTS_STEP_MS;
    if (gameRoomModel->inGameRoom()) {
        clock->defer(SLOTS_STEP_MS, [weakBus] {
            if (auto bus = weakBus.lock()) bus->dispatch(std::make_shared<BGameEvent>(BGameEvent::EXIT_ROOM));
        });
        delay = SLOTS_FROM_ROOM_MS;
    }
    // Without a lobby model, or when already in the classic-slots lobby, no change is sent; a room
    // is still left.
    if (lobbyModel() && !lobbyModel()->inClassicSlotsLobby())
        clock->defer(delay, [weakBus] {
            if (auto bus = weakBus.lock())
                bus->dispatch(std::make_shared<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, LobbyEvent::LOBBY_CLASSIC_SLOTS));
        });
}

void BillboardDisplayPopupComponent::openShop(const QString& value) {
    // Coins open the store with no tab named. Any value not listed below, an empty one included,
    // lands on the tokens tab.
    if (value == QStringLiteral("coins"))
        return dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_STORE_POPUP));
    QString tab = QStringLiteral("tokensTab");
    if (value == QStringLiteral("keys"))
        tab = QStringLiteral("keysTab");
    else if (value == QStringLiteral("powerups"))
        tab = QStringLiteral("powerUpsTab");
    else if (value == QStringLiteral("collections"))
        tab = QStringLiteral("collectionsTab");
    dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_STORE_POPUP, tab));
}

void BillboardDisplayPopupComponent::purchaseWithPartnerCurrency(const BillboardActionItemDTO& item) {
    const QString id = item.product ? item.product->id : item.externalId;
    // Held in locals because the lookups below take their addresses.
    const auto promos = packageModel->promoPackages();
    const auto tokens = packageModel->tokenPackages();
    const auto coins = packageModel->coinPackages();
    QString type;
    qint32 amount = 1;
    std::shared_ptr<CurrencyPackageDTO> package;
    // The first list that knows the id decides the kind: promos, then tokens, then coins. A promo
    // is bought with an amount of 1, while a package of 50 tokens passes 50.
    if ((package = CurrencyPackageDTOUtil::getDTOforProductID(id, &promos))) {
        type = StoreEvent::PURCHASE_PROMO;
    } else if ((package = CurrencyPackageDTOUtil::getDTOforProductID(id, &tokens))) {
        type = StoreEvent::PURCHASE_TOKENS;
        amount = package->tokens();
    } else if ((package = CurrencyPackageDTOUtil::getDTOforProductID(id, &coins))) {
        type = StoreEvent::PURCHASE_COINS;
        amount = package->coins();
    } else {
        // An id in none of the lists sends nothing, and the popup stays open.
        return;
    }
    // Turns null when the popup is destroyed, so an answer that comes later is dropped instead of
    // reaching a dead object.
    QPointer<BillboardDisplayPopupComponent> self(this);
    auto event = std::make_shared<StoreEvent>(
        type, amount, package->id,
        [self](const Json& result) {
            if (self) self->onPurchaseResult(result);
        },
        [self](const ServiceFault& fault) { return self ? self->onPurchaseFault(fault) : QString(); },
        QStringLiteral("Billboard Display Action"));
    event->setData(package);
    event->displayParent = this;
    dispatch(event);
}

void BillboardDisplayPopupComponent::onPurchaseResult(const Json& result) {
    log(QStringLiteral("partner-currency purchase"), QString::fromStdString(result.dump()));
}

QString BillboardDisplayPopupComponent::onPurchaseFault(const ServiceFault& fault) {
    log(QStringLiteral("partner-currency purchase failed"), fault.text);
    return {};
}

}  // namespace caldmere
