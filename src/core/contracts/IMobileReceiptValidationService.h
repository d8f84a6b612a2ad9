#pragma once
// Sends money purchases' receipts to the game server's payment service. Refusals (-719 invalid,
// -705 processed before) are ordinary replies to the result handler; only a failed call reaches
// the fault handler.

#include "core/contracts/ServiceHandlers.h"

#include <memory>

namespace caldmere {

class TransactionProcessingRecord;

struct MobileReceiptValidationServiceAPI {
    static inline const QString SERVICE_NAME = QStringLiteral("PaymentService");
    static inline const QString PROCESS_GOOGLE_RECEIPT = QStringLiteral("processGoogleInAppBillingReceipt");
    static inline const QString PROCESS_AMAZON_RECEIPT = QStringLiteral("processAmazonReceipt");
    static inline const QString PROCESS_IOS_RECEIPT = QStringLiteral("ProcessAppStoreReceipt");
};

class IMobileReceiptValidationService {
public:
    virtual ~IMobileReceiptValidationService() = default;

    // The purchase data as the store wrote it, its signature, and the buyer's user id.
    virtual void processGoogleReceipt(RequestId requestId, const QString& jsonData, const QString& signature,
                                      const QString& payload, ResultHandler onResult, FaultHandler onFault) = 0;
    virtual void processAmazonReceipt(RequestId requestId, const QString& purchaseToken, const QString& storeUserId,
                                      const QString& userId, ResultHandler onResult, FaultHandler onFault) = 0;
    virtual void processIOSReceipt(RequestId requestId, const QString& receipt, const QString& second,
                                   ResultHandler onResult, FaultHandler onFault) = 0;
    // The receipt kept in a journal record, by the build's store.
    virtual void processTransactionRecord(RequestId requestId,
                                          const std::shared_ptr<TransactionProcessingRecord>& record,
                                          ResultHandler onResult, FaultHandler onFault) = 0;
};

}  // namespace caldmere
