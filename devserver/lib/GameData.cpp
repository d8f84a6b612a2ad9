#include "devserver/lib/GameData.h"

#include <QFileInfo>

namespace caldmere::devserver {

namespace {

int intAt(const Json& object, const char* key, int fallback = 0) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

BonusPart partAt(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_object()) return {};
    return {intAt(*it, "tokens"), intAt(*it, "coins")};
}

}  // namespace

std::optional<GameData> GameData::load(const QString& folder, QString* error) {
    const auto levels = readJsonObject(folder + QStringLiteral("/levels.json"), error);
    if (!levels) return std::nullopt;
    const auto player = readJsonObject(folder + QStringLiteral("/player.json"), error);
    if (!player) return std::nullopt;

    const auto lobbies = readJsonObject(folder + QStringLiteral("/lobbies.json"), error);
    if (!lobbies) return std::nullopt;

    const auto packages = readJsonObject(folder + QStringLiteral("/packages.json"), error);
    if (!packages) return std::nullopt;

    GameData data;
    // A data folder without race rooms lists none.
    const QString raceFile = folder + QStringLiteral("/racerooms.json");
    if (QFileInfo::exists(raceFile)) {
        const auto race = readJsonObject(raceFile, error);
        if (!race) return std::nullopt;
        data.raceLobbyKey = QString::fromStdString(race->value("lobby", std::string()));
        data.raceCities = race->value("cities", Json::array());
        if (!data.raceCities.is_array()) {
            if (error) *error = QStringLiteral("racerooms.json: no city list");
            return std::nullopt;
        }
    }
    // A data folder without achievements earns none.
    const QString achievementsFile = folder + QStringLiteral("/achievements.json");
    if (QFileInfo::exists(achievementsFile)) {
        const auto achievements = readJsonObject(achievementsFile, error);
        if (!achievements) return std::nullopt;
        data.achievements = achievements->value("achievements", Json::array());
        if (!data.achievements.is_array()) {
            if (error) *error = QStringLiteral("achievements.json: no achievement list");
            return std::nullopt;
        }
    }
    // A data folder without a prize wheel offers no prizes.
    const QString prizesFile = folder + QStringLiteral("/dailyprize.json");
    if (QFileInfo::exists(prizesFile)) {
        const auto wheel = readJsonObject(prizesFile, error);
        if (!wheel) return std::nullopt;
        data.prizes = wheel->value("prizes", Json::array());
        data.prizeDays = intAt(*wheel, "days", 5);
        if (!data.prizes.is_array() || data.prizeDays < 1) {
            if (error) *error = QStringLiteral("dailyprize.json: no prize list");
            return std::nullopt;
        }
    }
    // A data folder without gifts registers none.
    const QString giftsFile = folder + QStringLiteral("/gifts.json");
    if (QFileInfo::exists(giftsFile)) {
        const auto gifts = readJsonObject(giftsFile, error);
        if (!gifts) return std::nullopt;
        data.gifts = gifts->value("gifts", Json::array());
        data.powerUpGifts = gifts->value("powerUpGifts", Json::array());
        data.feedposts = gifts->value("feedposts", Json::object());
        data.facebookFriends = gifts->value("facebookFriends", Json::array());
        if (!data.gifts.is_array() || !data.powerUpGifts.is_array() || !data.feedposts.is_object() ||
            !data.facebookFriends.is_array()) {
            if (error) *error = QStringLiteral("gifts.json: a list is not a list");
            return std::nullopt;
        }
    }
    // Nor does one without surveys offer any.
    const QString surveysFile = folder + QStringLiteral("/surveys.json");
    if (QFileInfo::exists(surveysFile)) {
        const auto surveys = readJsonObject(surveysFile, error);
        if (!surveys) return std::nullopt;
        data.surveys = surveys->value("surveys", Json::array());
        if (!data.surveys.is_array()) {
            if (error) *error = QStringLiteral("surveys.json: no survey list");
            return std::nullopt;
        }
    }
    // A data folder without billboards shows none.
    const QString billboardsFile = folder + QStringLiteral("/billboards.json");
    if (QFileInfo::exists(billboardsFile)) {
        const auto billboards = readJsonObject(billboardsFile, error);
        if (!billboards) return std::nullopt;
        data.billboards = billboards->value("billboards", Json::array());
        data.showcase = billboards->value("showcase", Json::array());
        data.showcaseTrigger = QString::fromStdString(billboards->value("showcaseTrigger", std::string()));
        data.giveaways = billboards->value("giveaways", Json::array());
        if (!data.billboards.is_array() || !data.showcase.is_array() || !data.giveaways.is_array()) {
            if (error) *error = QStringLiteral("billboards.json: no billboard lists");
            return std::nullopt;
        }
    }
    // Nor does one without slot machines offer any.
    const QString slotsFile = folder + QStringLiteral("/slots.json");
    if (QFileInfo::exists(slotsFile)) {
        const auto slots = readJsonObject(slotsFile, error);
        if (!slots) return std::nullopt;
        data.slots = *slots;
        if (!data.slots.value("symbols", Json()).is_array() || !data.slots.value("machines", Json()).is_array()) {
            if (error) *error = QStringLiteral("slots.json: no symbols or no machines");
            return std::nullopt;
        }
    }
    data.storePackages = packages->value("store", Json::object());
    data.paymentPackages = packages->value("payment", Json::object());
    data.boostPackages = packages->value("boosts", Json::array());
    if (!data.storePackages.is_object() || !data.paymentPackages.is_object() || !data.boostPackages.is_array()) {
        if (error) *error = QStringLiteral("packages.json: no package groups");
        return std::nullopt;
    }
    data.lobbies = (*lobbies)["lobbies"];
    if (!data.lobbies.is_array() || data.lobbies.empty()) {
        if (error) *error = QStringLiteral("lobbies.json: no lobbies");
        return std::nullopt;
    }
    const Json& table = (*levels)["levels"];
    if (!table.is_array() || table.empty()) {
        if (error) *error = QStringLiteral("levels.json: no levels");
        return std::nullopt;
    }
    qint64 previous = -1;
    for (const Json& row : table) {
        Level level;
        level.number = intAt(row, "number");
        level.xp = row.contains("xp") && row["xp"].is_number_integer() ? row["xp"].get<qint64>() : -1;
        if (level.number != static_cast<int>(data.levels.size()) + 1 || level.xp <= previous) {
            if (error) *error = QStringLiteral("levels.json: level %1 is out of order").arg(data.levels.size() + 1);
            return std::nullopt;
        }
        if (row.contains("award") && row["award"].is_object()) level.award = row["award"];
        previous = level.xp;
        data.levels.push_back(std::move(level));
    }

    const Json& start = (*player)["newPlayer"];
    data.startCoins = intAt(start, "coins");
    data.startTokens = intAt(start, "tokens");
    data.startKeys = intAt(start, "keys");
    if (start.contains("powerUps") && start["powerUps"].is_object()) data.startPowerUps = start["powerUps"];
    data.tokensPerCompletedVideo = intAt(*player, "tokensPerCompletedVideo");

    const Json& bonus = (*player)["dailyBonus"];
    data.bonusIntervalMs = qint64(intAt(bonus, "intervalSeconds", 86400)) * 1000;
    data.bonusEarlyMs = qint64(intAt(bonus, "earlySeconds", 0)) * 1000;
    data.bonusBase = partAt(bonus, "base");
    data.bonusEmail = partAt(bonus, "email");

    const Json& names = (*player)["guestNames"];
    data.guestNameMaxLength = intAt(names, "maxLength", 16);
    if (names.contains("refused") && names["refused"].is_array())
        for (const Json& word : names["refused"])
            if (word.is_string()) data.refusedWords.append(qText(word.get<std::string>()).toLower());
    return data;
}

int GameData::levelFor(qint64 xp) const {
    int level = 1;
    for (const Level& row : levels)
        if (xp >= row.xp) level = row.number;
    return level;
}

}  // namespace caldmere::devserver
