#pragma once
// The history of one store purchase: named states, oldest first, each with its time and the JSON
// text of the data that came with it. The purchase journal keeps copies of the unfinished ones in
// local storage (see encodeList and decodeList), so that a purchase cut short by a crash is
// completed at the next start.

#include "core/records/Json.h"
#include "platform/Clock.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace caldmere {

class CurrencyPackageDTO;
class IMonitoredPurchaseService;
class ITransactionMonitor;
class TransactionProcessingRecord;
struct ServiceFault;

// Who hears of the next stage: the buyer's two handlers, or the journal's update handler.
struct TransactionStageHandlers {
    std::function<void(const Json&)> onResult;
    std::function<QString(const ServiceFault&)> onFault;
    std::function<void(IMonitoredPurchaseService&, const std::shared_ptr<TransactionProcessingRecord>&)> onUpdate;
};

class TransactionProcessingRecord : public std::enable_shared_from_this<TransactionProcessingRecord> {
public:
    // The states, in the order a purchase passes them.
    static inline const QString IAP_TRANSACTION_RECORD_CREATED = QStringLiteral("IAP_TRANSACTION_RECORD_CREATED");
    static inline const QString IAP_PRE_TRANSACTION_REQUEST_PRODUCT_DETAILS =
        QStringLiteral("IAP_PRE_TRANSACTION_REQUEST_PRODUCT_DETAILS");
    static inline const QString IAP_REQUEST_COMMENCED = QStringLiteral("IAP_REQUEST_COMMENCED");
    static inline const QString IAP_REQUEST_PENDING = QStringLiteral("IAP_REQUEST_PENDING");
    static inline const QString IAP_REQUEST_CANCELED = QStringLiteral("IAP_REQUEST_CANCELLED");
    static inline const QString IAP_REQUEST_FAILED = QStringLiteral("IAP_REQUEST_FAILED");
    static inline const QString IAP_TRANSACTION_PENDING = QStringLiteral("IAP_TRANSACTION_PENDING");
    static inline const QString IAP_TRANSACTION_SUCCESSFUL = QStringLiteral("IAP_TRANSACTION_SUCCESSFUL");
    static inline const QString VELKA_TRANSACTION_RECEIPT_PROCESSING_COMMENCED =
        QStringLiteral("VELKA_TRANSACTION_RECEIPT_PROCESSING_COMMENCED");
    static inline const QString VELKA_TRANSACTION_RECEIPT_PROCESSING_FAILED =
        QStringLiteral("VELKA_TRANSACTION_RECEIPT_PROCESSING_FAILED");
    static inline const QString VELKA_TRANSACTION_RECEIPT_PROCESSING_DENIED_DUPLICATE =
        QStringLiteral("VELKA_TRANSACTION_RECEIPT_PROCESSING_DENIED_DUPLICATE");
    static inline const QString VELKA_TRANSACTION_RECEIPT_PROCESSING_DENIED_INVALID =
        QStringLiteral("VELKA_TRANSACTION_RECEIPT_PROCESSING_DENIED_INVALID");
    static inline const QString VELKA_TRANSACTION_RECEIPT_PROCESSING_SUCCEEDED =
        QStringLiteral("VELKA_TRANSACTION_RECEIPT_PROCESSING_SUCCEEDED");
    static inline const QString VELKA_TRANSACTION_FLOW_COMPLETE = QStringLiteral("VELKA_TRANSACTION_FLOW_COMPLETE");
    static inline const QString IAP_POST_FLOW_COMPLETE_IAP_ITEM_CONSUME_COMMENCED =
        QStringLiteral("IAP_POST_FLOW_COMPLETE_IAP_ITEM_CONSUME_COMMENCED");
    static inline const QString IAP_POST_FLOW_COMPLETE_IAP_ITEM_CONSUME_FAILED =
        QStringLiteral("IAP_POST_FLOW_COMPLETE_IAP_ITEM_CONSUME_FAILED");
    static inline const QString IAP_POST_FLOW_COMPLETE_IAP_ITEM_CONSUME_SUCCEEDED =
        QStringLiteral("IAP_POST_FLOW_COMPLETE_IAP_ITEM_CONSUME_SUCCEEDED");
    static inline const QString VELKA_POST_TRANSACTION_PRE_PROFILE_UPDATE_SNAPSHOT =
        QStringLiteral("VELKA_POST_TRANSACTION_PRE_PROFILE_UPDATE_SNAPSHOT");
    static inline const QString VELKA_POST_TRANSACTION_PROFILE_DIFFERENCE_SUCCESS =
        QStringLiteral("VELKA_POST_TRANSACTION_PROFILE_DIFFERENCE_SUCCESS");
    static inline const QString VELKA_POST_TRANSACTION_PROFILE_DIFFERENCE_FAILURE =
        QStringLiteral("VELKA_POST_TRANSACTION_PROFILE_DIFFERENCE_FAILURE");

    static inline const QString DESCRIPTION_USER_CANCELLED_THE_TRANSACTION =
        QStringLiteral("user cancelled the transaction");
    static inline const QString DESCRIPTION_USER_TRANSACTION_FAILED =
        QStringLiteral("user experienced IAP transaction failure");
    static inline const QString DESCRIPTION_REQUESTED_SKU_WAS_INVALID_IN_APPSTORE =
        QStringLiteral("requested sku was unknown in the appstore");
    static inline const QString DESCRIPTION_USER_BALANCE_UPDATED_AS_EXPECTED =
        QStringLiteral("User profile values were observed to be consistent with expectations");
    static inline const QString DESCRIPTION_USER_BALANCE_UPDATE_NOT_AS_EXPECTED =
        QStringLiteral("User profile update values were NOT consistent with expectations");
    static inline const QString UNEXPECTED_STATE_PREFIX = QStringLiteral("UNEXPECTED_STATE::");
    static inline const QString FINALIZED = QStringLiteral("FINALIZED");

    // The stored form: the class alias of a record, and the one under which texts are registered.
    static inline const QString CLASS_ALIAS =
        QStringLiteral("com.tollemar.core.remote.service.impl.purchase.mobile.support.TransactionProcessingRecord");
    static inline const QString TEXT_ALIAS = QStringLiteral("String");
    // The class alias of the store's purchase object inside a record's data, as its billing
    // extension names it; the stored form writes such an object typed under it.
    static inline const QString PURCHASE_ALIAS = QStringLiteral("com.tollemar.ane.googleplay.GooglePlayPurchase");
    // The members of the store's purchase object that the logging forms hide.
    static inline const QString PURCHASE_DATA_KEY = QStringLiteral("purchaseData");
    static inline const QString SIGNATURE_KEY = QStringLiteral("signature");

    // On while the journal decodes its stored form: the constructor then makes an empty record.
    static bool DESERIALIZING;

    // Throws std::invalid_argument "Invalid constructor arguments" when the service name or the
    // user id is empty, or the package is missing. A package without `items` is given empty ones.
    explicit TransactionProcessingRecord(const QString& serviceName = {}, const QString& userId = {},
                                         const std::shared_ptr<CurrencyPackageDTO>& package = nullptr,
                                         bool requiresReceiptProcessing = false, bool requiresIAPConsumption = false);
    TransactionProcessingRecord(const TransactionProcessingRecord&) = delete;
    TransactionProcessingRecord& operator=(const TransactionProcessingRecord&) = delete;

    static bool isUnexpectedState(const QString& state);

    Json purchaseItems;  // profileModelDelta {coin, token, keys}, powerupModelDelta {powerupCount}
    bool requiresReceiptProcessing = false;
    bool requiresIAPConsumption = false;
    QString userId;
    QString productId;
    QString serviceName;  // finds the purchase service again
    bool serviceFailure = false;
    TransactionStageHandlers nextStageCallbackObject;
    bool isCurrentlyReprocessing = false;

    const Json& currentData() const { return currentData_; }
    void setCurrentData(const Json& data) { currentData_ = data; }
    const QStringList& stateHistoryText() const { return stateHistoryText_; }
    const std::vector<double>& stateHistoryDates() const { return stateHistoryDates_; }
    const QStringList& stateHistoryData() const { return stateHistoryData_; }

    bool isFinalized() const;
    bool hasUnexpectedStateHistory() const;
    QString getCurrentState() const;
    double lastUpdateTimestamp() const;  // NaN for a record without states
    double createdTimestamp() const;
    bool hasPendingUpdate() const;

    // Records the state now, or after `delayMs` when that is above 0, and hands the record to the
    // journal when one is given. One pending state at most: any state recorded before it fires
    // drops it. A finalized record takes no state. A record given a journal must be held shared.
    void updateState(const QString& state, const Json& data = nullptr, qint32 delayMs = -1,
                     const std::shared_ptr<ITransactionMonitor>& journal = nullptr);

    QString getJSONDataStringForHistoryState(const QString& state) const;
    bool hasStateInHistory(const QString& state, bool exact = true) const;
    bool matches(const TransactionProcessingRecord& other) const;
    bool isMoreRecentThan(const TransactionProcessingRecord& other) const;
    void setFrom(const TransactionProcessingRecord& other);
    void finalize();
    std::shared_ptr<TransactionProcessingRecord> simpleClone() const;

    // How a purchase service resumes the record at start-up. A record whose receipt call failed is
    // resumed like one whose call had begun: its receipt goes to the server again.
    enum class Resumption { SendReceipt, ConsumeItem, None };
    Resumption resumption() const;
    // Whether the journal finalizes the record once its service has handed it back.
    bool isDoneAfterResumption() const;

    // The debugging and logging forms hide the purchase data and the signature; the stored form
    // keeps them.
    QString toString() const;
    Json toLoggerObject() const;
    QString toLoggerString() const;

    // The key of the journal in local storage: "transactions_" and the store's name in lower case.
    static QString storageKey(const QString& storeName);
    // The journal's stored form: one AMF 3 dense array of typed records, oldest first. None when a
    // record holds data that the format cannot carry.
    static std::optional<QByteArray> encodeList(
        const std::vector<std::shared_ptr<TransactionProcessingRecord>>& records, QString* error = nullptr);
    // None, with the reason, for a block that does not decode to such a list. `extraAliases` are
    // the aliases accepted beside the record's and the text's (the store's purchase object's).
    static std::optional<std::vector<std::shared_ptr<TransactionProcessingRecord>>> decodeList(
        const QByteArray& block, const QStringList& extraAliases = {}, QString* error = nullptr);

private:
    struct StoredMember;
    static const std::vector<StoredMember>& storedMembers();
    static std::shared_ptr<Clock> findClock();

    std::shared_ptr<Clock> clock_;
    Timer pending_;
    Json currentData_;
    QStringList stateHistoryText_;
    std::vector<double> stateHistoryDates_;
    QStringList stateHistoryData_;

    static bool cloning_;
};

}  // namespace caldmere
