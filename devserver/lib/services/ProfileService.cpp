// "ProfileService": the player's record, levels, client settings, daily bonus, e-mail address and
// tutorial progress. Calls that change the account must name the session's own player.

#include "devserver/lib/CallContext.h"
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

// [tutorial type, user id]; skipping a tutorial ends it as completing it does.
Json endTutorial(CallContext& context) {
    if (!context.isOwnId(context.parameter(1))) return CallContext::notYours();
    const QString type = textOf(context.parameter(0));
    Account& account = context.player();
    if (type == QLatin1String("bingo"))
        account.completedTutorial = true;
    else if (type == QLatin1String("slots"))
        account.completedSlotsTutorial = true;
    else
        return reply::failure(code::InvalidParameter, QStringLiteral("No such tutorial."));
    if (!context.store().save(account)) return notSaved();
    return reply::ok(withUser(context, account));
}

}  // namespace

void addProfileService(HandlerTable& table) {
    table.add(Service, QStringLiteral("getProfile"), getProfile);
    table.add(Service, QStringLiteral("getLevels"), getLevels);
    table.add(Service, QStringLiteral("getClientSettings"), getClientSettings);
    table.add(Service, QStringLiteral("saveClientSettings"), saveClientSettings);
    table.add(Service, QStringLiteral("getDailyBonusStatus"), getDailyBonusStatus);
    table.add(Service, QStringLiteral("claimDailyBonus"), claimDailyBonus);
    table.add(Service, QStringLiteral("updateEmail"), updateEmail);
    table.add(Service, QStringLiteral("skipTutorial"), endTutorial);
    table.add(Service, QStringLiteral("completeTutorial"), endTutorial);
}

}  // namespace caldmere::devserver
