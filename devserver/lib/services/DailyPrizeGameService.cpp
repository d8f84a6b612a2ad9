// "DailyPrizeGameService": the once-a-day prize wheel. Each calendar day (UTC, on the server's
// clock) gives one free spin; a spin on the day after the last one moves the run on by a day, a
// missed day starts it again at day 1. Spins bought through the store wait for the next play. The
// server picks the prize by the wheel's weights and pays it into the account at once; the client
// only shows it.

#include "devserver/lib/CallContext.h"
#include "devserver/lib/Players.h"
#include "devserver/lib/Reply.h"
#include "devserver/lib/services/Services.h"

namespace caldmere::devserver {

namespace {

const QString Service = QStringLiteral("DailyPrizeGameService");
constexpr qint64 DayMs = 24 * 3600 * 1000;
constexpr int NoSpinLeft = -801;
constexpr int NoPrizes = -802;

struct Today {
    bool freeSpin = false;
    int day = 1;
    qint64 nextInSeconds = 0;
};

Today today(const GameData& data, const Store::PrizeGame& game, qint64 now) {
    Today t;
    const qint64 dayNumber = now / DayMs;
    const qint64 lastFree = game.freeSpinAt / DayMs;
    t.freeSpin = game.freeSpinAt == 0 || lastFree < dayNumber;
    if (!t.freeSpin)
        t.day = std::clamp(game.day, 1, data.prizeDays);
    else if (game.freeSpinAt != 0 && lastFree == dayNumber - 1)
        t.day = game.day % data.prizeDays + 1;
    t.nextInSeconds = t.freeSpin ? 0 : ((dayNumber + 1) * DayMs - now + 999) / 1000;
    return t;
}

Json prizeRecord(CallContext& context, const Json& prize) {
    return Json{{"id", prize.value("id", std::string())},
                {"name", prize.value("name", std::string())},
                {"description", ""},
                {"image_url", jsonText(context.server().pictureUrl(textOf(prize.value("picture", Json("")))))},
                {"level", prize.value("level", 1)},
                {"items", prize.value("items", Json::object())}};
}

Json status(const Today& t, const Store::PrizeGame& game) {
    return Json{
        {"freeGameAllowed", t.freeSpin}, {"subscriptionGameAllowed", false}, {"paidGameAllowed", game.paidSpins > 0}};
}

// [user id]
Json getGame(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    const Store::PrizeGame game = context.store().prizeGame(context.player().id);
    const Today t = today(context.data(), game, context.now());
    Json prizes = Json::array();
    for (const Json& prize : context.data().prizes) prizes.push_back(prizeRecord(context, prize));
    Json result = status(t, game);
    result["prizes"] = std::move(prizes);
    result["day"] = t.day;
    const Json spin = prizeSpinPackage(context.data());
    result["paidEntryPackage"] = spin.is_object() ? Json{{"id", spin.value("id", std::string())},
                                                         {"usdPrice", spin.value("usdPrice", std::string())},
                                                         {"name", spin.value("name", std::string())},
                                                         {"items", Json::object()}}
                                                  : Json();
    result["nextGame"] = Json{{"in", t.nextInSeconds}};
    return reply::ok(std::move(result));
}

// The prize by the wheel's weights (1 for a prize without one).
const Json& pickPrize(CallContext& context) {
    const Json& prizes = context.data().prizes;
    int total = 0;
    for (const Json& prize : prizes) total += std::max(0, prize.value("weight", 1));
    int roll = context.random().between(1, std::max(1, total));
    for (const Json& prize : prizes) {
        roll -= std::max(0, prize.value("weight", 1));
        if (roll <= 0) return prize;
    }
    return prizes.back();
}

// [user id, day]: the free spin of the day, else a bought one.
Json play(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    if (context.data().prizes.empty()) return reply::refusal(NoPrizes, QStringLiteral("The wheel has no prizes."));
    Account& account = context.player();
    Store::PrizeGame game = context.store().prizeGame(account.id);
    const Today t = today(context.data(), game, context.now());
    if (t.freeSpin) {
        game.day = t.day;
        game.freeSpinAt = context.now();
    } else if (game.paidSpins > 0) {
        --game.paidSpins;
    } else {
        return reply::refusal(NoSpinLeft, QStringLiteral("No spin is left today."));
    }
    const Json& prize = pickPrize(context);
    const Json items = prize.value("items", Json::object());
    account.coins += items.value("coins", 0);
    account.tokens += items.value("tokens", 0);
    account.keys += items.value("keys", 0);
    givePowerUps(account, items.value("powerUps", 0));
    if (!context.store().save(account) || !context.store().savePrizeGame(account.id, game))
        return reply::failure(code::Failed, QStringLiteral("The account could not be saved."));
    return reply::ok(Json{{"prize", prizeRecord(context, prize)},
                          {"user", userRecord(context, account)},
                          {"status", status(today(context.data(), game, context.now()), game)}});
}

}  // namespace

void addDailyPrizeGameService(HandlerTable& table) {
    table.add(Service, QStringLiteral("getGame"), getGame);
    table.add(Service, QStringLiteral("play"), play);
}

}  // namespace caldmere::devserver
