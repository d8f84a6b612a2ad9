/*
 * Runs a Google Play purchase from the product id to the buyer's answer, and settles purchases
 * left over from earlier. One purchase at a time passes the owned-item check, billing, the
 * server's receipt check and consumption, while its handler, record and billing answer sit in
 * members. Consumption follows only a settled receipt, because a consumed item is no longer listed
 * as owned and could not be found again. Leftover records and owned items share one cleaning pass,
 * which keeps its place in the shared cleaning object and moves on as callbacks arrive.
 */
#include "features/purchasing/services/GoogleAbstractPurchaseService.h"

#include "core/config/BuildConstants.h"
#include "core/events/TransactionRecordEvent.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/TransactionProcessingRecord.h"
#include "features/purchasing/models/PackageDTOUtil.h"
#include "platform/BoundedJson.h"
#include "platform/ErrorBarrier.h"

namespace caldmere {

namespace {
using Record = TransactionProcessingRecord;
const QString kPrefix = QStringLiteral("Google IAP Purchasing error, ");

// Puts the code in two places and the prefix only on error_message. For example failure(-3, "x",
// -3) gives error_code -3, error.code -3, error.message "x", error_message "Google IAP Purchasing
// error, x" and _returnCode -3. Without the third argument the _returnCode key is absent, not
// null.
Json failure(qint32 code, const QString& message, std::optional<qint32> returnCode = std::nullopt) {
    Json answer{{"error_code", code},
                {"error", {{"code", code}, {"message", toStd(message)}}},
                {"error_message", toStd(kPrefix + message)}};
    if (returnCode) answer["_returnCode"] = *returnCode;
    return answer;
}
}  // namespace

// shared_from_this() needs a shared_ptr that already owns the service, so this registration cannot
// move into a constructor.
void GoogleAbstractPurchaseService::postConstruct() {
    log(QStringLiteral("service init"), serviceName());
    transactionMonitor->addService(shared_from_this());
}

QString GoogleAbstractPurchaseService::serviceProvider() const { return AppStore::current().InAppPurchasingName; }

std::shared_ptr<CurrencyPackageDTO> GoogleAbstractPurchaseService::getDTO(const QString& productId) const {
    // Kept in a local because the lookup takes a pointer to the list. The package found is shared,
    // so it outlives this copy.
    const auto list = packages();
    return CurrencyPackageDTOUtil::getDTOforProductID(productId, &list);
}

// Reads error.code from a server reply. A reply that is no object, or that lacks an error object
// or its code, gives 0, which callers take as no error: {"result":1} gives 0 and
// {"error":{"code":5}} gives 5.
qint32 GoogleAbstractPurchaseService::errorCode(const Json& reply) {
    if (!reply.is_object()) return 0;
    const auto error = reply.find("error");
    if (error == reply.end() || !error->is_object()) return 0;
    const auto code = error->find("code");
    return code == error->end() ? 0 : loose::toInt32(loose::toNumber(*code));
}

// The gate before consuming an owned item: true when the server accepted the receipt or refused it
// for good as duplicate or invalid. Any other code keeps the item owned, so that its receipt can
// be sent again.
bool GoogleAbstractPurchaseService::receiptSettled(const Json& reply) {
    const qint32 code = errorCode(reply);
    return code == 0 || code == PURCHASE_DUPLICATE || code == INVALID_RECEIPT;
}

std::optional<BillingPurchase> GoogleAbstractPurchaseService::purchaseOf(const Record& record) {
    // The purchase is sought in three places, since each state stores different data. After
    // IAP_TRANSACTION_SUCCESSFUL the current data is the purchase itself.
    if (auto direct = GooglePlayIAP::fromJson(record.currentData())) return direct;
    // The billing answer, stored when consumption of an accepted purchase begins, carries the
    // purchase under this key.
    if (record.currentData().is_object() && record.currentData().contains("purchase"))
        if (auto inner = GooglePlayIAP::fromJson(record.currentData()["purchase"])) return inner;
    // Data of later states, such as a server reply, may hold no purchase, so the history entry of
    // the successful billing step is the last resort. Text that does not parse is passed on as
    // JSON null.
    const QString stored = record.getJSONDataStringForHistoryState(Record::IAP_TRANSACTION_SUCCESSFUL);
    return GooglePlayIAP::fromJson(BoundedJson::parse(stored.toUtf8()).value_or(Json()));
}

// A. The start of a purchase.
void GoogleAbstractPurchaseService::purchasePackage(const QString& productId, ResultHandler onResult,
                                                    FaultHandler onFault) {
    // Answers the second caller through its own handler and leaves the members alone. Going
    // through answer() would release the guard and send this refusal to the buyer of the running
    // purchase.
    if (processing_) {
        Json answer = failure(-1, QStringLiteral("already processing a previous request"));
        answer["error"]["message"] = "exited early...already processing a previous request";
        onResult(answer);
        return;
    }
    auto package = getDTO(productId);
    if (!package) {
        onResult(failure(-1, QStringLiteral("unknown product purchase request:") + productId));
        return;
    }
    // Built in a local before any member changes, so a throwing constructor leaves the service as
    // it was, with processing_ still false.
    std::shared_ptr<Record> record;
    try {
        record = std::make_shared<Record>(serviceName(), profile->userId(), package, true, true);
    } catch (const std::invalid_argument& error) {
        // No journal record, no purchase (no player is signed in after a failed login): the buyer
        // hears the fault and nothing stays locked for the next try.
        ServiceFault fault;
        fault.originalText = QStringLiteral("the purchase cannot start: ") + QString::fromUtf8(error.what());
        fault.text = kPrefix + fault.originalText;
        fault.errorId = -1;
        if (onFault)
            onFault(fault);
        else
            onResult(failure(-1, fault.originalText));
        return;
    }
    // The guard holds until the answer, so the next purchase never shares this one's handlers or record.
    processing_ = true;
    // Only the result handler is kept. onFault serves the failed start above; from here on
    // failures too reach the buyer as a result, through answer().
    onResult_ = std::move(onResult);
    package_ = package;
    billingAnswer_ = nullptr;
    record_ = std::move(record);
    if (gateway->currentStatus() == GooglePlayIAP::STATUS_AVAILABLE) {
        lookAtOwned();
        return;
    }
    // The captured pointer keeps the service alive until the gateway calls back. The status is
    // read again there because the request may end without a usable billing service.
    gateway->requestService([self = shared_from_this()] {
        if (self->gateway->currentStatus() == GooglePlayIAP::STATUS_AVAILABLE)
            self->lookAtOwned();
        else
            self->failWithoutService();
    });
}

// Ends a purchase for which billing never became available. The record is finalized before it is
// stored, so the stored copy is the closed one, and answer() comes last because it frees the
// service for the next purchase.
void GoogleAbstractPurchaseService::failWithoutService() {
    record_->updateState(Record::IAP_REQUEST_FAILED,
                         toStd(Record::DESCRIPTION_USER_TRANSACTION_FAILED + QStringLiteral(":")));
    Json reply = failure(-99, QString(), -99);
    // Billing gave no error number of its own, so error.code becomes null, while error_code and
    // _returnCode keep -99.
    reply["error"]["code"] = nullptr;
    reply["status"] = toStd(Billing::PURCHASE_FAILED);
    record_->finalize();
    transactionMonitor->logTransactionState(toQString(reply["error_message"].get<std::string>()), record_);
    transactionMonitor->storeTransactionRecord(record_);
    answer(reply);
}

// B. The owned purchases before buying.
void GoogleAbstractPurchaseService::lookAtOwned() {
    // The inventory must be loaded before it can say whether the product is owned. The callback
    // enters this method again, so the test is repeated and buying starts only when nothing is
    // pending.
    if (gateway->inventoryPending()) {
        gateway->requestPlayerInventory([self = shared_from_this()] { self->lookAtOwned(); });
        return;
    }
    if (auto owned = gateway->inventoryGetItem(record_->productId))
        settleOwnedFirst(*owned);
    else
        buy();
}

// Clears an earlier, unconsumed purchase of the same product before buying it again. The old
// receipt goes to the server first, then the item is consumed, then buy() runs. If the receipt is
// not settled, the call faults or the consumption fails, the buyer gets -3 and no new purchase is
// started.
void GoogleAbstractPurchaseService::settleOwnedFirst(const BillingPurchase& owned) {
    const QString productId = record_->productId;
    auto self = shared_from_this();
    dispatch(std::make_shared<TransactionRecordEvent>(
        TransactionRecordEvent::REQUEST_ARBITRARY_RECEIPT, nullptr,
        QStringList{owned.jsonData, owned.signature, owned.developerPayload},
        [self, productId](const Json& reply) {
            // Consumed only once the server is done with its receipt.
            if (!receiptSettled(reply)) {
                self->answer(
                    failure(-3, QStringLiteral("could not consume old item on this user's purchases account"), -3));
                return;
            }
            self->consumeForCleaning(productId, [self](bool consumed) {
                if (consumed)
                    self->buy();
                else
                    self->answer(
                        failure(-3, QStringLiteral("could not consume old item on this user's purchases account"), -3));
            });
        },
        [self, productId](const ServiceFault&) {
            self->answer(
                failure(-3, QStringLiteral("could not consume old item on this user's purchases account"), -3));
            return QStringLiteral("Google IAP:Failed consumption of existing item unrelated to purchase item:") +
                   productId;
        }));
}

void GoogleAbstractPurchaseService::buy() {
    record_->updateState(Record::IAP_REQUEST_COMMENCED, package_->data());
    record_->updateState(Record::IAP_REQUEST_PENDING, nullptr, PENDING_DELAY_MS);
    Billing& billing = gateway->google();
    // Both listeners are connected before purchase() is called, so an outcome reported during that
    // call is not missed.
    listening_ << connectGuarded(
        &billing, &Billing::purchaseSucceeded, &billing,
        [this](const QList<BillingPurchase>& purchases) { onBillingOutcome(true, purchases, 0, {}); });
    listening_ << connectGuarded(
        &billing, &Billing::purchaseFailed, &billing,
        [this](int errorId, const QString& text, const QString&) { onBillingOutcome(false, {}, errorId, text); });
    billing.purchase(record_->productId, profile->userId());
}

// The list serves the purchase listeners and later the consumption listeners. Emptying it between
// the two keeps an old listener from handling a signal meant for a later step or purchase.
void GoogleAbstractPurchaseService::stopListening() {
    for (const auto& connection : listening_) QObject::disconnect(connection);
    listening_.clear();
}

// C. The billing outcome.
void GoogleAbstractPurchaseService::onBillingOutcome(bool succeeded, const QList<BillingPurchase>& purchases,
                                                     int errorId, const QString& text) {
    // Either outcome removes both listeners, so one purchase gets one outcome. It must come before
    // sendReceipt(), which can lead to consumeNew() adding its own listeners to the same list.
    stopListening();
    Json answer{{"status", toStd(succeeded ? Billing::PURCHASE_SUCCEEDED : Billing::PURCHASE_FAILED)}};
    if (succeeded && !purchases.isEmpty()) {
        const BillingPurchase& bought = purchases.first();
        answer["_returnCode"] = 0;
        answer["order_id"] = toStd(bought.itemId);
        answer["itemId"] = toStd(bought.itemId);
        answer["order_data"] = toStd(bought.jsonData);
        answer["signature"] = toStd(bought.signature);
        answer["purchase"] = GooglePlayIAP::toJson(bought);
        // The purchase is recorded and stored before the receipt is sent, so a run that ends in
        // between leaves a record that can be resumed from its receipt.
        record_->updateState(Record::IAP_TRANSACTION_SUCCESSFUL, GooglePlayIAP::toJson(bought));
        transactionMonitor->storeTransactionRecord(record_);
        // Must be set before sendReceipt(): the receipt handlers build the buyer's answer from it,
        // and consumeNew() takes the item id from it.
        billingAnswer_ = answer;
        sendReceipt(bought);
        return;
    }
    // Error ids without a case below keep -99 and the failed state. A cancelled purchase, for
    // example, ends with _returnCode -2 and error_code -2, while error.code keeps billing's own
    // number.
    qint32 returnCode = -99;
    QString state = Record::IAP_REQUEST_FAILED;
    QString description = Record::DESCRIPTION_USER_TRANSACTION_FAILED;
    switch (errorId) {
        case Billing::USER_CANCELLED:
            returnCode = -2;
            state = Record::IAP_REQUEST_CANCELED;
            description = Record::DESCRIPTION_USER_CANCELLED_THE_TRANSACTION;
            break;
        case Billing::UNKNOWN_PURCHASE_RESPONSE:
        case Billing::BAD_RESPONSE:
        case Billing::BILLING_UNAVAILABLE:
        case Billing::GENERAL_ERROR:
        case Billing::SEND_INTENT_FAILED:
        case Billing::UNKNOWN_ERROR:
        case Billing::VERIFICATION_FAILED:
            returnCode = -2;
            break;
        case Billing::ITEM_ALREADY_OWNED:
            // Not consumed here: the item's receipt goes first, at the next start's settling.
            returnCode = -3;
            break;
        case Billing::ITEM_UNAVAILABLE:
            returnCode = -1;
            break;
        default:
            break;
    }
    // The description goes in front of billing's text, joined by a colon, so the record keeps both
    // the general reason and the particular one.
    record_->updateState(state, toStd(description + QStringLiteral(":") + text));
    answer["_returnCode"] = returnCode;
    answer["error"] = {{"code", errorId}, {"message", toStd(text)}};
    answer["error_message"] = toStd(kPrefix + text);
    record_->finalize();
    transactionMonitor->logTransactionState(kPrefix + text, record_);
    transactionMonitor->storeTransactionRecord(record_);
    answer["error_code"] = returnCode;
    this->answer(answer);
}

// D. The receipt to the game server.
void GoogleAbstractPurchaseService::sendReceipt(const BillingPurchase& purchase) {
    // Stored before the call, because this state is one that
    // reprocessIncompleteTransactionRecord() resumes by sending the receipt again.
    record_->updateState(Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_COMMENCED);
    transactionMonitor->storeTransactionRecord(record_);
    auto self = shared_from_this();
    dispatch(std::make_shared<TransactionRecordEvent>(
        TransactionRecordEvent::REQUEST_ARBITRARY_RECEIPT, nullptr,
        QStringList{purchase.jsonData, purchase.signature, profile->userId()},
        [self](const Json& reply) { self->onReceipt(reply); },
        [self](const ServiceFault& fault) {
            self->onReceiptFault(fault);
            return QStringLiteral("Google IAP: Velka receipt processing failure");
        }));
}

// E. The receipt's answer.
void GoogleAbstractPurchaseService::onReceipt(const Json& reply) {
    const qint32 code = errorCode(reply);
    // An accepted receipt does not answer the buyer yet; the answer waits until the consumption
    // has ended, whether that succeeds or fails.
    if (code == 0) {
        record_->updateState(Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_SUCCEEDED, reply);
        transactionMonitor->storeTransactionRecord(record_);
        consumeNew(billingAnswer_);
        return;
    }
    Json refused = reply;
    // The buyer gets the server's reply with the code lifted to the top level and the billing
    // answer under _result, so the refusal and the purchase it concerns travel together.
    refused["error_code"] = code;
    refused["_result"] = billingAnswer_;
    // These two refusals are final, so the item is still consumed; left owned, it would be found
    // again before the next purchase of the same product. The refusal itself becomes the data of
    // the consumption step.
    if (code == INVALID_RECEIPT || code == PURCHASE_DUPLICATE) {
        record_->updateState(code == INVALID_RECEIPT ? Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_DENIED_INVALID
                                                     : Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_DENIED_DUPLICATE,
                             refused);
        transactionMonitor->storeTransactionRecord(record_);
        consumeNew(refused);
        return;
    }
    // Any other refusal leaves the item owned: its receipt goes again at the next start.
    record_->updateState(Record::UNEXPECTED_STATE_PREFIX + QStringLiteral("Velka receipt processing"), refused);
    transactionMonitor->storeTransactionRecord(record_);
    answer(refused);
}

// F. The receipt call failed: the record waits for the next start, the buyer hears of it now.
void GoogleAbstractPurchaseService::onReceiptFault(const ServiceFault&) {
    // The record is not finalized: this state is among those that are resumed from the receipt.
    record_->updateState(Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_FAILED);
    transactionMonitor->storeTransactionRecord(record_);
    Json answer =
        failure(RECEIPT_NOT_SENT, QStringLiteral("the receipt could not be sent; it goes again at the next start"));
    // Billing itself succeeded, hence 0 here, while error_code says that the receipt was not sent.
    // A caller that looks at _returnCode alone sees a completed purchase.
    answer["_returnCode"] = 0;
    answer["_result"] = billingAnswer_;
    this->answer(answer);
}

// G. The consumption of the new purchase.
void GoogleAbstractPurchaseService::consumeNew(const Json& data) {
    // Consumes the item just bought and then answers the buyer. The commenced state is stored
    // first, so a record left at this point is later queued for consumption without another
    // receipt call.
    Billing& billing = gateway->google();
    record_->updateState(Record::IAP_POST_FLOW_COMPLETE_IAP_ITEM_CONSUME_COMMENCED, data);
    transactionMonitor->storeTransactionRecord(record_);
    const QString itemId = toQString(billingAnswer_.value("itemId", std::string()));
    auto finish = [this](bool consumed) {
        stopListening();
        record_->updateState(consumed ? Record::IAP_POST_FLOW_COMPLETE_IAP_ITEM_CONSUME_SUCCEEDED
                                      : Record::IAP_POST_FLOW_COMPLETE_IAP_ITEM_CONSUME_FAILED);
        transactionMonitor->storeTransactionRecord(record_);
        // If the commenced step was stored with JSON null, the billing answer is used, otherwise
        // the record's current data. The result is a copy because answer() clears billingAnswer_
        // before it calls the handler.
        const Json current = record_->getJSONDataStringForHistoryState(
                                 Record::IAP_POST_FLOW_COMPLETE_IAP_ITEM_CONSUME_COMMENCED) == QStringLiteral("null")
                                 ? billingAnswer_
                                 : record_->currentData();
        answer(current);
    };
    // The signals are not tied to one request, so results for other items are passed over by
    // comparing ids. The listeners are in place before consume() is called.
    listening_ << connectGuarded(&billing, &Billing::consumeSucceeded, &billing, [finish, itemId](const QString& id) {
        if (id == itemId) finish(true);
    });
    listening_ << connectGuarded(&billing, &Billing::consumeFailed, &billing,
                                 [finish, itemId](int, const QString&, const QString& id) {
                                     if (id == itemId) finish(false);
                                 });
    billing.consume(itemId);
}

// The single way out of a running purchase. The guard is released and the handler taken out before
// it is called, so the handler may start the next purchase at once without its new handler being
// wiped afterwards. Do not pass billingAnswer_ itself, since it is cleared before the reply is
// read.
void GoogleAbstractPurchaseService::answer(const Json& reply) {
    processing_ = false;
    billingAnswer_ = nullptr;
    auto handler = std::exchange(onResult_, nullptr);
    if (handler) handler(reply);
}

// Continuing a stored record.
void GoogleAbstractPurchaseService::reprocessIncompleteTransactionRecord(const std::shared_ptr<Record>& record,
                                                                         RecordUpdateHandler onUpdate) {
    // The callback is how the outcome of a resumed record gets back to the caller, so a missing
    // one is refused before anything is changed.
    if (!onUpdate) throw std::invalid_argument("No update callback");
    update_ = std::move(onUpdate);
    continued_ = record;
    const QString state = record->getCurrentState();
    // Billing succeeded but no answer from the server was recorded, so the receipt has to go,
    // perhaps a second time, before the item may be consumed.
    if (state == Record::IAP_TRANSACTION_SUCCESSFUL ||
        state == Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_COMMENCED ||
        state == Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_FAILED) {
        resumeByReceipt(record);
        return;
    }
    // The server is already done with the receipt in these states; only the consumption is left.
    if (state == Record::IAP_POST_FLOW_COMPLETE_IAP_ITEM_CONSUME_COMMENCED ||
        state == Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_SUCCEEDED ||
        state == Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_DENIED_DUPLICATE ||
        state == Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_DENIED_INVALID) {
        queueForConsumption(record);
        return;
    }
    // Any other state cannot be continued. The old state is kept behind the prefix, and the record
    // is reported back straight away.
    record->updateState(Record::UNEXPECTED_STATE_PREFIX + state,
                        "Google reprocessing was not prepared for reprocessing this transaction record state");
    update_(*this, record);
}

void GoogleAbstractPurchaseService::resumeByReceipt(const std::shared_ptr<Record>& record) {
    auto self = shared_from_this();
    // The reply is not read here: the decision rests on the record's state, which must have been
    // updated by the time this handler runs. A state other than the three settled ones, or a
    // fault, hands the record back without consuming.
    dispatch(std::make_shared<TransactionRecordEvent>(
        TransactionRecordEvent::REQUEST_TRANSACTION_RECEIPT, record, std::nullopt,
        [self, record](const Json&) {
            // Accepted or refused for good: the item goes before the record closes.
            const QString state = record->getCurrentState();
            if (state == Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_SUCCEEDED ||
                state == Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_DENIED_DUPLICATE ||
                state == Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_DENIED_INVALID)
                self->queueForConsumption(record);
            else
                self->update_(*self, record);
        },
        [self, record](const ServiceFault&) {
            self->update_(*self, record);
            return QStringLiteral("Failed to get Velka Receipt on previous Google transaction");
        }));
}

// Queues the record for the cleaning pass. When no purchase can be read from it, hasPurchase stays
// false, and settleQueued() then closes the record without consuming anything.
void GoogleAbstractPurchaseService::queueForConsumption(const std::shared_ptr<Record>& record) {
    PurchaseCleaning::Queued entry{record, {}, false};
    if (auto purchase = purchaseOf(*record)) {
        entry.purchase = *purchase;
        entry.hasPurchase = true;
    }
    auto self = shared_from_this();
    // The outcome comes back through the record itself, so the cleaning pass can report it without
    // knowing who queued it. It must be set before startCleaning(), which may reach this entry at
    // once.
    record->nextStageCallbackObject.onUpdate = [self](IMonitoredPurchaseService&, const std::shared_ptr<Record>& r) {
        self->update_(*self, r);
    };
    cleaning->queue.push_back(entry);
    startCleaning();
}

// Cleaning: one pass at a time for every service. The owned items are settled once a run.
void GoogleAbstractPurchaseService::clean() {
    // Asks for the owned items only while they have not been settled in this run. Later calls
    // still start a pass if records are queued.
    if (!cleaning->ownedSettled) cleaning->settleOwned = true;
    startCleaning();
}

void GoogleAbstractPurchaseService::startCleaning() {
    PurchaseCleaning& state = *cleaning;
    // A running pass needs no second start: it looks at the queue again at every step, so an entry
    // added meanwhile is still taken.
    if (state.running) return;
    if (state.queue.empty() && !state.settleOwned) return;
    // Set before the gateway is asked, so a call that arrives while the service or the inventory
    // is loading does not start a second pass.
    state.running = true;
    state.completed = false;
    auto self = shared_from_this();
    gateway->requestService([self] {
        if (self->gateway->inventoryPending())
            self->gateway->requestPlayerInventory([self] { self->cleaningStep(); });
        else
            self->cleaningStep();
    });
}

void GoogleAbstractPurchaseService::cleaningStep() {
    PurchaseCleaning& state = *cleaning;
    // Queued records come before owned items at each step. If one is queued while the second of
    // three owned items is being settled, it is handled before the third.
    if (!state.queue.empty()) {
        settleQueued();
        return;
    }
    if (!state.settleOwned) {
        state.running = false;
        state.completed = true;
        return;
    }
    // An index below 0 means that the walk has not begun. The inventory is copied once, so the
    // index stays valid even if the gateway's list changes; a missing inventory counts as empty.
    if (state.ownedIndex < 0) {
        state.owned = gateway->inventory().value_or(QList<BillingPurchase>());
        state.ownedIndex = 0;
    }
    // With two owned items the index goes 0, 1, 2, and the step that finds 2 ends the pass.
    // ownedSettled then keeps clean() from asking for another walk, even if some items could not
    // be settled.
    if (state.ownedIndex >= state.owned.size()) {
        state.running = false;
        state.completed = true;
        state.settleOwned = false;
        state.ownedSettled = true;
        state.ownedIndex = -1;
        return;
    }
    // The index moves on before the call, since a reply may enter cleaningStep() again at once and
    // must find the next item.
    settleOwnedItem(state.owned[state.ownedIndex++]);
}

void GoogleAbstractPurchaseService::settleQueued() {
    PurchaseCleaning& state = *cleaning;
    // Copied, not referenced, because the entry is popped from the queue while its data is still
    // in use.
    const PurchaseCleaning::Queued entry = state.queue.front();
    const auto record = entry.record;
    // Tells whoever queued the record, once. The callback is taken off the record before it is
    // called, so one that it sets itself is not wiped.
    auto report = [this, record] {
        auto onUpdate = record->nextStageCallbackObject.onUpdate;
        record->nextStageCallbackObject.onUpdate = nullptr;
        if (onUpdate) onUpdate(*this, record);
    };
    // The stored purchase must still be owned to be consumed, so it is matched against the current
    // inventory. If several match, the last one is used.
    std::optional<BillingPurchase> owned;
    if (entry.hasPurchase && gateway->inventory())
        for (const BillingPurchase& candidate : *gateway->inventory())
            if (purchaseMatches(candidate, entry.purchase)) owned = candidate;
    if (!owned) {
        const QString text = QStringLiteral("Unable to consume this transaction, removing from history");
        record->updateState(Record::UNEXPECTED_STATE_PREFIX + QStringLiteral("Unable to consume"), toStd(text));
        record->finalize();
        transactionMonitor->storeTransactionRecord(record);
        transactionMonitor->logTransactionState(text, record);
        // Popped before the report and the next step; cleaningStep() reads the front again and
        // would otherwise meet the same record endlessly.
        state.queue.pop_front();
        report();
        cleaningStep();
        return;
    }
    transactionMonitor->logPurchasingServiceMessage(
        QStringLiteral("cleaning::clean method consuming existing Google IAP inventory"), *this,
        Json{{"oldItem", toStd(maskSecret(owned->itemId))}});
    auto self = shared_from_this();
    // Success or failure, the record is closed here and the pass goes on, so one item that cannot
    // be consumed does not hold up the rest of the queue.
    consumeForCleaning(owned->itemId, [self, record, report](bool consumed) {
        self->cleaning->queue.pop_front();
        const QString text = consumed ? QStringLiteral("A previous transaction was consumed")
                                      : QStringLiteral("A previous transaction failed to be consumed");
        record->updateState(consumed ? Record::IAP_POST_FLOW_COMPLETE_IAP_ITEM_CONSUME_SUCCEEDED
                                     : Record::IAP_POST_FLOW_COMPLETE_IAP_ITEM_CONSUME_FAILED,
                            toStd(text));
        record->finalize();
        self->transactionMonitor->storeTransactionRecord(record);
        self->transactionMonitor->logTransactionState(text, record);
        report();
        self->cleaningStep();
    });
}

// An owned item that no record names: its receipt first, then, once the server is done with it,
// the consumption.
void GoogleAbstractPurchaseService::settleOwnedItem(const BillingPurchase& purchase) {
    auto self = shared_from_this();
    dispatch(std::make_shared<TransactionRecordEvent>(
        TransactionRecordEvent::REQUEST_ARBITRARY_RECEIPT, nullptr,
        QStringList{purchase.jsonData, purchase.signature, purchase.developerPayload},
        [self, purchase](const Json& reply) {
            // This choice affects only the log. A duplicate receipt, for instance, is logged as
            // invalid and yet passes receiptSettled() below, so its item is consumed.
            if (errorCode(reply) != 0)
                self->transactionMonitor->logPurchasingServiceMessage(
                    QStringLiteral("onCleanItemProcessedResult, an old transaction receipt was invalid"), *self,
                    Json{{"error", reply.value("error", Json())}});
            else
                self->transactionMonitor->logPurchasingServiceMessage(
                    QStringLiteral("onCleanItemProcessedResult, successfully processed an old transaction receipt"),
                    *self, Json{{"result", reply.value("result", Json())}});
            if (!receiptSettled(reply)) {
                // The item stays owned and the pass goes on. Each branch of this method must reach
                // cleaningStep() once, or the pass would stay marked as running and later starts
                // would return early.
                self->cleaningStep();
                return;
            }
            self->consumeForCleaning(purchase.itemId, [self, purchase](bool consumed) {
                if (!consumed)
                    self->transactionMonitor->logPurchasingServiceMessage(
                        QStringLiteral("[Unexpected]  onCleanConsumeStatus, failed to consume"), *self,
                        Json{{"supportFlag", 1}, {"oldItem", toStd(purchase.itemId)}});
                self->cleaningStep();
            });
        },
        [self](const ServiceFault& fault) {
            self->transactionMonitor->logPurchasingServiceMessage(
                QStringLiteral("onCleanItemProcessedFault, failed to process an old transaction receipt"), *self,
                Json{{"fault", toStd(fault.text)}});
            self->cleaningStep();
            return QString();
        }));
}

// Consumes one item and calls done with the result. It keeps its own connections apart from
// listening_, so a cleaning pass and a running purchase do not disconnect each other's listeners.
void GoogleAbstractPurchaseService::consumeForCleaning(const QString& itemId, std::function<void(bool)> done) {
    Billing& billing = gateway->google();
    // Shared by pointer because finish is built while the list is still empty; a copy captured by
    // value would hold no connections to remove.
    auto connections = std::make_shared<QList<QMetaObject::Connection>>();
    auto finish = [connections, done](bool consumed) {
        // Both listeners go before done runs, because done may start another consumption of the
        // same item id, which these would otherwise answer too.
        for (const auto& connection : *connections) QObject::disconnect(connection);
        done(consumed);
    };
    *connections << connectGuarded(&billing, &Billing::consumeSucceeded, &billing, [finish, itemId](const QString& id) {
        if (id == itemId) finish(true);
    });
    *connections << connectGuarded(&billing, &Billing::consumeFailed, &billing,
                                   [finish, itemId](int, const QString&, const QString& id) {
                                       if (id == itemId) finish(false);
                                   });
    billing.consume(itemId);
}

}  // namespace caldmere
