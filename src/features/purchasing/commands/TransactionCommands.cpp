/*
 * Brings up the mapped purchase services ahead of the journal's start-up pass, and sends receipts
 * for processing, taken either from a journal record or from raw strings. For a record, execute()
 * settles the cases that need no request, sendRequest() passes the receipt on, and the reply or
 * fault handler writes the new state and stores the record before the event hears of it. The raw
 * path touches no journal record and hands the reply straight to the event.
 */
#include "features/purchasing/commands/TransactionCommands.h"

#include "core/config/BuildConstants.h"
#include "core/contracts/IBoostPurchaseService.h"
#include "core/contracts/ICoinPurchaseService.h"
#include "core/contracts/IDPGPurchaseService.h"
#include "core/contracts/IExternalCurrencyPurchaseService.h"
#include "core/contracts/IPromoPurchaseService.h"
#include "core/contracts/ITokenPurchaseService.h"
#include "core/records/TransactionProcessingRecord.h"

#include <limits>

namespace caldmere {

namespace {
using Record = TransactionProcessingRecord;

// Getting the instance is the whole point, so the result is dropped. An interface without a
// mapping is skipped, which lets a context with only some of the services start.
template <class I>
void make(Injector& injector) {
    if (injector.hasMapping<I>()) injector.get<I>();
}
}  // namespace

void TransactionMonitorStartupCheckCommand::execute() {
    AbstractCommand::execute();
    Injector& injector = Injector::require();
    // Every mapped service registers with the journal as it is made, before the first pass.
    make<ITokenPurchaseService>(injector);
    make<ICoinPurchaseService>(injector);
    make<IPromoPurchaseService>(injector);
    make<IBoostPurchaseService>(injector);
    make<IDPGPurchaseService>(injector);
    make<IExternalCurrencyPurchaseService>(injector);
    const auto monitor = injector.get<ITransactionMonitor>();
    if (monitor->hasStoredTransactions())
        monitor->performStartupCheck();
    else
        monitor->cleanServices();
}

void MonitoredTransactionProgressCommand::execute() {
    // Held in a member because the reply and fault handlers, and answer(), read the record from
    // there.
    activeTransaction = transactionRecordEvent->transaction;
    if (!activeTransaction) {
        answer(-1, QStringLiteral("no transaction record"));
        return;
    }
    // A closed record is reported without sending its receipt again. This reply has no error
    // member, while those built by answer() carry one even on success, with code 0.
    if (activeTransaction->isFinalized()) {
        transactionRecordEvent->onResult(Json{{"result", activeTransaction->toLoggerObject()}});
        return;
    }
    if (transactionRecordEvent->type() == TransactionRecordEvent::CHECK_BALANCE_UPDATE) {
        transactionRecordEvent->onResult(
            Json{{"error", {{"code", -1}, {"message", "checkBalanceUpdate not yet implemented"}}}});
        return;
    }
    retryMaxAttempts = 1;
    AbstractRetryCallCommand::execute();
}

void MonitoredTransactionProgressCommand::sendRequest() {
    receiptProcessingService->processTransactionRecord(
        requestId(), activeTransaction, keep([this](const Json& reply) { onReceiptResult(reply); }),
        keep([this](const ServiceFault& fault) { return onReceiptFault(fault); }));
}

void MonitoredTransactionProgressCommand::onReceiptResult(const Json& reply) {
    AbstractRetryCallCommand::onResult(reply);
    // Stays 0, the success value, when the reply has no error object or the error has no code. An
    // error of {"code": -705} gives -705 and takes the duplicate branch below.
    qint32 code = 0;
    if (reply.is_object() && reply.contains("error") && reply["error"].is_object())
        code = loose::toInt32(loose::toNumber(reply["error"].value("code", Json(0))));
    if (code == 0) {
        // The order matters: both the stored copy and the answer are made from the record, so the
        // new state has to be set first.
        activeTransaction->updateState(Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_SUCCEEDED, reply);
        monitor->storeTransactionRecord(activeTransaction);
        answer(0, QString());
        return;
    }
    if (code == PURCHASE_DUPLICATE || code == AppStore::invalidVelkaReceiptCode) {
        // The state's name also serves as the answer's message. For -705 the record notes "velka
        // error code:-705" and the event gets code -705 with the duplicate state.
        const QString state = code == PURCHASE_DUPLICATE ? Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_DENIED_DUPLICATE
                                                         : Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_DENIED_INVALID;
        // Not finalised yet: the item is consumed before the record closes.
        activeTransaction->updateState(state, toStd(QStringLiteral("velka error code:") + QString::number(code)));
        monitor->storeTransactionRecord(activeTransaction);
        answer(code, state);
        return;
    }
    // Any other code closes the record before it is stored, so a later run of this command on it
    // stops at the isFinalized() check.
    activeTransaction->updateState(Record::UNEXPECTED_STATE_PREFIX + QStringLiteral("Velka receipt processing"), reply);
    activeTransaction->finalize();
    monitor->logTransactionState(QStringLiteral("Unexpected Result in velka receipt processing"), activeTransaction);
    monitor->storeTransactionRecord(activeTransaction);
    // The lowest qint32 replaces the received code, which remains in the reply given to
    // updateState().
    answer(std::numeric_limits<qint32>::min(), activeTransaction->getCurrentState());
}

// The record is not finalized here, and answer() is not used: the event learns of a fault through
// onFault if it has one, otherwise a null string is returned.
QString MonitoredTransactionProgressCommand::onReceiptFault(const ServiceFault& fault) {
    monitor->logTransactionState(QStringLiteral("Fault during receipt processing"), activeTransaction);
    // Kept for the next start: its receipt goes again then.
    activeTransaction->updateState(Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_FAILED);
    monitor->storeTransactionRecord(activeTransaction);
    return transactionRecordEvent->onFault ? transactionRecordEvent->onFault(fault) : QString();
}

// A null message becomes JSON null, whereas an empty one that is not null would go out as "". The
// record may be missing too, as in execute()'s first check, and the result is then null.
void MonitoredTransactionProgressCommand::answer(qint32 code, const QString& message) {
    Json error{{"code", code}, {"message", message.isNull() ? Json() : Json(toStd(message))}};
    transactionRecordEvent->onResult(
        Json{{"result", activeTransaction ? activeTransaction->toLoggerObject() : Json()}, {"error", error}});
}

void ArbitraryReceiptProcessingCommand::execute() {
    // sendRequest() indexes the first three strings unchecked, so this test must come before it.
    if (!transactionRecordEvent->extra || transactionRecordEvent->extra->size() < 3) {
        transactionRecordEvent->onResult(Json{
            {"result", nullptr},
            {"error",
             {{"code", -1}, {"message", "ArbitraryReceiptProcessingCommand - bad request (TransactionRecordEvent)"}}}});
        return;
    }
    retryMaxAttempts = 1;
    AbstractRetryCallCommand::execute();
}

void ArbitraryReceiptProcessingCommand::sendRequest() {
    const QStringList& parts = *transactionRecordEvent->extra;
    // The callbacks capture this pointer by value and so reach the event without going through the
    // command's member.
    auto event = transactionRecordEvent.shared();
    receiptProcessingService->processGoogleReceipt(
        requestId(), parts[0], parts[1], parts[2], keep([this, event](const Json& reply) {
            AbstractRetryCallCommand::onResult(reply);
            event->onResult(reply);
        }),
        keep([event](const ServiceFault& fault) { return event->onFault ? event->onFault(fault) : QString(); }));
}

}  // namespace caldmere
