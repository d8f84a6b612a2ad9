/*
 * Applies a confirmed power-up in two layers: first the part that concerns the whole round, then
 * each active card's own share of the numbers. For the next balls, a separate command turns a list
 * of numbers into ordinary number-called events. It prepares them at once but holds them until the
 * ball strip has stopped. Because that wait can outlast the round, it notes the round id and first
 * card beforehand and drops the calls if either has changed.
 */
#include "features/cards/commands/PowerUpCommands.h"

#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IGameComponent.h"
#include "core/contracts/INumberScroll.h"
#include "core/contracts/ISoundPlayer.h"
#include "core/records/CardVO.h"
#include "core/records/GameNumberCalledDTO.h"
#include "core/records/JsonRead.h"
#include "core/records/PowerupDTO.h"
#include "core/records/UserUsedNormalPowerUpDTO.h"
#include "features/cards/views/CardComponent.h"

#include <algorithm>

namespace caldmere {

std::vector<CardComponent*> cardsInPlay() {
    std::vector<CardComponent*> views;
    // When a game view exists its list is final, even if empty; the search through all instances
    // is only for when there is none. Items that are not card views are filtered out by the cast.
    if (IGameComponent* game = IGameComponent::instance()) {
        for (QQuickItem* item : game->activeGameCards())
            if (auto* card = qobject_cast<CardComponent*>(item)) views.push_back(card);
        return views;
    }
    auto indexes = CardComponent::instances().keys();
    std::sort(indexes.begin(), indexes.end());
    for (int index : indexes)
        if (auto view = CardComponent::instances().value(index))
            if (view->cardVO()) views.push_back(view);
    return views;
}

void UserUsedNormalPowerUpCommand::execute() {
    AbstractCommand::execute();
    const auto held = event ? recordIn<UserUsedNormalPowerUpDTO>(event->data()) : nullptr;
    if (!held) return;
    const Json& numbers = held->numbers;
    // The kind comes from the power-up model, while the event supplies only the numbers.
    const qint32 kind = powerupModel->powerUpToApply();
    switch (kind) {
        case PowerupDTO::NEXT_THREE_BALLS:
            dispatch(std::make_shared<BGameEvent>(BGameEvent::ACTIVATE_NEXT_THREE_BALL_POWER_UP, numbers));
            break;
        case PowerupDTO::SUPER_CHARGED:
            dispatch(std::make_shared<BGameEvent>(BGameEvent::ACTIVATE_SUPER_CHARGED_POWER_UP, numbers));
            break;
        case PowerupDTO::DOUBLE_XP:
        case PowerupDTO::DOUBLE_PAYOUT:
            gameRoomModel->activateFullRoundPowerUp(kind);
            break;
        // Other kinds have no round-wide part here, but they still reach the cards in the loop
        // below.
        default:
            break;
    }
    for (CardComponent* card : cardsInPlay()) {
        const auto vo = card->cardVO();
        // Judged cards take nothing; a card showing game over is still active.
        if (!vo || vo->state() != CardVO::ACTIVE_STATE) continue;
        // Shares are keyed by card id. A card without an entry, or numbers that are not an object,
        // still gets applyPowerUp, with an empty value as its share.
        const Json* share = numbers.is_object() ? jsonread::present(numbers, toStd(vo->id()).c_str()) : nullptr;
        card->applyPowerUp(kind, share ? *share : Json());
    }
}

void ActivateNextBallsPowerUpCommand::execute() {
    AbstractCommand::execute();
    std::vector<qint32> balls;
    if (const Json* list = event ? event->dataAs<Json>() : nullptr)
        jsonread::forEachEntry(*list, [&balls](const Json& n) { balls.push_back(loose::toInt32(loose::toNumber(n))); });
    // The list carries one number more than the balls to call: at its head when that one is no
    // longer to come, else at its tail.
    if (!balls.empty()) {
        // With 12, 40 and 7 to come, the list 12, 40, 7, 55 loses 55 because 12 is still uncalled.
        // The list 5, 12, 40, 7 loses 5 instead, as it is no longer to come. Both leave 12, 40, 7.
        const auto& uncalled = gameRoomModel->uncalledNumbers();
        if (std::find(uncalled.begin(), uncalled.end(), balls.front()) == uncalled.end())
            balls.erase(balls.begin());
        else
            balls.pop_back();
    }
    roundId_ = gameRoomModel->roundId();
    const auto cards = cardsModel->cards();
    // Null stands for "no cards" and is compared like any other value later, so a player who had
    // none and still has none passes the check.
    firstCard_ = cards.empty() ? nullptr : cards.front();
    for (qint32 number : balls) {
        auto call = std::make_shared<GameNumberCalledDTO>();
        call->roundId = roundId_;
        call->number = number;
        call->type = GameNumberCalledDTO::TYPE_NORMAL;
        calls_.push_back(call);
    }
    waitForStrip();
}

void ActivateNextBallsPowerUpCommand::waitForStrip() {
    const INumberScroll* strip = INumberScroll::instance();
    if (strip && !strip->isStopped()) {
        // The wait is a deferred re-check every WAIT_STEP_MS, so nothing blocks while the strip
        // moves. The number of tries has no limit. With no strip at all the balls are called
        // straight away.
        clock->defer(WAIT_STEP_MS, keep([this] { waitForStrip(); }));
        return;
    }
    callBalls();
}

void ActivateNextBallsPowerUpCommand::callBalls() {
    // The round moved on, or new cards came, while the strip was sliding: these balls are stale.
    const auto cards = cardsModel->cards();
    if (gameRoomModel->roundId() != roundId_ || (cards.empty() ? nullptr : cards.front()) != firstCard_) {
        log(QStringLiteral("Next balls dropped: the round has moved on."));
        return;
    }
    SoundSingleton::instance().effectPlayer->play(SoundConst::ACTIVATE_PU_NEXT_BALLS);
    // The flag is raised only after the stale check, so the early return above cannot leave it
    // set. It spans the single calls and the closing batch.
    calledNumbersModel->setIsFastForwarding(true);
    for (const auto& call : calls_) dispatch(std::make_shared<AMQPEvent>(AMQPEvent::GAME_NUMBER_CALLED, call));
    // The uncalled list is read after the calls above have been dispatched, so its front is the
    // next number as the room model has it then. An empty list means no closing batch.
    const auto& uncalled = gameRoomModel->uncalledNumbers();
    if (!uncalled.empty()) {
        const qint32 next = uncalled.front();
        auto batch = std::make_shared<GameNumberCalledDTO>();
        batch->roundId = roundId_;
        batch->number = next;
        batch->type = GameNumberCalledDTO::TYPE_BATCHED;
        batch->batch = JsonList{Json::array({next}), false};
        dispatch(std::make_shared<AMQPEvent>(AMQPEvent::GAME_NUMBER_CALLED, batch));
    }
    calledNumbersModel->setIsFastForwarding(false);
}

}  // namespace caldmere
