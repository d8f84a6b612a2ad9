/*
 * Card purchase, play again and fix cards share one path: work out the room's price, compare it
 * with the profile's token balance, then either send the service request or offer a token
 * purchase. After a paid token purchase, play again and fix cards carry on with their request by
 * themselves, while a card purchase only refreshes the profile and must be pressed again. Buying
 * cards subtracts the price locally, whereas the two fix commands take over the balance stated in
 * the reply. Replies arrive later than the press, so play again and fix cards remember the card
 * records they started with and compare them before touching a view.
 */
#include "features/cards/commands/CardPurchaseCommands.h"

#include "assets/PlatformInfo.h"
#include "assets/sound/SoundSingleton.h"
#include "core/config/BuildConstants.h"
#include "core/config/Constants.h"
#include "core/contracts/IGameCardsModel.h"
#include "core/contracts/IInterstitialMediation.h"
#include "core/contracts/IPowerupBar.h"
#include "core/contracts/ISoundPlayer.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/StoreEvent.h"
#include "core/records/CardVO.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/DaubDTO.h"
#include "core/records/GameRoomVO.h"
#include "core/records/JsonRead.h"
#include "features/cards/views/CardComponent.h"
#include "net/ReturnCode.h"

#include <algorithm>

namespace caldmere {

namespace {
// The card views by card index, in index order.
std::vector<CardComponent*> cardViews() {
    // Sorting here makes the order independent of how the instance container hands out its keys.
    // Null views are dropped, so callers may use each pointer without a check, though a view may
    // still hold no card.
    auto indexes = CardComponent::instances().keys();
    std::sort(indexes.begin(), indexes.end());
    std::vector<CardComponent*> views;
    for (int index : indexes)
        if (auto view = CardComponent::instances().value(index)) views.push_back(view);
    return views;
}

// A reply's return code; a reply without one counts as OK.
qint32 returnCodeOf(const Json& reply) {
    const Json* code = jsonread::present(reply, "_returnCode");
    // The code goes through the loose conversions, so it need not arrive as a JSON number.
    return code ? loose::toInt32(loose::toNumber(*code)) : ReturnCode::OK;
}

// The balance after a fix: the fix commands let only replies that carry the user record through.
qint32 tokensAfterFix(const Json& reply) {
    const Json* result = jsonread::member(reply, "result");
    return makeDTO<DaubDTO>(result ? *result : Json::object())->tokens();
}

// An absent, zero or empty value.
bool blank(const Json& record, const char* key) {
    // What counts as blank depends on the type: 0, false and "" are blank, but the string "0" is
    // not, and neither is an object or an array, even an empty one.
    const Json* value = jsonread::present(record, key);
    if (!value) return true;
    if (value->is_string()) return value->get<std::string>().empty();
    if (value->is_number()) return loose::toNumber(*value) == 0;
    if (value->is_boolean()) return !value->get<bool>();
    return false;
}

// A token purchase that did not pay: cancelled or failed (an error text or code), or a receipt
// that the game server refused (its code, with the billing step's answer beside it).
bool tokensUnpaid(const Json& result) {
    // A result that names no error counts as paid. For example, error_code 0 with error_message ""
    // passes this line, and then {"error": {"code": 7}} still makes it unpaid through the nested
    // code.
    if (!blank(result, "error_code") || !blank(result, "error_message")) return true;
    const Json* error = jsonread::member(result, "error");
    return error && error->is_object() && !blank(*error, "code");
}

void takeNewBalance(IProfileModel& profile, qint32 tokens) {
    // This sets the balance outright instead of adding to it, so the figure must be the full
    // balance after the charge. Listeners are told only once the new value is in place.
    profile.setToken(tokens);
    profile.dispatchModelUpdated();
}
}  // namespace

std::shared_ptr<StoreEvent> defaultTokenPurchase(IPackageModel* packages, ServiceEvent::ResultCallback onResult,
                                                 ServiceEvent::FaultCallback onFault, const QString& source) {
    // Amount 0 and "N/A" stay in place when the store has no fixed packages, when the optional
    // package model is absent, or when it has no default package. The event is built in each of
    // these cases, so callers never get a null pointer.
    qint32 amount = 0;
    QString packageId = QStringLiteral("N/A");
    if (AppStore::current().hasFixedPackages() && packages)
        if (const auto package = packages->defaultTokenPackage()) {
            amount = package->tokens();
            packageId = package->id;
        }
    return std::make_shared<StoreEvent>(StoreEvent::PURCHASE_TOKENS, amount, packageId, std::move(onResult),
                                        std::move(onFault), source);
}

// The old values are read in the initializer list, before the body overwrites them. That also
// makes nesting work: an inner guard saves "muted" and puts "muted" back, so the outer one stays
// in force.
QuietRedaub::QuietRedaub()
    : wasMuted_(SoundSingleton::instance().effectPlayer->muted()), wasSuppressed_(IPowerupBar::suppressProgress()) {
    SoundSingleton::instance().effectPlayer->setMuted(true);
    IPowerupBar::suppressProgress() = true;
}

// Restoring in the destructor covers every way out of the scope, early returns included.
QuietRedaub::~QuietRedaub() {
    IPowerupBar::suppressProgress() = wasSuppressed_;
    SoundSingleton::instance().effectPlayer->setMuted(wasMuted_);
}

// Card purchase ------------------------------------------------------------------------------

void CardPurchaseCommand::execute() {
    AbstractCommand::execute();
    const auto* request = event ? event->dataAs<CardEvent::PurchaseRequest>() : nullptr;
    if (!request) return;
    // The request is copied because its count and callbacks are needed again when the reply comes
    // in.
    request_ = *request;
    onCardPurchaseClick(request_.count);
}

void CardPurchaseCommand::setBoughtCards(bool bought) {
    // Setting the same value again is ignored, so listeners hear only of real changes.
    if (gameRoomModel->boughtCards() == bought) return;
    gameRoomModel->setBoughtCards(bought);
    gameRoomModel->dispatchModelUpdated();
}

void CardPurchaseCommand::onCardPurchaseClick(qint32 count) {
    // The bought flag also serves as a lock: it goes up before the request is sent, so a second
    // click during a pending purchase ends here, without either of the request's callbacks being
    // called.
    if (gameRoomModel->boughtCards() || gameRoomModel->disablePurchasing()) return;
    setBoughtCards(true);
    const GameRoomPtr room = currentGameRoom();
    // The product is formed in 64 bits and then clamped. A cost of 1,000,000,000 for 4 cards gives
    // 4,000,000,000, which a qint32 cannot hold. Without a current room the price is 0.
    const qint32 price = loose::clampToInt32(qint64(room ? room->costPerCard : 0) * count);
    // A balance exactly equal to the price is enough.
    if (profileModel->token() >= price) {
        // The pending flag goes up before the dispatch, so that even an immediate reply finds it
        // set and its clearing is not overwritten.
        gameRoomModel->setPurchasePending(true);
        dispatchServiceEvent(ServiceEvent::PURCHASE_CARDS,
                             Json{{"userId", toStd(profileModel->userId())},
                                  {"roomId", toStd(gameRoomModel->roomId())},
                                  {"cardsToPurchase", count},
                                  {"cardCostTokens", price}},
                             keep(&CardPurchaseCommand::onCardPurchaseResult),
                             keep([this](const ServiceFault& fault) { return onCardPurchaseFault(fault); }));
        return;
    }
    log(QStringLiteral("Player cannot afford cards, show token purchase overlay."));
    // Nothing was sent on this path and the pending flag was never raised, so only the bought flag
    // has to be taken back. Until that happens, another click would stop at the guard above.
    showPurchaseOverlay();
    dispatch(std::make_shared<CardEvent>(CardEvent::ENABLE_PURCHASE));
    setBoughtCards(false);
}

void CardPurchaseCommand::showPurchaseOverlay() {
    dispatch(defaultTokenPurchase(
        packageModel.get(), keep(&CardPurchaseCommand::onTokenPurchaseResult),
        [](const ServiceFault&) { return QStringLiteral("Silent fail."); }, QStringLiteral("unknown")));
}

// Refused replies and service faults both end here. The flags are cleared before the callback
// runs, so a handler that tries again at once is not stopped by the bought flag. The callback is
// optional.
void CardPurchaseCommand::abandon() {
    gameRoomModel->setPurchasePending(false);
    setBoughtCards(false);
    if (request_.onFault) request_.onFault();
}

void CardPurchaseCommand::onCardPurchaseResult(const Json& reply) {
    // A refusal delivered as a reply (too few tokens on the server, a closed round) bought nothing:
    // no tokens go and the player may try again.
    if (const qint32 code = returnCodeOf(reply); code != ReturnCode::OK) {
        log(QStringLiteral("Card purchase refused with code"), code);
        abandon();
        return;
    }
    // Only the pending flag is cleared on success. The bought flag stays up, which keeps further
    // purchase clicks out until something else resets it.
    gameRoomModel->setPurchasePending(false);
    const QString state = currentState();
    const bool lateInRound = state == BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS ||
                             state == BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS_OWNS_CARDS ||
                             state == BingoStateEvent::ROUND_ENDING_WITH_CARDS ||
                             state == BingoStateEvent::ROUND_ENDING_WITHOUT_CARDS;
    // An interstitial needs either 15 or more seconds on the countdown or one of the late round
    // states. At 14 seconds in any other state none is shown. Premium players and new users are
    // exempt in both cases.
    if ((gameRoomModel->currentCountDownSeconds() >= 15 || lateInRound) && !profileModel->premium() &&
        !configurationModel->isNewUser())
        if (auto* mediation = IInterstitialMediation::installed())
            mediation->showInterstitial(IInterstitialMediation::MODE_PRIORITY,
                                        InterstitialLocationConstants::CARD_PURCHASE);
    // In the tutorial the local balance is left untouched, though the request was sent as usual.
    if (!configurationModel->tutorialEnabled()) {
        // The price as the room states it now.
        const GameRoomPtr room = currentGameRoom();
        // The cost is negated in 64 bits before clamping: at 5 tokens a card, 4 cards add -20. The
        // balance is settled before the success callback runs, so that callback sees the new
        // amount.
        profileModel->addTokens(loose::clampToInt32(-qint64(room ? room->costPerCard : 0) * request_.count));
        profileModel->dispatchModelUpdated();
    }
    if (request_.onResult) request_.onResult();
}

QString CardPurchaseCommand::onCardPurchaseFault(const ServiceFault&) {
    abandon();
    return FAULT_TEXT;
}

void CardPurchaseCommand::onTokenPurchaseResult(const Json& result) {
    // Outside mobile platforms a result without an order id is taken as no purchase and nothing is
    // refreshed. On mobile the profile is fetched whether or not an order id is present.
    if (!jsonread::present(result, "order_id") && !PlatformInfo::isMobile()) return;
    dispatchServiceEvent(
        ServiceEvent::GET_PROFILE, Json::object(), [](const Json&) {},
        [](const ServiceFault&) { return QStringLiteral("Profile values will not be accurate."); });
}

// Play again ---------------------------------------------------------------------------------

void CardPlayAgainCommand::sendRequest() {
    // The press raises no request of its own: the steps below ask for the tokens and the restore.
    if (started_) return;
    started_ = true;
    const Json& request = record();
    const Json* id = jsonread::present(request, "cardId");
    cardId_ = id ? loose::toText(*id) : QString();
    cardIndex_ = jsonread::wholeNumber(request, "cardIndex");
    // The record held by the view at the time of the press is kept for later comparison. With no
    // view at that index card_ stays null, and then neither the restore nor the reopening touches
    // any card.
    if (auto view = CardComponent::instances().value(cardIndex_)) card_ = view->cardVO();
    const GameRoomPtr room = currentGameRoom();
    const qint32 price = room ? room->restoreCardPrice : 0;
    // Only a price above the balance leads to the token purchase, and without a room the price is
    // 0.
    if (price > profileModel->token()) {
        dispatch(defaultTokenPurchase(packageModel.get(), keep(&CardPlayAgainCommand::onPurchaseTokenResult),
                                      keep([this](const ServiceFault&) {
                                          reopen();
                                          return QStringLiteral("Bad Call overlay remains.");
                                      }),
                                      QStringLiteral("Bad Bingo Play Again")));
        return;
    }
    restoreCard();
}

void CardPlayAgainCommand::onPurchaseTokenResult(const Json& result) {
    // A cancelled or failed purchase names its error, and a refused receipt its code: the bad call
    // stays, and may be played again.
    if (jsonread::member(result, "error_message") || tokensUnpaid(result)) {
        reopen();
        return;
    }
    restoreCard();
}

// The request carries no price. What the restore cost shows only in the balance that comes back
// with the reply.
void CardPlayAgainCommand::restoreCard() {
    dispatchServiceEvent(ServiceEvent::FIX_CARD,
                         Json{{"roundId", toStd(gameRoomModel->roundId())},
                              {"cardId", toStd(cardId_)},
                              {"userId", toStd(profileModel->userId())}},
                         keep(&CardPlayAgainCommand::onRestoreCardResult),
                         keep([this](const ServiceFault& fault) { return onRestoreCardFault(fault); }));
}

void CardPlayAgainCommand::onRestoreCardResult(const Json& reply) {
    // The balance is taken over before the card is checked, because the charge stands even when
    // the card has since been replaced.
    takeNewBalance(*profileModel, tokensAfterFix(reply));
    const auto view = CardComponent::instances().value(cardIndex_);
    // A reply that comes after a new deal leaves the new cards alone.
    if (!view || !card_ || view->cardVO() != card_) return;
    // The guard lives until the end of the method, so it covers the whole of playAgain and nothing
    // before it.
    QuietRedaub quiet;
    view->playAgain();
}

QString CardPlayAgainCommand::onRestoreCardFault(const ServiceFault&) {
    reopen();
    return QStringLiteral("Silent fail.");
}

void CardPlayAgainCommand::reopen() {
    const auto view = CardComponent::instances().value(cardIndex_);
    // Records are compared by identity, so a new card in the same slot does not get its button
    // changed by an old press.
    if (view && card_ && view->cardVO() == card_) view->enablePlayAgain();
}

// Fix cards ----------------------------------------------------------------------------------

void FixCardsCommand::execute() {
    AbstractCommand::execute();
    // The cards are noted before any token purchase starts, because a new deal may replace them
    // while the player is paying. Views without a card are left out.
    for (auto* view : cardViews())
        if (view->cardVO()) cards_.push_back(view->cardVO());
    const GameRoomPtr room = currentGameRoom();
    const qint32 price = room ? room->cardDaubsCheckPrice : 0;
    if (price > profileModel->token()) {
        dispatch(defaultTokenPurchase(
            packageModel.get(), keep(&FixCardsCommand::onTokenSuccess), [](const ServiceFault&) { return QString(); },
            QStringLiteral("Fix Cards")));
        return;
    }
    doFixCards();
}

void FixCardsCommand::onTokenSuccess(const Json& result) {
    // An unpaid purchase ends the command here, with no request sent and no card changed.
    if (!tokensUnpaid(result)) doFixCards();
}

void FixCardsCommand::doFixCards() {
    // Only the round and the user are sent. The noted cards serve purely to filter the views when
    // the reply arrives.
    dispatchServiceEvent(ServiceEvent::FIX_CARDS,
                         Json{{"roundId", toStd(gameRoomModel->roundId())}, {"userId", toStd(profileModel->userId())}},
                         keep(&FixCardsCommand::onRightDaubsResult), [](const ServiceFault&) { return FAULT_TEXT; });
}

void FixCardsCommand::onRightDaubsResult(const Json& reply) {
    takeNewBalance(*profileModel, tokensAfterFix(reply));
    // One guard spans the loop, so sound and bar progress stay off from the first card to the
    // last. If A and B were noted and the views now hold B and C, only B is fixed.
    QuietRedaub quiet;
    for (auto* view : cardViews()) {
        if (!view->cardVO()) continue;
        // Only the cards the fix was paid for; a later deal's cards are left alone.
        if (std::find(cards_.begin(), cards_.end(), view->cardVO()) == cards_.end()) continue;
        view->fixCard();
    }
}

}  // namespace caldmere
