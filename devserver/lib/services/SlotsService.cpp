// "SlotsService": the classic slot machines of the slots lobby. Joining a machine's city gives its
// whole record (symbols, pay lines, reel strips, the grid on show, bets); a spin takes the bet over
// every line, stops each reel at random on its strip and pays what the lines show, with free spins
// (three free-spin symbols on a line, nesting up to the data's depth) and holds (a hold symbol in the
// middle row wins one free spin with its reel kept still). The reply's user is the player after the
// spin and all its free spins. A chat line goes back to everyone at the machine, as a room's does.

#include "devserver/lib/CallContext.h"
#include "devserver/lib/HandlerTable.h"
#include "devserver/lib/Players.h"
#include "devserver/lib/Reply.h"
#include "devserver/lib/rooms/Rooms.h"
#include "devserver/lib/services/Services.h"

#include <cmath>

namespace caldmere::devserver {

namespace {

const QString Service = QStringLiteral("SlotsService");

constexpr int NotEnoughMoney = -401;
constexpr int NotEnoughLevel = -111;
constexpr int Reels = 3;
constexpr int Rows = 3;
constexpr int MaxSpinsPerCall = 64;  // free spins of one paid spin, nested ones included

constexpr int Wild = 1;
constexpr int Double = 2;
constexpr int FreeSpin = 3;
constexpr int Hold = 4;

const std::string Blank = "Blank";

// The city row of a slot machine in lobbies.json, and its machine in slots.json.
struct Machine {
    Json city;
    Json machine;
};

std::optional<Machine> machineOf(const GameData& data, qint64 realId) {
    for (const Json& lobby : data.lobbies)
        for (const Json& city : lobby.value("cities", Json::array())) {
            if (city.value("type", std::string()) != "slot" || city.value("realId", qint64(0)) != realId) continue;
            for (const Json& machine : data.slots.value("machines", Json::array()))
                if (machine.value("cityId", qint64(0)) == city.value("id", qint64(0))) return Machine{city, machine};
        }
    return std::nullopt;
}

const Json& symbolDefinition(const GameData& data, const std::string& name) {
    static const Json none = Json::object();
    for (const Json& symbol : data.slots["symbols"])
        if (symbol.value("name", std::string()) == name) return symbol;
    return none;
}

int effectOf(const GameData& data, const std::string& name) {
    const Json& symbol = symbolDefinition(data, name);
    for (const Json& effect : symbol.value("effects", Json::array())) return effect.value("type", 0);
    return 0;
}

// A symbol as the client reads it; blanks have no picture.
Json symbolRecord(CallContext& context, const std::string& name) {
    Json record = {{"name", name}, {"assetKey", name}};
    if (name == Blank) {
        record["imageUrl"] = "";
        return record;
    }
    record["imageUrl"] = jsonText(context.server().pictureUrl(QStringLiteral("slots/symbols/%1.svg").arg(qText(name))));
    const Json& definition = symbolDefinition(context.data(), name);
    if (definition.contains("effects")) record["effects"] = definition["effects"];
    return record;
}

std::vector<std::string> stripOf(const Json& machine, int reel) {
    std::vector<std::string> strip;
    for (const Json& name : machine["reels"][std::size_t(reel)]) strip.push_back(name.get<std::string>());
    return strip;
}

// Rows top to bottom of one reel stopped at a position of its strip.
std::vector<std::string> columnAt(const std::vector<std::string>& strip, int stop) {
    std::vector<std::string> column;
    for (int row = 0; row < Rows; ++row) column.push_back(strip[std::size_t(stop + row) % strip.size()]);
    return column;
}

using Grid = std::vector<std::vector<std::string>>;

Json gridRecord(CallContext& context, const Grid& grid) {
    Json reels = Json::array();
    for (const auto& column : grid) {
        Json cells = Json::array();
        for (const std::string& name : column) cells.push_back(symbolRecord(context, name));
        reels.push_back(std::move(cells));
    }
    return reels;
}

class SpinPlay {
public:
    SpinPlay(CallContext& context, const Json& machine, int betPerLine)
        : context_(context), machine_(machine), betPerLine_(betPerLine) {
        for (int reel = 0; reel < Reels; ++reel) strips_.push_back(stripOf(machine, reel));
        maxDepth_ = context.data().slots.value("maxFreeSpinDepth", 2);
    }

    // One spin; `held` reels keep the columns of `previous`.
    Json spin(int depth, const Grid& previous = {}, const std::vector<int>& held = {}) {
        ++spins_;
        Grid grid;
        for (int reel = 0; reel < Reels; ++reel) {
            const bool keep = std::find(held.begin(), held.end(), reel) != held.end() && !previous.empty();
            grid.push_back(keep ? previous[std::size_t(reel)]
                                : columnAt(strips_[std::size_t(reel)],
                                           context_.random().between(0, int(strips_[std::size_t(reel)].size()) - 1)));
        }
        Json lines = Json::array();
        for (const Json& positions : machine_["payLines"]) {
            Json line = lineWin(grid, positions, depth);
            if (!line.is_null()) lines.push_back(std::move(line));
        }
        // A hold in the middle row keeps its reel still for one free spin.
        if (depth < maxDepth_ && spins_ < MaxSpinsPerCall) {
            for (int reel = 0; reel < Reels; ++reel) {
                if (effectOf(context_.data(), grid[std::size_t(reel)][1]) != Hold) continue;
                Json free = Json::array({spin(depth + 1, grid, {reel})});
                lines.push_back({{"payLine", {{"positions", {1, 1, 1}}}},
                                 {"pattern", {"Hold"}},
                                 {"reward", {{"coins", 0}}},
                                 {"totalReward", {{"coins", 0}}},
                                 {"freeSpins", std::move(free)}});
                break;
            }
        }
        Json heldList = Json::array();
        for (int reel : held) heldList.push_back(reel);
        return {{"slotMachineState", gridRecord(context_, grid)}, {"heldReels", heldList}, {"winningLines", lines}};
    }

    qint64 coinsWon() const { return won_; }

private:
    // What one pay line shows: three of a kind (wilds and doubles standing in), or three free spins.
    Json lineWin(const Grid& grid, const Json& positions, int depth) {
        std::vector<std::string> names;
        for (int reel = 0; reel < Reels; ++reel)
            names.push_back(grid[std::size_t(reel)][std::size_t(positions[std::size_t(reel)].get<int>())]);
        int doubles = 0;
        int freeSpins = 0;
        std::string paying;
        bool mixed = false;
        for (const std::string& name : names) {
            const int effect = effectOf(context_.data(), name);
            if (name == Blank || effect == Hold) return nullptr;
            if (effect == FreeSpin) {
                ++freeSpins;
                continue;
            }
            if (effect == Double) {
                ++doubles;
                continue;
            }
            if (effect == Wild) continue;
            if (!paying.empty() && paying != name) mixed = true;
            paying = name;
        }
        Json line = {{"payLine", {{"positions", positions}}}, {"pattern", names}};
        if (freeSpins == Reels) {
            const Json& definition = symbolDefinition(context_.data(), names[0]);
            const int count = definition["effects"][0].value("value", 0);
            Json spins = Json::array();
            if (depth < maxDepth_)
                for (int i = 0; i < count && spins_ < MaxSpinsPerCall; ++i) spins.push_back(spin(depth + 1));
            if (spins.empty()) return nullptr;
            line["reward"] = {{"coins", 0}};
            line["totalReward"] = {{"coins", 0}};
            line["freeSpins"] = std::move(spins);
            return line;
        }
        if (freeSpins > 0 || mixed) return nullptr;
        if (paying.empty()) paying = doubles == Reels ? std::string() : "Wild";
        if (paying.empty()) return nullptr;  // three doubles double nothing
        const qint64 coins =
            qint64(symbolDefinition(context_.data(), paying).value("pays", 0)) * betPerLine_ * (qint64(1) << doubles);
        if (coins <= 0) return nullptr;
        won_ += coins;
        line["reward"] = {{"coins", coins}};
        line["totalReward"] = {{"coins", coins}};
        return line;
    }

    CallContext& context_;
    const Json& machine_;
    int betPerLine_;
    std::vector<std::vector<std::string>> strips_;
    int maxDepth_ = 2;
    int spins_ = 0;
    qint64 won_ = 0;
};

// The exchange of a machine's chat lines.
QString chatRoomOf(const Json& city) { return QStringLiteral("slots:%1").arg(city.value("id", qint64(0))); }

// The city of a machine with everything the client needs to draw and play it.
Json cityRecord(CallContext& context, const Machine& found) {
    const Json& city = found.city;
    const Json& machine = found.machine;
    Json reels = Json::array();
    Json shown = Json::array();
    Json symbols = Json::array();
    for (const Json& symbol : context.data().slots["symbols"])
        symbols.push_back(symbolRecord(context, symbol.value("name", std::string())));
    for (int reel = 0; reel < Reels; ++reel) {
        const std::vector<std::string> strip = stripOf(machine, reel);
        Json cells = Json::array();
        for (const std::string& name : strip) cells.push_back(symbolRecord(context, name));
        reels.push_back({{"name", "reel" + std::to_string(reel + 1)}, {"visibleRows", Rows}, {"symbols", cells}});
        shown.push_back(gridRecord(context, {columnAt(strip, reel * 2)})[0]);
    }
    Json lines = Json::array();
    for (const Json& positions : machine["payLines"]) lines.push_back({{"positions", positions}});
    const qint64 id = city.value("id", qint64(0));
    Json record = {{"id", id},
                   {"realId", city.value("realId", qint64(0))},
                   {"realCityId", std::to_string(city.value("realId", qint64(0)))},
                   {"key", city.value("key", std::string())},
                   {"name", city.value("name", std::string())},
                   {"type", "slot"},
                   {"lobbyType", "classic-slots"},
                   {"level", city.value("level", 1)},
                   {"bets", machine["bets"]},
                   {"defaultBet", machine.value("defaultBet", 1)},
                   {"slotBigWinRate", machine.value("slotBigWinRate", 10)},
                   {"chatRoom", jsonText(chatRoomOf(city))},
                   {"slotMachine",
                    {{"name", machine.value("name", std::string())},
                     {"symbols", symbols},
                     {"payLines", lines},
                     {"reels", reels},
                     {"currentState", shown}}}};
    if (const Json tournament = context.server().slotTournaments().record(id); !tournament.is_null())
        record["tournament"] = tournament;
    if (city.contains("paytable") && city["paytable"].is_string())
        record["paytableImageUrl"] = jsonText(context.server().pictureUrl(qText(city["paytable"].get<std::string>())));
    if (city.contains("background") && city["background"].is_string())
        record["backgroundImageUrl"] =
            jsonText(context.server().pictureUrl(qText(city["background"].get<std::string>())));
    return record;
}

Json refuseClosed(CallContext& context, const Machine& found) {
    if (found.city.value("comingSoon", false))
        return reply::failure(code::InvalidParameter, QStringLiteral("The machine is not open yet."));
    if (context.data().levelFor(context.player().xp) < found.city.value("level", 1))
        return reply::failure(NotEnoughLevel, QStringLiteral("The machine needs a higher level."));
    return nullptr;
}

// [city id as text, user id]
Json joinCity(CallContext& context) {
    if (!context.isOwnId(context.parameter(1))) return CallContext::notYours();
    const Json& cityId = context.parameter(0);
    if (!cityId.is_string()) return reply::failure(code::InvalidParameter, QStringLiteral("The city id is text."));
    bool number = false;
    const qint64 realId = qText(cityId.get<std::string>()).toLongLong(&number);
    const auto found = number ? machineOf(context.data(), realId) : std::nullopt;
    if (!found) return reply::failure(code::InvalidParameter, QStringLiteral("No such slot machine."));
    if (Json refused = refuseClosed(context, *found); !refused.is_null()) return refused;
    const Account& account = context.player();
    context.server().slotTournaments().join(found->city.value("id", qint64(0)), account.idText(), account.name,
                                            context.server().pictureUrl(avatarPicture(account.avatarId)));
    return reply::ok({{"city", cityRecord(context, *found)}});
}

// [machine id, bet per line, lines, user id]: the bet is the bet per line times every line.
Json spin(CallContext& context) {
    if (!context.isOwnId(context.parameter(3))) return CallContext::notYours();
    const Json& machineId = context.parameter(0);
    const Json& perLine = context.parameter(1);
    const Json& lines = context.parameter(2);
    if (!machineId.is_number_integer() || !perLine.is_number_integer() || !lines.is_number_integer())
        return reply::failure(code::InvalidParameter, QStringLiteral("Machine, bet and lines are numbers."));
    const auto found = machineOf(context.data(), machineId.get<qint64>());
    if (!found) return reply::failure(code::InvalidParameter, QStringLiteral("No such slot machine."));
    if (Json refused = refuseClosed(context, *found); !refused.is_null()) return refused;
    const Json& machine = found->machine;
    if (lines.get<qint64>() != qint64(machine["payLines"].size()))
        return reply::failure(code::InvalidParameter, QStringLiteral("A bet covers every line."));
    const qint64 betPerLine = perLine.get<qint64>();
    bool listed = false;
    for (const Json& bet : machine["bets"]) listed = listed || bet.get<qint64>() == betPerLine;
    if (!listed) return reply::failure(code::InvalidParameter, QStringLiteral("No such bet."));
    Account& account = context.player();
    const qint64 bet = betPerLine * lines.get<qint64>();
    if (account.coins < bet) return reply::refusal(NotEnoughMoney, QStringLiteral("Not enough coins."));

    SpinPlay play(context, machine, int(betPerLine));
    Json result = play.spin(0);
    account.coins = int(account.coins - bet + play.coinsWon());
    const qint64 xpBefore = account.xp;
    account.xp += machine.value("xpPerSpin", 1) * int(lines.get<qint64>());
    const std::vector<const Level*> reached = payLevelsReached(context.data(), account, xpBefore);
    if (!context.store().save(account))
        return reply::failure(code::Failed, QStringLiteral("The account could not be saved."));
    // A slot machine is no room: the level-ups ride in the spin's own reply, which the client holds
    // until the reels stop.
    for (const Level* level : reached)
        context.notify({{"type", "user-leveled-up"}, {"data", levelUpData(context, *level, account)}});
    // The coins a spin wins, its free spins' included, are the player's tournament points.
    context.server().slotTournaments().score(found->city.value("id", qint64(0)), account.idText(), play.coinsWon());
    return reply::ok({{"spinResult", std::move(result)}, {"user", userRecord(context, account)}});
}

// [city id as text, message, user id]: a line for everyone at the machine, the sender too, on the
// machine's chat room; cleaned and refused as a bingo room's line is.
Json chat(CallContext& context) {
    if (!context.isOwnId(context.parameter(2))) return CallContext::notYours();
    const Json& cityId = context.parameter(0);
    if (!cityId.is_string()) return reply::failure(code::InvalidParameter, QStringLiteral("The city id is text."));
    bool number = false;
    const qint64 realId = qText(cityId.get<std::string>()).toLongLong(&number);
    const auto found = number ? machineOf(context.data(), realId) : std::nullopt;
    if (!found) return reply::failure(code::InvalidParameter, QStringLiteral("No such slot machine."));
    if (!context.parameter(1).is_string())
        return reply::failure(code::InvalidParameter, QStringLiteral("A chat line is text."));
    const Rooms::ChatLine line = Rooms::takeChat(context.parameter(1));
    if (line.refusal.isEmpty()) {
        const Account& account = context.player();
        context.server().rooms().chat(chatRoomOf(found->city), Member{account.idText(), account.name}, line.text);
    }
    return Rooms::chatReply(line);
}

}  // namespace

void addSlotsService(HandlerTable& table) {
    table.add(Service, QStringLiteral("joinCity"), joinCity);
    table.add(Service, QStringLiteral("spin"), spin);
    table.add(Service, QStringLiteral("chat"), chat);
}

}  // namespace caldmere::devserver
