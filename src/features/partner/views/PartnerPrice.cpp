/*
 * Sets an item's partner price against the player's balance and carries one press of the confirm
 * control through to payment. When the balance covers the price the item is paid at once;
 * otherwise the smallest covering package is bought, the balance fetched again, and the item paid
 * if it now suffices. The steps are asynchronous, and their callbacks hold a QPointer, so they do
 * nothing once this object is gone. Comparisons use a copy of the model's balance, which
 * refreshFromModel must renew after a fetch. The view learns of each turn through its hooks.
 */
#include "features/partner/views/PartnerPrice.h"

#include "assets/util/NumberFormatter.h"
#include "core/events/ServiceEvent.h"
#include "core/events/StoreEvent.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/JsonRead.h"
#include "framework/Bus.h"

#include <algorithm>
#include <cmath>

namespace caldmere {

namespace {
QString silentFault(const ServiceFault&) { return QString(); }
}  // namespace

PartnerPrice::PartnerPrice(QObject* parent) : QObject(parent) {}

void PartnerPrice::setup(std::shared_ptr<IThirdPartyCurrencyModel> model, std::shared_ptr<Bus> bus, Hooks hooks) {
    model_ = std::move(model);
    // Kept as a weak pointer, so this object does not prolong the bus's life; each step that
    // dispatches locks it first.
    bus_ = bus;
    hooks_ = std::move(hooks);
}

QString PartnerPrice::currencyName() const { return model_ ? model_->currencyName() : QString(); }

QString PartnerPrice::itemName() const { return target_ ? target_->name : QString(); }

// The partner's numbers come from outside: past 64 bits they are held at the end, not cast.
qint64 PartnerPrice::offerAmount() const { return minimum_ ? loose::clampToInt64(minimum_->externalCurrency()) : 0; }

qint64 PartnerPrice::shortfall() const { return isShort() ? loose::clampToInt64(std::ceil(required_ - balance_)) : 0; }

QString PartnerPrice::amountText(double amount) {
    if (!std::isfinite(amount)) return QStringLiteral("0");
    return NumberFormatter::format(amount, std::floor(amount) == amount ? 0 : 2);
}

void PartnerPrice::setDisplayValues(const std::shared_ptr<CurrencyPackageDTO>& package) {
    target_ = package;
    refreshFromModel();
}

void PartnerPrice::refreshFromModel() {
    // A package without a partner price costs nothing that can be paid: treated as 0.
    required_ = target_ && !std::isnan(target_->priceInExternalCurrency) ? target_->priceInExternalCurrency : 0;
    balance_ = model_ ? model_->userCurrencyBalance() : 0;
    // Cleared first, so that an offer from an earlier balance does not outlive a balance that now
    // covers the price.
    minimum_ = nullptr;
    if (required_ > balance_ && model_) minimum_ = smallestPackageFor(required_ - balance_, model_->currencyPackages());
    // Emitted last, so bindings read a price, balance and offer that belong together.
    Q_EMIT changed();
}

// With packages of 10, 2 and 5 units, a shortfall of 2.5 becomes 3 and the 5 is chosen. Null
// entries are dropped before the sort, because the comparison dereferences both sides. The sort is
// stable: of two packages with equal amounts, the one received first wins.
std::shared_ptr<CurrencyPackageDTO> PartnerPrice::smallestPackageFor(
    double shortfall, const IThirdPartyCurrencyModel::Packages& packages) {
    // Rounded up: a package of the shortfall cut down would leave the player a fraction short.
    const double needed = shortfall > 0 ? std::ceil(shortfall) : 0;
    IThirdPartyCurrencyModel::Packages sorted;
    for (const auto& package : packages)
        if (package) sorted.push_back(package);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->externalCurrency() < b->externalCurrency(); });
    for (const auto& package : sorted)
        if (package->externalCurrency() >= needed) return package;
    return nullptr;
}

void PartnerPrice::requestBalance(std::function<void(bool)> done) {
    const auto bus = bus_.lock();
    if (!bus) return;
    QPointer<PartnerPrice> self(this);
    bus->dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::GET_THIRDPARTY_CURRENCY_BALANCE, std::any(),
        [self, done](const Json&) {
            if (self) done(true);
        },
        [self, done](const ServiceFault&) {
            if (self) done(false);
            return QString();
        }));
}

void PartnerPrice::confirm() {
    usable(false);
    // The recheck allowance belongs to one press, so it starts afresh here.
    rechecks_ = 0;
    // This balance may be out of date. If the partner then refuses with NOT_ENOUGH_CURRENCY,
    // onPaymentFault fetches it again.
    if (balance_ >= required_) {
        makePurchaseViaTavCoins();
        return;
    }
    if (!minimum_) {
        // No package covers the shortfall: nothing is bought, and the view stays as it was.
        usable(true);
        return;
    }
    buyOffer();
}

// Needs a non-null `minimum_`, which confirm has checked.
void PartnerPrice::buyOffer() {
    const auto bus = bus_.lock();
    if (!bus) return;
    QPointer<PartnerPrice> self(this);
    auto event = std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_EXTERNAL_CURRENCY, loose::clampToInt32(offerAmount()), minimum_->id,
        // Every outcome of the currency purchase comes here, a cancel or a failure too.
        [self](const Json&) {
            if (self) self->recheckAndPay();
        },
        [self](const ServiceFault&) {
            if (self) self->usable(true);
            return QString();
        },
        originalSource);
    bus->dispatch(event);
}

// Reached after a currency purchase and after a refused payment. It never returns to buyOffer: a
// balance that is still short ends in the stillShort hook, so one press buys at most one currency
// package. A failed fetch frees the view without paying.
void PartnerPrice::recheckAndPay() {
    QPointer<PartnerPrice> self(this);
    requestBalance([self](bool fetched) {
        if (!self) return;
        if (!fetched) {
            self->usable(true);
            return;
        }
        self->refreshFromModel();
        if (self->balance_ >= self->required_) {
            self->makePurchaseViaTavCoins();
            return;
        }
        if (self->hooks_.stillShort) self->hooks_.stillShort();
    });
}

void PartnerPrice::makePurchaseViaTavCoins() {
    const auto bus = bus_.lock();
    if (!bus || !target_) return;
    QPointer<PartnerPrice> self(this);
    bus->dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::PURCHASE_WITH_THIRDPARTY_CURRENCY, target_,
        [self](const Json& result) {
            if (!self) return;
            // The payment bought coins, tokens or boosts: the profile is read again so they show.
            if (const auto bus = self->bus_.lock())
                bus->dispatch(std::make_shared<ServiceEvent>(
                    ServiceEvent::GET_PROFILE, std::any(), [](const Json&) {}, silentFault));
            // Called last, since the hook may close the popup that holds this object.
            if (self->hooks_.paid) self->hooks_.paid(result);
        },
        [self](const ServiceFault& fault) {
            if (self) self->onPaymentFault(fault);
            return QString();
        }));
}

// The first -401 of a press raises `rechecks_` from 0 to 1 and fetches the balance again. If that
// leads to another payment and another -401, 1 < 1 fails and the refusal reaches the view. Other
// codes go there directly.
void PartnerPrice::onPaymentFault(const ServiceFault& fault) {
    if (fault.errorId == NOT_ENOUGH_CURRENCY && rechecks_ < BALANCE_RECHECKS_PER_PRESS) {
        ++rechecks_;
        recheckAndPay();
        return;
    }
    if (hooks_.refused) hooks_.refused(fault);
}

}  // namespace caldmere
