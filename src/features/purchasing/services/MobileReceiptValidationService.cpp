/*
 * Sends store receipts to the game server, one method per store, and resends the receipt of a
 * journal record. processTransactionRecord picks the path by the application's current store,
 * reads the receipt's parts out of the record and passes them to that store's method. A record
 * that cannot be resent is answered through onResult with an error object, not through onFault, so
 * a caller has to look into the result.
 */
#include "features/purchasing/services/MobileReceiptValidationService.h"

#include "core/config/BuildConstants.h"
#include "core/records/TransactionProcessingRecord.h"
#include "features/purchasing/services/GoogleAbstractPurchaseService.h"
#include "platform/BoundedJson.h"

namespace caldmere {

MobileReceiptValidationService::MobileReceiptValidationService()
    : AbstractRPCService(MobileReceiptValidationServiceAPI::SERVICE_NAME) {}

void MobileReceiptValidationService::processGoogleReceipt(RequestId requestId, const QString& jsonData,
                                                          const QString& signature, const QString& payload,
                                                          ResultHandler onResult, FaultHandler onFault) {
    // The arguments travel as a plain array without names, so their order is part of the agreement
    // with the server; the other receipt calls do the same.
    _call(requestId, MobileReceiptValidationServiceAPI::PROCESS_GOOGLE_RECEIPT,
          Json::array({toStd(jsonData), toStd(signature), toStd(payload)}), std::move(onResult), std::move(onFault));
}

void MobileReceiptValidationService::processAmazonReceipt(RequestId requestId, const QString& purchaseToken,
                                                          const QString& storeUserId, const QString& userId,
                                                          ResultHandler onResult, FaultHandler onFault) {
    _call(requestId, MobileReceiptValidationServiceAPI::PROCESS_AMAZON_RECEIPT,
          Json::array({toStd(purchaseToken), toStd(storeUserId), toStd(userId)}), std::move(onResult),
          std::move(onFault));
}

void MobileReceiptValidationService::processIOSReceipt(RequestId requestId, const QString& receipt,
                                                       const QString& second, ResultHandler onResult,
                                                       FaultHandler onFault) {
    _call(requestId, MobileReceiptValidationServiceAPI::PROCESS_IOS_RECEIPT,
          Json::array({toStd(receipt), toStd(second)}), std::move(onResult), std::move(onFault));
}

// The record must not be null. It is read but not changed here; moving its state on is left to the
// caller.
void MobileReceiptValidationService::processTransactionRecord(
    RequestId requestId, const std::shared_ptr<TransactionProcessingRecord>& record, ResultHandler onResult,
    FaultHandler onFault) {
    // The store comes from the running application, not from the record.
    const QString store = AppStore::current().InAppPurchasingName;
    // Captures onResult by reference, so it may only run while the handler has not been moved into
    // a receipt call; each use returns right after it.
    const auto unsuitable = [&] {
        onResult(
            Json{{"error",
                  {{"code", -1}, {"message", "The transaction record is not in a suitable state for reprocessing"}}},
                 {"result", record->toLoggerObject()}});
    };
    // Code -2 sets a store without receipts apart from code -1, a record that lacks what its
    // receipt needs.
    if (store == AppStore::FORTUMO || store == AppStore::FORTUMO_ANDROID) {
        onResult(Json{{"error", {{"code", -2}, {"message", "This service does not require receipt processing"}}},
                      {"result", record->toLoggerObject()}});
        return;
    }
    if (store == AppStore::AMAZON) {
        // The purchase token and the store's user, from the current data or else from what was
        // kept when the receipt call began.
        Json data = record->currentData();
        if (!data.is_object() || !data.contains("amazonUser")) {
            // A stored text that does not parse becomes a null value, which the check below turns
            // into the unsuitable answer.
            data = BoundedJson::parse(toStd(record->getJSONDataStringForHistoryState(
                                          TransactionProcessingRecord::VELKA_TRANSACTION_RECEIPT_PROCESSING_COMMENCED)))
                       .value_or(Json());
        }
        if (!data.is_object() || !data.contains("amazonUser")) {
            unsuitable();
            return;
        }
        processAmazonReceipt(requestId, loose::toText(data.value("purchaseToken", Json())),
                             loose::toText(data.value("amazonUser", Json())), record->userId, std::move(onResult),
                             std::move(onFault));
        return;
    }
    if (store != AppStore::GOOGLE_PLAY) {
        unsuitable();
        return;
    }
    // Google Play has no fallback to the history here: the current data itself must hold the
    // purchase with its jsonData and signature.
    const auto purchase = GooglePlayIAP::fromJson(record->currentData());
    if (!purchase) {
        unsuitable();
        return;
    }
    processGoogleReceipt(requestId, purchase->jsonData, purchase->signature, purchase->developerPayload,
                         std::move(onResult), std::move(onFault));
}

}  // namespace caldmere
