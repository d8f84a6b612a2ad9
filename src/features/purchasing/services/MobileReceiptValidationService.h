/*
 * Declares the receipt calls for the single stores and one call that resends a stored record
 * through the method of the current store.
 */
#pragma once
// The game server's payment service as the receipts use it: one call per receipt, no retry.

#include "core/contracts/IMobileReceiptValidationService.h"
#include "net/AbstractRPCService.h"

namespace caldmere {

class MobileReceiptValidationService : public AbstractRPCService, public IMobileReceiptValidationService {
public:
    MobileReceiptValidationService();

    void processGoogleReceipt(RequestId requestId, const QString& jsonData, const QString& signature,
                              const QString& payload, ResultHandler onResult, FaultHandler onFault) override;
    void processAmazonReceipt(RequestId requestId, const QString& purchaseToken, const QString& storeUserId,
                              const QString& userId, ResultHandler onResult, FaultHandler onFault) override;
    void processIOSReceipt(RequestId requestId, const QString& receipt, const QString& second, ResultHandler onResult,
                           FaultHandler onFault) override;
    // Answers through onResult even when nothing is sent: an error object with code -1 or -2,
    // together with the record's logger form under "result". For those cases the answer comes
    // before the method returns.
    void processTransactionRecord(RequestId requestId, const std::shared_ptr<TransactionProcessingRecord>& record,
                                  ResultHandler onResult, FaultHandler onFault) override;
};

}  // namespace caldmere
