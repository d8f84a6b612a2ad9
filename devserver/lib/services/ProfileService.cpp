// "ProfileService": the player's record, levels, client settings, daily bonus, e-mail address and
// tutorial progress. Calls that change the account must name the session's own player.

#include "devserver/lib/CallContext.h"
#include "devserver/lib/Collections.h"
#include "devserver/lib/Players.h"
#include "devserver/lib/Reply.h"
#include "devserver/lib/services/Services.h"

#include <QRegularExpression>

namespace caldmere::devserver {

namespace {

const QString Service = QStringLiteral("ProfileService");

Json notSaved() { return reply::failure(code::Failed, QStringLiteral("The account could not be saved.")); }

Json withUser(CallContext& context, const Account& account) { return {{"user", userRecord(context, account)}}; }

Json settingsOf(const Account& account) {
    return {
        {"effectsMuted", account.effectsMuted}, {"musicMuted", account.musicMuted}, {"voiceMuted", account.voiceMuted}};
}

// [user id]: any player's record; friends' profiles are read this way.
Json getProfile(CallContext& context) {
    if (context.isOwnId(context.parameter(0))) return reply::ok(withUser(context, context.player()));
    const qint64 id = integerOf(context.parameter(0));
    const auto account = id > 0 ? context.store().account(id) : std::nullopt;
    if (!account) return reply::failure(code::UserNotExists, QStringLiteral("No such player."));
    return reply::ok(withUser(context, *account));
}

// The account a read names: the session's own player, or any other player (a friend's profile).
std::optional<Account> accountNamed(CallContext& context, const Json& id) {
    if (context.isOwnId(id)) return context.player();
    const qint64 number = integerOf(id);
    return number > 0 ? context.store().account(number) : std::nullopt;
}

// [user id]: the whole achievement catalogue in its order, each marked with whether that player
// owns it.
Json getAchievements(CallContext& context) {
    const auto account = accountNamed(context, context.parameter(0));
    if (!account) return reply::failure(code::UserNotExists, QStringLiteral("No such player."));
    const std::set<int> owned = context.store().achievements(account->id);
    Json list = Json::array();
    for (const Json& row : context.data().achievements) {
        const int number = int(integerOf(row.value("number", Json(0))));
        list.push_back({{"number", number},
                        {"name", row.value("name", Json(""))},
                        {"description", row.value("description", Json(""))},
                        {"image", jsonText(context.server().pictureUrl(qText(row.value("picture", std::string()))))},
                        {"own", owned.count(number) > 0},
                        {"oneTimeAward", row.value("oneTimeAward", Json::object())},
                        {"dailyAward", row.value("dailyAward", Json::object())}});
    }
    return reply::ok(std::move(list));
}

// [user id]: every city's collection, each item marked with whether that player owns it.
Json getCityCollections(CallContext& context) {
    const auto account = accountNamed(context, context.parameter(0));
    if (!account) return reply::failure(code::UserNotExists, QStringLiteral("No such player."));
    return reply::ok(
        collections::citiesFor(context.server(), context.data(), context.store().collectionItems(account->id)));
}

// [user id]: the level table, in level order.
Json getLevels(CallContext& context) {
    Json levels = Json::array();
    for (const Level& level : context.data().levels)
        levels.push_back({{"number", level.number}, {"xp", level.xp}, {"award", level.award}});
    return reply::ok(std::move(levels));
}

// [user id]
Json getClientSettings(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    return reply::ok(settingsOf(context.player()));
}

// [settings, user id]: the three sound switches; other keys are not kept.
Json saveClientSettings(CallContext& context) {
    if (!context.isOwnId(context.parameter(1))) return CallContext::notYours();
    const Json& settings = context.parameter(0);
    if (!settings.is_object()) return reply::failure(code::InvalidParameter, QStringLiteral("No settings."));
    Account& account = context.player();
    const auto take = [&settings](const char* key, bool& value) {
        const auto it = settings.find(key);
        if (it != settings.end() && it->is_boolean()) value = it->get<bool>();
    };
    take("effectsMuted", account.effectsMuted);
    take("musicMuted", account.musicMuted);
    take("voiceMuted", account.voiceMuted);
    if (!context.store().save(account)) return notSaved();
    return reply::ok(settingsOf(account));
}

// [user id]: the bonus as it stands, paying nothing.
Json getDailyBonusStatus(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    return reply::ok(dailyBonus::status(context.data(), context.player(), context.now()));
}

// [user id]: pays the bonus when it is due (the client's timer claims a moment early), with the player's
// record after it.
Json claimDailyBonus(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    Account& account = context.player();
    bool paid = false;
    Json bonus = dailyBonus::claim(context.data(), account, context.now(), &paid);
    if (paid) {
        if (!context.store().save(account)) return notSaved();
        bonus["user"] = userRecord(context, account);
    }
    return reply::ok(std::move(bonus));
}

// [address, user id]
Json updateEmail(CallContext& context) {
    if (!context.isOwnId(context.parameter(1))) return CallContext::notYours();
    static const QRegularExpression shape(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    const QString address = textOf(context.parameter(0)).trimmed();
    if (address.size() > 254 || !shape.match(address).hasMatch())
        return reply::failure(code::InvalidParameter, QStringLiteral("The address is not an e-mail address."));
    Account& account = context.player();
    account.email = address;
    if (!context.store().save(account)) return notSaved();
    return reply::ok(withUser(context, account));
}

// What finishing the first-game tutorial pays, once: its bingo and its one chest.
constexpr int TutorialBingoXp = 50;
constexpr int TutorialBingoCoins = 600;
constexpr int TutorialBingoTokens = 10;
constexpr int TutorialChestCoins = 100;

// [tutorial type, user id]; skipping a tutorial ends it as completing it does, but pays nothing.
Json endTutorial(CallContext& context, bool completed) {
    if (!context.isOwnId(context.parameter(1))) return CallContext::notYours();
    const QString type = textOf(context.parameter(0));
    Account& account = context.player();
    Json awards = Json::object();
    if (type == QLatin1String("bingo")) {
        // The tutorial's round pays its bingo and its chest the first time it is completed.
        if (completed && !account.completedTutorial) {
            account.xp += TutorialBingoXp;
            account.coins += TutorialBingoCoins + TutorialChestCoins;
            account.tokens += TutorialBingoTokens;
            awards = {{"bingo",
                       {{"items",
                         {{"xp", TutorialBingoXp}, {"coins", TutorialBingoCoins}, {"tokens", TutorialBingoTokens}}}}},
                      {"chest", {{"items", {{"coins", TutorialChestCoins}}}}}};
        }
        account.completedTutorial = true;
    } else if (type == QLatin1String("slots")) {
        account.completedSlotsTutorial = true;
    } else {
        return reply::failure(code::InvalidParameter, QStringLiteral("No such tutorial."));
    }
    if (!context.store().save(account)) return notSaved();
    Json result = withUser(context, account);
    if (!awards.empty()) result["awards"] = awards;
    return reply::ok(std::move(result));
}

Json skipTutorial(CallContext& context) { return endTutorial(context, false); }
Json completeTutorial(CallContext& context) { return endTutorial(context, true); }

}  // namespace

void addProfileService(HandlerTable& table) {
    table.add(Service, QStringLiteral("getProfile"), getProfile);
    table.add(Service, QStringLiteral("getLevels"), getLevels);
    table.add(Service, QStringLiteral("getAchievements"), getAchievements);
    table.add(Service, QStringLiteral("getCityCollections"), getCityCollections);
    table.add(Service, QStringLiteral("getClientSettings"), getClientSettings);
    table.add(Service, QStringLiteral("saveClientSettings"), saveClientSettings);
    table.add(Service, QStringLiteral("getDailyBonusStatus"), getDailyBonusStatus);
    table.add(Service, QStringLiteral("claimDailyBonus"), claimDailyBonus);
    table.add(Service, QStringLiteral("updateEmail"), updateEmail);
    table.add(Service, QStringLiteral("skipTutorial"), skipTutorial);
    table.add(Service, QStringLiteral("completeTutorial"), completeTutorial);
}

}  // namespace caldmere::devserver
