/*
 * Carries the race room table between its views, the event bus and the server. A refresh event
 * from the list becomes a city request, and its reply is parsed into rooms that go back to the
 * list for display. A header click or a row's double click is turned into a context event, which
 * the list's mediator hears and answers by sorting the list or by storing the selected room's cost
 * in the game room model.
 */
#include "features/race/views/RaceListMediators.h"

#include "core/events/RaceRoomsListEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/records/JsonRead.h"
#include "features/race/commands/RaceCommands.h"
#include "features/race/views/RaceRoomsList.h"

namespace caldmere {

void RaceRoomsListMediator::initializeContextListeners() {
    addContextListener(RaceRoomsListEvent::SORT_LIST, [this](const EventPtr& event) { onSort(event); });
    addContextListener(RaceRoomsListEvent::JOIN_RACE_ROOM, [this](const EventPtr&) { onJoin(); });
}

void RaceRoomsListMediator::initializeViewListeners() {
    addViewListener(RaceRoomsListEvent::REFRESH, [this](const EventPtr&) { onRefresh(); });
    // Private race rooms are not made by this client.
    addViewListener(RaceRoomsListEvent::CREATE_PRIVATE_TABLE, [](const EventPtr&) {});
}

void RaceRoomsListMediator::onRefresh() {
    if (!view) return;
    view->setIsLoading(true);
    view->clearHeaderSelection();
    // The reply handlers hold a raw this, so they ask this weak pointer whether the mediator still
    // exists before they touch a member.
    std::weak_ptr<Mediator> alive = weak_from_this();
    dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::GET_CITIES, RACE_LOBBY_KEY,
        [this, alive](const Json& reply) {
            if (alive.lock()) onCitiesResult(reply);
        },
        [this, alive](const ServiceFault&) {
            // A failed list shows an empty table that no longer waits.
            if (alive.lock() && view) view->setIsLoading(false);
            return QString();
        }));
}

// A reply without a "result" is parsed as an empty array. The rows are set before the loading flag
// drops.
void RaceRoomsListMediator::onCitiesResult(const Json& reply) {
    if (!view) return;
    const Json* result = jsonread::member(reply, "result");
    RaceRooms rooms;
    {
        // The rows are models: they take the bus from the context as they are made.
        Injector::Scope scope(*injector);
        rooms = parseRaceCities(result ? *result : Json::array());
    }
    view->setData(std::move(rooms));
    view->setIsLoading(false);
}

void RaceRoomsListMediator::onSort(const EventPtr& event) {
    auto* sort = dynamic_cast<RaceRoomsListEvent*>(event.get());
    // The pointer form of any_cast yields null for another payload type instead of throwing, so
    // such an event is ignored. A missing or non-boolean direction counts as ascending.
    const Json* data = sort ? std::any_cast<Json>(&sort->data()) : nullptr;
    if (!view || !data || !data->is_object()) return;
    const Json* up = jsonread::member(*data, "fromLowerToUpper");
    view->sortBy(QString::fromStdString(data->value("field", std::string())),
                 !up || !up->is_boolean() || up->get<bool>());
}

// The price comes from the list's selected row, not from the ids in the event.
void RaceRoomsListMediator::onJoin() {
    const std::shared_ptr<RaceRoomModel> room = view ? view->selectedRoom() : nullptr;
    if (!room) return;
    gameRoomModel->setCardCost(room->costPerGame());
    gameRoomModel->setRaceGameCost(room->costPerGame());
}

void RaceRoomListIRMediator::initializeViewListeners() {
    addViewListener(RaceRoomListIR::DOUBLE_CLICK, [this](const EventPtr&) {
        if (!view || !view->model()) return;
        dispatch(std::make_shared<RaceRoomsListEvent>(
            RaceRoomsListEvent::JOIN_RACE_ROOM,
            Json{{"roomId", toStd(view->roomId())}, {"cityId", toStd(view->cityId())}}));
    });
}

void RaceListHeaderMediator::initializeViewListeners() {
    addViewListener(RaceListHeaderIR::CLICK, [this](const EventPtr&) {
        if (!view) return;
        // Toggling comes first because the event carries the new direction: a selected cost header
        // at -1 moves to 0 and sends false, highest first.
        view->toggleDirection();
        dispatch(std::make_shared<RaceRoomsListEvent>(
            RaceRoomsListEvent::SORT_LIST,
            Json{{"field", toStd(view->columnKey())}, {"fromLowerToUpper", view->fromLowerToUpper()}}));
    });
}

}  // namespace caldmere
