/*
 * Builds the JSON list of city collections from the lobby table, marking the items a player owns.
 * citiesFor walks lobbies and their cities, and fills the same eight souvenir templates with each
 * accepted city's name. Ids and prices are computed from the city's real id and the item index, so
 * nothing is stored here, and ownership comes in as a set of those ids.
 */
#include "devserver/lib/Collections.h"

#include "devserver/lib/DevServer.h"
#include "devserver/lib/GameData.h"

namespace caldmere::devserver::collections {

namespace {
// The souvenirs of a city, in index order: the picture, and the name and description with the
// city's name in them.
struct Souvenir {
    const char* picture;
    const char* name;
    const char* description;
};
// Row 0 is item index 1. Ids and prices follow the index, so reordering the rows would turn an
// item already owned into another souvenir.
const Souvenir Souvenirs[ItemsPerCity] = {
    {"collections/postcard.svg", "%1 Postcard", "A sunny view of %1, stamped and signed."},
    {"collections/stamp.svg", "%1 Stamp", "A rare stamp from the post office of %1."},
    {"collections/snow-globe.svg", "%1 Snow Globe", "Shake it and %1 disappears under the snow."},
    {"collections/map.svg", "Map of %1", "Every street of %1, folded the wrong way."},
    {"collections/ticket.svg", "%1 Ticket", "A ride across %1, never punched."},
    {"collections/camera.svg", "%1 Camera", "It still holds the best shots of %1."},
    {"collections/suitcase.svg", "%1 Suitcase", "Covered in stickers from %1."},
    {"collections/compass.svg", "%1 Compass", "It always points back to %1."},
};
// The rooms' names are written joined ("SanFrancisco"); a souvenir's name and description are read
// by the player, so they take the name with its words apart.
QString spacedName(const QString& joined) {
    // A space goes in only where a capital follows a small letter: "SanFrancisco" becomes "San
    // Francisco", while a run of capitals stays together.
    QString spaced;
    for (int i = 0; i < joined.size(); ++i) {
        if (i > 0 && joined[i].isUpper() && joined[i - 1].isLower()) spaced += QLatin1Char(' ');
        spaced += joined[i];
    }
    return spaced;
}

}  // namespace

// City 12, item 3 gives 1203. Ids stay distinct between cities as long as the index is below 100.
qint64 realItemId(qint64 realCityId, int index) { return realCityId * 100 + index; }

// Index 1 costs 500 and index 8 costs 2250; the index counts from 1.
int priceOf(int index) { return 250 + 250 * index; }

// The daily bonus is 1 plus a third of the level in whole numbers: level 2 pays 1, level 3 pays 2,
// level 7 pays 3.
Json citiesFor(const DevServer& server, const GameData& data, const std::set<qint64>& owned) {
    Json cities = Json::array();
    for (const Json& lobby : data.lobbies) {
        for (const Json& city : lobby.value("cities", Json::array())) {
            // A city without a type counts as normal; types other than these two get no
            // collection.
            const std::string type = city.value("type", std::string("normal"));
            if (type != "normal" && type != "special-collection") continue;
            // The real id falls back to the city's own id. Without a positive one no item ids can
            // be formed, so the city is left out.
            const qint64 realCityId = integerOf(city.value("realId", city.value("id", Json(0))));
            if (realCityId <= 0) continue;
            const QString name = spacedName(qText(city.value("name", std::string())));
            Json items = Json::array();
            for (int index = 1; index <= ItemsPerCity; ++index) {
                const Souvenir& souvenir = Souvenirs[index - 1];
                const qint64 id = realItemId(realCityId, index);
                items.push_back({{"itemId", index},
                                 {"index", index},
                                 {"imageUrl", jsonText(server.pictureUrl(QString::fromLatin1(souvenir.picture)))},
                                 {"realItemId", id},
                                 {"coinsPrice", priceOf(index)},
                                 {"name", jsonText(QString::fromLatin1(souvenir.name).arg(name))},
                                 {"description", jsonText(QString::fromLatin1(souvenir.description).arg(name))},
                                 {"inShop", true},
                                 {"own", owned.count(id) > 0}});
            }
            // A complete city pays more daily tokens the further it lies.
            cities.push_back({{"cityId", integerOf(city.value("id", Json(realCityId)))},
                              {"realCityId", realCityId},
                              {"dailyBonusTokens", 1 + int(integerOf(city.value("level", Json(1)))) / 3},
                              {"items", std::move(items)}});
        }
    }
    return cities;
}

}  // namespace caldmere::devserver::collections
