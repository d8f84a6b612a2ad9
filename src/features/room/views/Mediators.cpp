/*
 * Connects bus events to calls on the room's views, sends a card button's click back to the bus,
 * and places the game area on the stage. The handlers test their view before using it, so an event
 * that finds no view does nothing. Most events serve as bare triggers after which the view reads
 * its own models; the urgency count and the treasure square also pass on what the event carries.
 */
#include "features/room/views/Mediators.h"

#include "core/contracts/IBingoStateModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/CardEvent.h"
#include "core/events/CityEvent.h"
#include "core/events/LobbyEvent.h"
#include "core/events/ModelUpdateEvent.h"
#include "core/events/PowerupEvent.h"
#include "core/events/TutorialStateEvent.h"
#include "core/records/PowerupDTO.h"
#include "platform/ErrorBarrier.h"
#include "ui/FirstFrame.h"
#include "ui/MadeAsQml.h"
#include "ui/Stage.h"

namespace caldmere {

namespace {
// Reads a number from the event's data, cutting a double towards zero, so 3.9 gives 3. An event of
// another class or data of another type gives 0, which callers can't tell from a real 0.
qint32 intData(const EventPtr& event) {
    const auto* bingo = dynamic_cast<const AbstractEvent*>(event.get());
    if (!bingo) return 0;
    if (const auto* n = bingo->dataAs<qint32>()) return *n;
    if (const auto* n = bingo->dataAs<int>()) return *n;
    if (const auto* d = bingo->dataAs<double>()) return qint32(*d);
    return 0;
}
}  // namespace

void GameManagerComponentMediator::initializeContextListeners() {
    addContextListener(LobbyEvent::LOBBY_CHANGE, [this](const EventPtr&) {
        if (view) view->onLobbyChange();
    });
    // A finished city change and a finished tutorial share one handler, so the view can't tell
    // which of them happened.
    for (const QString& type : {CityEvent::CHANGE_COMPLETE, TutorialStateEvent::FINISH})
        addContextListener(type, [this](const EventPtr&) {
            if (view) view->onCityChangeComplete();
        });
    addContextListener(BingoStateEvent::GAME_CONNECTING, [this](const EventPtr&) {
        if (view) view->enterGameRoom();
    });
    addContextListener(BingoStateEvent::EXITING_ROOM, [this](const EventPtr&) {
        if (view) view->exitGameRoom();
    });
    addContextListener(BingoStateEvent::ENTERED_CLASSIC_SLOTS, [this](const EventPtr&) {
        if (view) view->enterClassicSlotsRoom();
    });
}

void CardPurchaseComponentMediator::initializeContextListeners() {
    // The handlers ignore the event's data, so one purchase disables the view of each such
    // mediator, until ENABLE_PURCHASE arrives.
    for (const QString& type : {BingoStateEvent::PURCHASED_CARDS, CardEvent::DISABLE_PURCHASE})
        addContextListener(type, [this](const EventPtr&) {
            if (view) view->setEnabled(false);
        });
    addContextListener(CardEvent::ENABLE_PURCHASE, [this](const EventPtr&) {
        if (view) view->setEnabled(true);
    });
}

void CardPurchaseComponentMediator::initializeViewListeners() {
    addViewListener(CardPurchaseComponent::CLICK, [this](const EventPtr&) {
        // The cast fixes the type of the event's payload as qint32, whatever integer type index()
        // returns.
        if (view) dispatch(std::make_shared<CardEvent>(CardEvent::CARD_SELECTED, qint32(view->index())));
    });
}

// showTooltip() decides from coins, keys and the power-up count, so a change in either model that
// holds them has it decide afresh; the round state event adds one more occasion.
void BuyMoreTooltipMediator::initializeContextListeners() {
    for (const QString& type :
         {ModelUpdateEvent::PROFILE_MODEL, ModelUpdateEvent::POWERUP_MODEL, BGameEvent::ROUND_STATE_RECEIVED})
        addContextListener(type, [this](const EventPtr&) {
            if (view) view->showTooltip();
        });
}

void GameStatusComponentMediator::initializeContextListeners() {
    // UrgencyAnimationComponentMediator listens to the same event and reads it through intData()
    // too, so both views get the same number.
    addContextListener(BGameEvent::BINGOS_LEFT_URGENCY, [this](const EventPtr& event) {
        if (view) view->animateUrgency(intData(event));
    });
    addContextListener(BingoStateEvent::ENTERED_ROOM, [this](const EventPtr&) {
        if (view) view->onEnteredRoomChange();
    });
    // Every round's lead-in dims the indicators, also when the player bought the next round's cards
    // before it began and so never passes through the without-cards states.
    for (const QString& type :
         {BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS, BingoStateEvent::COUNTDOWN_WITHOUT_CARDS,
          BingoStateEvent::WAITING_FOR_PLAYERS_WITH_CARDS, BingoStateEvent::COUNTDOWN_WITH_CARDS})
        addContextListener(type, [this](const EventPtr&) {
            if (view) view->onResetStateChange();
        });
    addContextListener(PowerupEvent::getType(PowerupDTO::DOUBLE_PAYOUT), [this](const EventPtr&) {
        if (view) view->onDoublePayout();
    });
    addContextListener(PowerupEvent::getType(PowerupDTO::DOUBLE_XP), [this](const EventPtr&) {
        if (view) view->onDoubleXP();
    });
    addContextListener(PowerupEvent::getType(PowerupDTO::TREASURE_SQUARE), [this](const EventPtr& event) {
        // This handler needs the event itself, not just its arrival, so an event that isn't a
        // PowerupEvent is dropped.
        if (const auto* powerup = dynamic_cast<const PowerupEvent*>(event.get()); view && powerup)
            view->onTreasureChest(*powerup);
    });
    addContextListener(ModelUpdateEvent::GAME_ROOM_MODEL, [this](const EventPtr&) {
        if (view) view->onGameRoomModelUpdate();
    });
}

void UrgencyAnimationComponentMediator::initializeContextListeners() {
    addContextListener(BGameEvent::BINGOS_LEFT_URGENCY, [this](const EventPtr& event) {
        if (view) view->show(intData(event));
    });
}

namespace {
// Can be called repeatedly: a missing stage or an area already under the screens ends it early.
// That search walks QObject children, while setParentItem() sets only the visual parent, so the
// setParent() call below is also what lets a later call find the area.
void placeGameArea(Stage* stage) {
    QQuickItem* screens = stage ? stage->screens() : nullptr;
    if (!screens || screens->findChild<GameManagerComponent*>()) return;
    auto* area = new GameManagerComponent();
    area->setParentItem(screens);
    // Gone with the screens, not only let go of.
    area->setParent(screens);
    // Takes the present size once, since the two connections below report only later changes.
    area->setSize(screens->size());
    connectGuarded(screens, &QQuickItem::widthChanged, area, [area, screens] { area->setWidth(screens->width()); });
    connectGuarded(screens, &QQuickItem::heightChanged, area, [area, screens] { area->setHeight(screens->height()); });
    // Comes last, when the area already has its parents and its size.
    completeAsQml(area);
}
}  // namespace

void GameManagerPlacement::initialize() { afterFirstFrame(qobject_cast<Stage*>(viewObject()), placeGameArea); }

}  // namespace caldmere
