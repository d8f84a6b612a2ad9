/*
 * Takes a purchase from its request to the caller's handlers and, for purchases made with money,
 * to the closing of its transaction record. AbstractPurchaseCommand holds the shared steps:
 * checking the handlers, offering a cancelled purchase again, asking for the profile and informing
 * the caller. MonitoredPurchaseCommand picks the service by kind_ and notes the balances before
 * the profile is refreshed. When the profile arrives, it compares the new balances with that
 * snapshot plus what was bought. record_ links the two answers, so the snapshot must be taken
 * before the base asks for the profile.
 */
#include "features/purchasing/commands/MoneyPurchaseCommands.h"

#include "core/contracts/IBoostPurchaseService.h"
#include "core/contracts/ICoinPurchaseService.h"
#include "core/contracts/IPromoPurchaseService.h"
#include "core/contracts/ITokenPurchaseService.h"
#include "core/contracts/ITransactionMonitor.h"
#include "core/events/BillboardEvent.h"
#include "core/records/TransactionProcessingRecord.h"
#include "net/ServiceError.h"

namespace caldmere {

namespace {
using Record = TransactionProcessingRecord;

// Returns 0 for every answer without a usable code, so callers can compare the result without
// checking the answer's shape.
qint32 codeOf(const Json& answer) {
    if (!answer.is_object() || !answer.contains("error") || !answer["error"].is_object()) return 0;
    const Json& code = answer["error"].value("code", Json());
    return code.is_null() ? 0 : loose::toInt32(loose::toNumber(code));
}

// A code of 0 is no error: {"error": {"code": -1005}} gives true, {"error": {"code": 0}} false. An
// answer with just an error_message also gives false, which is why onResult() tests for that
// separately.
bool hasErrorCode(const Json& answer) {
    return answer.is_object() && answer.contains("error") && answer["error"].is_object() &&
           answer["error"].contains("code") && !answer["error"]["code"].is_null() && codeOf(answer) != 0;
}
}  // namespace

void AbstractPurchaseCommand::execute() {
    AbstractRetryCallCommand::execute();
    // Both handlers are later called without a test, so an event that lacks one is turned down
    // here with an exception.
    if (!storeEvent->onResult()) throw ServiceError(QStringLiteral("Service events must have a response handler."));
    if (!storeEvent->onFault())
        throw ServiceError(QStringLiteral("Service events must have a fault handler that returns a String."));
}

// The four types paid through billing. Other purchases skip the cancel check and do not set the
// session's purchase flag.
bool AbstractPurchaseCommand::isExternalIAP() const {
    const QString& type = storeEvent->type();
    return type == StoreEvent::PURCHASE_COINS || type == StoreEvent::PURCHASE_TOKENS ||
           type == StoreEvent::PURCHASE_PROMO || type == StoreEvent::PURCHASE_BOOSTS;
}

void AbstractPurchaseCommand::onResult(const Json& answer) {
    AbstractRetryCallCommand::onResult(answer);
    if (isExternalIAP()) {
        // A cancel is known by its code or by this exact message. The text is compared whole, so
        // any other wording counts as not cancelled.
        const bool cancelled =
            codeOf(answer) == -1005 ||
            (answer.is_object() && answer.value("error_message", Json()) ==
                                       "Google IAP Purchasing error, User canceled. (response: -1005:User cancelled)");
        if (cancelled && storeEvent->rePromptIsRequired) {
            auto trigger =
                std::make_shared<BillboardEvent>(BillboardEvent::TRIGGER, BillboardEvent::BILLBOARD_IAP_REPROMPT);
            // The event travels with the trigger so that whoever handles it can start the same
            // purchase again.
            trigger->additionalData = storeEvent.shared();
            dispatch(trigger);
            // A handler that takes over ends the matter here: no profile request is sent and the
            // caller's result handler does not run.
            if (trigger->wasHandled) return;
        }
        if (!cancelled) profileModel->setHasPurchasedDuringSession(true);
    }
    // The flag is cleared for coin-priced purchases that bring their own balances and for money
    // purchases answered with an error code.
    if (requestProfileUpdateOnResult)
        dispatchServiceEvent(ServiceEvent::GET_PROFILE, {},
                             keep([this](const Json& reply) { onGetProfileResult(reply); }),
                             keep([this](const ServiceFault& fault) { return onGetProfileFault(fault); }));
    // Also reached by a failed answer and by a cancel that nobody took over, so the caller's
    // handler has to look into the answer before it credits anything.
    storeEvent->onResult()(answer);
}

void AbstractPurchaseCommand::onFault(const ServiceFault& fault) {
    // While a retry is under way the caller hears nothing; its handler runs once no attempt is
    // left.
    if (attemptRetry()) return;
    const QString text = storeEvent->onFault()(fault);
    rlog(text.isEmpty() ? getErrorMessage(fault) : text, ServiceFault(fault));
}

// The services are bound under their own interfaces, so the monitoring side is reached by a cast.
// It is null for a service without monitoring, and the callers then leave the journal out.
std::shared_ptr<IMonitoredPurchaseService> MonitoredPurchaseCommand::service() const {
    Injector& injector = Injector::require();
    switch (kind_) {
        case Kind::Coins:
            return std::dynamic_pointer_cast<IMonitoredPurchaseService>(injector.get<ICoinPurchaseService>());
        case Kind::Tokens:
            return std::dynamic_pointer_cast<IMonitoredPurchaseService>(injector.get<ITokenPurchaseService>());
        case Kind::Promo:
            return std::dynamic_pointer_cast<IMonitoredPurchaseService>(injector.get<IPromoPurchaseService>());
        case Kind::Boosts:
            return std::dynamic_pointer_cast<IMonitoredPurchaseService>(injector.get<IBoostPurchaseService>());
    }
    return nullptr;
}

// Used in the journal's messages to tell which kind of purchase met an unexpected record.
QString MonitoredPurchaseCommand::className() const {
    switch (kind_) {
        case Kind::Coins:
            return QStringLiteral("MonitoredPurchaseCoinsCommand");
        case Kind::Tokens:
            return QStringLiteral("MonitoredPurchaseTokensCommand");
        case Kind::Promo:
            return QStringLiteral("MonitoredPurchasePromoCommand");
        case Kind::Boosts:
            return QStringLiteral("MonitoredPurchaseBoostsCommand");
    }
    return {};
}

void MonitoredPurchaseCommand::sendRequest() {
    Injector& injector = Injector::require();
    const QString id = storeEvent->packageId;
    // The four services take the same pair of handlers, so whichever is called, its answer comes
    // back to this command's onResult() or onFault().
    auto onAnswer = resultHandler();
    auto onFault = faultHandler();
    switch (kind_) {
        case Kind::Coins:
            injector.get<ICoinPurchaseService>()->purchaseCoins(id, onAnswer, onFault);
            break;
        case Kind::Tokens:
            injector.get<ITokenPurchaseService>()->purchaseTokens(id, onAnswer, onFault);
            break;
        case Kind::Promo:
            injector.get<IPromoPurchaseService>()->purchasePromo(id, onAnswer, onFault);
            break;
        case Kind::Boosts:
            injector.get<IBoostPurchaseService>()->purchaseBoost(id, onAnswer, onFault);
            break;
    }
}

void MonitoredPurchaseCommand::onResult(const Json& answer) {
    const auto monitored = service();
    if (hasErrorCode(answer)) {
        const Json& message = answer["error"].value("message", Json());
        if (message.is_string() && monitored)
            monitored->monitor()->logPurchasingServiceMessage(toQString(message.get<std::string>()), *monitored);
        // A failed purchase has no new balances to fetch; without the profile request the
        // comparison in onGetProfileResult() is not started either.
        requestProfileUpdateOnResult = false;
    } else if (monitored) {
        const auto record = monitored->purchasingTransactionRecord();
        // Kept for the profile's answer, which arrives later and must be checked against this very
        // record.
        record_ = record;
        const auto journal = monitored->monitor();
        // Taken before the base call below, which asks for the new profile and runs the caller's
        // handler; after either, the old balances could be lost. Coins and tokens note just their
        // own balance, promotions and boosts all three.
        Json snapshot = Json::object();
        if (kind_ == Kind::Coins)
            snapshot["profileSnapshot"] = {{"coin", profileModel->coin()}};
        else if (kind_ == Kind::Tokens)
            snapshot["profileSnapshot"] = {{"token", profileModel->token()}};
        else
            snapshot["profileSnapshot"] = {
                {"coin", profileModel->coin()}, {"token", profileModel->token()}, {"keys", profileModel->keys()}};
        if (kind_ == Kind::Promo)
            snapshot["powerupModelSnapshot"] = {{"powerupCount", powerupModel ? powerupModel->powerupCount() : 0}};
        record->updateState(Record::VELKA_TRANSACTION_FLOW_COMPLETE);
        // A token record is stored once, with its snapshot; the other kinds are also stored here,
        // before the snapshot is added.
        if (kind_ != Kind::Tokens) journal->storeTransactionRecord(record);
        record->updateState(Record::VELKA_POST_TRANSACTION_PRE_PROFILE_UPDATE_SNAPSHOT, snapshot);
        journal->storeTransactionRecord(record);
    }
    AbstractPurchaseCommand::onResult(answer);
    // Failure shows in three shapes: error_code, error_message or an error object with a code
    // other than 0. None of them is tracked as a purchase.
    if (!answer.is_object() || answer.contains("error_code") || answer.contains("error_message") ||
        hasErrorCode(answer))
        return;
    switch (kind_) {
        case Kind::Coins:
            track(QStringLiteral("Bought Coins"), Json{{"coins", storeEvent->amount}});
            break;
        case Kind::Tokens:
            track(QStringLiteral("Bought Tokens"), Json{{"tokens", storeEvent->amount}});
            break;
        case Kind::Boosts:
            track(QStringLiteral("Bought Boost"));
            break;
        case Kind::Promo:
            break;
    }
}

void MonitoredPurchaseCommand::onGetProfileResult(const Json&) {
    // The reply itself is not read. The check works on profileModel, so the profile must have
    // taken the new values before this handler runs.
    const auto monitored = service();
    if (!monitored) return;
    const auto record = record_;
    const auto journal = monitored->monitor();
    if (!record) return;
    // A closed record is not reopened or judged twice; the event is logged and the record left
    // alone.
    if (record->isFinalized()) {
        journal->logTransactionState(QStringLiteral("unexpected finalized transaction in ") + className() +
                                         QStringLiteral(".onGetProfileResult"),
                                     record);
        return;
    }
    // Only in this state is the record's current data the snapshot that onResult() wrote, so in
    // any other there is nothing to compare with.
    if (record->getCurrentState() != Record::VELKA_POST_TRANSACTION_PRE_PROFILE_UPDATE_SNAPSHOT) {
        journal->logTransactionState(
            QStringLiteral("unexpected transaction state in ") + className() + QStringLiteral(".onGetProfileResult"),
            record);
        return;
    }
    Json snapshot = record->currentData();
    const Json& delta = record->purchaseItems.value("profileModelDelta", Json::object());
    bool passed = true;
    for (auto it = snapshot["profileSnapshot"].begin(); it != snapshot["profileSnapshot"].end(); ++it) {
        // With 1200 coins before and 5000 bought, 6200 or more passes and 6199 fails. A balance
        // without a grant counts as 0 bought and must merely not have dropped. The first shortfall
        // ends the loop.
        const qint32 before = loose::toInt32(loose::toNumber(it.value()));
        const qint32 grant = loose::toInt32(loose::toNumber(delta.value(it.key(), Json(0))));
        const qint32 now = it.key() == "coin"    ? profileModel->coin()
                           : it.key() == "token" ? profileModel->token()
                                                 : profileModel->keys();
        if (now < before + grant) {
            passed = false;
            break;
        }
    }
    // A boost's record closes as a success whatever the balances above showed.
    if (kind_ == Kind::Boosts) passed = true;
    if (kind_ == Kind::Promo) {
        const qint32 powerups = loose::toInt32(loose::toNumber(
            record->purchaseItems.value("powerupModelDelta", Json::object()).value("powerupCount", Json(0))));
        snapshot["profileChecked"] = true;
        snapshot["profilePassed"] = passed;
        // The power-up total comes with the refreshed profile: the check runs on it now, so the
        // record closes.
        const qint32 before =
            loose::toInt32(loose::toNumber(snapshot["powerupModelSnapshot"].value("powerupCount", Json(0))));
        const qint32 total = powerupModel ? powerupModel->powerupCount() : 0;
        snapshot["powerupChecked"] = true;
        // Nothing bought passes without a comparison; otherwise 10 before and 3 bought need a
        // total of at least 13.
        snapshot["powerupPassed"] = powerups == 0 || total >= before + powerups;
        finishPromo(record, snapshot);
        return;
    }
    record->updateState(passed ? Record::VELKA_POST_TRANSACTION_PROFILE_DIFFERENCE_SUCCESS
                               : Record::VELKA_POST_TRANSACTION_PROFILE_DIFFERENCE_FAILURE,
                        toStd(passed ? Record::DESCRIPTION_USER_BALANCE_UPDATED_AS_EXPECTED
                                     : Record::DESCRIPTION_USER_BALANCE_UPDATE_NOT_AS_EXPECTED));
    // State first, then finalize, then store, so the journal receives the record with its result
    // and already closed.
    record->finalize();
    journal->storeTransactionRecord(record);
}

void MonitoredPurchaseCommand::finishPromo(const std::shared_ptr<Record>& record, Json snapshot) {
    // Both checks must have passed; a missing mark counts as a failure.
    const bool passed = snapshot.value("profilePassed", false) && snapshot.value("powerupPassed", false);
    record->updateState(passed ? Record::VELKA_POST_TRANSACTION_PROFILE_DIFFERENCE_SUCCESS
                               : Record::VELKA_POST_TRANSACTION_PROFILE_DIFFERENCE_FAILURE,
                        toStd(passed ? Record::DESCRIPTION_USER_BALANCE_UPDATED_AS_EXPECTED
                                     : Record::DESCRIPTION_USER_BALANCE_UPDATE_NOT_AS_EXPECTED));
    record->finalize();
    // service() is not tested here because onGetProfileResult(), the one caller, has already
    // returned when there is none.
    service()->monitor()->storeTransactionRecord(record);
}

QString MonitoredPurchaseCommand::onGetProfileFault(const ServiceFault&) {
    const auto monitored = service();
    if (monitored && record_) {
        const auto record = record_;
        if (kind_ == Kind::Coins || kind_ == Kind::Tokens) {
            // Without a fresh profile the credit cannot be confirmed, so it is recorded as a
            // failed comparison. Coin and token records are closed as well, while promotion and
            // boost records just change state.
            record->updateState(Record::VELKA_POST_TRANSACTION_PROFILE_DIFFERENCE_FAILURE,
                                toStd(Record::DESCRIPTION_USER_BALANCE_UPDATE_NOT_AS_EXPECTED));
            record->finalize();
        } else {
            record->updateState(Record::VELKA_POST_TRANSACTION_PROFILE_DIFFERENCE_FAILURE);
        }
        monitored->monitor()->storeTransactionRecord(record);
    }
    return QStringLiteral("Profile values will not be accurate.");
}

}  // namespace caldmere
