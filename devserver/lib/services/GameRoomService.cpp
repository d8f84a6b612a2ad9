// "GameRoomService": the lobbies and their cities, and the methods of play: joining a city's room, its
// round's state, buying cards, the bingo call, power-ups, fixing cards, the round's evaluation, chat and
// leaving. A city is open to a player whose level has reached the city's; rooms of the special collection
// are open to everyone. Every call that names a user must name the session's own player; the rooms
// themselves live in rooms/Rooms.

#include "devserver/lib/CallContext.h"
#include "devserver/lib/HandlerTable.h"
#include "devserver/lib/Players.h"
#include "devserver/lib/Reply.h"
#include "devserver/lib/rooms/Rooms.h"
#include "devserver/lib/services/Services.h"

#include <algorithm>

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
    // A slot machine's city names its bets, as the join does: the client reads the smallest of them
    // for its low-balance offer.
    if (type == "slot")
        for (const Json& machine : context.data().slots["machines"])
            if (machine.value("cityId", 0) == row.value("id", 0)) {
                city["bets"] = machine["bets"];
                city["defaultBet"] = machine.value("defaultBet", 1);
                city["slotBigWinRate"] = machine.value("slotBigWinRate", 10);
            }
    // The room's rules, which the client reads from the city: prices, payouts, pace and power-ups.
    const Json rules = context.server().rooms().rulesRecord(row.value("id", 0));
    for (const auto& [key, value] : rules.items()) city[key] = value;
    if (const Json tournament = context.server().rooms().tournamentRecord(row.value("id", 0)); !tournament.is_null())
        city["tournament"] = tournament;
    if (const Json tournament = context.server().slotTournaments().record(row.value("id", 0)); !tournament.is_null())
        city["tournament"] = tournament;
    if (row.contains("paytable") && row["paytable"].is_string())
        city["paytableImageUrl"] = jsonText(context.server().pictureUrl(qText(row["paytable"].get<std::string>())));
    if (row.contains("background") && row["background"].is_string())
        city["backgroundImageUrl"] = jsonText(context.server().pictureUrl(qText(row["background"].get<std::string>())));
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

// Return codes of play.
namespace rc {
inline constexpr int DaubNotInCallNumbers = -5;
inline constexpr int NoDaubs = -7;
inline constexpr int CallBingoFailed = -8;
inline constexpr int InvalidGameRound = -9;
inline constexpr int InvalidCardId = -10;
inline constexpr int InvalidRoundId = -11;
inline constexpr int InvalidPowerUpId = -12;
inline constexpr int NotEnoughLevel = -111;
inline constexpr int ReachMaxCardCountLimit = -115;
inline constexpr int GameIdInvalid = -201;
inline constexpr int GameRoundResultNotFound = -202;
inline constexpr int NoBingoLeft = -206;
inline constexpr int NotEnoughToken = -403;
inline constexpr int NoAvailablePowerUp = -503;
}  // namespace rc

Json notSaved() { return reply::failure(code::Failed, QStringLiteral("The account could not be saved.")); }

Member memberOf(const Account& account) { return {account.idText(), account.name, account.avatarId, false}; }

// The room a room id names, when the player is in it.
Room* playersRoom(CallContext& context, const Json& roomId) {
    Room* room = context.server().rooms().room(textOf(roomId));
    if (!room || !room->members.count(context.player().idText())) return nullptr;
    return room;
}

Json notInRoom() { return reply::failure(rc::GameIdInvalid, QStringLiteral("The player is not in that room.")); }

int powerUpCount(const Account& account, int kind) {
    const auto it = account.powerUps.find(std::to_string(kind));
    return it != account.powerUps.end() && it->is_number_integer() ? it->get<int>() : 0;
}

Json joinReply(CallContext& context, const City& city) {
    if (city.comingSoon) return reply::failure(rc::GameIdInvalid, QStringLiteral("The city is not open yet."));
    if (city.type != QLatin1String("special-collection") && context.data().levelFor(context.player().xp) < city.level)
        return reply::failure(rc::NotEnoughLevel, QStringLiteral("The city needs a higher level."));
    Rooms& rooms = context.server().rooms();
    Room& room = rooms.join(city, memberOf(context.player()));
    return reply::ok(rooms.status(room));
}

// [city id, user id]
Json joinCity(CallContext& context) {
    if (!context.isOwnId(context.parameter(1))) return CallContext::notYours();
    const City* city = context.server().rooms().city(int(integerOf(context.parameter(0), -1)));
    if (!city) return reply::failure(rc::GameIdInvalid, QStringLiteral("No such city."));
    return joinReply(context, *city);
}

// [lobby key]: the race lobby's cities with their rooms; any other lobby's cities as getLobbies has them.
Json getCities(CallContext& context) {
    const QString key = textOf(context.parameter(0));
    if (!key.isEmpty() && key == context.data().raceLobbyKey) return reply::ok(context.data().raceCities);
    const int playerLevel = context.data().levelFor(context.player().xp);
    for (const Json& row : context.data().lobbies) {
        if (qText(row.value("key", std::string())) != key) continue;
        Json cities = Json::array();
        int position = 0;
        for (const Json& city : row.value("cities", Json::array()))
            cities.push_back(cityRecord(context, city, key, ++position, playerLevel));
        return reply::ok(std::move(cities));
    }
    return reply::failure(code::InvalidParameter, QStringLiteral("No such lobby."));
}

// A race room of racerooms.json: its status with a round waiting for players, and the player with
// the race character the room gives; race rounds are not played here.
Json raceJoinReply(CallContext& context, const QString& roomId) {
    for (const Json& city : context.data().raceCities)
        for (const Json& room : city.value("rooms", Json::array())) {
            if (qText(room.value("id", std::string())) != roomId) continue;
            Account& account = context.player();
            Json user = userRecord(context, account);
            user["characterId"] = 1 + (std::max(1, account.avatarId) - 1) % 9;
            return reply::ok({{"room", {{"id", jsonText(roomId)}, {"usersNumber", room.value("usersNumber", 0) + 1}}},
                              {"round",
                               {{"id", jsonText(roomId + QStringLiteral(":round:1"))},
                                {"state", "waiting-for-players"},
                                {"countdown", 0},
                                {"calledNumbers", Json::array()},
                                {"type", "race"}}},
                              {"user", std::move(user)}});
        }
    return Json();
}

// [room id, user id]
Json joinRoom(CallContext& context) {
    if (!context.isOwnId(context.parameter(1))) return CallContext::notYours();
    if (Json race = raceJoinReply(context, textOf(context.parameter(0))); !race.is_null()) return race;
    Room* room = context.server().rooms().room(textOf(context.parameter(0)));
    if (!room) return reply::failure(rc::GameIdInvalid, QStringLiteral("No such room."));
    return joinReply(context, room->city);
}

// [room id]: the room and its round, with the numbers called and the winners so far.
Json getRoomState(CallContext& context) {
    Room* room = playersRoom(context, context.parameter(0));
    if (!room) return notInRoom();
    return reply::ok(context.server().rooms().status(*room));
}

// [room id, card count, user id]: the tokens are taken only when the cards are had.
Json buyCards(CallContext& context) {
    if (!context.isOwnId(context.parameter(2))) return CallContext::notYours();
    Room* room = playersRoom(context, context.parameter(0));
    if (!room) return notInRoom();
    const qint64 count = integerOf(context.parameter(1), 0);
    if (count < 1 || count > room->city.rules.maxCards)
        return reply::failure(code::InvalidParameter, QStringLiteral("A purchase is of 1 to 4 cards."));
    Account& account = context.player();
    const int price = room->city.rules.costPerCard * int(count);
    if (account.tokens < price) return reply::failure(rc::NotEnoughToken, QStringLiteral("Not enough tokens."));
    Rooms::Purchase purchase = context.server().rooms().buy(context, *room, int(count));
    if (purchase.code != 0) return reply::failure(purchase.code, QStringLiteral("No more cards for this round."));
    account.tokens -= price;
    if (!context.store().save(account)) return notSaved();
    purchase.cards["user"] = userRecord(context, account);
    return reply::ok(std::move(purchase.cards));
}

// [round id, card id, daub map, user id]
Json bingo(CallContext& context) {
    if (!context.isOwnId(context.parameter(3))) return CallContext::notYours();
    Room* room = context.server().rooms().roomOf(context.player().idText());
    if (!room) return notInRoom();
    const Rooms::Judgement judgement = context.server().rooms().callBingo(
        context, *room, textOf(context.parameter(0)), textOf(context.parameter(1)), context.parameter(2));
    if (judgement.code != 0) return reply::failure(judgement.code, judgement.message);
    return reply::ok({{"rank", judgement.rank}, {"cardId", context.parameter(1)}});
}

// The squares of a card a power-up may land on: not daubed, not the centre, carrying nothing yet.
std::vector<int> freeSquares(const Card& card, const std::map<int, qint64>& daubs) {
    std::vector<int> squares;
    for (int number : card.numbers()) {
        if (daubs.count(number) || card.coins.count(number) || card.treasures.count(number) ||
            card.credited.count(number) || card.instantWins.count(number))
            continue;
        squares.push_back(number);
    }
    return squares;
}

// [round id, power-up kind, daub maps by card id, user id]: the power-up acts, and its player hears
// what it did.
Json usePowerUp(CallContext& context) {
    if (!context.isOwnId(context.parameter(3))) return CallContext::notYours();
    Rooms& rooms = context.server().rooms();
    Room* room = rooms.roomOf(context.player().idText());
    if (!room) return notInRoom();
    Round& r = room->round;
    if (textOf(context.parameter(0)) != r.id)
        return reply::failure(rc::InvalidRoundId, QStringLiteral("Not the running round."));
    if (r.state != round::CallingNumbers && r.state != round::EyesDown)
        return reply::failure(rc::InvalidGameRound, QStringLiteral("The round is not running."));
    const auto playerIt = r.players.find(context.player().idText());
    if (playerIt == r.players.end() || playerIt->second.cards.empty())
        return reply::failure(rc::InvalidCardId, QStringLiteral("No cards in this round."));
    RoundPlayer& player = playerIt->second;

    const int kind = int(integerOf(context.parameter(1), 0));
    const RoomRules& rules = room->city.rules;
    const auto& permitted = rules.permittedPowerUps;
    if (kind < powerUp::SingleDaub || kind > powerUp::SuperCharged ||
        (!permitted.empty() && std::find(permitted.begin(), permitted.end(), kind) == permitted.end()))
        return reply::failure(rc::InvalidPowerUpId, QStringLiteral("That power-up is not played here."));
    Account& account = context.player();
    if (!rules.freePowerUps && powerUpCount(account, kind) < 1)
        return reply::failure(rc::NoAvailablePowerUp, QStringLiteral("No such power-up left."));

    const Json& maps = context.parameter(2);
    Json numbers = Json::object();
    Random& random = rooms.random();
    for (Card& card : player.cards) {
        if (card.state != Card::State::Active) continue;
        std::map<int, qint64> daubs;
        if (maps.is_object() && maps.contains(card.id.toStdString()))
            Rooms::readDaubs(maps[card.id.toStdString()], daubs);
        if (!daubs.empty()) card.daubs = daubs;
        std::vector<int> squares = freeSquares(card, daubs);
        random.randomizeArray(squares);
        const auto pick = [&squares](std::size_t n) {
            return std::vector<int>(squares.begin(), squares.begin() + std::min(n, squares.size()));
        };
        const std::string id = card.id.toStdString();
        switch (kind) {
            case powerUp::SingleDaub:
            case powerUp::DoubleDaub: {
                const auto chosen = pick(kind == powerUp::SingleDaub ? 1 : 2);
                card.credited.insert(chosen.begin(), chosen.end());
                numbers[id] = Json(chosen);
                break;
            }
            case powerUp::InstantWin: {
                const auto chosen = pick(1);
                card.instantWins.insert(chosen.begin(), chosen.end());
                numbers[id] = Json(chosen);
                break;
            }
            case powerUp::TreasureSquare: {
                const auto chosen = pick(1);
                card.treasures.insert(chosen.begin(), chosen.end());
                numbers[id] = Json(chosen);
                break;
            }
            case powerUp::CoinSquare: {
                Json coins = Json::object();
                for (int number : pick(2)) {
                    const int amount = random.between(rules.coinSlotLow, rules.coinSlotHigh);
                    card.coins[number] = amount;
                    coins[std::to_string(number)] = amount;
                }
                numbers[id] = std::move(coins);
                break;
            }
            default:
                break;
        }
    }
    switch (kind) {
        case powerUp::DoubleXp:
            player.doubleXp = true;
            break;
        case powerUp::DoublePayout:
            player.doublePayout = true;
            break;
        case powerUp::NextBalls: {
            // Three balls and one extra number that the client drops: the last number called at the
            // head, or before the first call the fourth ball at the tail. The client then shows the
            // ball after the three, so four numbers count as called for this player.
            numbers = Json::array();
            if (r.called > 0) numbers.push_back(r.order[r.called - 1]);
            const int shown = r.called > 0 ? 3 : 4;
            for (int i = r.called; i < std::min(Rooms::Balls, r.called + shown); ++i) numbers.push_back(r.order[i]);
            for (int i = r.called; i < std::min(Rooms::Balls, r.called + 4); ++i) player.ahead.insert(r.order[i]);
            break;
        }
        case powerUp::SuperCharged:
            numbers = rules.superCharged;
            break;
        default:
            break;
    }
    if (!rules.freePowerUps) {
        account.powerUps[std::to_string(kind)] = powerUpCount(account, kind) - 1;
        if (!context.store().save(account)) return notSaved();
    }
    rooms.sendTo(&context, *room, account.idText(), QStringLiteral("powerup"),
                 QStringLiteral("user-used-normal-power-up"), {{"numbers", numbers}});
    return reply::ok({{"user", userRecord(context, account)}});
}

// Tokens for a fix; false when the player has too few.
bool charge(CallContext& context, int price) {
    Account& account = context.player();
    if (account.tokens < price) return false;
    account.tokens -= price;
    return true;
}

Json calledOn(const Card& card, const Round& r) {
    Json daubs = Json::array();
    for (int number : r.calledNumbers())
        if (card.has(number)) daubs.push_back(number);
    return daubs;
}

// [round id, card id, user id]: a card refused at its bingo call plays again.
Json fixCard(CallContext& context) {
    if (!context.isOwnId(context.parameter(2))) return CallContext::notYours();
    Room* room = context.server().rooms().roomOf(context.player().idText());
    if (!room) return notInRoom();
    Round& r = room->round;
    if (textOf(context.parameter(0)) != r.id)
        return reply::failure(rc::InvalidRoundId, QStringLiteral("Not the running round."));
    if (r.leftBingo <= 0 || r.state == round::Finishing)
        return reply::failure(rc::NoBingoLeft, QStringLiteral("No bingos left."));
    Card* card = nullptr;
    if (auto it = r.players.find(context.player().idText()); it != r.players.end())
        for (Card& candidate : it->second.cards)
            if (candidate.id == textOf(context.parameter(1))) card = &candidate;
    if (!card) return reply::failure(rc::InvalidCardId, QStringLiteral("The card is not yours in this round."));
    if (card->state == Card::State::Won)
        return reply::failure(rc::CallBingoFailed, QStringLiteral("The card has won already."));
    if (!charge(context, room->city.rules.restoreCardPrice))
        return reply::failure(rc::NotEnoughToken, QStringLiteral("Not enough tokens."));
    if (!context.store().save(context.player())) return notSaved();
    card->state = Card::State::Active;
    return reply::ok({{"daubs", calledOn(*card, r)}, {"user", userRecord(context, context.player())}});
}

// [round id, user id]: every card of the round daubed right and back in play.
Json fixCards(CallContext& context) {
    if (!context.isOwnId(context.parameter(1))) return CallContext::notYours();
    Room* room = context.server().rooms().roomOf(context.player().idText());
    if (!room) return notInRoom();
    Round& r = room->round;
    if (textOf(context.parameter(0)) != r.id)
        return reply::failure(rc::InvalidRoundId, QStringLiteral("Not the running round."));
    const auto it = r.players.find(context.player().idText());
    if (it == r.players.end() || it->second.cards.empty())
        return reply::failure(rc::InvalidCardId, QStringLiteral("No cards in this round."));
    if (!charge(context, room->city.rules.cardDaubsCheckPrice))
        return reply::failure(rc::NotEnoughToken, QStringLiteral("Not enough tokens."));
    if (!context.store().save(context.player())) return notSaved();
    Json daubs = Json::object();
    for (Card& card : it->second.cards) {
        if (card.state == Card::State::BadCall) card.state = Card::State::Active;
        daubs[card.id.toStdString()] = calledOn(card, r);
    }
    return reply::ok({{"daubs", std::move(daubs)}, {"user", userRecord(context, context.player())}});
}

// What one player's round pays: experience and coins for each valid daub (coin squares their own
// amount), a treasure chest for each treasure square daubed, and each bingo's prize for its place.
Json award(const RoomRules& rules, const Round& r, RoundPlayer& player) {
    int daubed = 0, coins = 0, chests = 0;
    for (const Card& card : player.cards) {
        for (int number : Rooms::validSquares(card, card.daubs, r, player)) {
            if (number <= 0 || (!r.isCalled(number) && !card.credited.count(number))) continue;
            ++daubed;
            const auto coin = card.coins.find(number);
            coins += coin != card.coins.end() ? coin->second : rules.coinSlotLow;
            if (card.treasures.count(number)) ++chests;
        }
    }
    int xp = daubed * rules.xpPerDaub;
    if (player.doubleXp) xp *= 2;
    if (player.doublePayout) coins *= 2;
    int tokens = 0;
    for (int rank : player.ranks) {
        xp += rules.award("xp", rank);
        coins += rules.award("coins", rank);
        tokens += rules.award("tokens", rank);
    }
    return {{"xp", xp}, {"coins", coins}, {"tokens", tokens}, {"treasureChests", chests}};
}

// The achievements of the catalogue that this round earns the player for the first time, recorded
// and their one-time awards paid; each comes back as the message's achievement record.
std::vector<Json> earnAchievements(CallContext& context, Account& account, const RoundPlayer& player, const Json& paid,
                                   int levelAfter) {
    std::vector<Json> earned;
    const std::set<int> owned = context.store().achievements(account.id);
    for (const Json& row : context.data().achievements) {
        const int number = int(integerOf(row.value("number", Json(0))));
        if (number <= 0 || owned.count(number)) continue;
        const Json rule = row.value("rule", Json::object());
        const std::string kind = rule.value("kind", std::string());
        const int count = int(integerOf(rule.value("count", Json(1))));
        bool met = false;
        if (kind == "round")
            met = true;
        else if (kind == "bingos")
            met = int(player.ranks.size()) >= count;
        else if (kind == "place")
            met = std::any_of(player.ranks.begin(), player.ranks.end(),
                              [&](int rank) { return rank > 0 && rank <= count; });
        else if (kind == "chests")
            met = int(integerOf(paid.value("treasureChests", Json(0)))) >= count;
        else if (kind == "level")
            met = levelAfter >= count;
        if (!met || !context.store().addAchievement(account.id, number)) continue;
        const Json once = row.value("oneTimeAward", Json::object());
        account.coins += int(integerOf(once.value("coins", Json(0))));
        account.tokens += int(integerOf(once.value("tokens", Json(0))));
        earned.push_back({{"number", number},
                          {"name", row.value("name", Json(""))},
                          {"description", row.value("description", Json(""))},
                          {"image", jsonText(context.server().pictureUrl(qText(row.value("picture", std::string()))))},
                          {"own", true},
                          {"oneTimeAward", once},
                          {"dailyAward", row.value("dailyAward", Json::object())}});
    }
    return earned;
}

// [user id, room id, round id, daub maps by card id]: the round's result, paid once.
Json evaluateResult(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    Room* room = playersRoom(context, context.parameter(1));
    if (!room) return notInRoom();
    Round* r = context.server().rooms().findRound(*room, textOf(context.parameter(2)));
    const QString userId = context.player().idText();
    if (!r || r->state != round::Finishing || !r->players.count(userId))
        return reply::failure(rc::GameRoundResultNotFound, QStringLiteral("No result for that round."));
    RoundPlayer& player = r->players.at(userId);
    Account& account = context.player();
    if (player.result) {
        Json again = *player.result;
        again["user"] = userRecord(context, account);
        return reply::ok(std::move(again));
    }
    const Json& maps = context.parameter(3);
    for (Card& card : player.cards) {
        if (card.state != Card::State::Active || !maps.is_object() || !maps.contains(card.id.toStdString())) continue;
        std::map<int, qint64> daubs;
        if (Rooms::readDaubs(maps[card.id.toStdString()], daubs)) card.daubs = daubs;
    }
    const Json paid = award(room->city.rules, *r, player);
    const qint64 xpBefore = account.xp;
    account.xp += paid["xp"].get<int>();
    account.coins += paid["coins"].get<int>();
    account.tokens += paid["tokens"].get<int>();
    account.bingos += int(player.ranks.size());
    const int levelAfter = context.data().levelFor(account.xp);
    const std::vector<const Level*> reached = payLevelsReached(context.data(), account, xpBefore);
    const std::vector<Json> earned = earnAchievements(context, account, player, paid, levelAfter);
    if (!context.store().save(account)) return notSaved();

    Json ranks = Json::object();
    for (std::size_t i = 0; i < player.ranks.size(); ++i) ranks[std::to_string(i)] = player.ranks[i];
    Json result = {{"award", paid}, {"ranks", std::move(ranks)}};
    player.result = result;
    context.server().rooms().chestsDue()[userId] = {r->id, paid["treasureChests"].get<int>()};
    for (const Level* level : reached)
        context.server().rooms().sendTo(&context, *room, userId, QStringLiteral("level"),
                                        QStringLiteral("user-leveled-up"), levelUpData(context, *level, account));
    if (!earned.empty()) {
        // The rank is the share of the catalogue the player owns.
        Json user = userRecord(context, account);
        const std::size_t total = context.data().achievements.size();
        user["achievementRank"] = double(context.store().achievements(account.id).size()) / double(total);
        for (const Json& achievement : earned)
            context.server().rooms().sendTo(
                &context, *room, userId, QStringLiteral("achievement"), QStringLiteral("achievement-received"),
                {{"achievement", achievement}, {"award", achievement["oneTimeAward"]}, {"user", user}});
    }
    result["user"] = userRecord(context, account);
    return reply::ok(std::move(result));
}

// One chest's prize: coins most often, then tokens, a power-up or keys, as {"kind": amount}; a
// power-up's amount is its kind.
Json chestPrize(Random& random, Account& account) {
    const int roll = random.between(1, 100);
    if (roll <= 45) {
        const int coins = random.between(1, 10) * 50;
        account.coins += coins;
        return {{"0", coins}};
    }
    if (roll <= 75) {
        const int tokens = random.between(1, 5);
        account.tokens += tokens;
        return {{"1", tokens}};
    }
    if (roll <= 90) {
        static const int kinds[] = {1010, 1011, 1012, 1013, 1014, 1015, 1016};
        const int kind = kinds[random.between(0, 6)];
        account.powerUps[std::to_string(kind)] = powerUpCount(account, kind) + 1;
        return {{"2", kind}};
    }
    const int keys = random.between(1, 2);
    account.keys += keys;
    return {{"3", keys}};
}

// [user id, round id, chest count]: opens as many of the round's chests as asked, as there are
// left and as the keys pay for, one key each.
Json openTreasureChests(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    const Json& asked = context.parameter(2);
    if (!asked.is_number() || integerOf(asked) < 0)
        return reply::failure(code::InvalidParameter, QStringLiteral("A chest count is a whole number."));
    Account& account = context.player();
    auto& due = context.server().rooms().chestsDue();
    const auto it = due.find(account.idText());
    if (it == due.end() || it->second.roundId != textOf(context.parameter(1)))
        return reply::failure(rc::GameRoundResultNotFound, QStringLiteral("No chests for that round."));
    const int count = std::min({int(integerOf(asked)), it->second.count, std::max(0, account.keys)});
    Json treasures = Json::array();
    for (int i = 0; i < count; ++i) {
        --account.keys;
        treasures.push_back(chestPrize(context.server().random(), account));
    }
    it->second.count -= count;
    if (!context.store().save(account)) return notSaved();
    return reply::ok({{"treasures", std::move(treasures)}, {"user", userRecord(context, account)}});
}

// [user id, room id, message]: a line for everyone in the room, the sender too. A line the room
// cannot take is refused in the reply's `chat`, with the reason the sender sees.
Json chat(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    Room* room = playersRoom(context, context.parameter(1));
    if (!room) return notInRoom();
    const Rooms::ChatLine line = Rooms::takeChat(context.parameter(2));
    if (line.refusal.isEmpty())
        context.server().rooms().chat(*room, room->members.at(context.player().idText()), line.text);
    return Rooms::chatReply(line);
}

// [room id, user id]: the player leaves the running round and keeps the room.
Json exitGame(CallContext& context) {
    if (!context.isOwnId(context.parameter(1))) return CallContext::notYours();
    Room* room = playersRoom(context, context.parameter(0));
    if (!room) return notInRoom();
    context.server().rooms().leaveRound(*room, context.player().idText());
    return reply::ok(true);
}

// [room id, user id]
Json exitRoom(CallContext& context) {
    if (!context.isOwnId(context.parameter(1))) return CallContext::notYours();
    Room* room = playersRoom(context, context.parameter(0));
    if (room) context.server().rooms().leave(*room, context.player().idText());
    return reply::ok(true);
}

}  // namespace

void addGameRoomService(HandlerTable& table) {
    table.add(Service, QStringLiteral("getLobbies"), getLobbies);
    table.add(Service, QStringLiteral("joinCity"), joinCity);
    table.add(Service, QStringLiteral("getCities"), getCities);
    table.add(Service, QStringLiteral("joinRoom"), joinRoom);
    table.add(Service, QStringLiteral("getRoomState"), getRoomState);
    table.add(Service, QStringLiteral("buyCards"), buyCards);
    table.add(Service, QStringLiteral("bingo"), bingo);
    table.add(Service, QStringLiteral("usePowerUp"), usePowerUp);
    table.add(Service, QStringLiteral("fixCard"), fixCard);
    table.add(Service, QStringLiteral("fixCards"), fixCards);
    table.add(Service, QStringLiteral("evaluateResult"), evaluateResult);
    table.add(Service, QStringLiteral("chat"), chat);
    table.add(Service, QStringLiteral("openTreasureChests"), openTreasureChests);
    table.add(Service, QStringLiteral("exitGame"), exitGame);
    table.add(Service, QStringLiteral("exitRoom"), exitRoom);
}

}  // namespace caldmere::devserver
