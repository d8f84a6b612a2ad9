// "GameRoomService": the lobbies and their cities. A city is open to a player whose level has reached
// the city's; rooms of the special collection are open to everyone.

#include "devserver/lib/CallContext.h"
#include "devserver/lib/HandlerTable.h"
#include "devserver/lib/Reply.h"
#include "devserver/lib/services/Services.h"

namespace caldmere::devserver {

namespace {

const QString Service = QStringLiteral("GameRoomService");

// One city as the client reads it, from its row of lobbies.json.
Json cityRecord(CallContext& context, const Json& row, const QString& lobbyKey, int position, int playerLevel) {
    const int level = row.value("level", 1);
    const std::string type = row.value("type", std::string("normal"));
    Json city = {{"id", row.value("id", 0)},
                 {"realId", row.value("realId", 0)},
                 {"realCityId", std::to_string(row.value("realId", 0))},
                 {"key", row.value("key", std::string())},
                 {"name", row.value("name", std::string())},
                 {"type", type},
                 {"lobbyType", jsonText(lobbyKey)},
                 {"cityIndex", position},
                 {"level", level},
                 {"costPerCard", row.value("costPerCard", 0)},
                 {"isComingSoon", row.value("comingSoon", false)},
                 {"unlocked", type == "special-collection" || playerLevel >= level}};
    if (row.contains("pattern")) city["pattern"] = row["pattern"];
    if (row.contains("picture") && row["picture"].is_string())
        city["imageUrl"] = jsonText(context.server().pictureUrl(qText(row["picture"].get<std::string>())));
    return city;
}

// [user id]: every lobby with its cities, "bingo-normal" first and "bingo-special" second.
Json getLobbies(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    const int playerLevel = context.data().levelFor(context.player().xp);
    Json lobbies = Json::array();
    for (const Json& row : context.data().lobbies) {
        const QString key = qText(row.value("key", std::string()));
        Json cities = Json::array();
        int position = 0;
        for (const Json& city : row.value("cities", Json::array()))
            cities.push_back(cityRecord(context, city, key, ++position, playerLevel));
        lobbies.push_back({{"id", row.value("id", 0)},
                           {"key", jsonText(key)},
                           {"name", row.value("name", std::string())},
                           {"index", 0},
                           {"cities", std::move(cities)}});
    }
    return reply::ok(std::move(lobbies));
}

}  // namespace

void addGameRoomService(HandlerTable& table) { table.add(Service, QStringLiteral("getLobbies"), getLobbies); }

}  // namespace caldmere::devserver
