/*
 * Buys partner currency through the injected purchase service, stores the currency's packages and
 * pays for the daily prize game's extra spin. A purchase answer comes back to onResult, which
 * reads success or failure from its contents, lets the monitored variant close the journal record,
 * and then hands the answer to the base command. The paid spin runs in two halves: execute moves
 * the game to PURCHASING and dispatches a store event, and the later payment answer moves it on to
 * SPINNING or back to RE_BUY.
 */
#include "features/partner/commands/PartnerPurchaseCommands.h"

#include "core/config/BuildConstants.h"
#include "core/contracts/IExternalCurrencyPurchaseService.h"
#include "core/contracts/IMonitoredPurchaseService.h"
#include "core/contracts/ITransactionMonitor.h"
#include "core/events/DPGEvent.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/DailyPrizeDTO.h"
#include "core/records/JsonRead.h"
#include "core/records/TransactionProcessingRecord.h"
#include "features/promotions/models/DPGStates.h"
#include "features/promotions/views/DPGPopupComponent.h"

namespace caldmere {

namespace {
using Record = TransactionProcessingRecord;

// Callers take 0 as "no error". {"error":{"code":7}} gives 7, while an answer without an `error`
// object, or with a null or absent code, gives 0.
qint32 errorCodeOf(const Json& answer) {
    if (!answer.is_object() || !answer.contains("error") || !answer["error"].is_object()) return 0;
    const Json& code = answer["error"].value("code", Json());
    return code.is_null() ? 0 : loose::toInt32(loose::toNumber(code));
}

// Null when the injected service does not also implement IMonitoredPurchaseService, so each caller
// tests the pointer before using the journal.
std::shared_ptr<IMonitoredPurchaseService> monitoredService() {
    return std::dynamic_pointer_cast<IMonitoredPurchaseService>(
        Injector::require().get<IExternalCurrencyPurchaseService>());
}
}  // namespace

void PurchaseExternalCurrencyCommand::sendRequest() {
    Injector::require().get<IExternalCurrencyPurchaseService>()->purchaseCurrency(storeEvent->packageId,
                                                                                  resultHandler(), faultHandler());
}

void PurchaseExternalCurrencyCommand::onResult(const Json& answer) {
    if (errorCodeOf(answer) != 0) {
        // A non-zero code proves that `error` is an object, so it can be indexed here. value()
        // returns a temporary, which the const reference keeps alive to the end of the block.
        const Json& message = answer["error"].value("message", Json());
        const auto monitored = monitoredService();
        if (message.is_string() && monitored)
            monitored->monitor()->logPurchasingServiceMessage(toQString(message.get<std::string>()), *monitored);
    } else {
        completeRecord(answer);
    }
    AbstractPurchaseCommand::onResult(answer);
    // Tracking needs an object answer with none of the three error marks: `error_code`,
    // `error_message` or a non-zero `error.code`.
    if (!answer.is_object() || answer.contains("error_code") || answer.contains("error_message") ||
        errorCodeOf(answer) != 0)
        return;
    track(QStringLiteral("Bought External Currency"),
          Json{{"amount", storeEvent->amount},
               {"name", toStd(BuildSwitches::current().features.thirdPartyCurrencyName)}});
}

// A record that is already finalized is left alone, so a repeated completion changes nothing. The
// state and the finalizing come before the store call, so the record handed to the monitor carries
// both.
void MonitoredPurchaseExternalCurrencyCommand::completeRecord(const Json&) {
    const auto monitored = monitoredService();
    if (!monitored) return;
    const auto record = monitored->purchasingTransactionRecord();
    if (!record || record->isFinalized()) return;
    record->updateState(Record::VELKA_TRANSACTION_FLOW_COMPLETE);
    record->finalize();
    monitored->monitor()->storeTransactionRecord(record);
}

// The pointer form of any_cast gives null for data that is not Json instead of throwing; the list
// then stays empty and the model is not touched. Entries that are not objects are skipped one by
// one, without dropping the rest.
void ProcessGet3rdPartyCurrencyPackagesResultCommand::execute() {
    AbstractServiceResultCommand::execute();
    std::vector<Json> records;
    if (const auto* json = std::any_cast<Json>(&data()))
        jsonread::forEachEntry(*json, [&](const Json& entry) {
            if (entry.is_object()) records.push_back(entry);
        });
    if (records.empty()) return;
    IThirdPartyCurrencyModel::Packages packages;
    packages.reserve(records.size());
    for (const Json& record : records) packages.push_back(makeDTO<CurrencyPackageDTO>(record));
    currencyModel->setCurrencyPackages(std::move(packages));
}

void DPGReBuyThirdPartyCurrencyCommand::execute() {
    AbstractCommand::execute();
    dpgModel->setState(DPGStates::PURCHASING);
    const auto entry = dpgModel->paidEntryPackage();
    if (!entry) {
        // Nothing to pay for (the game never loaded): straight back, rather than a popup stuck purchasing.
        dpgModel->setState(DPGStates::RE_BUY);
        return;
    }
    const auto package = makeDTO<CurrencyPackageDTO>(entry->data());
    // Null when the event carries anything but a popup pointer; the store event then goes out
    // without a display parent being set here.
    auto* const* popup = std::any_cast<DPGPopupComponent*>(&dpgEvent->data());
    auto event =
        std::make_shared<StoreEvent>(StoreEvent::DPG_REBUY_WITH_EXTERNAL_CURRENCY, 1, package->id,
                                     keep(&DPGReBuyThirdPartyCurrencyCommand::onResult), keep([](const ServiceFault&) {
                                         // The popup stays purchasing until the player closes it.
                                         return QString();
                                     }),
                                     SOURCE);
    event->setData(package);
    if (popup) event->displayParent = *popup;
    dispatch(event);
}

// The paid-entry package is read again from the model, because the answer comes after execute has
// ended. The spin is granted when `result.purchased` has the same id as that package; a missing or
// malformed part leaves `purchased` null and the game returns to RE_BUY.
void DPGReBuyThirdPartyCurrencyCommand::onResult(const Json& payment) {
    const auto entry = dpgModel->paidEntryPackage();
    std::shared_ptr<CurrencyPackageDTO> purchased;
    if (payment.is_object() && payment.contains("result") && payment["result"].is_object() &&
        payment["result"].contains("purchased") && payment["result"]["purchased"].is_object())
        purchased = makeDTO<CurrencyPackageDTO>(payment["result"]["purchased"]);
    if (entry && purchased && makeDTO<CurrencyPackageDTO>(entry->data())->id == purchased->id) {
        // Set before the state, so code that reacts to SPINNING finds the paid game already
        // allowed.
        dpgModel->setPaidGameAllowed(true);
        dpgModel->setState(DPGStates::SPINNING);
        return;
    }
    dpgModel->setState(DPGStates::RE_BUY);
}

}  // namespace caldmere
