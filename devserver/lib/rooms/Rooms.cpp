/*
 * Runs the bingo rooms on clock timers, one room for each loaded city. Joining a resting room
 * fills it with bots and starts a round, which passes through waiting, countdown, eyes down,
 * called numbers and finishing, then begins again while humans remain. Between timer steps players
 * buy cards and call bingos, which change the same Room in place, and bots are judged by the same
 * card checks. News leaves through the server's outbox. A city with tournament rules also keeps a
 * repeating scoreboard, which good bingos feed and whose prizes are saved to the store.
 */
#include "devserver/lib/rooms/Rooms.h"

#include "devserver/lib/CallContext.h"
#include "devserver/lib/DevServer.h"
#include "devserver/lib/GameData.h"
#include "devserver/lib/Reply.h"

#include <algorithm>
#include <cmath>

namespace caldmere::devserver {

namespace {

// A missing key or a value that is not an integer, such as 2.5 or "3", gives the fallback, so an
// odd entry in the data leaves the default standing instead of throwing.
int intAt(const Json& object, const char* key, int fallback) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

QString textAt(const Json& object, const char* key, const QString& fallback = {}) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? qText(it->get<std::string>()) : fallback;
}

// The rules as the defaults give them, with the keys of `row` over them.
RoomRules readRules(const Json& row, RoomRules rules) {
    // Each key missing from the row keeps what rules already holds, so calls can be layered:
    // load() first puts the file's "rules" over the built-in values, then a city's own entry over
    // that result.
    rules.restoreCardPrice = intAt(row, "restoreCardPrice", rules.restoreCardPrice);
    rules.cardDaubsCheckPrice = intAt(row, "cardDaubsCheckPrice", rules.cardDaubsCheckPrice);
    rules.xpPerDaub = intAt(row, "xpPerDaub", rules.xpPerDaub);
    rules.coinSlotLow = intAt(row, "coinSlotLow", rules.coinSlotLow);
    // The high end is lifted to the low end because newCard() draws between the two: low 10 with
    // high 4 becomes 10 to 10. The low end must therefore be read first.
    rules.coinSlotHigh = std::max(rules.coinSlotLow, intAt(row, "coinSlotHigh", rules.coinSlotHigh));
    // At least one second, since callNext() turns this into the wait before the next ball.
    rules.timeBetweenNumbers = std::max(1, intAt(row, "timeBetweenNumbers", rules.timeBetweenNumbers));
    rules.powerUpCooldown = intAt(row, "powerUpCooldown", rules.powerUpCooldown);
    if (row.contains("powerUpOdds") && row["powerUpOdds"].is_object()) rules.powerUpOdds = row["powerUpOdds"];
    // A list in the row replaces the one from the defaults and is not added to it; entries that
    // are not integers are dropped.
    if (row.contains("permittedPowerUps") && row["permittedPowerUps"].is_array()) {
        rules.permittedPowerUps.clear();
        for (const Json& kind : row["permittedPowerUps"])
            if (kind.is_number_integer()) rules.permittedPowerUps.push_back(kind.get<int>());
    }
    if (row.contains("freePowerUps") && row["freePowerUps"].is_boolean())
        rules.freePowerUps = row["freePowerUps"].get<bool>();
    rules.bingos = std::max(1, intAt(row, "bingos", rules.bingos));
    rules.bots = std::clamp(intAt(row, "bots", rules.bots), 0, 20);
    // The lower bound of 1 matters to botsBuy(), which draws a number of cards between 1 and this
    // limit.
    rules.maxCards = std::clamp(intAt(row, "maxCards", rules.maxCards), 1, 4);
    // A card has 25 squares and the middle one is free, so 24 is the most that can carry coins.
    rules.coinSquaresPerCard = std::clamp(intAt(row, "coinSquaresPerCard", rules.coinSquaresPerCard), 0, 24);
    rules.treasureSquarePercent = std::clamp(intAt(row, "treasureSquarePercent", rules.treasureSquarePercent), 0, 100);
    // These objects are replaced whole. A city that gives its own bingoAwards must list both
    // tokens and coins, as the kinds it leaves out are not filled in from the defaults.
    if (row.contains("bingoAwards") && row["bingoAwards"].is_object()) rules.bingoAwards = row["bingoAwards"];
    if (row.contains("superCharged") && row["superCharged"].is_object()) rules.superCharged = row["superCharged"];
    if (row.contains("tournament") && row["tournament"].is_object()) rules.tournament = row["tournament"];
    return rules;
}

// The patterns of a card: its columns, rows, both diagonals and the four corners, as squares (column, row).
const std::vector<std::vector<std::pair<int, int>>>& patterns() {
    // Built once, at the first call: 5 columns, 5 rows, 2 diagonals and the corners make 13
    // patterns. wins() tries them in this order and stops at the first whole one.
    static const auto list = [] {
        std::vector<std::vector<std::pair<int, int>>> all;
        for (int c = 0; c < 5; ++c) {
            std::vector<std::pair<int, int>> column;
            for (int r = 0; r < 5; ++r) column.emplace_back(c, r);
            all.push_back(column);
        }
        for (int r = 0; r < 5; ++r) {
            std::vector<std::pair<int, int>> row;
            for (int c = 0; c < 5; ++c) row.emplace_back(c, r);
            all.push_back(row);
        }
        // For i = 1 the squares are (1, 1) going down and (1, 3) going up. Both lines pass through
        // the free middle (2, 2), so a diagonal needs four numbers.
        std::vector<std::pair<int, int>> down, up;
        for (int i = 0; i < 5; ++i) {
            down.emplace_back(i, i);
            up.emplace_back(i, 4 - i);
        }
        all.push_back(down);
        all.push_back(up);
        all.push_back({{0, 0}, {0, 4}, {4, 4}, {4, 0}});
        return all;
    }();
    return list;
}

Json intList(const std::vector<int>& numbers) {
    Json list = Json::array();
    for (int number : numbers) list.push_back(number);
    return list;
}

}  // namespace

// Ranks without an entry of their own get the table's last one: with {"1": 50, "2": 30}, rank 2
// gives 30 and so does rank 5. An unknown kind or an empty table gives 0.
int RoomRules::award(const char* kind, int rank) const {
    const auto table = bingoAwards.find(kind);
    if (table == bingoAwards.end() || !table->is_object() || table->empty()) return 0;
    const std::string place = std::to_string(rank);
    // The contains() test has to come first, because operator[] on a const object must not be
    // given a key that is not there.
    if (table->contains(place) && (*table)[place].is_number_integer()) return (*table)[place].get<int>();
    const Json& last = table->back();
    return last.is_number_integer() ? last.get<int>() : 0;
}

// The rules, bots and chat lines come from rooms.json, but the cities come from the lobbies
// already in the game data. The load fails when no bingo city is left after the slot machines are
// skipped.
std::optional<RoomData> RoomData::load(const QString& folder, const GameData& game, QString* error) {
    const auto file = readJsonObject(folder + QStringLiteral("/rooms.json"), error);
    if (!file) return std::nullopt;
    const RoomRules defaults = readRules(file->value("rules", Json::object()), RoomRules());
    const Json cityRules = file->value("cityRules", Json::object());

    // The rows are copied, since lobby.value() returns a temporary that ends with the inner loop.
    std::vector<std::pair<Json, QString>> rows;  // city row, lobby key
    for (const Json& lobby : game.lobbies) {
        const QString key = textAt(lobby, "key");
        for (const Json& row : lobby.value("cities", Json::array())) rows.emplace_back(row, key);
    }

    RoomData data;
    std::map<QString, int> positions;
    for (const auto& [row, lobby] : rows) {
        City city;
        city.id = intAt(row, "id", 0);
        // The two ids have different uses: realId goes into the room's id, while id is what city()
        // and roomOfCity() search by and what cityRules is keyed by.
        city.realId = intAt(row, "realId", city.id);
        city.key = textAt(row, "key");
        city.name = textAt(row, "name");
        city.lobby = lobby;
        city.type = textAt(row, "type", QStringLiteral("normal"));
        city.level = intAt(row, "level", 1);
        // Counted from 1 in each lobby, and before the skip below, so a skipped row still uses up
        // its position: with a slot machine in second place, the bingo city after it gets 3.
        city.cityIndex = ++positions[lobby];
        city.comingSoon = row.value("comingSoon", false);
        // Slot machines play no bingo and have no room here.
        if (city.id <= 0 || city.type == QLatin1String("slot")) continue;
        city.rules = readRules(cityRules.value(std::to_string(city.id), Json::object()), defaults);
        // The price and the pattern are taken from the lobby's row, not from cityRules, and
        // readRules() does not read them; hence they are set after it.
        city.rules.costPerCard = std::max(0, intAt(row, "costPerCard", defaults.costPerCard));
        city.rules.pattern = textAt(row, "pattern", defaults.pattern);
        data.cities.push_back(std::move(city));
    }
    if (data.cities.empty()) {
        if (error) *error = QStringLiteral("lobbies.json: no bingo cities");
        return std::nullopt;
    }
    // winnerRecord() has pictures for avatars 1 to 18, which is why the number is held to that
    // range.
    for (const Json& bot : file->value("bots", Json::array()))
        data.bots.push_back({textAt(bot, "name"), std::clamp(intAt(bot, "avatarId", 1), 1, 18)});
    // Both lists may be missing. The bots then stay silent, because the code that picks a line
    // first checks that its list is not empty.
    const Json lines = file->value("botLines", Json::object());
    for (const Json& line : lines.value("countdown", Json::array()))
        if (line.is_string()) data.countdownLines << qText(line.get<std::string>());
    for (const Json& line : lines.value("win", Json::array()))
        if (line.is_string()) data.winLines << qText(line.get<std::string>());
    return data;
}

// --- cards and rounds ---

bool Card::has(int number) const {
    // The free square is stored as -1, so has(-1) is true for a card made by newCard(), while
    // numbers() leaves that square out.
    for (const auto& column : columns)
        if (std::find(column.begin(), column.end(), number) != column.end()) return true;
    return false;
}

std::vector<int> Card::numbers() const {
    std::vector<int> all;
    for (const auto& column : columns)
        for (int number : column)
            if (number > 0) all.push_back(number);
    return all;
}

// The index is the card's place in the list being sent, not part of the card. Coin amounts are
// keyed by the number as text, because JSON object keys are strings.
Json Card::record(int index) const {
    Json columnsJson = Json::array();
    for (const auto& column : columns) columnsJson.push_back(Json(column));
    Json coinsJson = Json::object();
    for (const auto& [number, amount] : coins) coinsJson[std::to_string(number)] = amount;
    Json treasureJson = Json::array();
    for (int number : treasures) treasureJson.push_back(number);
    return {{"id", jsonText(id)},
            {"index", index},
            {"numbers", std::move(columnsJson)},
            {"coinsNumbers", std::move(coinsJson)},
            {"treasureNumbers", std::move(treasureJson)}};
}

// The order holds the whole draw from the start and called says how much of it is out. With an
// order of 7, 42, 3 and called at 2, 42 has been called and 3 has not. The count must not exceed
// the length of the order.
bool Round::isCalled(int number) const {
    return std::find(order.begin(), order.begin() + called, number) != order.begin() + called;
}

int Round::cardsNumber() const {
    int count = 0;
    for (const auto& [id, player] : players) count += static_cast<int>(player.cards.size());
    return count;
}

int Room::humans() const {
    return static_cast<int>(std::count_if(members.begin(), members.end(), [](const auto& m) { return !m.second.bot; }));
}

// --- the rooms ---

Rooms::Rooms(DevServer& server, RoomData data) : server_(server), data_(std::move(data)) {
    // The timers hold plain references to a Room, so each one sits behind a unique_ptr that keeps
    // its address fixed, and a resting room stays in the map.
    for (const City& city : data_.cities) {
        auto room = std::make_unique<Room>();
        room->city = city;
        room->id = QStringLiteral("city:%1:room:0").arg(city.realId);
        rooms_.emplace(room->id, std::move(room));
    }
}

Random& Rooms::random() { return server_.random(); }

// At a pace of 10, 5000 ms become 500. The result is at least 1, so a very high pace cannot turn a
// wait into zero.
qint64 Rooms::scaled(qint64 ms) const {
    return std::max<qint64>(1, static_cast<qint64>(std::llround(double(ms) / server_.options().pace)));
}

// The pointer leads into data_.cities and holds as long as that vector is not changed.
const City* Rooms::city(int id) const {
    for (const City& city : data_.cities)
        if (city.id == id) return &city;
    return nullptr;
}

Json Rooms::rulesRecord(int cityId) const {
    const City* found = city(cityId);
    if (!found) return Json::object();
    const RoomRules& rules = found->rules;
    return {{"restoreCardPrice", rules.restoreCardPrice},
            {"cardDaubsCheckPrice", rules.cardDaubsCheckPrice},
            {"xpPerDaub", rules.xpPerDaub},
            {"coinSlotLow", rules.coinSlotLow},
            {"coinSlotHigh", rules.coinSlotHigh},
            {"timeBetweenNumbers", rules.timeBetweenNumbers},
            {"powerUpCooldown", rules.powerUpCooldown},
            {"powerUpOdds", rules.powerUpOdds},
            {"permittedPowerUps", Json(rules.permittedPowerUps)},
            {"freePowerUps", rules.freePowerUps}};
}

Room* Rooms::room(const QString& id) {
    const auto it = rooms_.find(id);
    return it == rooms_.end() ? nullptr : it->second.get();
}

Room* Rooms::roomOfCity(int cityId) {
    for (auto& [id, room] : rooms_)
        if (room->city.id == cityId) return room.get();
    return nullptr;
}

// The first match is enough, because join() takes a player out of the old room before adding them
// to a new one, and bot ids come from one shared counter.
Room* Rooms::roomOf(const QString& userId) {
    for (auto& [id, room] : rooms_)
        if (room->members.count(userId)) return room.get();
    return nullptr;
}

Room& Rooms::join(const City& city, const Member& member) {
    Room& target = *roomOfCity(city.id);
    // This must happen before the member is added below. Afterwards roomOf() could find the new
    // room first and leave the player in both.
    if (Room* current = roomOf(member.id); current && current != &target) leave(*current, member.id);
    // Assigned rather than inserted, so a player who joins again gets a fresh name and avatar
    // while their cards, kept elsewhere in the room, remain.
    target.members[member.id] = member;
    // The flag keeps a second join from starting a second chain of timers. The bots go in before
    // the round starts, so that its first status already counts them among the users.
    if (!target.running) {
        target.running = true;
        fillWithBots(target);
        startRound(target);
    }
    // The tournament begins with the first player to join and is kept while the room rests. Later
    // joins just add the member to it.
    if (target.city.rules.hasTournament()) {
        if (!target.tournament) startTournament(target);
        joinTournament(target, member);
    }
    return target;
}

// Cards for this round and the next are lost. Bingos already listed among the winners stay, and so
// does the player's line in the tournament, until its next start rebuilds the list.
void Rooms::leave(Room& room, const QString& userId) {
    room.members.erase(userId);
    room.nextCards.erase(userId);
    room.round.players.erase(userId);
}

// The player remains a member of the room, and cards bought for the next round are kept.
void Rooms::leaveRound(Room& room, const QString& userId) { room.round.players.erase(userId); }

Json Rooms::status(const Room& room, bool withPlayers) const {
    const Round& r = room.round;
    int countdown = 0;
    // Rounded up to whole seconds, so 4001 ms left shows as 5, and 0 appears once the time is
    // really up.
    if (r.state == round::Countdown)
        countdown = static_cast<int>(std::max<qint64>(0, (r.countdownEndsAt - server_.clock().now() + 999) / 1000));
    const RoomRules& rules = room.city.rules;
    Json awards = {{"tokens", Json::object()}, {"coins", Json::object()}};
    for (int rank = 1; rank <= rules.bingos; ++rank) {
        awards["tokens"][std::to_string(rank)] = rules.award("tokens", rank);
        awards["coins"][std::to_string(rank)] = rules.award("coins", rank);
    }
    // isOpenToJoin is the same test that buy() uses to decide whether cards are for this round, so
    // the two have to change together.
    Json roundJson = {{"id", jsonText(r.id)},
                      {"state", jsonText(r.state)},
                      {"type", "normal"},
                      {"isOpenToJoin", r.calledBingo == 0 && r.state != round::Finishing},
                      {"countdown", countdown},
                      {"calledBingo", r.calledBingo},
                      {"leftBingo", r.leftBingo},
                      {"cardsNumber", r.cardsNumber()},
                      {"calledNumbers", intList(r.calledNumbers())},
                      {"winners", r.winners},
                      {"bingoAwards", std::move(awards)}};
    if (withPlayers) {
        Json players = Json::array();
        for (const auto& [id, player] : r.players) {
            // A player of the round may no longer be a member, in which case the name is sent
            // empty.
            const auto member = room.members.find(id);
            players.push_back({{"id", jsonText(id)},
                               {"name", jsonText(member != room.members.end() ? member->second.name : QString())},
                               {"cards", player.cards.size()}});
        }
        roundJson["players"] = std::move(players);
    }
    return {{"room",
             {{"id", jsonText(room.id)},
              {"usersNumber", static_cast<int>(room.members.size())},
              {"cityIndex", room.city.cityIndex}}},
            {"round", std::move(roundJson)}};
}

void Rooms::broadcast(const Room& room, const QString& topic, const QString& type, Json data) {
    server_.outbox().publish(room.id, publicKey(topic), {{"type", jsonText(type)}, {"data", std::move(data)}});
}

// Without a broker, a message to the very player whose call is being handled goes back through
// that call's context. Others go through the outbox under the player's private key, as do the
// cards dealt from a timer, where context is null.
void Rooms::sendTo(CallContext* context, const Room& room, const QString& userId, const QString& topic,
                   const QString& type, Json data) {
    Json message = {{"type", jsonText(type)}, {"data", std::move(data)}};
    if (context && !server_.outbox().usesBroker() && context->isOwnId(jsonText(userId)))
        context->notify(std::move(message));
    else
        server_.outbox().publish(room.id, privateKey(userId, topic), std::move(message));
}

// --- the round's phases ---

void Rooms::startRound(Room& room) {
    // The next round is built aside, because its number follows from the old one, and it replaces
    // room.round when complete.
    Round next;
    next.number = room.round.number + 1;
    next.id = room.roundId(next.number);
    next.state = round::WaitingForPlayers;
    next.leftBingo = room.city.rules.bingos;
    // The whole draw is settled here. callNext() merely walks along it, so a number cannot come up
    // twice in a round.
    for (int n = 1; n <= Balls; ++n) next.order.push_back(n);
    random().randomizeArray(next.order);
    // Cards bought for this round after the last one's first bingo.
    for (auto& [userId, cards] : room.nextCards)
        if (room.members.count(userId)) next.players[userId].cards = std::move(cards);
    // What is left here are emptied lists and the cards of players who have gone.
    room.nextCards.clear();
    room.round = std::move(next);
    broadcast(room, QStringLiteral("status"), QStringLiteral("game-status"), status(room));
    room.timer = server_.clock().after(scaled(timing::WaitingMs), [this, &room] { beginCountdown(room); });
}

void Rooms::beginCountdown(Room& room) {
    room.round.state = round::Countdown;
    room.round.countdownEndsAt = server_.clock().now() + scaled(timing::CountdownMs);
    // The bots buy before the first tick, so the first countdown status already includes their
    // cards.
    botsBuy(room);
    countdownTick(room);
}

void Rooms::countdownTick(Room& room) {
    // The end is judged by the clock and not by counting ticks, so a late tick does not lengthen
    // the countdown.
    const qint64 left = room.round.countdownEndsAt - server_.clock().now();
    if (left <= 0) {
        eyesDown(room);
        return;
    }
    broadcast(room, QStringLiteral("status"), QStringLiteral("game-status"), status(room));
    // About one tick in four brings a chat line, from a bot picked at random.
    if (!data_.countdownLines.isEmpty() && random().next() < 0.25) {
        std::vector<const Member*> bots;
        for (const auto& [id, member] : room.members)
            if (member.bot) bots.push_back(&member);
        if (!bots.empty()) {
            const Member& bot = *bots[random().between(0, int(bots.size()) - 1)];
            chat(room, bot, data_.countdownLines[random().between(0, int(data_.countdownLines.size()) - 1)]);
        }
    }
    // The last wait is cut to the time left: with 300 ms to go and a longer step, the next tick
    // comes after 300 ms and goes straight to eyes down.
    room.timer =
        server_.clock().after(std::min(left, scaled(timing::CountdownStepMs)), [this, &room] { countdownTick(room); });
}

void Rooms::eyesDown(Room& room) {
    room.round.state = round::EyesDown;
    // Players gone since they bought leave their cards behind.
    for (auto it = room.round.players.begin(); it != room.round.players.end();)
        it = room.members.count(it->first) ? std::next(it) : room.round.players.erase(it);
    broadcast(room, QStringLiteral("status"), QStringLiteral("game-status"), status(room, true));
    // Bots are not sent their cards. The at() cannot throw here, since the loop above removed the
    // players who are no longer members.
    for (auto& [userId, player] : room.round.players)
        if (!room.members.at(userId).bot) deal(nullptr, room, userId);
    scheduleCall(room, scaled(timing::EyesDownMs));
}

void Rooms::scheduleCall(Room& room, qint64 delay) {
    room.callTimer = server_.clock().after(delay, [this, &room] { callNext(room); });
}

void Rooms::callNext(Room& room) {
    Round& r = room.round;
    // A player's call can take the last bingo between two balls, so this is tested on entry as
    // well as after the bots have had their turn.
    if (r.called >= Balls || r.leftBingo <= 0) {
        finish(room);
        return;
    }
    // Taking the ball also raises the count, so isCalled() is true for it before the message goes
    // out. The first ball is order[0] and leaves called at 1.
    const int number = r.order[r.called++];
    if (r.called == 1) r.state = round::CallingNumbers;
    broadcast(room, QStringLiteral("number"), QStringLiteral("game-number-called"),
              {{"roundId", jsonText(r.id)}, {"number", number}});
    if (r.called == 1) broadcast(room, QStringLiteral("status"), QStringLiteral("game-status"), status(room));
    botsAfterCall(room);
    // The bots may just have won the last bingo. Returning here keeps another ball from being
    // scheduled, and the players get LastBingoMs before the round finishes.
    if (room.round.leftBingo <= 0) {
        room.callTimer = server_.clock().after(scaled(timing::LastBingoMs), [this, &room] { finish(room); });
        return;
    }
    scheduleCall(room, scaled(qint64(room.city.rules.timeBetweenNumbers) * 1000));
}

void Rooms::finish(Room& room) {
    room.callTimer.cancel();
    room.round.state = round::Finishing;
    broadcast(room, QStringLiteral("status"), QStringLiteral("game-status"), status(room));
    // This is a copy, made after the state was set to Finishing. It lets the round be found by id
    // once startRound() has replaced room.round; later changes to room.round do not reach it. The
    // last four are kept.
    room.finished.push_back(room.round);
    while (room.finished.size() > 4) room.finished.pop_front();
    room.timer = server_.clock().after(scaled(timing::FinishingMs), [this, &room] { afterFinish(room); });
}

void Rooms::afterFinish(Room& room) {
    if (room.humans() == 0) {
        // Nobody left to play for: the room rests until the next player comes.
        room.running = false;
        // This removes the bots too, so the next join() fills an empty room instead of adding a
        // second set. The round keeps its number, and the next one counts on from it.
        room.members.clear();
        room.nextCards.clear();
        room.round.players.clear();
        return;
    }
    startRound(room);
}

// The pointer may lead into room.finished, from which finish() drops the oldest rounds, so it
// should not be held for later use.
Round* Rooms::findRound(Room& room, const QString& roundId) {
    // A finished round is looked up in the record kept at its end, where its evaluations are kept too,
    // even while it is still the room's current round.
    for (Round& past : room.finished)
        if (past.id == roundId) return &past;
    if (room.round.id == roundId) return &room.round;
    return nullptr;
}

// --- cards ---

Card Rooms::newCard(Room& room) {
    Card card;
    card.id = QStringLiteral("%1:card:%2").arg(room.id).arg(++room.cardCounter);
    // Column c takes five of its own fifteen numbers: the middle column, c = 2, draws from 31 to
    // 45. Shuffling the range and taking the first five rules out repeats.
    for (int c = 0; c < 5; ++c) {
        std::vector<int> range;
        for (int n = c * 15 + 1; n <= c * 15 + 15; ++n) range.push_back(n);
        random().randomizeArray(range);
        for (int r = 0; r < 5; ++r) card.columns[c][r] = range[r];
    }
    // The middle square has to be freed before numbers() is read below, or coins or a treasure
    // could land on it.
    card.columns[2][2] = -1;
    std::vector<int> squares = card.numbers();
    random().randomizeArray(squares);
    const RoomRules& rules = room.city.rules;
    // One index runs through the shuffled squares for coins and treasure alike, so no square gets
    // both. With 24 coin squares none are left over and the card has no treasure.
    std::size_t next = 0;
    for (int i = 0; i < rules.coinSquaresPerCard && next < squares.size(); ++i)
        card.coins[squares[next++]] = random().between(rules.coinSlotLow, rules.coinSlotHigh);
    if (next < squares.size() && random().between(1, 100) <= rules.treasureSquarePercent)
        card.treasures.insert(squares[next]);
    return card;
}

Json Rooms::cardsRecord(const Room& room, const Round& r, const std::vector<Card>& cards, bool withNumbers) const {
    Json list = Json::array();
    for (std::size_t i = 0; i < cards.size(); ++i) list.push_back(cards[i].record(int(i)));
    Json roundJson = {{"id", jsonText(r.id)}, {"state", jsonText(r.state)}};
    // Here numbers is the round's whole order and calledNumbers the part of it that is out. Cards
    // for a round that has not dealt yet are sent without either.
    if (withNumbers) {
        roundJson["numbers"] = intList(r.order);
        roundJson["calledNumbers"] = intList(r.calledNumbers());
    }
    Json record = {{"cards", std::move(list)}, {"round", std::move(roundJson)}, {"roundId", jsonText(r.id)}};
    if (withNumbers) record["calledNumbers"] = intList(r.calledNumbers());
    (void)room;
    return record;
}

void Rooms::deal(CallContext* context, Room& room, const QString& userId) {
    // at() throws for a user without an entry in the round. eyesDown() walks the existing entries,
    // and buy() has made one before it deals.
    RoundPlayer& player = room.round.players.at(userId);
    player.dealt = true;
    sendTo(context, room, userId, QStringLiteral("cards"), QStringLiteral("user-received-cards"),
           cardsRecord(room, room.round, player.cards, true));
}

Rooms::Purchase Rooms::buy(CallContext& context, Room& room, int count) {
    const QString userId = context.player().idText();
    Round& r = room.round;
    // The round takes cards until its first bingo; later ones are for the next round.
    const bool thisRound = r.calledBingo == 0 && r.state != round::Finishing;
    // Looking up the user creates an empty entry when there is none, which is why a refusal for
    // this round erases it again: the round should not list a player without cards.
    std::vector<Card>& holding = thisRound ? r.players[userId].cards : room.nextCards[userId];
    // Cards already held count too, and a purchase is taken whole or not at all: with a limit of 4
    // and 3 held, one more is sold but two are refused and none is made.
    if (int(holding.size()) + count > room.city.rules.maxCards) {
        if (thisRound && holding.empty()) r.players.erase(userId);
        return {nullptr, -115};
    }
    std::vector<Card> bought;
    for (int i = 0; i < count; ++i) bought.push_back(newCard(room));
    holding.insert(holding.end(), bought.begin(), bought.end());

    if (!thisRound) {
        // The next round does not exist yet, so this one just lends its id and state to the reply.
        // startRound() will arrive at the same id, as it also adds 1 to the number.
        Round next;
        next.id = room.roundId(r.number + 1);
        next.state = round::WaitingForPlayers;
        return {cardsRecord(room, next, holding, false), 0};
    }
    // Cards for a round that already dealt go out at once, with the numbers called so far.
    const bool dealtAlready = r.state == round::EyesDown || r.state == round::CallingNumbers;
    // deal() sends the player's whole holding again, the earlier cards included.
    if (dealtAlready) deal(&context, room, userId);
    return {cardsRecord(room, r, holding, dealtAlready), 0};
}

// --- judging ---

bool Rooms::readDaubs(const Json& value, std::map<int, qint64>& daubs) {
    if (value.is_array() && value.empty()) return true;  // an empty map may travel as a list
    if (!value.is_object()) return false;
    for (const auto& [key, time] : value.items()) {
        bool ok = false;
        const int number = QString::fromStdString(key).toInt(&ok);
        // A key that is not a number is passed over without failing the rest. False is returned
        // just for a value that is no map at all.
        if (!ok) continue;
        daubs[number] = integerOf(time, 0);
    }
    return true;
}

std::set<int> Rooms::validSquares(const Card& card, const std::map<int, qint64>& daubs, const Round& r,
                                  const RoundPlayer& player) {
    // Squares already credited and the free one count without a daub. Any other daub must be on
    // the card and either called or in the player's ahead set: for a card with 7 and 12 and calls
    // of 7 and 42, daubs on 7, 12 and 42 leave 7 and -1.
    std::set<int> valid = card.credited;
    valid.insert(-1);
    for (const auto& [number, time] : daubs)
        if (card.has(number) && (r.isCalled(number) || player.ahead.count(number))) valid.insert(number);
    return valid;
}

bool Rooms::wins(const Card& card, const std::set<int>& valid, bool blackout) {
    // A blackout needs all 25 squares. The middle one passes because validSquares() puts -1 in the
    // set.
    if (blackout) {
        for (const auto& column : card.columns)
            for (int number : column)
                if (!valid.count(number)) return false;
        return true;
    }
    for (const auto& pattern : patterns()) {
        // One square missing spoils the pattern. The free square counts as filled, so the middle
        // row or column needs four valid numbers, as the diagonals do.
        const bool whole = std::all_of(pattern.begin(), pattern.end(), [&](const auto& square) {
            return valid.count(card.columns[square.first][square.second]) > 0;
        });
        if (whole) return true;
    }
    return false;
}

Json Rooms::winnerRecord(const Member& member, int rank) const {
    // Avatars 1 to 9 use the "m" pictures and 10 to 18 the "w" ones, counted from 1 again: 9 gives
    // avatar_m9.png and 10 gives avatar_w1.png.
    return {{"id", jsonText(member.id)},
            {"name", jsonText(member.name)},
            {"displayName", jsonText(member.name)},
            {"avatarId", member.avatarId},
            {"avatarUrl",
             jsonText(server_.pictureUrl(QStringLiteral("avatars/avatar_%1%2.png")
                                             .arg(member.avatarId <= 9 ? QStringLiteral("m") : QStringLiteral("w"))
                                             .arg(member.avatarId <= 9 ? member.avatarId : member.avatarId - 9)))},
            {"facebookId", ""},
            {"rank", rank}};
}

// Shared by callBingo() and botsAfterCall(), which must have judged the card first. The user has
// to be a member of the room still, and the round's player list must not change in here, because
// the bots' loop is walking it.
void Rooms::goodBingo(Room& room, const QString& userId, Card& card, RoundPlayer& player, int* rank) {
    Round& r = room.round;
    card.state = Card::State::Won;
    // The first bingo gets rank 1 and also ends the sale of cards for this round, since buy()
    // looks for a count of 0.
    r.calledBingo += 1;
    r.leftBingo -= 1;
    *rank = r.calledBingo;
    player.ranks.push_back(*rank);
    const Member& member = room.members.at(userId);
    r.winners.push_back(winnerRecord(member, *rank));
    if (room.tournament && room.tournament->state == tournament::Running) {
        // Joining comes before find(), because adding a player can move the vector that the
        // returned pointer leads into.
        joinTournament(room, member);
        const Json& table = room.city.rules.tournament.value("pointsPerBingo", Json::object());
        // Ranks beyond the table score as its last place: with entries "1" to "3", the fifth bingo
        // gets the points of "3". An empty table asks for place "0" and yields nothing.
        const std::string place = std::to_string(std::min(*rank, int(table.size())));
        const Json points = table.value(place, Json(0));
        if (TournamentPlayer* entry = room.tournament->find(userId); entry && points.is_number()) {
            entry->points += points.get<qint64>();
            room.tournament->changed.insert(userId);
        }
    }
    // Every player hears of the bingo before the status that counts it.
    Json data = status(room);
    data["winner"] = winnerRecord(member, *rank);
    data["rank"] = *rank;
    broadcast(room, QStringLiteral("bingo"), QStringLiteral("bingo-called"), std::move(data));
    broadcast(room, QStringLiteral("status"), QStringLiteral("game-status"), status(room));
    // callTimer held the next ball; finish() now takes its place after a short pause.
    if (r.leftBingo <= 0) {
        room.callTimer = server_.clock().after(scaled(timing::LastBingoMs), [this, &room] { finish(room); });
    }
}

// The checks run in a fixed order. Refusals up to the card's state leave the card as it was; from
// the reading of the daubs on, a wrong call puts it out of play for good.
Rooms::Judgement Rooms::callBingo(CallContext& context, Room& room, const QString& roundId, const QString& cardId,
                                  const Json& daubsJson) {
    Round& r = room.round;
    const QString userId = context.player().idText();
    // A round that is still remembered answers that it is over, while an id that matches no kept
    // round is reported as unknown.
    if (r.id != roundId) {
        if (findRound(room, roundId)) return {-206, 0, QStringLiteral("The round is over.")};
        return {-11, 0, QStringLiteral("No such round.")};
    }
    const auto playerIt = r.players.find(userId);
    Card* card = nullptr;
    if (playerIt != r.players.end())
        for (Card& candidate : playerIt->second.cards)
            if (candidate.id == cardId) card = &candidate;
    if (!card) return {-10, 0, QStringLiteral("The card is not yours in this round.")};
    if (r.leftBingo <= 0 || r.state == round::Finishing) return {-206, 0, QStringLiteral("No bingos left.")};
    if (card->state != Card::State::Active) return {-8, 0, QStringLiteral("The card is out of play.")};

    RoundPlayer& player = playerIt->second;
    std::map<int, qint64> daubs;
    // An unreadable value and an empty set of daubs are treated alike, and both cost the player
    // the card.
    if (!readDaubs(daubsJson, daubs) || daubs.empty()) {
        card->state = Card::State::BadCall;
        return {-7, 0, QStringLiteral("No daubs.")};
    }
    card->daubs = daubs;
    const std::set<int> valid = validSquares(*card, daubs, r, player);
    // A daub on one of the card's instantWins squares wins by itself. It is looked up in the daubs
    // as sent, not in the valid set, so no pattern is needed.
    bool instant = false;
    for (int square : card->instantWins)
        if (daubs.count(square)) instant = true;
    if (instant || wins(*card, valid, room.city.rules.isBlackout())) {
        Judgement good;
        goodBingo(room, userId, *card, player, &good.rank);
        good.message = QStringLiteral("Bingo.");
        return good;
    }
    card->state = Card::State::BadCall;
    // This only chooses the reason for the refusal. Daubs on numbers that are not on the card are
    // ignored here, as they are in validSquares().
    for (const auto& [number, time] : daubs)
        if (card->has(number) && !r.isCalled(number) && !player.ahead.count(number))
            return {-5, 0, QStringLiteral("A daub was never called.")};
    return {-8, 0, QStringLiteral("No bingo on the card.")};
}

// --- bots ---

void Rooms::fillWithBots(Room& room) {
    if (data_.bots.empty()) return;
    std::vector<int> picks(data_.bots.size());
    for (std::size_t i = 0; i < picks.size(); ++i) picks[i] = int(i);
    // Shuffling the indexes and taking the first few means one bot is not picked twice for a room.
    // When the rules ask for more bots than the data lists, all the listed ones come.
    random().randomizeArray(picks);
    const int count = std::min<int>(room.city.rules.bots, int(picks.size()));
    for (int i = 0; i < count; ++i) {
        const RoomData::Bot& bot = data_.bots[picks[i]];
        // The counter is shared by all rooms and not reset, so a bot that returns after a rest has
        // a new id. The first is 900000001.
        Member member{QString::number(900000000 + ++botCounter_), bot.name, bot.avatarId, true};
        room.members[member.id] = member;
    }
}

void Rooms::botsBuy(Room& room) {
    for (const auto& [id, member] : room.members) {
        // A bot sits out about one round in five.
        if (!member.bot || random().next() < 0.2) continue;
        RoundPlayer& player = room.round.players[id];
        // The count is drawn once, before the loop. With a limit of 2 cards it is 1 or 2; with 4
        // it still stops at 3.
        const int count = random().between(1, std::min(3, room.city.rules.maxCards));
        while (int(player.cards.size()) < count) player.cards.push_back(newCard(room));
    }
}

void Rooms::botsAfterCall(Room& room) {
    Round& r = room.round;
    for (auto& [id, player] : r.players) {
        // An earlier bot in this same pass may have taken the last bingo.
        if (r.leftBingo <= 0) return;
        const auto member = room.members.find(id);
        if (member == room.members.end() || !member->second.bot) continue;
        for (Card& card : player.cards) {
            if (card.state != Card::State::Active) continue;
            // A bot misses nothing: its daubs are all the called numbers on the card, rebuilt
            // after each ball, with the time in seconds.
            std::map<int, qint64> daubs;
            for (int number : card.numbers())
                if (r.isCalled(number)) daubs[number] = server_.clock().now() / 1000;
            if (!wins(card, validSquares(card, daubs, r, player), room.city.rules.isBlackout())) continue;
            // Bots are a call or three slow, which leaves a quick player the bingo now and then.
            auto [at, inserted] = player.claimAt.emplace(card.id, r.called + random().between(1, 3));
            // emplace() keeps the turn fixed when the pattern was first complete, although a new
            // number is drawn each time. A card complete at ball 20 with a draw of 2 claims at
            // ball 22, if a bingo is still left.
            if (r.called < at->second) continue;
            card.daubs = daubs;
            int rank = 0;
            goodBingo(room, id, card, player, &rank);
            if (!data_.winLines.isEmpty() && random().next() < 0.5)
                chat(room, member->second, data_.winLines[random().between(0, int(data_.winLines.size()) - 1)]);
            if (r.leftBingo <= 0) return;
        }
    }
}

void Rooms::chat(const Room& room, const Member& from, const QString& text) { chat(room.id, from, text); }

// The exchange is given by itself, so a line can also go out on a channel that is not a room's.
void Rooms::chat(const QString& exchange, const Member& from, const QString& text) {
    server_.outbox().publish(
        exchange, publicKey(QStringLiteral("chat")),
        {{"type", "game-chat"},
         {"data",
          {{"user", {{"id", jsonText(from.id)}, {"name", jsonText(from.name)}, {"displayName", jsonText(from.name)}}},
           {"message", jsonText(text)},
           {"publisherId", 0}}}});
}

Rooms::ChatLine Rooms::takeChat(const Json& typed) {
    ChatLine line;
    // Control characters such as tabs and line breaks are dropped, not turned into spaces. This
    // comes before the trim, so a line made of nothing else ends up empty and is refused.
    for (const QChar c : textOf(typed))
        if (c.isPrint() && c.category() != QChar::Other_Format) line.text += c;
    line.text = line.text.trimmed();
    if (line.text.isEmpty()) line.refusal = QStringLiteral("An empty line says nothing.");
    // The length is measured after cleaning. A line that is too long is refused, not cut.
    if (line.text.size() > MaxChat) line.refusal = QStringLiteral("A line holds at most %1 signs.").arg(MaxChat);
    return line;
}

// A refused line still gets an ok reply; the refusal and its reason are inside "chat".
Json Rooms::chatReply(const ChatLine& line) {
    Json reply = reply::ok(true);
    if (line.refusal.isEmpty())
        reply["chat"] = {{"valid", true}};
    else
        reply["chat"] = {{"valid", false}, {"reason", jsonText(line.refusal)}};
    return reply;
}

// The pointer leads into the players vector and is good only until a player is added or the list
// is cleared.
TournamentPlayer* Tournament::find(const QString& playerId) {
    for (TournamentPlayer& player : players)
        if (player.id == playerId) return &player;
    return nullptr;
}

Json Tournament::leaderboard() const {
    std::vector<const TournamentPlayer*> sorted;
    for (const TournamentPlayer& player : players) sorted.push_back(&player);
    // The sort is stable, so equal points keep the order of joining, and places are not shared:
    // points of 5, 9 and 9 give the first 9 place 1, the other 9 place 2 and the 5 place 3.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->points > b->points; });
    Json list = Json::array();
    int place = 0;
    for (const TournamentPlayer* player : sorted)
        list.push_back({{"id", jsonText(player->id)},
                        {"name", jsonText(player->name)},
                        {"avatarUrl", jsonText(player->avatarUrl)},
                        {"place", ++place},
                        {"points", player->points}});
    return list;
}

// Takes a row of leaderboard(), where the id is text. An id that is not a whole number has no
// account and is not looked up.
std::optional<Account> Tournament::accountOf(const Store& store, const Json& row) {
    bool isAccount = false;
    const qint64 accountId = qText(row.value("id", std::string())).toLongLong(&isAccount);
    return isAccount ? store.account(accountId) : std::nullopt;
}

// The phases run in a circle. at() throws for a state outside it, so a phase must have been
// entered before this is asked.
const QString& Tournament::nextState() const {
    static const std::map<QString, QString> next = {{tournament::Running, tournament::Summation},
                                                    {tournament::Summation, tournament::Countdown},
                                                    {tournament::Countdown, tournament::Starting},
                                                    {tournament::Starting, tournament::Running}};
    return next.at(state);
}

// Reports what changed since the last call and then forgets it, so each result has to be sent: a
// second call straight after would show no changes.
Json Tournament::takeStatus(qint64 now, const Json& rewards) {
    const qint64 left = std::max<qint64>(0, endsAt - now);
    Json joined = Json::array();
    Json changes = Json::object();
    for (const TournamentPlayer& player : players) {
        // A new player is listed with the points they have by now, so they are not repeated among
        // the changes even when they have scored since joining.
        if (fresh.count(player.id))
            joined.push_back({{"id", jsonText(player.id)},
                              {"name", jsonText(player.name)},
                              {"avatarUrl", jsonText(player.avatarUrl)},
                              {"points", player.points}});
        else if (changed.count(player.id))
            changes[player.id.toStdString()] = player.points;
    }
    fresh.clear();
    changed.clear();
    Json data = {{"round", {{"state", jsonText(state)}, {"timeLeft", (left + 999) / 1000}}},
                 {"rewards", rewards},
                 {"leaderboardDiff", {{"newUsers", std::move(joined)}, {"pointChanges", std::move(changes)}}}};
    return {{"type", "tournament-status"}, {"data", std::move(data)}};
}

Room* Rooms::roomOfTournament(const QString& tournamentId) {
    for (auto& [id, room] : rooms_)
        if (room->tournament && room->tournament->id == tournamentId) return room.get();
    return nullptr;
}

// A city without a tournament gives JSON null. The id depends on the city alone, so it stays the
// same from one tournament to the next, and it is also the exchange the statuses go to.
Json Rooms::tournamentRecord(int cityId) const {
    const City* found = city(cityId);
    if (!found || !found->rules.hasTournament()) return nullptr;
    const QString id = QStringLiteral("tournament:%1").arg(found->id);
    return {{"id", jsonText(id)}, {"channel", jsonText(id)}};
}

qint64 Rooms::phaseMs(const Room& room, const QString& state) const {
    static const std::map<QString, std::pair<const char*, int>> seconds = {
        {tournament::Running, {"runningSeconds", 300}},
        {tournament::Summation, {"summationSeconds", 10}},
        {tournament::Countdown, {"countdownSeconds", 30}},
        {tournament::Starting, {"startingSeconds", 5}}};
    // The rules may set each length in seconds; the second value is used when they do not. At
    // least one second is taken and the pace applied: 300 seconds at a pace of 10 last 30000 ms.
    const auto& [key, fallback] = seconds.at(state);
    return scaled(qint64(std::max(1, intAt(room.city.rules.tournament, key, fallback))) * 1000);
}

void Rooms::startTournament(Room& room) {
    room.tournament.emplace();
    room.tournament->id = qText(tournamentRecord(room.city.id)["id"].get<std::string>());
    // The phase is entered before the ticker starts, because a tick reads the state and its end.
    // Bots already in the room are not added here; they come in with their first bingo or at the
    // next start.
    enterTournamentPhase(room, tournament::Running);
    room.tournament->ticker = server_.clock().every(tournament::StatusMs, [this, &room] { tournamentTick(room); });
}

void Rooms::joinTournament(Room& room, const Member& member) {
    Tournament& t = *room.tournament;
    // Joining again changes nothing, so the points survive a player leaving and coming back within
    // the same tournament.
    if (t.find(member.id)) return;
    // The winner's record is made just for its picture address; the rank of 0 is not used.
    QString avatar = qText(winnerRecord(member, 0)["avatarUrl"].get<std::string>());
    t.players.push_back({member.id, member.name, avatar, 0});
    t.fresh.insert(member.id);
}

void Rooms::enterTournamentPhase(Room& room, const QString& state) {
    Tournament& t = *room.tournament;
    // Points are added only while the state is Running, so the board is final by now, and the
    // prizes are paid once as this phase begins.
    if (state == tournament::Summation) payTournament(room);
    if (state == tournament::Starting) {
        // A new tournament: everyone in the room starts again from nothing.
        t.players.clear();
        t.changed.clear();
        t.fresh.clear();
        // The list is rebuilt from the present members, which drops those who left and brings in
        // the bots. For a resting room it ends up empty.
        for (const auto& [id, member] : room.members) joinTournament(room, member);
    }
    t.state = state;
    t.endsAt = server_.clock().now() + phaseMs(room, state);
}

void Rooms::payTournament(Room& room) {
    const Json prizes = room.city.rules.tournament.value("rewards", Json::array());
    const Json board = room.tournament->leaderboard();
    for (std::size_t i = 0; i < board.size() && i < prizes.size(); ++i) {
        // The board is sorted by points, so the places after the first one without points have
        // none either.
        if (board[i].value("points", 0) <= 0) break;
        std::optional<Account> account = Tournament::accountOf(server_.store(), board[i]);
        // A place without an account goes unpaid; its prize does not pass to the next player,
        // because prizes follow the index on the board.
        if (!account) continue;
        account->coins += prizes[i].value("coins", 0);
        account->tokens += prizes[i].value("tokens", 0);
        server_.store().save(*account);
    }
}

void Rooms::tournamentTick(Room& room) {
    Tournament& t = *room.tournament;
    // One tick moves on by one phase at most, and the new end is counted from now, so a late tick
    // shifts the later phases instead of skipping any. The status goes out on each tick, changed
    // or not, to keep the time left current.
    if (server_.clock().now() >= t.endsAt) enterTournamentPhase(room, t.nextState());
    server_.outbox().publish(
        t.id, publicKey(QStringLiteral("tournament")),
        t.takeStatus(server_.clock().now(), room.city.rules.tournament.value("rewards", Json::array())));
}

}  // namespace caldmere::devserver
