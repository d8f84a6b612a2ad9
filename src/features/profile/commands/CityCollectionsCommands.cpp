/*
 * Turns the server's city lists into collection items, for the player or for a friend. A friend's
 * answer is wrapped in FriendCollectionsResult, and that type alone tells the two apart from then
 * on. Items need their city's room, so a result that comes before the lobbies is held in
 * CollectionsAwaitingLobbies and dispatched again once they are known.
 */
#include "features/profile/commands/CityCollectionsCommands.h"

#include "core/events/BGameEvent.h"
#include "core/events/ServiceResultEvent.h"
#include "core/records/CollectionItemDTO.h"
#include "core/records/GameRoomVO.h"
#include "core/records/JsonRead.h"
#include "ui/BitmapLoaderVisualElement.h"

#include <set>

namespace caldmere {

namespace {
// Ids may come as text or as numbers and are brought to text here. Anything else gives an empty
// string, which toInt() later reads as 0.
QString idText(const Json& value) {
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_number()) return loose::numberToText(loose::toNumber(value));
    return {};
}
}  // namespace

void CollectionsAwaitingLobbies::postConstruct() {
    // Sent at the end of every lobby load.
    lobbies_ = eventDispatcher->on(BGameEvent::PRELOAD_NEXT_LEVEL_ROOM_ASSETS, [this](const EventPtr&) { release(); });
}

void CollectionsAwaitingLobbies::hold(std::any result) {
    // A later result of the same kind replaces an earlier one still waiting.
    const bool friendResult = std::any_cast<FriendCollectionsResult>(&result) != nullptr;
    // At most one result of each kind waits. Holding a friend's, the player's and another friend's
    // leaves the player's and the second friend's.
    std::erase_if(held_, [&](const std::any& waiting) {
        return (std::any_cast<FriendCollectionsResult>(&waiting) != nullptr) == friendResult;
    });
    held_.push_back(std::move(result));
}

void CollectionsAwaitingLobbies::release() {
    // With the lobbies still unknown the result would only be held again, so it stays where it is.
    if (held_.empty() || lobbyModel->allCities().empty()) return;
    // The list is emptied before the first dispatch, so a result held again meanwhile goes into a
    // fresh list and not into the one being walked.
    for (std::any& result : std::exchange(held_, {}))
        dispatch(std::make_shared<ServiceResultEvent>(ServiceResultEvent::CITY_COLLECTIONS_LOADED, std::move(result)));
}

void ProcessGetCityCollectionsResultCommand::execute() {
    AbstractServiceResultCommand::execute();
    const Json* cities = std::any_cast<Json>(&data());
    bool friendResult = false;
    if (const auto* marked = std::any_cast<FriendCollectionsResult>(&data())) {
        cities = &marked->cities;
        friendResult = true;
    }
    if (!cities || !cities->is_array()) {
        log(QStringLiteral("execute() no city list in the answer"));
        return;
    }
    if (lobbyModel->allCities().empty()) {
        log(QStringLiteral("execute() the lobbies are not known yet; the result waits for them"));
        // The whole payload is held, not just the list, so the friend marker survives the wait.
        awaiting->hold(data());
        return;
    }
    process(*cities, friendResult);
}

void ProcessGetCityCollectionsResultCommand::process(const Json& cities, bool friendResult) {
    ICollectionModel& target = friendResult ? static_cast<ICollectionModel&>(*friendCollectionModel) : *collectionModel;
    QList<std::shared_ptr<CollectionItemDTO>> catalogue;
    // Starts from the bonuses already known, so a city absent from this answer keeps its own. A
    // friend's result never writes them back.
    ICollectionModel::Bonuses bonuses = collectionModel->bonuses().value_or(ICollectionModel::Bonuses{});
    for (const Json& city : cities) {
        if (!city.is_object()) continue;
        const QString cityId = idText(city.value("cityId", Json()));
        const QString realCityId = idText(city.value("realCityId", Json()));
        if (!friendResult) bonuses[realCityId] = jsonread::wholeNumber(city, "dailyBonusTokens");
        const GameRoomPtr room = lobbyModel->getRoomByRealCityId(realCityId.toInt());
        jsonread::forEachEntry(city.value("items", Json()), [&](const Json& source) {
            // Items of a city without a known room are left out, though the city's bonus has been
            // recorded above.
            if (!source.is_object() || !room) return;
            // The source is const, so the city's ids and the price are added to a copy. A
            // coinsPrice of 50 becomes a price of 50, and a missing one becomes 0.
            Json entry = source;
            entry["cityId"] = cityId.toStdString();
            entry["realCityId"] = realCityId.toStdString();
            entry["price"] = entry.value("coinsPrice", Json(0));
            auto item = makeDTO<CollectionItemDTO>(entry);
            if (item->imageUrl.isEmpty())
                log(QStringLiteral("process() an item without a picture"), cityId, realCityId, item->itemId,
                    item->realItemId, item->name, item->imageUrl);
            target.addCollectionItem(item);
            if (!friendResult) catalogue.append(item);
        });
    }
    // Only the player's own result touches the bonuses, the configuration's catalogue and the
    // preloading; a friend's ends with its own model's update.
    if (!friendResult) {
        collectionModel->setBonuses(std::move(bonuses));
        configurationModel->setCityCollection(std::move(catalogue));
        configurationModel->dispatchModelUpdated();
    }
    target.dispatchModelUpdated();
    if (!friendResult) preload();
}

void ProcessGetCityCollectionsResultCommand::preload() {
    // A set, so ten items from two cities lead to two passes below.
    std::set<QString> cities;
    for (const auto& [key, item] : collectionModel->collectionDict()) cities.insert(item->realCityId);
    const GameRoomPtr next = lobbyModel->getRoomForNextLevel(profile->level(), false);
    for (const QString& city : cities) {
        const GameRoomPtr room = lobbyModel->getRoomByRealCityId(city.toInt());
        if (!room) continue;
        BitmapLoaderVisualElement::preloadToCache(room->collectionGroupIcon);
        // Items are fetched ahead only for open cities and the one that opens next. The room is
        // not null here, so a null next room matches nothing.
        if (room->unlocked() || room == next)
            dispatch(std::make_shared<BGameEvent>(BGameEvent::PRELOAD_COLLECTION_ITEMS, city));
    }
}

void ProcessFriendCollectionsResultCommand::execute() {
    AbstractServiceResultCommand::execute();
    const Json* cities = std::any_cast<Json>(&data());
    // An answer of another type is sent on as a null Json, which fails the array test in
    // ProcessGetCityCollectionsResultCommand and is logged there.
    dispatch(std::make_shared<ServiceResultEvent>(ServiceResultEvent::CITY_COLLECTIONS_LOADED,
                                                  FriendCollectionsResult{cities ? *cities : Json()}));
}

}  // namespace caldmere
