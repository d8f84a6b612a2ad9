/*
 * Starts the store's billing service on demand, loads the owned purchases and holds callers until
 * either has an outcome. requestService queues a caller while a start is pending; the availability
 * signal then runs that queue and, when the service is ready, sends for the owned list. Callers of
 * requestPlayerInventory share one load in flight, which is retried on failure before they are
 * released. Callbacks get no result in either case, so a caller reads the status or the inventory
 * itself.
 */
#include "features/purchasing/services/GooglePlayIAP.h"

#include "core/util/LogUtil.h"
#include "platform/ErrorBarrier.h"

namespace caldmere {

// Members initialise in declaration order, and settings_ is declared before publicKey_, so the key
// can be read here.
GooglePlayIAP::GooglePlayIAP() : publicKey_(settings_->text(QStringLiteral("billingPublicKey"))) {
    // Made before any purchase service, so the owned list loses a consumed item before any
    // buyer hears of the consumption.
    connectGuarded(billing_.get(), &Billing::consumeSucceeded, this,
                   [this](const QString& itemId) { inventoryRemoveItem(itemId); });
}

bool GooglePlayIAP::inventoryHasItem(const QString& itemId) const { return inventoryGetItem(itemId).has_value(); }

// An empty answer has two meanings: the item is not in the list, or no list has been loaded yet. A
// caller that must tell them apart checks inventory() first.
std::optional<BillingPurchase> GooglePlayIAP::inventoryGetItem(const QString& itemId) const {
    if (!inventory_ || itemId.isEmpty()) return std::nullopt;
    for (const BillingPurchase& purchase : *inventory_)
        if (purchase.itemId == itemId) return purchase;
    return std::nullopt;
}

bool GooglePlayIAP::inventoryRemoveItem(const QString& itemId) {
    if (!inventory_ || itemId.isEmpty()) return false;
    for (qsizetype i = 0; i < inventory_->size(); ++i)
        if ((*inventory_)[i].itemId == itemId) {
            inventory_->removeAt(i);
            return true;
        }
    return false;
}

void GooglePlayIAP::requestService(Callback callback) {
    if (inCall_) {
        // Asked from inside a service callback: run after the callbacks now running, not dropped.
        if (callback) lateCallbacks_.push_back(std::move(callback));
        return;
    }
    if (!billing_->isServiceRunning() && !startPending_) {
        startPending_ = true;
        status_ = STATUS_PENDING;
        // The availability signals are connected once and stay connected over later restarts; a
        // second connection would run onAvailability twice for one signal.
        if (!availabilityHeard_) {
            availabilityHeard_ = true;
            connectGuarded(billing_.get(), &Billing::serviceReady, this, [this] { onAvailability(true); });
            connectGuarded(billing_.get(), &Billing::serviceNotSupported, this, [this] { onAvailability(false); });
        }
        // Queued before startService, so an answer that arrives during that call already finds the
        // callback.
        if (callback) serviceCallbacks_.push_back(std::move(callback));
        billing_->startService(publicKey_);
        return;
    }
    if (startPending_) {
        if (callback) serviceCallbacks_.push_back(std::move(callback));
        return;
    }
    if (!callback) return;
    inCall_ = true;
    callback();
    inCall_ = false;
    // Each round takes the whole list out first, because running a late callback can add new ones
    // to lateCallbacks_.
    while (!lateCallbacks_.empty()) {
        auto late = std::exchange(lateCallbacks_, {});
        for (auto& next : late) requestService(std::move(next));
    }
}

void GooglePlayIAP::onAvailability(bool ready) {
    if (ready) {
        status_ = STATUS_AVAILABLE;
        startup_ = false;
        // With a load already pending, startLoad may have connected its listeners while the
        // service was down and sent nothing, so only the request is sent here.
        if (!loadPending_)
            requestPlayerInventory();
        else
            billing_->loadInventory();
    } else {
        status_ = STATUS_UNAVAILABLE;
    }
    startPending_ = false;
    if (!serviceCallbacks_.empty()) {
        // Waiting callers are released on either outcome, so being called does not mean that
        // billing is available.
        auto taken = std::exchange(serviceCallbacks_, {});
        inCall_ = true;
        for (auto& callback : taken) callback();
        inCall_ = false;
    }
    while (!lateCallbacks_.empty()) {
        auto late = std::exchange(lateCallbacks_, {});
        for (auto& next : late) requestService(std::move(next));
    }
}

void GooglePlayIAP::requestPlayerInventory(Callback callback) {
    if (callback) inventoryCallbacks_.push_back(std::move(callback));
    if (loadPending_) return;
    loadPending_ = true;
    startLoad();
}

void GooglePlayIAP::startLoad() {
    // Connected anew for each attempt and before the request, so an early answer is heard;
    // onInventoryEnded drops both connections.
    loaded_ = connectGuarded(billing_.get(), &Billing::inventoryLoaded, this,
                             [this](const QList<BillingPurchase>& purchases) { onInventoryEnded(true, purchases); });
    loadFailed_ = connectGuarded(billing_.get(), &Billing::inventoryLoadFailed, this,
                                 [this](int, const QString&) { onInventoryEnded(false, {}); });
    if (billing_->isServiceRunning()) billing_->loadInventory();
}

void GooglePlayIAP::onInventoryEnded(bool loaded, const QList<BillingPurchase>& purchases) {
    disconnect(loaded_);
    disconnect(loadFailed_);
    if (loaded) {
        inventory_ = purchases;
        lastInventoryUpdate_ = clock_->now();
        failures_ = 0;
        loadPending_ = false;
    } else {
        ++failures_;
        // Failures count up from the last successful load. The first nine in a row each set a
        // retry 5 seconds later; the tenth ends the load, and the callers run with the inventory
        // as it was before.
        if (failures_ < MAX_INVENTORY_FAILURES)
            retry_ = clock_->after(INVENTORY_RETRY_MS, [this] { startLoad(); });
        else
            loadPending_ = false;
    }
    if (loadPending_) return;
    while (!inventoryCallbacks_.empty()) {
        // Taken off the list before it runs, since the callback may itself append to the list.
        Callback next = std::move(inventoryCallbacks_.front());
        inventoryCallbacks_.erase(inventoryCallbacks_.begin());
        next();
    }
}

void GooglePlayIAP::stopService() {
    // A start still pending is not interrupted; the call is then only logged and the status stays
    // as it is.
    if (startPending_ || !billing_->isServiceRunning()) {
        LogUtil::debug(QStringLiteral("GooglePlayIAP"), {QStringLiteral("cannot stop service at this time")});
        return;
    }
    billing_->stopService();
    status_ = STATUS_DISCONNECTED;
}

Json GooglePlayIAP::toJson(const BillingPurchase& purchase) {
    return Json{{"itemId", toStd(purchase.itemId)},
                {"jsonData", toStd(purchase.jsonData)},
                {"signature", toStd(purchase.signature)},
                {"developerPayload", toStd(purchase.developerPayload)}};
}

// Only jsonData and signature are required, as text. A record with just these two still gives a
// purchase, with itemId and developerPayload left empty; anything else gives none.
std::optional<BillingPurchase> GooglePlayIAP::fromJson(const Json& value) {
    if (!value.is_object() || !value.contains("jsonData") || !value.contains("signature") ||
        !value["jsonData"].is_string() || !value["signature"].is_string())
        return std::nullopt;
    const auto text = [&](const char* key) {
        const auto found = value.find(key);
        return found != value.end() && found->is_string() ? toQString(*found) : QString();
    };
    return BillingPurchase{text("itemId"), text("jsonData"), text("signature"), text("developerPayload")};
}

}  // namespace caldmere
