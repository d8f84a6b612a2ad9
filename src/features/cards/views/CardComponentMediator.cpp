/*
 * Each listener looks at the injected view when its event arrives, so an event that comes without
 * a view is dropped. Four events go on without their payload; the daub alert and the auto bingo
 * unpack theirs and check it first.
 */
#include "features/cards/views/CardComponentMediator.h"

#include "core/contracts/IGameCardsModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/ModelUpdateEvent.h"

namespace caldmere {

void CardComponentMediator::initializeContextListeners() {
    addContextListener(ModelUpdateEvent::CALLED_NUMBERS_MODEL, [this](const EventPtr&) {
        if (view) view->onCallNumber();
    });
    addContextListener(ModelUpdateEvent::GAME_CARDS_MODEL, [this](const EventPtr&) {
        if (view) view->onGameCardsModelUpdate();
    });
    addContextListener(BGameEvent::GAME_OVER, [this](const EventPtr&) {
        if (view) view->onGameOver();
    });
    addContextListener(BGameEvent::DAUB_ALERT, [this](const EventPtr& event) {
        const auto* number = std::static_pointer_cast<AbstractEvent>(event)->dataAs<qint32>();
        // An overlay on the card, or an empty set of cards, holds the alert back.
        if (view && number && !cardsModel->cards().empty() && view->shownOverlay().isEmpty())
            view->onDaubAlert(*number);
    });
    addContextListener(BGameEvent::POWER_UP_EXPIRED, [this](const EventPtr&) {
        if (view) view->onPowerUpTimerExpired();
    });
    addContextListener(BGameEvent::AUTO_BINGO, [this](const EventPtr& event) {
        const auto* data = std::static_pointer_cast<AbstractEvent>(event)->dataAs<Json>();
        if (!view || !data || !view->cardVO()) return;
        // A payload without an id compares as empty text.
        if (toQString(data->value("id", std::string())) != view->cardId()) return;
        // A payload without a number is passed on as 0.
        view->autoBingoBoostCall(data->value("number", 0));
    });
}

}  // namespace caldmere
