/*
 * Runs the purchases paid with coins already held, and the service requests beside them.
 * sendRequest() passes the command's result and fault handlers to the store service, and the
 * answer returns to onResult(), where a refusal is sorted out before anything is credited. For
 * keys and power-ups the caller's handler runs next and the profile then takes the server's
 * balances; for a collection item the models are updated first and the caller hears last. Where
 * money is needed, the commands dispatch a further StoreEvent instead of calling the store
 * service.
 */
#include "features/purchasing/commands/CoinPurchaseCommands.h"

#include "core/config/TrackingEvents.h"
#include "core/contracts/IPowerupBar.h"
#include "core/contracts/StoreServiceAPI.h"
#include "core/events/FacebookAppEvent.h"
#include "core/events/PostcardEvent.h"
#include "core/records/CollectionItemDTO.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/GameRoomVO.h"
#include "core/records/StorePackageDTO.h"
#include "core/records/UserDTO.h"
#include "core/records/UserVO.h"
#include "features/purchasing/models/PackageDTOUtil.h"

namespace caldmere {

// A missing or null code, or a code of 0, means no refusal. With method "m", {"error": {"code":
// 12, "message": "Sold out"}} gives errorId 12, originalText "Sold out" and a text of the service
// name followed by "[m]: Sold out".
std::optional<ServiceFault> refusalOf(const Json& reply, const QString& method) {
    if (!reply.is_object() || !reply.contains("error") || !reply["error"].is_object()) return std::nullopt;
    const Json& error = reply["error"];
    const Json code = error.value("code", Json());
    if (code.is_null() || loose::toInt32(loose::toNumber(code)) == 0) return std::nullopt;
    ServiceFault fault;
    fault.errorId = loose::toInt32(loose::toNumber(code));
    fault.originalText = loose::toText(error.value("message", Json()));
    fault.text =
        StoreServiceAPI::SERVICE_NAME + QStringLiteral("[") + method + QStringLiteral("]: ") + fault.originalText;
    return fault;
}

void CoinPricedPurchaseCommand::execute() {
    // Cleared before the base runs, because AbstractPurchaseCommand::onResult() reads this flag to
    // decide whether to ask for the profile.
    requestProfileUpdateOnResult = false;
    AbstractPurchaseCommand::execute();
}

bool CoinPricedPurchaseCommand::refused(const Json& answer, const QString& method) {
    const auto fault = refusalOf(answer, method);
    if (!fault) return false;
    // A refusal answers the same to a repeat of the same request: no further attempt.
    AbstractRetryCallCommand::onResult(answer);
    // The caller's fault handler both hears of the refusal and supplies the text to log; when it
    // returns an empty one, the fault's own text is logged.
    const QString text = storeEvent->onFault()(*fault);
    rlog(text.isEmpty() ? fault->text : text, ServiceFault(*fault));
    return true;
}

void CoinPricedPurchaseCommand::initiatePurchase(const QString& what) {
    // The name is the amount followed directly by the given word, so the word brings its own
    // leading space: 3 and " Keys" make "3 Keys".
    const Json data = {{"name", toStd(QString::number(storeEvent->amount) + what)},
                       {"cost", 0},
                       {"event", toStd(storeEvent->type())},
                       {"source", toStd(storeEvent->source)}};
    dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::INITIATE_PURCHASE, data));
}

// The pointer leads into the answer itself, so it must not be kept longer than the answer lives.
const Json* CoinPricedPurchaseCommand::userOf(const Json& answer) {
    if (!answer.is_object() || !answer.contains("result") || !answer["result"].is_object()) return nullptr;
    const Json& result = answer["result"];
    return result.contains("user") && result["user"].is_object() ? &result["user"] : nullptr;
}

// Keys

void PurchaseKeysCommand::sendRequest() {
    storeService->buyKeys(requestId(), storeEvent->userId, storeEvent->packageId, resultHandler(), faultHandler());
    initiatePurchase(QStringLiteral(" Keys"));
}

void PurchaseKeysCommand::onResult(const Json& answer) {
    if (refused(answer, StoreServiceAPI::BUY_KEYS)) return;
    AbstractPurchaseCommand::onResult(answer);
    // The server's count wins over whatever the caller's handler did to it.
    if (const Json* user = userOf(answer)) {
        // Coins and keys are both set before the update notice, so a listener to it finds the two
        // in step.
        const auto record = makeDTO<UserDTO>(*user);
        profileModel->setCoin(record->coins);
        profileModel->setKeys(record->keys);
        profileModel->dispatchModelUpdated();
    }
    track(TrackingEvents::BOUGHT_KEYS, {{"amount", storeEvent->amount}});
}

// Power-ups

void PurchasePowerupsCommand::execute() {
    // With useCurrency set, this command sends no request to the store service;
    // purchaseWithMoney() passes the purchase on as an event of its own.
    if (!storeEvent->useCurrency) {
        CoinPricedPurchaseCommand::execute();
        return;
    }
    AbstractCommand::execute();
    purchaseWithMoney();
}

void PurchasePowerupsCommand::purchaseWithMoney() {
    const auto promos = packageModel->promoPackages();
    const auto package = CurrencyPackageDTOUtil::getDTOforProductID(storeEvent->packageId, &promos);
    // The answer can come long after this method has returned, so the callback holds the event,
    // and with it the caller's handlers, by shared pointer.
    const auto event = storeEvent.shared();
    if (!package) {
        // Nothing of that id to buy with money: the caller hears so instead of waiting.
        ServiceFault fault;
        fault.text = fault.originalText = QStringLiteral("No promotion package ") + storeEvent->packageId;
        rlog(event->onFault()(fault), fault);
        return;
    }
    // The new event buys one promotion under the package's own id and keeps the source of the
    // first. Its fault handler returns an empty text, which AbstractPurchaseCommand::onFault()
    // replaces with its own error message in the log.
    auto promo = std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_PROMO, 1, package->id, keep([this, event](const Json& answer) {
            // A failed money purchase bought nothing: the caller's success handler does not run.
            if (refusalOf(answer, StoreServiceAPI::BUY_POWER_UPS)) return;
            event->onResult()(answer);
            resetSellingBar(BAR_RESET_AFTER_MONEY_MS);
        }),
        [](const ServiceFault&) { return QString(); }, storeEvent->source);
    // The package has to be on the event before the dispatch, since handlers may read it at once.
    promo->setData(package);
    dispatch(promo);
}

void PurchasePowerupsCommand::sendRequest() {
    storeService->buyPowerUps(requestId(), storeEvent->userId, storeEvent->packageId, resultHandler(), faultHandler());
    initiatePurchase(QStringLiteral(" Power Ups"));
}

void PurchasePowerupsCommand::onResult(const Json& answer) {
    if (refused(answer, StoreServiceAPI::BUY_POWER_UPS)) return;
    AbstractPurchaseCommand::onResult(answer);
    if (const Json* user = userOf(answer)) {
        const auto record = makeVO<UserVO>(*user);
        profileModel->setCoin(record->coins);
        profileModel->dispatchModelUpdated();
        // The power-up model is optional and the record may come without power-ups; in either case
        // the coins are still updated.
        if (powerupModel && record->powerups) powerupModel->updateWith(record->powerups);
    }
    track(TrackingEvents::BOUGHT_POWER_UPS, {{"amount", storeEvent->amount}});
    resetSellingBar(BAR_RESET_MS);
}

void PurchasePowerupsCommand::resetSellingBar(qint64 delayMs) {
    IPowerupBar* bar = IPowerupBar::instance();
    // The sell state is tested now, not when the delay ends: a bar that is not selling at this
    // moment gets no reset.
    if (!bar || !bar->isSellState()) return;
    // The bar is looked up again after the delay, because the one seen above may be gone by then.
    clock->defer(delayMs, [] {
        if (IPowerupBar* later = IPowerupBar::instance()) later->reset();
    });
}

// Collection item

void PurchaseCollectionItemCommand::sendRequest() {
    // Chosen once: a repeat finds item_ set and buys the same item even if the player has selected
    // another meanwhile.
    if (!item_ && postcardModel) item_ = postcardModel->selectedCollectionItem();
    if (!item_) {
        ServiceFault fault;
        fault.text = fault.originalText = QStringLiteral("No collection item is selected.");
        faultHandler()(fault);
        return;
    }
    // A price equal to the balance is affordable: 500 coins buy an item of 500. With 499 the event
    // asks for the whole price of 500, not the one coin missing, and its success handler goes
    // straight to buy() without comparing again.
    if (item_->price > profileModel->coin()) {
        auto onBought = keep([this](const Json&) { buy(); });
        // Copied out of the event so that the fault handler below does not need this command. That
        // handler informs the caller but returns the fixed text instead of the caller's.
        auto onFault = storeEvent->onFault();
        dispatch(std::make_shared<StoreEvent>(
            StoreEvent::NOT_ENOUGH_COINS, item_->price, QStringLiteral("Collection Item."), onBought,
            [onFault](const ServiceFault& fault) {
                onFault(fault);
                return NOT_ENOUGH_COINS_FAULT;
            },
            QStringLiteral("Purchase Collection Item")));
        return;
    }
    buy();
}

void PurchaseCollectionItemCommand::buy() {
    // BuyCollectionItemServiceCommand reads these same keys from its record, so a renamed key must
    // change in both places. gameId carries the item's realCityId.
    const Json data = {
        {"userId", toStd(profileModel->userId())}, {"gameId", toStd(item_->realCityId)}, {"itemId", item_->itemId}};
    auto onFault = faultHandler();
    dispatchServiceEvent(ServiceEvent::BUY_COLLECTION_ITEM, data, resultHandler(),
                         [onFault](const ServiceFault& fault) {
                             onFault(fault);
                             return BUY_FAULT;
                         });
}

void PurchaseCollectionItemCommand::onResult(const Json& answer) {
    if (refused(answer, StoreServiceAPI::BUY_COLLECTION)) return;
    // Calls the retry base and not AbstractPurchaseCommand, which would run the caller's handler
    // now; here it waits until the models below are up to date.
    AbstractRetryCallCommand::onResult(answer);
    if (collectionModel) {
        // The collection holds its own record of the item, found by city and index; a collection
        // without it is left as it is.
        if (const auto owned = collectionModel->getCollectionItem(item_->realCityId, item_->index))
            owned->setOwned(true);
    }
    if (postcardModel) {
        postcardModel->setPurchasedCollectionItem(item_);
        postcardModel->dispatchModelUpdated();
    }
    if (collectionModel) collectionModel->setSharePurchase(true);
    if (facebookService)
        facebookService->earnCollectionItemOG(
            loose::toInt32(loose::textToNumber(item_->cityId)), item_->realItemId, item_->name,
            QStringLiteral("Earn collection items for each city. Complete a city to get more Daily Bingo Tokens!"));
    if (const Json* user = userOf(answer)) {
        profileModel->setCoin(makeDTO<UserDTO>(*user)->coins);
        profileModel->dispatchModelUpdated();
    }
    // Sent after the collection, postcard and profile updates, so its listeners read the new
    // state. The caller's handler follows last.
    dispatch(std::make_shared<PostcardEvent>(PostcardEvent::PURCHASED, item_));
    storeEvent->onResult()(answer);
}

// Giveaway

void GiveawayProductCommand::execute() { AbstractPurchaseCommand::execute(); }

void GiveawayProductCommand::sendRequest() {
    // The buyer is the profile's current user, where keys and power-ups take the user id from the
    // event.
    storeService->buyPackage(requestId(), profileModel->userId(), storeEvent->packageId, resultHandler(),
                             faultHandler());
}

void GiveawayProductCommand::onResult(const Json& answer) {
    // No balances are read from this answer. execute() steps past CoinPricedPurchaseCommand and so
    // leaves requestProfileUpdateOnResult as it stands; where it is set, the base asks the server
    // for the profile.
    if (refused(answer, StoreServiceAPI::BUY_PACKAGE)) return;
    AbstractPurchaseCommand::onResult(answer);
}

// Service requests

void BuyCollectionItemServiceCommand::sendRequest() {
    // A key missing from the record is read as null and goes through the loose conversions like
    // any other value.
    const Json& request = record();
    storeService->buyCollection(
        requestId(), loose::toText(request.value("userId", Json())), loose::toText(request.value("gameId", Json())),
        loose::toInt32(loose::toNumber(request.value("itemId", Json()))), resultHandler(), faultHandler());
}

void ConvertTokensToCoinsServiceCommand::sendRequest() {
    const Json& request = record();
    storeService->convertTokenToCoin(requestId(), loose::toText(request.value("userId", Json())),
                                     loose::toInt32(loose::toNumber(request.value("tokenAmount", Json()))),
                                     resultHandler(), faultHandler());
}

// The power-up bar's purchase

void InGamePowerUpsPurchaseCommand::execute() {
    AbstractCommand::execute();
    // At 799 coins the player is offered coins, at 800 the power-ups. Each branch sends one
    // purchase: after buying coins the player has to use the bar again to get power-ups.
    if (profileModel->coin() < COINS_NEEDED) {
        const auto coins = packageModel->coinPackages();
        // The position counts from 0, so position 4 needs a list of at least five packages.
        if (coins.size() <= COIN_POSITION) {
            log(QStringLiteral("No coin package at position"), int(COIN_POSITION));
            return;
        }
        const auto& package = coins[COIN_POSITION];
        // The handlers do nothing with the outcome but must be there:
        // AbstractPurchaseCommand::execute() throws for an event that lacks either.
        dispatch(std::make_shared<StoreEvent>(
            StoreEvent::PURCHASE_COINS, package->coins(), package->id, [](const Json&) {},
            [](const ServiceFault&) { return QStringLiteral("Silent fail."); },
            QStringLiteral("In-Game Power Up Purchase - Coin Purchase")));
        return;
    }
    const auto room = lobbyModel->currentGameRoom();
    // Without a current room the ordinary power-up list is used.
    const auto list = room && room->isBerlin() ? packageModel->orvinPowerupPackages() : packageModel->powerupPackages();
    if (list.size() <= POWER_UP_POSITION) {
        log(QStringLiteral("No power-up package at position"), int(POWER_UP_POSITION));
        return;
    }
    const auto& package = list[POWER_UP_POSITION];
    // The result handler captures the clock and not this command, so it does not depend on the
    // command still existing when the answer comes.
    auto clockRef = clock.shared();
    dispatch(std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_POWERUPS, package->powerUps(), package->id,
        [clockRef](const Json&) {
            if (!IPowerupBar::instance()) return;
            clockRef->defer(PurchasePowerupsCommand::BAR_RESET_MS, [] {
                if (IPowerupBar* bar = IPowerupBar::instance()) bar->reset();
            });
        },
        [](const ServiceFault&) { return QStringLiteral("Silent fail."); }, QStringLiteral("Store - Buy Powerups")));
}

}  // namespace caldmere
