/*
 * Drives the slot machine tournaments from a repeating clock callback. The first join of a city
 * builds its machine, seats the bots and sets the ticker going; from then on tick moves the phase
 * forward, lets the bots spin and publishes the standing. Player and bot wins both reach the
 * points through score, and the change to summation pays the accounts from those points before a
 * later starting phase resets them. All of it works on the machine kept under its city id.
 */
#include "devserver/lib/rooms/SlotTournaments.h"

#include "devserver/lib/DevServer.h"
#include "devserver/lib/Players.h"

#include <algorithm>
#include <cmath>

namespace caldmere::devserver {

namespace {

const char* const BotNames[] = {"Reel Rosa",  "Lucky Lev", "Cherry Chen", "Bar Baptiste", "Seven Sofia",
                                "Jackpot Jo", "Spin Sami", "Golden Gus",  "Wild Wanda",   "Bell Bruno"};

// A key that is missing or holds something other than a number gives the fallback, so a partly
// filled rules row still works.
int intOf(const Json& rules, const char* key, int fallback) {
    const auto it = rules.find(key);
    return it != rules.end() && it->is_number() ? it->get<int>() : fallback;
}

}  // namespace

// The pointer leads into the server's game data; start copies the rules from it, so a running
// machine keeps its own set.
const Json* SlotTournaments::rulesOf(qint64 cityId) const {
    const Json& slots = server_.data().slots;
    const auto machines = slots.find("machines");
    if (machines == slots.end() || !machines->is_array()) return nullptr;
    for (const Json& machine : *machines)
        if (machine.value("cityId", qint64(0)) == cityId && machine.contains("tournament") &&
            machine["tournament"].is_object())
            return &machine["tournament"];
    return nullptr;
}

Json SlotTournaments::record(qint64 cityId) const {
    if (!rulesOf(cityId)) return nullptr;
    const QString id = QStringLiteral("slots-tournament:%1").arg(cityId);
    return {{"id", jsonText(id)}, {"channel", jsonText(id)}};
}

const Tournament* SlotTournaments::find(const QString& tournamentId) const {
    for (const auto& [cityId, machine] : machines_)
        if (machine->tournament.id == tournamentId) return &machine->tournament;
    return nullptr;
}

// Needs a city that has rules, since they are dereferenced unchecked below; join tests this first.
// A machine already there is returned untouched, with its round and points.
SlotTournaments::Machine& SlotTournaments::start(qint64 cityId) {
    auto& slot = machines_[cityId];
    if (slot) return *slot;
    // Held by pointer so that the address stays the same; the ticker's lambda keeps a reference to
    // it.
    slot = std::make_unique<Machine>();
    Machine& machine = *slot;
    machine.cityId = cityId;
    machine.rules = *rulesOf(cityId);
    machine.tournament.id = qText(record(cityId)["id"].get<std::string>());
    // No more bots than names, so no two at one machine share a name. City 3 with 4 bots takes
    // names 3 to 6, counted from 0, and avatars 4, 9, 14 and 1.
    const int bots = std::clamp(intOf(machine.rules, "bots", 4), 0, int(std::size(BotNames)));
    for (int i = 0; i < bots; ++i) {
        const int avatar = 1 + int((cityId * 7 + i * 5) % 18);
        machine.bots.push_back({QStringLiteral("slot-bot:%1:%2").arg(cityId).arg(i + 1),
                                QString::fromUtf8(BotNames[(cityId + i) % std::size(BotNames)]),
                                server_.pictureUrl(avatarPicture(avatar))});
    }
    // Comes after the bot list is filled, because this phase seats the bots from it, and before
    // the ticker, which compares the time with endsAt.
    enter(machine, tournament::Starting);
    machine.tournament.ticker = server_.clock().every(tournament::StatusMs, [this, &machine] { tick(machine); });
    return machine;
}

void SlotTournaments::add(Machine& machine, const QString& id, const QString& name, const QString& avatarUrl) {
    Tournament& t = machine.tournament;
    // Opening the machine again during a round keeps the points already won.
    if (t.find(id)) return;
    t.players.push_back({id, name, avatarUrl, 0});
    t.fresh.insert(id);
}

void SlotTournaments::join(qint64 cityId, const QString& playerId, const QString& name, const QString& avatarUrl) {
    if (!rulesOf(cityId)) return;
    Machine& machine = start(cityId);
    add(machine, playerId, name, avatarUrl);
}

void SlotTournaments::score(qint64 cityId, const QString& playerId, qint64 coins) {
    const auto it = machines_.find(cityId);
    if (it == machines_.end() || coins <= 0) return;
    Tournament& t = it->second->tournament;
    // The state decides, not endsAt: a win after the time is up still counts until the next tick
    // changes the phase.
    if (t.state != tournament::Running) return;
    if (TournamentPlayer* entry = t.find(playerId)) {
        entry->points += coins;
        t.changed.insert(playerId);
    }
}

void SlotTournaments::enter(Machine& machine, const QString& state) {
    Tournament& t = machine.tournament;
    // Pays while the points of the finished round are still in place.
    if (state == tournament::Summation) pay(machine);
    if (state == tournament::Starting) {
        // A new round: the players stay on, from nothing; the bots sit down again.
        std::vector<TournamentPlayer> players = std::move(t.players);
        // A moved-from vector has no guaranteed content, so it is emptied before add searches it
        // for duplicates.
        t.players.clear();
        t.changed.clear();
        t.fresh.clear();
        for (const Bot& bot : machine.bots) add(machine, bot.id, bot.name, bot.avatarUrl);
        for (const TournamentPlayer& player : players)
            if (!player.id.startsWith(QStringLiteral("slot-bot:")))
                add(machine, player.id, player.name, player.avatarUrl);
    }
    t.state = state;
    // Counted from now and not from the old endsAt, so a late tick delays the later phases instead
    // of shortening them.
    t.endsAt = server_.clock().now() + phaseMs(machine, state);
}

// Real milliseconds of a phase, shortened by the server's pace: 300 seconds at pace 60 give 300 *
// 1000 / 60 = 5000. A state outside the table makes at() throw.
qint64 SlotTournaments::phaseMs(const Machine& machine, const QString& state) const {
    static const std::map<QString, std::pair<const char*, int>> seconds = {
        {tournament::Running, {"runningSeconds", 300}},
        {tournament::Summation, {"summationSeconds", 10}},
        {tournament::Countdown, {"countdownSeconds", 30}},
        {tournament::Starting, {"startingSeconds", 5}}};
    const auto& [key, fallback] = seconds.at(state);
    const double ms = std::max(1, intOf(machine.rules, key, fallback)) * 1000.0 / server_.options().pace;
    return std::max<qint64>(1, std::llround(ms));
}

void SlotTournaments::botsSpin(Machine& machine) {
    // Each bot pulls the lever now and then and sometimes wins a line's worth of coins.
    const int chance = std::clamp(intOf(machine.rules, "botWinPercent", 30), 0, 100);
    // The wins come in steps of 5. The + 1 below keeps the upper bound at 1 or more for a small
    // limit: 3 / 5 + 1 is 1.
    const int most = std::max(1, intOf(machine.rules, "botMostWin", 500));
    for (const Bot& bot : machine.bots) {
        if (server_.random().between(1, 100) > chance) continue;
        score(machine.cityId, bot.id, qint64(server_.random().between(1, most / 5 + 1)) * 5);
    }
}

void SlotTournaments::pay(Machine& machine) {
    const Json prizes = machine.rules.value("rewards", Json::array());
    const Json board = machine.tournament.leaderboard();
    // Prizes go by row of the board, bots included: if a bot leads, the first prize goes to nobody
    // and the player behind it gets the second. A player without points or beyond the last prize
    // gets an empty prize but is still told the result.
    for (std::size_t i = 0; i < board.size(); ++i) {
        std::optional<Account> account = Tournament::accountOf(server_.store(), board[i]);
        if (!account) continue;  // a bot hears nothing
        Json prize = i < prizes.size() && board[i].value("points", qint64(0)) > 0 ? prizes[i] : Json::object();
        account->coins += prize.value("coins", 0);
        account->tokens += prize.value("tokens", 0);
        for (const Json& product : prize.value("products", Json::array())) {
            if (!product.contains("effect") || !product["effect"].is_number_integer()) continue;
            const std::string kind = std::to_string(product["effect"].get<int>());
            // Adds to what the player holds: 2 of a kind and a count of 3 make 5; a product
            // without a count adds 1.
            account->powerUps[kind] = account->powerUps.value(kind, 0) + product.value("count", 1);
        }
        server_.store().save(*account);
        Json rewards = {{"coins", prize.value("coins", 0)}, {"tokens", prize.value("tokens", 0)}};
        if (prize.contains("products")) rewards["products"] = prize["products"];
        Json data = {{"tournamentId", jsonText(machine.tournament.id)},
                     {"place", board[i].value("place", int(i) + 1)},
                     {"points", board[i].value("points", qint64(0))},
                     {"rewards", std::move(rewards)},
                     {"user", userRecord(server_, *account)}};
        server_.outbox().publish(machine.tournament.id, privateKey(account->idText(), QStringLiteral("tournament")),
                                 {{"type", "user-finished-tournament"}, {"data", std::move(data)}});
    }
}

void SlotTournaments::tick(Machine& machine) {
    Tournament& t = machine.tournament;
    // At most one phase change per tick, so even a phase shorter than the tick interval is
    // published once. As the change comes first, bots spin on the tick that opens the running
    // phase but not on the one that closes it.
    if (server_.clock().now() >= t.endsAt) enter(machine, t.nextState());
    if (t.state == tournament::Running) botsSpin(machine);
    server_.outbox().publish(t.id, publicKey(QStringLiteral("tournament")),
                             t.takeStatus(server_.clock().now(), machine.rules.value("rewards", Json::array())));
}

}  // namespace caldmere::devserver
