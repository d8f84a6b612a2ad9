/*
 * Runs the power-ups tab from the catalogue to the store event. Opening the tab turns the
 * catalogue's records into its list; a package tile unwraps its record, derives its texts from it
 * and, when pressed, compares the price with the profile's coins to choose which event to raise.
 * The counts and the friends model come in through methods of their own and leave the list alone.
 * The other tile shows values its host sets and builds an overlay from three of them when its skin
 * arrives.
 */
#include "features/store/views/PowerupsTab.h"

#include "core/contracts/IProfileModel.h"
#include "core/events/FriendsEvent.h"
#include "core/records/PowerupVO.h"
#include "core/records/StorePackageDTO.h"
#include "features/store/views/StoreFormat.h"
#include "ui/SymbolVisualElement.h"

namespace caldmere {

// The tab ----------------------------------------------------------------------------------------

PowerupsTabComponent::PowerupsTabComponent(QQuickItem* parent) : PackageTabComponent(parent) {
    setSkinName(QStringLiteral("PowerUpsTabSkin"));
}

void PowerupsTabComponent::openTab() {
    // Without a model the method leaves before setPackages, so a later opening can still build the
    // list.
    if (hasPackages() || !packageModel_) return;
    // The catalogue keeps the server's order; the tab shows it last to first.
    const auto packages = packageModel_->powerupPackages();
    QVariantList list;
    for (auto it = packages.rbegin(); it != packages.rend(); ++it) list.append(QVariant::fromValue(*it));
    setPackages(std::move(list));
}

void PowerupsTabComponent::onRequestClickHandler() {
    // Heard by the tab's mediator only.
    dispatchViewEvent(std::make_shared<FriendsEvent>(FriendsEvent::REQUEST_POWER_UP_GIFT));
}

void PowerupsTabComponent::onPowerUpModelUpdate(const IPowerupModel& model) {
    // The getters read this array by fixed place, single daub at 0 up to super charged at 8. A
    // swapped pair would still compile and show one count under the other's name.
    counts_ = {model.singleDaubCount(),   model.doubleDaubCount(),     model.instantWinCount(),
               model.coinCount(),         model.treasureChestCount(),  model.doubleXPCount(),
               model.doublePayoutCount(), model.nextThreeBallsCount(), model.superChargedCount()};
    Q_EMIT countsChanged();
}

void PowerupsTabComponent::setFriendsModel(std::shared_ptr<IFriendsModel> model) {
    friendsModel_ = std::move(model);
    Q_EMIT friendsModelChanged();
}

bool PowerupsTabComponent::isRequestGiftEnabled() const {
    return friendsModel_ && friendsModel_->isRequestGiftEnabled();
}

// The package tile -------------------------------------------------------------------------------

PowerUpsPackageIR::PowerUpsPackageIR(QQuickItem* parent) : PackageIR(parent) {
    setSkinName(QStringLiteral("PowerUpsPackageIRSkin"));
    // Fills as soon as its record comes, like the key tile.
    waitsForInjection_ = false;
}

void PowerUpsPackageIR::takeRecord(const QVariant& data) {
    // Anything but the shared record becomes null, which fill and buyClick both check before they
    // read it.
    package_ =
        data.canConvert<std::shared_ptr<StorePackageDTO>>() ? data.value<std::shared_ptr<StorePackageDTO>>() : nullptr;
}

void PowerUpsPackageIR::fill() {
    if (!package_) {
        currencyCount_.clear();
        count_ = 0;
        costText_.clear();
        return;
    }
    currencyCount_ = storeFormat::amount(package_->powerUps());
    count_ = package_->powerUps();
    costText_ = storeFormat::amount(package_->coinsPrice);
    // The picture follows the position in the list, not the package.
    iconLinkageName_ = QStringLiteral("BStorePackagePowerUps") + QString::number(itemIndex_);
}

void PowerUpsPackageIR::buyClick() {
    if (!package_ || !profileModel()) return;
    // Strictly above: with 500 coins a price of 500 goes on to the purchase, while 501 raises the
    // shortfall for the whole 501, not for the 1 missing, and stops there.
    if (package_->coinsPrice > profileModel()->coin()) {
        // Coins for money first, with no popup; the power-ups wait for a new tap.
        auto event = std::make_shared<StoreEvent>(
            StoreEvent::NOT_ENOUGH_COINS, package_->coinsPrice, QString(), [](const Json&) {},
            [](const ServiceFault&) { return SILENT_FAIL; }, QStringLiteral("Store - Buy Powerups - Not Enough Coins"));
        event->setData(POWER_UPS);
        dispatch(event);
        return;
    }
    // The answer may come after the tile is destroyed; the QPointer is null by then and the result
    // is dropped. The fault callback uses no tile, so it needs no guard.
    QPointer<PowerUpsPackageIR> self(this);
    dispatch(std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_POWERUPS, package_->powerUps(), package_->id,
        [self](const Json& result) {
            if (self) self->onPurchaseResult(result);
        },
        [](const ServiceFault&) { return SILENT_FAIL; }, QStringLiteral("Store - Buy Powerups")));
}

// The power-up tile ------------------------------------------------------------------------------

PowerUpIR::PowerUpIR(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("PowerUpIRSkin"));
    setImplicitSize(SIZE, SIZE);
    setSize(QSizeF(SIZE, SIZE));
}

void PowerUpIR::setType(int type) {
    if (type == type_) return;
    type_ = type;
    // A type without an asset gives an empty name. It is set before the signal because typeChanged
    // announces the name's property too.
    imageAssetName_ = PowerupVO::getAssetNameForType(type).value_or(QString());
    Q_EMIT typeChanged();
}

void PowerUpIR::setCount(int count) {
    // The count starts at -1, so a first count of 0 still gets past this test and is announced.
    if (count == count_) return;
    count_ = count;
    Q_EMIT countChanged();
}

void PowerUpIR::setPackageAwardCount(const QString& text) {
    packageAwardCount_ = text;
    Q_EMIT extrasChanged();
}

void PowerUpIR::setPrimaryColor(int color) {
    primaryColor_ = color;
    Q_EMIT extrasChanged();
}

void PowerUpIR::setGiftIconOverlay(const QString& name) {
    // Name and position must be set before the skin is attached: skinAttached reads them when it
    // makes the overlay.
    giftIconOverlay_ = name;
    Q_EMIT extrasChanged();
}

void PowerUpIR::setGiftIconOverlayX(int x) {
    overlayX_ = x;
    Q_EMIT extrasChanged();
}

void PowerUpIR::setGiftIconOverlayY(int y) {
    overlayY_ = y;
    Q_EMIT extrasChanged();
}

void PowerUpIR::init() {
    if (auto* background = part<SymbolVisualElement>(QStringLiteral("background")))
        background->setLinkageName(BACKGROUND);
}

void PowerUpIR::skinAttached() {
    AbstractSkinnableComponent::skinAttached();
    // The overlay is made as a child of the skin, so there must be one.
    if (giftIconOverlay_.isEmpty() || !skin()) return;
    // Above the skin's own elements, out of the layout and deaf to presses.
    auto* overlay = new SymbolVisualElement(skin());
    overlay->setCacheAsBitmap(true);
    overlay->setAcceptedMouseButtons(Qt::NoButton);
    overlay->setPosition(QPointF(overlayX_, overlayY_));
    overlay->setZ(1000);
    overlay->setLinkageName(giftIconOverlay_);
}

}  // namespace caldmere
