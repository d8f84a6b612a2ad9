#pragma once
// The whole road of one money purchase through the store's billing: one purchase at a time per
// service, a journal record per purchase, the owned purchases looked at before buying, the
// billing purchase, the receipt validated by the game server, the consumption of the item, and
// one answer to the buyer through its result handler. The same base continues the records an
// earlier run left unfinished and settles owned items that were never consumed.
//
// What keeps a paid purchase credited exactly once: the server credits a receipt once by its
// order id; an item is consumed only after its receipt was accepted or refused as a duplicate or
// as invalid, so a charge is never lost before the server has seen it; and every start sends the
// receipts of the items still owned before it consumes them.

#include "core/contracts/IMonitoredPurchaseService.h"
#include "core/contracts/IPackageModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ITransactionMonitor.h"
#include "core/contracts/ServiceHandlers.h"
#include "core/util/Actor.h"
#include "features/purchasing/services/GooglePlayIAP.h"

#include <deque>

namespace caldmere {

class CurrencyPackageDTO;
class TransactionProcessingRecord;

// The cleaning's state, shared by every purchase service of the application.
class PurchaseCleaning {
public:
    struct Queued {
        std::shared_ptr<TransactionProcessingRecord> record;
        BillingPurchase purchase;
        bool hasPurchase = false;
    };
    bool running = false;
    bool completed = false;
    // Set once the start-up asks for the owned items to be settled.
    bool settleOwned = false;
    bool ownedSettled = false;
    std::deque<Queued> queue;
    QList<BillingPurchase> owned;
    qsizetype ownedIndex = -1;
};

class GoogleAbstractPurchaseService : public IMonitoredPurchaseService,
                                      public Actor,
                                      public std::enable_shared_from_this<GoogleAbstractPurchaseService> {
public:
    static constexpr qint32 INVALID_RECEIPT = -719;
    static constexpr qint32 PURCHASE_DUPLICATE = -705;
    static constexpr qint32 RECEIPT_NOT_SENT = -4;
    static constexpr qint64 PENDING_DELAY_MS = 60000;

    void postConstruct();

    QString serviceProvider() const override;
    std::shared_ptr<ITransactionMonitor> monitor() const override { return transactionMonitor.shared(); }
    std::shared_ptr<IProfileModel> profileModel() const override { return profile.shared(); }
    std::shared_ptr<TransactionProcessingRecord> purchasingTransactionRecord() const override { return record_; }
    void reprocessIncompleteTransactionRecord(const std::shared_ptr<TransactionProcessingRecord>& record,
                                              RecordUpdateHandler onUpdate) override;
    void clean() override;

    static bool purchaseMatches(const BillingPurchase& a, const BillingPurchase& b) { return a == b; }
    // The purchase a record names: its current data, the `purchase` of it, or the purchase that
    // was stored with the billing's success.
    static std::optional<BillingPurchase> purchaseOf(const TransactionProcessingRecord& record);
    // Accepted, or refused as a duplicate or as invalid: the server is done with the receipt.
    static bool receiptSettled(const Json& reply);
    static qint32 errorCode(const Json& reply);

    bool isProcessing() const { return processing_; }

protected:
    virtual std::shared_ptr<CurrencyPackageDTO> getDTO(const QString& productId) const;
    virtual IPackageModel::CurrencyPackages packages() const { return {}; }
    void purchasePackage(const QString& productId, ResultHandler onResult, FaultHandler onFault);

    Inject<IProfileModel> profile;
    Inject<IPackageModel> packageModel;
    Inject<ITransactionMonitor> transactionMonitor;
    Inject<GooglePlayIAP> gateway;
    Inject<PurchaseCleaning> cleaning;

private:
    void lookAtOwned();
    void settleOwnedFirst(const BillingPurchase& owned);
    void buy();
    void onBillingOutcome(bool succeeded, const QList<BillingPurchase>& purchases, int errorId, const QString& text);
    void sendReceipt(const BillingPurchase& purchase);
    void onReceipt(const Json& reply);
    void onReceiptFault(const ServiceFault& fault);
    void consumeNew(const Json& data);
    void answer(const Json& reply);
    void failWithoutService();
    void stopListening();

    void startCleaning();
    void cleaningStep();
    void settleQueued();
    void settleOwnedItem(const BillingPurchase& purchase);
    void consumeForCleaning(const QString& itemId, std::function<void(bool)> done);
    void resumeByReceipt(const std::shared_ptr<TransactionProcessingRecord>& record);
    void queueForConsumption(const std::shared_ptr<TransactionProcessingRecord>& record);

    bool processing_ = false;
    ResultHandler onResult_;
    std::shared_ptr<TransactionProcessingRecord> record_;
    std::shared_ptr<CurrencyPackageDTO> package_;
    Json billingAnswer_;
    QList<QMetaObject::Connection> listening_;
    RecordUpdateHandler update_;
    std::shared_ptr<TransactionProcessingRecord> continued_;
};

}  // namespace caldmere
