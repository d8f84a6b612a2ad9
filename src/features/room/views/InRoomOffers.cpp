/*
 * Sells packages inside a room by taking a fixed position from the catalogue's lists, showing it,
 * and turning a click into a StoreEvent on the bus. The wait-purchase offer fills itself when it
 * is set up and picks again on a click, then asks for power-ups or, when the balance is too low,
 * for coins. The buy-more tooltip chooses between power-ups and keys from the player's balances,
 * and its skin state records which of the two is on offer. Models are fetched in
 * postConstructDispatch(), and a missing catalogue leaves nothing to sell.
 */
#include "features/room/views/InRoomOffers.h"

#include "core/config/BuildConstants.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IFlashVarsModel.h"
#include "core/contracts/IPackageModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ServiceHandlers.h"
#include "core/events/StoreEvent.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/GameRoomVO.h"
#include "core/records/StorePackageDTO.h"
#include "framework/Injector.h"

namespace caldmere {

namespace {
// Gives null when no injector is current or nothing is mapped for T, so a view can be set up
// without the model; the result has to be tested before use.
template <class T>
std::shared_ptr<T> optionalModel() {
    Injector* injector = Injector::current();
    return injector && injector->hasMapping<T>() ? injector->get<T>() : nullptr;
}

// An index equal to the size is already out of range: a list of two packages yields its second for
// index 1 and null for index 2.
template <class List>
typename List::value_type entry(const List& list, std::size_t index) {
    return index < list.size() ? list[index] : nullptr;
}
}  // namespace

// --- The wait-purchase offer -----------------------------------------------------------------

GameWaitPurchaseComponent::GameWaitPurchaseComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("GameWaitPurchaseSkin"));
}

void GameWaitPurchaseComponent::postConstructDispatch() {
    packageModel_ = optionalModel<IPackageModel>();
    AbstractSkinnableComponent::postConstructDispatch();
    // Drops the timer held from an earlier set-up, which a successful fill() below would otherwise
    // leave in place.
    retry_ = {};
    if (fill()) return;
    // The catalogue may still be on its way: one more try a second later, then the offer waits
    // for its next time on screen.
    if (auto clock = optionalModel<Clock>()) retry_ = clock->after(RETRY_DELAY_MS, [this] { fill(); });
}

// Reads the catalogue and the current room on each call, so the answer may differ between filling
// the offer and the click. With no current room the general list is used.
std::shared_ptr<StorePackageDTO> GameWaitPurchaseComponent::pickPackage() const {
    if (!packageModel_) return nullptr;
    const auto room = currentGameRoom();
    const auto& list =
        room && room->isBerlin() ? packageModel_->orvinPowerupPackages() : packageModel_->powerupPackages();
    return entry(list, POWERUP_ENTRY);
}

// On failure the earlier package and price stay as they were and nothing is signalled. The price
// signal also announces the filled property, so the package has to be stored before it is emitted.
bool GameWaitPurchaseComponent::fill() {
    auto package = pickPackage();
    if (!package) return false;
    powerupPackage_ = package;
    powerupPrice_ = QString::number(package->coinsPrice);
    Q_EMIT powerupPriceChanged();
    return true;
}

// Picks again rather than trusting the package stored by fill(), then refreshes the price so that
// what is shown matches what is requested.
void GameWaitPurchaseComponent::onBuyButtonClick() {
    auto package = pickPackage();
    if (!package) {
        // A short list sells nothing: the offer stays as it is and the click is written down.
        rlog(onPurchasePowerupsFault({}));
        return;
    }
    powerupPackage_ = package;
    powerupPrice_ = QString::number(package->coinsPrice);
    Q_EMIT powerupPriceChanged();
    if (!profileModel()) return;
    // An exact balance is enough: a price of 500 against 500 coins goes on to the power-up
    // request, against 499 it becomes a coin request. That branch returns, so the power-ups take
    // another click once the coins are there.
    if (package->coinsPrice > profileModel()->coin()) {
        const bool fixed = AppStore::current().hasFixedPackages();
        std::shared_ptr<CurrencyPackageDTO> coins =
            packageModel_ ? entry(packageModel_->coinPackages(), COIN_ENTRY) : nullptr;
        // Only a store with fixed packages needs the coin entry. Leaving here when it is absent is
        // what allows coins to be dereferenced below whenever fixed is true; otherwise the request
        // carries amount 0 and the id N/A.
        if (fixed && !coins) {
            rlog(onCoinPurchaseFault({}));
            return;
        }
        dispatch(std::make_shared<StoreEvent>(
            StoreEvent::PURCHASE_COINS, fixed ? coins->coins() : 0, fixed ? coins->id : QStringLiteral("N/A"),
            [this, self = QPointer(this)](const Json& reply) {
                // The reply can come after this item is destroyed; the QPointer is null by then
                // and the call is skipped.
                if (self) onCoinPurchaseResult(reply);
            },
            [this, self = QPointer(this)](const ServiceFault& fault) {
                return self ? onCoinPurchaseFault(fault)
                            : QStringLiteral("User will not have an updated coin balance.");
            },
            COINS_SOURCE));
        return;
    }
    dispatch(std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_POWERUPS, package->powerUps(), package->id,
        [this, self = QPointer(this)](const Json& reply) {
            if (self) onPurchasePowerupsResult(reply);
        },
        [this, self = QPointer(this)](const ServiceFault& fault) {
            return self ? onPurchasePowerupsFault(fault)
                        : QStringLiteral("User will not see an updated powerup count.");
        },
        POWER_UPS_SOURCE));
}

// --- The buy-more tooltip --------------------------------------------------------------------

BuyMoreTooltip::BuyMoreTooltip(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("BuyMoreTooltipSkin"));
}

void BuyMoreTooltip::postConstructDispatch() {
    packageModel_ = optionalModel<IPackageModel>();
    powerUpsModel_ = optionalModel<IPowerupModel>();
    AbstractSkinnableComponent::postConstructDispatch();
}

// The unit follows the skin state, not the package: keys in the keys state, power-ups in the
// others, and 0 before the first offer.
int BuyMoreTooltip::packageAmount() const {
    if (!package_) return 0;
    return currentSkinState() == KEYS_STATE ? package_->keys() : package_->powerUps();
}

int BuyMoreTooltip::packagePrice() const { return package_ ? package_->coinsPrice : 0; }

// The package is kept, but in the disabled state buyClick() matches neither of its branches and
// requests nothing.
void BuyMoreTooltip::hide() {
    changeSkinState(DISABLED_STATE);
    setVisible(false);
}

bool BuyMoreTooltip::offer(const std::vector<std::shared_ptr<StorePackageDTO>>& list, const QString& state) {
    auto package = entry(list, OFFERED_ENTRY);
    // A package that holds none of what is offered is an incomplete record: nothing to sell.
    if (!package || (state == KEYS_STATE ? package->keys() : package->powerUps()) <= 0) return false;
    package_ = package;
    // packageAmount() reads the skin state, so the state is set before packageChanged makes the
    // bindings ask for the amount again.
    changeSkinState(state);
    Q_EMIT packageChanged();
    setVisible(true);
    return true;
}

void BuyMoreTooltip::showTooltip() {
    // The balances below come from the profile, so without one there is nothing to judge and the
    // tooltip hides.
    if (isClosedManually || !profileModel()) {
        hide();
        return;
    }
    const qint32 coins = profileModel()->coin();
    const qint32 powerUps = powerUpsModel_ ? powerUpsModel_->powerupCount() : 0;
    bool shown = false;
    // Power-ups come first: 1500 coins and 5 power-ups offer them. With 1500 coins, 6 power-ups
    // and 5 keys, or with 1300 coins and 5 keys, the keys are offered. A missing power-up model
    // counts as 0 power-ups.
    if (coins > 1499 && powerUps < 6)
        shown = packageModel_ && offer(packageModel_->powerupPackages(), POWER_UPS_STATE);
    else if (coins > 1249 && profileModel()->keys() < 6)
        shown = packageModel_ && offer(packageModel_->keyPackages(), KEYS_STATE);
    // A package list shorter than the offer hides the tooltip rather than offer nothing.
    if (!shown) hide();
    // Checked last so that the tutorial overrides an offer made just above.
    if (configurationModel() && configurationModel()->tutorialEnabled()) hide();
}

void BuyMoreTooltip::buyClick() {
    if (package_ && currentSkinState() == POWER_UPS_STATE) {
        // The result handler touches the view and needs the QPointer guard; the fault handler
        // captures nothing and only returns its text.
        dispatch(std::make_shared<StoreEvent>(
            StoreEvent::PURCHASE_POWERUPS, package_->powerUps(), package_->id,
            [this, self = QPointer(this)](const Json& reply) {
                if (self) onPurchasePowerUpsResult(reply);
            },
            [](const ServiceFault&) { return QStringLiteral("User will not see an updated powerup count."); },
            POWER_UPS_SOURCE));
    } else if (package_ && currentSkinState() == KEYS_STATE) {
        dispatch(std::make_shared<StoreEvent>(
            StoreEvent::PURCHASE_KEYS, package_->keys(), package_->id,
            [this, self = QPointer(this)](const Json& reply) {
                if (self) onPurchaseKeysResult(reply);
            },
            [](const ServiceFault&) { return QStringLiteral("Silent fail."); }, KEYS_SOURCE));
    }
    // Must follow the requests, because closing switches to the disabled state that the branches
    // above test against. A purchase therefore also sets the flag that keeps later tooltips
    // hidden.
    closeClick();
}

void BuyMoreTooltip::closeClick() {
    hide();
    isClosedManually = true;
}

// --- The offer-wall holder -------------------------------------------------------------------

TrialPayComponent::TrialPayComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("TrialPaySkin"));
}

void TrialPayComponent::postConstructDispatch() {
    flashVarsModel_ = optionalModel<IFlashVarsModel>();
    AbstractSkinnableComponent::postConstructDispatch();
}

}  // namespace caldmere
