/*
 * Loads the lobbies and turns the one reply into two lists: the model's room objects and the raw
 * city records for the caller. Both are sorted by the same level and price rule. The model is
 * filled first, then the caller hears, then the retry base finishes the call, and the preloads
 * come last because they walk the sorted rooms.
 */
#include "net/commands/GetLobbiesServiceCommand.h"

#include "core/config/BuildConstants.h"
#include "core/contracts/IStartupManager.h"
#include "core/events/BGameEvent.h"
#include "core/records/SessionDTO.h"
#include "ui/BitmapLoaderVisualElement.h"

#include <algorithm>

namespace caldmere {

namespace {

// Level first, then card price, both as numbers.
template <class Level, class Cost>
auto byLevelThenCost(Level level, Cost cost) {
    // Level and price pairs 2/50, 1/90 and 2/10 come out as 1/90, 2/10, 2/50. Rooms equal in both
    // keep the server's order only because the callers use stable_sort.
    return [level, cost](const auto& a, const auto& b) {
        if (level(a) != level(b)) return level(a) < level(b);
        return cost(a) < cost(b);
    };
}

// Takes a number or a numeral in text, so 12 and "12" sort alike. A missing key, a null or text
// that is no whole number gives 0.
qint64 numberAt(const Json& city, const char* key) {
    const auto it = city.find(key);
    if (it == city.end()) return 0;
    if (it->is_number()) return loose::toInt64(*it);
    if (it->is_string()) return QString::fromStdString(it->get<std::string>()).toLongLong();
    return 0;
}

}  // namespace

void GetLobbiesServiceCommand::execute() {
    // Without a valid session the command ends here, and neither of the caller's callbacks is
    // called.
    if (!sessionModel->isValid()) return;
    AbstractServiceCommand::execute();
}

void GetLobbiesServiceCommand::sendRequest() {
    // The session's own player; a session record that came without the id names the profile's.
    const auto session = sessionModel->session();
    const QString userId = session && !session->userId.isEmpty() ? session->userId : profileModel->userId();
    gameRoomService->getLobbies(requestId(), userId, resultHandler(), faultHandler());
}

void GetLobbiesServiceCommand::onResult(const Json& reply) {
    // A reply without a result counts as an empty list: the model parses an empty array and the
    // caller receives one.
    const Json result = reply.is_object() && reply.contains("result") ? reply["result"] : Json::array();
    lobbyModel->parseResult(result);
    // This is a reference to the model's own list, so the sort reorders the model itself.
    auto& rooms = lobbyModel->allCities();
    std::stable_sort(rooms.begin(), rooms.end(),
                     byLevelThenCost([](const GameRoomPtr& room) { return room->level; },
                                     [](const GameRoomPtr& room) { return room->costPerCard; }));

    // The caller gets the same rooms in the same order, as the server wrote them.
    std::vector<Json> cities;
    if (result.is_array())
        for (const Json& lobby : result)
            if (lobby.is_object() && lobby.contains("cities") && lobby["cities"].is_array())
                for (const Json& city : lobby["cities"]) cities.push_back(city);
    std::stable_sort(cities.begin(), cities.end(),
                     byLevelThenCost([](const Json& city) { return numberAt(city, "level"); },
                                     [](const Json& city) { return numberAt(city, "costPerCard"); }));
    // The caller is told here, with the sorted cities. The line below therefore goes straight to
    // the retry base: AbstractServiceCommand::onResult would tell the caller a second time, with
    // the raw reply.
    if (serviceEvent) serviceEvent->onResult()(Json(cities));
    AbstractRetryCallCommand::onResult(reply);

    if (auto startupHelper = findMapped<IStartupHelper>()) startupHelper->setGetLobbiesSuccess(true);

    if (BuildConstants::current().isClassicSlotsEnabled) {
        // Pictures are cached for locked machines too; the second loop asks for the assets of
        // unlocked ones only.
        for (const GameRoomPtr& room : rooms)
            if (room->isClassicSlot() && !room->imageUrl.isEmpty())
                BitmapLoaderVisualElement::preloadToCache(room->imageUrl);
        for (const GameRoomPtr& room : rooms)
            if (room->isClassicSlot() && room->unlocked())
                dispatch(std::make_shared<BGameEvent>(BGameEvent::PRELOAD_CLASSIC_SLOT_ASSETS, room->realCityId));
    }
    dispatch(std::make_shared<BGameEvent>(BGameEvent::PRELOAD_NEXT_LEVEL_ROOM_ASSETS, profileModel->level()));
}

}  // namespace caldmere
