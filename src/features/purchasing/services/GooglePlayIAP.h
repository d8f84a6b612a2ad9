#pragma once
// The one gateway of the application to the store's billing extension: it starts the billing
// service with the store's public key, follows its status, keeps the owned (not yet consumed)
// purchases as last loaded, and holds callers until the service, or the owned list, is ready.
// The purchase services buy and consume through billing() directly.

#include "core/records/Json.h"
#include "framework/Injector.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/extensions/Billing.h"

#include <QObject>
#include <functional>
#include <optional>

namespace caldmere {

class GooglePlayIAP : public QObject {
    Q_OBJECT
public:
    static inline const QString STATUS_UNKNOWN = QStringLiteral("GooglePlayIAP::unknown");
    static inline const QString STATUS_PENDING = QStringLiteral("GooglePlayIAP::pending");
    static inline const QString STATUS_AVAILABLE = QStringLiteral("GooglePlayIAP::available");
    static inline const QString STATUS_UNAVAILABLE = QStringLiteral("GooglePlayIAP::unavailable");
    static inline const QString STATUS_DISCONNECTED = QStringLiteral("GooglePlayIAP::disconnected");
    static constexpr int MAX_INVENTORY_FAILURES = 10;
    static constexpr qint64 INVENTORY_RETRY_MS = 5000;

    using Callback = std::function<void()>;

    // Made with the first purchase service, so it hears every consumption before any buyer does.
    GooglePlayIAP();

    bool servicePending() const { return startPending_; }
    const QString& currentStatus() const { return status_; }
    const std::optional<QList<BillingPurchase>>& inventory() const { return inventory_; }
    qint64 lastInventoryUpdate() const { return lastInventoryUpdate_; }
    bool inventoryPending() const { return loadPending_ || startPending_ || startup_; }
    Billing& google() const { return *billing_; }

    bool inventoryHasItem(const QString& itemId) const;
    std::optional<BillingPurchase> inventoryGetItem(const QString& itemId) const;
    bool inventoryRemoveItem(const QString& itemId);

    // Runs the callback once the service's availability is known (at once when it runs).
    void requestService(Callback callback = {});
    // Runs the callback once an owned-list load has ended.
    void requestPlayerInventory(Callback callback = {});
    void stopService();

    // The purchase record as the journal and the receipts carry it.
    static Json toJson(const BillingPurchase& purchase);
    static std::optional<BillingPurchase> fromJson(const Json& value);

private:
    void onAvailability(bool ready);
    void startLoad();
    void onInventoryEnded(bool loaded, const QList<BillingPurchase>& purchases);
    static void addOnce(std::vector<std::pair<quint64, Callback>>& queue, quint64 id, Callback callback);

    Inject<Billing> billing_;
    Inject<Clock> clock_;
    Inject<Settings> settings_;
    QString publicKey_;
    QString status_ = STATUS_UNKNOWN;
    bool startPending_ = false;
    bool startup_ = true;
    bool loadPending_ = false;
    int failures_ = 0;
    bool inCall_ = false;
    std::optional<QList<BillingPurchase>> inventory_;
    qint64 lastInventoryUpdate_ = 0;
    std::vector<Callback> serviceCallbacks_;
    std::vector<Callback> lateCallbacks_;
    std::vector<Callback> inventoryCallbacks_;
    QMetaObject::Connection loaded_, loadFailed_;
    bool availabilityHeard_ = false;
    Timer retry_;
};

}  // namespace caldmere
