/*
 * Turns bus events into calls on the game view, and two of them into requests dispatched through
 * it. Simple events run one view method each, while a selected card count goes out as a purchase
 * request and an offer transaction as a free-entry request, both answered later through callbacks.
 * The countdown event starts a blink whose tick reschedules itself until the end time has passed.
 * Handlers that touch the view test it first, and the round-start reset of the called numbers does
 * without it.
 */
#include "features/cards/views/GameComponentMediator.h"

#include "core/contracts/ICalledNumbersModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/CardEvent.h"
#include "core/events/ModelUpdateEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/TrialPayEvent.h"

#include <algorithm>
#include <cmath>

namespace caldmere {

namespace {
// A value taken as a 32-bit unsigned number: fractions cut, out of range as zero.
quint32 asUnsigned(double value) {
    // NaN and infinity are caught here as well, because casting a double that does not fit the
    // integer type is undefined in C++. 1500.9 gives 1500 and -1 gives 0.
    if (!std::isfinite(value) || value < 0 || value >= 4294967296.0) return 0;
    return static_cast<quint32>(value);
}
}  // namespace

void GameComponentMediator::initializeContextListeners() {
    Injector& context = Injector::require();
    gameRoomModel_ = context.find<IGameRoomModel>();
    // Wraps a view method that takes no arguments as a listener. The view is tested when the event
    // arrives, not at registration, so an event without a view is dropped.
    auto withView = [this](void (GameComponent::*step)()) {
        return [this, step](const EventPtr&) {
            if (view) (view.get()->*step)();
        };
    };
    addContextListener(ModelUpdateEvent::BINGO_STATE_MODEL, withView(&GameComponent::refreshSkin));
    addContextListener(ModelUpdateEvent::GAME_ROOM_MODEL, withView(&GameComponent::syncCardsPlaying));
    addContextListener(BingoStateEvent::GAME_CONNECTING, withView(&GameComponent::onConnecting));
    addContextListener(BingoStateEvent::WAITING_FOR_PLAYERS_WITH_CARDS, withView(&GameComponent::onWaitingWithCards));
    addContextListener(BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS, withView(&GameComponent::onWaiting));
    addContextListener(BingoStateEvent::ROUND_ENDING_WITHOUT_CARDS, withView(&GameComponent::checkRoomEntry));
    addContextListener(BingoStateEvent::EXITING_ROOM, withView(&GameComponent::onExitingRoom));
    addContextListener(BGameEvent::CONNECTED_TO_ROOM, withView(&GameComponent::onEnteredGameRoom));
    addContextListener(BGameEvent::ROUND_START, [this](const EventPtr&) {
        // The reset comes before the announcement so that whoever reacts to it reads the model
        // after the reset.
        calledNumbersModel->reset();
        calledNumbersModel->dispatchModelUpdated();
    });
    addContextListener(BGameEvent::GAME_OVER, [this](const EventPtr&) {
        if (view) view->setShowGameOver(true);
    });
    // Both closing events share this handler, so onGameEnd runs once for each of them that
    // arrives.
    auto roundEnd = [this](const EventPtr&) {
        if (!view) return;
        view->setShowGameOver(false);
        view->onGameEnd();
    };
    addContextListener(BGameEvent::END, roundEnd);
    addContextListener(BGameEvent::BACK_TO_PURCHASE_STATE, roundEnd);
    addContextListener(BGameEvent::NEXT_THREE_BALL_POWER_UP_PROGRESS, [this](const EventPtr& event) {
        const auto* data = std::static_pointer_cast<AbstractEvent>(event)->dataAs<Json>();
        // An event without the field is ignored, and a blink already under way goes on.
        if (!data || !data->is_object() || !data->contains("remaining")) return;
        const Json& remaining = (*data)["remaining"];
        // A value that is no number counts as zero: the first tick comes after 50 ms, finds the
        // time over and switches the tint off.
        startBlink(remaining.is_number() ? asUnsigned(remaining.get<double>()) : 0);
    });
    addContextListener(CardEvent::CARD_SELECTED, [this](const EventPtr& event) {
        const auto* count = std::static_pointer_cast<AbstractEvent>(event)->dataAs<qint32>();
        if (count) onCardSelected(*count);
    });
    addContextListener(TrialPayEvent::TRIALPAY_TRANSACT, [this](const EventPtr&) { onFreeEntry(); });
    addContextListener(AMQPEvent::USER_RECEIVED_CARDS, withView(&GameComponent::onUserReceivedCards));
}

void GameComponentMediator::onCardSelected(qint32 count) {
    if (!view) return;
    // While a purchase is in flight the card purchase refuses this one; the count of the purchase
    // under way is what its success reads, so a refused tap leaves it alone.
    if (!view->boughtCards()) view->setPurchaseCount(count);
    // The answer may come after the view is destroyed, so the callbacks hold only a guarded
    // pointer to it and a weak one to the bus.
    QPointer<GameComponent> target(view.get());
    std::weak_ptr<Bus> bus = view->eventDispatcher();
    CardEvent::PurchaseRequest request;
    request.count = count;
    request.onResult = [target] {
        if (target) target->prepareForPurchasedGameEntry();
    };
    // The fault goes out on the bus rather than to the view, so it is still announced if the view
    // is gone but the bus lives.
    request.onFault = [bus] {
        if (auto held = bus.lock()) held->dispatch(std::make_shared<CardEvent>(CardEvent::ENABLE_PURCHASE));
    };
    view->dispatch(std::make_shared<CardEvent>(CardEvent::PURCHASE_CARDS, request));
}

void GameComponentMediator::onFreeEntry() {
    if (!view) return;
    QPointer<GameComponent> target(view.get());
    // Without a room model the request carries an empty room id instead of failing.
    Json data{{"userId", toStd(profileModel->userId())},
              {"roomId", toStd(gameRoomModel_ ? gameRoomModel_->roomId() : QString())}};
    view->dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::FREE_ENTRY, data,
        [target](const Json&) {
            if (target) target->onFreeEntryResult();
        },
        [target](const ServiceFault&) {
            // The text is returned to the service; the fixed sentence serves when the view no
            // longer exists to supply one.
            return target ? target->onFreeEntryFault() : QStringLiteral("Allows users to buy cards.");
        }));
    view->attemptFreeEntry();
}

// Works out to 100000 / remaining with a floor of 50: 1000 ms left gives 100, and 2000 ms or more
// gives 50. Zero is answered first to avoid the division.
quint32 GameComponentMediator::firstBlinkDelay(quint32 remaining) {
    if (remaining == 0) return 50;
    return std::max<quint32>(50, asUnsigned(2000.0 / remaining * 50));
}

// Works out to 375000 / left + 125, held between 200 and 500, so the blink slows towards its end:
// 5000 ms left gives 200, 3000 gives 250, 1000 or less gives 500. The caller must pass a positive
// time.
quint32 GameComponentMediator::nextBlinkDelay(qint64 left) {
    const double wait = 5000.0 / static_cast<double>(left) * 75 + 125;
    return asUnsigned(std::min(500.0, std::max(200.0, wait)));
}

void GameComponentMediator::startBlink(quint32 remaining) {
    // The end time is kept in 32 bits and may wrap past zero; the tick's subtraction allows for
    // that.
    blinkEnd_ = static_cast<quint32>(clock->elapsed()) + remaining;
    blinkTimer_ = clock->after(firstBlinkDelay(remaining), [this] { onBlinkTick(); });
}

void GameComponentMediator::onBlinkTick() {
    // The unsigned difference read as signed stays right across a wrap. With the end at 100 and
    // the clock 50 short of the wrap, it gives 150 left; a passed end gives a negative number.
    const qint64 left = static_cast<qint32>(blinkEnd_ - static_cast<quint32>(clock->elapsed()));
    if (left <= 0) {
        // The tint is forced off rather than toggled, since the last toggle may have left it on.
        if (view) view->applyNext3BallsTint(false);
        blinkTimer_.cancel();
        return;
    }
    if (view) view->applyNext3BallsTint(!view->nextBallsTintActive());
    blinkTimer_ = clock->after(nextBlinkDelay(left), [this] { onBlinkTick(); });
}

}  // namespace caldmere
