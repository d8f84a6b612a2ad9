/*
 * Builds the records the client reads about a player and applies the rules that change balances:
 * level awards, counted power-ups and the daily bonus. The user record joins the account with the
 * game data's level and bonus tables and with the sessions, orders and boosts in the store.
 * Functions that take a changeable account alter only the object in memory, so a caller pays
 * first, saves next and builds a record from that same object. Times are passed in or read from
 * the server's clock, in milliseconds.
 */
#include "devserver/lib/Players.h"

#include "devserver/lib/CallContext.h"

namespace caldmere::devserver {

// Numbers outside 1 to 18 are pulled to the nearest end, so 0 gives avatar_m1 and 25 gives
// avatar_w9. From 10 on, 9 is taken off: 10 becomes avatar_w1.
QString avatarPicture(int avatarId) {
    const int id = std::clamp(avatarId, 1, 18);
    return id <= 9 ? QStringLiteral("avatars/avatar_m%1.png").arg(id)
                   : QStringLiteral("avatars/avatar_w%1.png").arg(id - 9);
}

// The id stays unset here, because the database assigns it when Store::create inserts the row.
Account newAccount(const GameData& data, qint64 now) {
    Account account;
    account.coins = data.startCoins;
    account.tokens = data.startTokens;
    account.keys = data.startKeys;
    account.powerUps = data.startPowerUps;
    account.bonusDueAt = now;
    account.createdAt = now;
    return account;
}

// The caller must have added the new experience to the account already; xpBefore is the total
// before that. The pointers refer into data.levels, so they hold only as long as that list is left
// alone.
std::vector<const Level*> payLevelsReached(const GameData& data, Account& account, qint64 xpBefore) {
    const int before = data.levelFor(xpBefore);
    const int after = data.levelFor(account.xp);
    std::vector<const Level*> reached;
    for (const Level& level : data.levels) {
        // Going from level 3 to level 5 pays 4 and 5: the old level is left out and the new one
        // counted. When the level has not changed, nothing passes.
        if (level.number <= before || level.number > after) continue;
        account.coins += int(integerOf(level.award.value("coins", Json(0))));
        account.tokens += int(integerOf(level.award.value("tokens", Json(0))));
        account.keys += int(integerOf(level.award.value("keys", Json(0))));
        reached.push_back(&level);
    }
    return reached;
}

// The user part shows the account as it stands now, so after a jump of several levels each message
// carries the final balances.
Json levelUpData(CallContext& context, const Level& level, const Account& account) {
    return {{"level", {{"number", level.number}, {"xp", level.xp}, {"award", level.award}}},
            {"award", level.award},
            {"user", userRecord(context, account)}};
}

Json userRecord(CallContext& context, const Account& account) { return userRecord(context.server(), account); }

Json userRecord(DevServer& server, const Account& account) {
    const GameData& data = server.data();
    const qint64 now = server.clock().now();
    // An account without a session gives 0, which must count as offline and not as a very old
    // heartbeat.
    const qint64 seen = server.store().lastSeen(account.id);
    const bool online = seen > 0 && now - seen < OnlineWindowMs;
    Json powerUps = Json::object();
    // Each kind is listed even when the player has none; a missing or non-integer entry is sent as
    // 0.
    for (int kind = 1010; kind <= 1018; ++kind) {
        const std::string key = std::to_string(kind);
        const auto it = account.powerUps.find(key);
        powerUps[key] = it != account.powerUps.end() && it->is_number_integer() ? it->get<int>() : 0;
    }
    Json user = Json::object();
    user["id"] = jsonText(account.idText());
    user["name"] = jsonText(account.name);
    user["displayName"] = jsonText(account.name);
    user["facebookId"] = jsonText(account.facebookId);
    user["avatarId"] = account.avatarId;
    user["avatarTemplateId"] = account.avatarId;
    user["avatar"] = jsonText(QString::number(account.avatarId));
    user["avatarUrl"] = jsonText(server.pictureUrl(avatarPicture(account.avatarId)));
    user["token"] = account.tokens;
    user["tokens"] = account.tokens;
    user["coin"] = account.coins;
    user["coins"] = account.coins;
    user["keys"] = account.keys;
    user["xp"] = account.xp;
    user["level"] = data.levelFor(account.xp);
    user["bingos"] = account.bingos;
    user["dailyTokenBonusRate"] = dailyBonus::tokensPerDay(data, account);
    user["dailyCoinBonus"] = dailyBonus::coinsPerDay(data, account);
    user["splitKey"] = "";
    user["isNew"] = account.logins <= 1;
    user["online"] = online;
    // Any credited money purchase turns off the adverts for good.
    user["premium"] = !server.store().creditedOrders(account.id).isEmpty();
    user["canGift"] = false;
    user["canRequestGifts"] = false;
    user["completedTutorial"] = account.completedTutorial;
    user["completedSlotsTutorial"] = account.completedSlotsTutorial;
    user["isPlatinumSubscriber"] = false;
    user["hasEmail"] = !account.email.isEmpty();
    user["tokensPerCompletedVideo"] = data.tokensPerCompletedVideo;
    user["slotGamesPlayed"] = 0;
    user["slotGamesWon"] = 0;
    user["classicSlotGamesPlayed"] = 0;
    user["classicSlotBigWins"] = 0;
    user["achievementRank"] = 0.0;
    user["boosts"] = server.store().runningBoosts(account.id, now);
    user["powerUps"] = powerUps;
    return user;
}

// Json() is null, the answer when the group is missing, empty or not a list.
Json prizeSpinPackage(const GameData& data) {
    const Json group = data.paymentPackages.value("dpg", Json::array());
    return group.is_array() && !group.empty() ? group.front() : Json();
}

// Both object checks come before value(), which throws on anything but an object. They also mean
// that without a "dpg" package nothing counts as the prize spin.
bool isPrizeSpin(const GameData& data, const Json& package) {
    const Json spin = prizeSpinPackage(data);
    return spin.is_object() && package.is_object() &&
           spin.value("id", std::string()) == package.value("id", std::string());
}

void givePowerUps(Account& account, int count) {
    // The power-up kinds a user record lists.
    constexpr int FirstPowerUp = 1010;
    constexpr int LastPowerUp = 1018;
    for (int i = 0; i < count; ++i) {
        // The remainder wraps after nine kinds: a count of 11 gives one of each, then a second of
        // 1010 and 1011. Indexing creates a missing kind as null, which the next line reads as 0.
        Json& owned = account.powerUps[std::to_string(FirstPowerUp + i % (LastPowerUp - FirstPowerUp + 1))];
        owned = (owned.is_number_integer() ? owned.get<int>() : 0) + 1;
    }
}

namespace dailyBonus {

namespace {

Json part(const BonusPart& part) { return {{"tokens", part.tokens}, {"coins", part.coins}}; }

// Rounds up, so the client never comes back too soon: 1500 ms gives 2. The floor of 1 keeps a time
// already past from reading as 0, which means due.
qint64 secondsUntil(qint64 dueAt, qint64 now) { return std::max<qint64>(1, (dueAt - now + 999) / 1000); }

Json record(qint64 in, Json amounts, qint64 nextIn, Json nextAmounts) {
    return {
        {"in", in}, {"amounts", std::move(amounts)}, {"next", {{"in", nextIn}, {"amounts", std::move(nextAmounts)}}}};
}

}  // namespace

// A claim up to bonusEarlyMs before the due time is accepted.
bool isDue(const GameData& data, const Account& account, qint64 now) {
    return now + data.bonusEarlyMs >= account.bonusDueAt;
}

Json amounts(const GameData& data, const Account& account) {
    Json parts = Json::object();
    parts["base"] = part(data.bonusBase);
    if (!account.email.isEmpty()) parts["email"] = part(data.bonusEmail);
    return parts;
}

int tokensPerDay(const GameData& data, const Account& account) {
    return data.bonusBase.tokens + (account.email.isEmpty() ? 0 : data.bonusEmail.tokens);
}

int coinsPerDay(const GameData& data, const Account& account) {
    return data.bonusBase.coins + (account.email.isEmpty() ? 0 : data.bonusEmail.coins);
}

// Does not test whether the bonus is due; claim does that first. The next due time counts from now
// and not from the old due time, so missed days do not pile up.
Json pay(const GameData& data, Account& account, qint64 now) {
    const Json paid = amounts(data, account);
    account.tokens += tokensPerDay(data, account);
    account.coins += coinsPerDay(data, account);
    account.bonusDueAt = now + data.bonusIntervalMs;
    return record(0, paid, secondsUntil(account.bonusDueAt, now), amounts(data, account));
}

Json status(const GameData& data, const Account& account, qint64 now) {
    const Json parts = amounts(data, account);
    // When due, `next` is worked out as if the bonus were paid at this moment. When not due, the
    // coming bonus is also the next one, so both halves are the same.
    if (isDue(data, account, now)) return record(0, parts, secondsUntil(now + data.bonusIntervalMs, now), parts);
    const qint64 in = secondsUntil(account.bonusDueAt, now);
    return record(in, parts, in, parts);
}

// paid must point to a bool, as it is written in either case. The test runs once, before pay moves
// the due time, so flag and record agree.
Json claim(const GameData& data, Account& account, qint64 now, bool* paid) {
    *paid = isDue(data, account, now);
    return *paid ? pay(data, account, now) : status(data, account, now);
}

}  // namespace dailyBonus

}  // namespace caldmere::devserver
