/*
 * Three store commands: one opens the store on a tab, one converts tokens to coins, and one buys
 * coins when the player is short of them. The last two work for a requester who waits on the
 * callbacks of storeEvent, and they report success through onResult and failure through onFault. A
 * reply that arrives normally can still carry a refusal or an error, so both examine it before
 * they report success. The conversion changes the local profile itself, while the purchase asks
 * for the profile again a little later.
 */
#include "features/store/commands/StoreCommands.h"

#include "core/config/BuildConstants.h"
#include "core/config/TrackingEvents.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/util/Model.h"
#include "features/purchasing/commands/CoinPurchaseCommands.h"
#include "features/store/views/PackageTabs.h"
#include "features/store/views/StoreComponent.h"
#include "ui/MainViewManager.h"

namespace caldmere {

// The store ---------------------------------------------------------------------------------------

QString StorePopupCommand::tabOf(const std::any& data) {
    // Empty data, which execute also passes when there is no event, opens the coins tab, as does a
    // JSON null. A QString is taken as it is, even when empty.
    if (!data.has_value()) return StoreComponent::COINS_TAB;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, which lets
    // the kinds be tried one after another.
    if (const auto* text = std::any_cast<QString>(&data)) return *text;
    if (const auto* json = std::any_cast<Json>(&data))
        return json->is_null() ? StoreComponent::COINS_TAB : loose::toText(*json);
    // Data of another kind names no tab.
    return QStringLiteral("[object]");
}

void StorePopupCommand::execute() {
    // None of the popup command's own steps: the store is shown where it stands.
    MainViewManager::showStoreComponent(tabOf(gameEvent ? gameEvent->data() : std::any()));
}

// The conversion ----------------------------------------------------------------------------------

void ConvertTokensPopupCommand::configurePopup() {
    AbstractPopupCommand::configurePopup();
    // Without an event the popup shows 0 tokens and 0 coins. With an amount of 3 it shows 3 and
    // three times COINS_PER_TOKEN.
    const qint32 tokens = storeEvent ? storeEvent->amount : 0;
    popup()->setCounts(tokens, COINS_PER_TOKEN * tokens);
    popup()->setIsActive(true);
    // No mediator serves this popup.
    popup()->injectFrom(Injector::require());
}

void ConvertTokensPopupCommand::onConfirm() {
    // Only the token amount is sent, not the coins expected for it. onResult applies the rate to
    // the local balance once the service has accepted.
    const Json data = {{"userId", toStd(Model::userId())}, {"tokenAmount", storeEvent->amount}};
    dispatchServiceEvent(ServiceEvent::CONVERT_TOKENS_TO_COINS, data,
                         keep([this](const Json& reply) { onResult(reply); }),
                         keep([this](const ServiceFault& fault) { return onFault(fault); }));
}

void ConvertTokensPopupCommand::onResult(const Json& reply) {
    // A refusal converts nothing: it takes the fault's road.
    if (const auto refusal = refusalOf(reply, QStringLiteral("convertTokenToCoin"))) {
        // onFault is called directly, so the requester hears of the refusal just as of a failed
        // call. The return below comes before any balance is touched.
        const QString text = onFault(*refusal);
        rlog(text, ServiceFault(*refusal));
        return;
    }
    const qint32 tokens = storeEvent->amount;
    // On the stored balance, so that tokens locked meanwhile are kept.
    profileModel->addTokens(-tokens);
    // The sum is made in 64 bits so that it cannot wrap before the clamp. A balance of 2147483000
    // plus 1000 coins is 2147484000, which is held at 2147483647.
    profileModel->setCoin(loose::clampToInt32(qint64(profileModel->coin()) + qint64(COINS_PER_TOKEN) * tokens));
    // Announced once, after both balances have changed, so listeners do not see the tokens gone
    // without the coins added. The requester's callback follows, when the profile is already up to
    // date.
    profileModel->dispatchModelUpdated();
    storeEvent->onResult()(reply);
    track(TrackingEvents::CONVERTED_TOKENS_TO_COINS);
}

// Reached from a failed service call and from a refusal in onResult. The requester's own callback
// handles the fault, and its return value is ignored in favour of SILENT_FAIL.
QString ConvertTokensPopupCommand::onFault(const ServiceFault& fault) {
    storeEvent->onFault()(fault);
    return SILENT_FAIL;
}

// The coin shortfall ------------------------------------------------------------------------------

std::optional<ServiceFault> NotEnoughCoinsPopupCommand::failureOf(const Json& answer) {
    // An answer that is no object, such as a null or an array, carries no error fields and
    // therefore counts as success.
    if (!answer.is_object()) return std::nullopt;
    ServiceFault fault;
    bool failed = false;
    // The mere presence of error_message means failure, even beside an error_code of 0.
    if (answer.contains("error_message")) {
        failed = true;
        fault.text = fault.originalText = loose::toText(answer["error_message"]);
    }
    const auto code = [](const Json& value) { return loose::toInt32(loose::toNumber(value)); };
    if (answer.contains("error_code") && code(answer["error_code"]) != 0) {
        failed = true;
        fault.errorId = code(answer["error_code"]);
    }
    // The nested error only fills gaps left by the top-level fields. For {"error_code": 0,
    // "error": {"code": 7, "message": "declined"}} the test above does not match, this one does,
    // and the fault gets id 7 and the text "declined". With an error_code of 5 the id would stay
    // 5.
    if (answer.contains("error") && answer["error"].is_object() && code(answer["error"].value("code", Json())) != 0) {
        failed = true;
        if (fault.errorId == 0) fault.errorId = code(answer["error"]["code"]);
        if (fault.text.isEmpty())
            fault.text = fault.originalText = loose::toText(answer["error"].value("message", Json()));
    }
    if (!failed) return std::nullopt;
    return fault;
}

void NotEnoughCoinsPopupCommand::execute() {
    // No popup is made: the player sees only the billing's own sheet.
    const auto event = storeEvent.shared();
    // Without an event there is no amount to cover and nobody to answer, so nothing is bought.
    if (!event) return;
    QString productId = QStringLiteral("coins");
    // Only fixed packages make the shortfall's amount matter: the package chosen for it gives the
    // product id. Otherwise the plain "coins" product is asked for.
    if (AppStore::current().hasFixedPackages()) {
        const auto package = currencyModel->getNextCoinPackage(event->amount);
        if (!package) {
            ServiceFault fault;
            fault.text = fault.originalText =
                QStringLiteral("No coin package covers ") + QString::number(event->amount) + QStringLiteral(" coins.");
            // The requester may return a text of its own for the log; an empty one is replaced by
            // the text made here.
            const QString text = event->onFault()(fault);
            rlog(text.isEmpty() ? fault.text : text, fault);
            return;
        }
        productId = package->id;
    }
    // The fault callback captures the shared event and not this command, so unlike the answer
    // callback it is not passed through keep.
    coinPurchaseService->purchaseCoins(productId, keep([this](const Json& answer) { onAnswer(answer); }),
                                       [event](const ServiceFault& fault) {
                                           event->onFault()(fault);
                                           return PURCHASE_FAULT;
                                       });
}

void NotEnoughCoinsPopupCommand::onAnswer(const Json& answer) {
    // The return keeps the outcomes apart: one answer leads to onFault or to onResult, not to
    // both, and a failed purchase starts no profile refresh.
    if (const auto failure = failureOf(answer)) {
        storeEvent->onFault()(*failure);
        return;
    }
    // The refresh is only scheduled here, so the requester's onResult below does not wait for it.
    // Its reply is ignored by this command, and its failure does not turn the purchase into a
    // fault.
    clock->defer(PROFILE_REFRESH_MS, keep([this] {
                     dispatchServiceEvent(
                         ServiceEvent::GET_PROFILE, {}, [](const Json&) {},
                         [](const ServiceFault&) { return PROFILE_FAULT; });
                 }));
    storeEvent->onResult()(answer);
}

void NotEnoughCoinsPopupCommand::onConfirm() {
    // The event is built from its type alone, so no tab is named for the store.
    if (AppStore::current().hasFixedPackages()) dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_STORE_POPUP));
}

}  // namespace caldmere
