#pragma once
// The city collections: eight items for every bingo city of the lobby list (the slot rooms have
// none), each with its picture, name, description and coin price. Who owns which item is the
// store's; a round's chests and the store's purchases add to it.

#include "devserver/lib/Json.h"

#include <set>

namespace caldmere::devserver {

class DevServer;
struct GameData;

namespace collections {

constexpr int ItemsPerCity = 8;

// An item's id across all cities: the city's real id and the item's index.
qint64 realItemId(qint64 realCityId, int index);
// The item's coin price by its index.
int priceOf(int index);
// Every city's entry {cityId, realCityId, dailyBonusTokens, items}, with `own` set from the owned
// real item ids.
Json citiesFor(const DevServer& server, const GameData& data, const std::set<qint64>& owned);

}  // namespace collections
}  // namespace caldmere::devserver
