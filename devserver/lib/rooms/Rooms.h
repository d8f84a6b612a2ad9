#pragma once
// The bingo rooms: one room for each bingo city, each playing rounds on the server's clock.
//
// A round goes through "waiting-for-players", "countdown", "eyes-down", "calling-numbers" and
// "finishing", then the next round begins while players are left in the room. Statuses, called numbers,
// bingos and chat go to every player of the room; cards and power-up effects to their player alone.
// The server judges every bingo itself and pays the round at its evaluation. Bots fill each room: they
// buy cards, daub, call their bingos a little late and chat.

#include "devserver/lib/Account.h"
#include "devserver/lib/rooms/Outbox.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace caldmere::devserver {

class CallContext;
class DevServer;
class Store;

// The power-up kinds.
namespace powerUp {
inline constexpr int SingleDaub = 1010;
inline constexpr int DoubleDaub = 1011;
inline constexpr int InstantWin = 1012;
inline constexpr int CoinSquare = 1013;
inline constexpr int TreasureSquare = 1014;
inline constexpr int DoubleXp = 1015;
inline constexpr int DoublePayout = 1016;
inline constexpr int NextBalls = 1017;
inline constexpr int SuperCharged = 1018;
}  // namespace powerUp

// The rules of one room, from rooms.json.
struct RoomRules {
    int costPerCard = 1;
    int restoreCardPrice = 2;
    int cardDaubsCheckPrice = 3;
    int xpPerDaub = 2;
    int coinSlotLow = 5;
    int coinSlotHigh = 25;
    QString pattern = QStringLiteral("Line");
    int timeBetweenNumbers = 5;  // seconds at pace 1
    int powerUpCooldown = 30;
    Json powerUpOdds = Json::object();
    std::vector<int> permittedPowerUps;
    bool freePowerUps = false;
    int bingos = 3;  // bingos to be won in a round
    int bots = 5;
    int maxCards = 4;  // cards one player holds in one round
    int coinSquaresPerCard = 2;
    int treasureSquarePercent = 40;
    Json bingoAwards = Json::object();  // tokens, coins, xp: place ("1") to amount
    Json superCharged = Json::object();
    // The room's timed tournament; empty for a room without one. Seconds of each phase, points per
    // bingo place ("1" to points) and the prizes of the first places, each {coins, tokens}.
    Json tournament = Json::object();

    bool hasTournament() const { return !tournament.empty(); }

    bool isBlackout() const { return pattern == QLatin1String("Blackout"); }
    // What the place pays of an award kind; places beyond the table pay what its last place pays.
    int award(const char* kind, int rank) const;
};

struct City {
    int id = 0;
    int realId = 0;
    QString key;
    QString name;
    QString lobby;
    QString type = QStringLiteral("normal");
    int level = 1;
    int cityIndex = 1;
    bool comingSoon = false;
    RoomRules rules;
};

struct GameData;

// The bingo cities of the lobby list with their rules from rooms.json, and the people who fill the rooms.
struct RoomData {
    std::vector<City> cities;
    struct Bot {
        QString name;
        int avatarId = 1;
    };
    std::vector<Bot> bots;
    QStringList countdownLines;
    QStringList winLines;

    // Reads rooms.json from the folder; the cities are the lobby list's bingo cities.
    static std::optional<RoomData> load(const QString& folder, const GameData& game, QString* error);
};

namespace round {
inline const QString WaitingForPlayers = QStringLiteral("waiting-for-players");
inline const QString Countdown = QStringLiteral("countdown");
inline const QString EyesDown = QStringLiteral("eyes-down");
inline const QString CallingNumbers = QStringLiteral("calling-numbers");
inline const QString Finishing = QStringLiteral("finishing");
}  // namespace round

// How long the phases last at pace 1.
namespace timing {
inline constexpr qint64 WaitingMs = 3000;
inline constexpr qint64 CountdownMs = 20000;
inline constexpr qint64 CountdownStepMs = 5000;  // a countdown status this often
inline constexpr qint64 EyesDownMs = 3000;
inline constexpr qint64 LastBingoMs = 2000;  // from the last bingo to the round's end
inline constexpr qint64 FinishingMs = 6000;
}  // namespace timing

struct Card {
    enum class State { Active, Won, BadCall };

    QString id;
    std::array<std::array<int, 5>, 5> columns{};  // B I N G O, top to bottom; -1 at the centre
    std::map<int, int> coins;                     // coin squares: number to amount
    std::set<int> treasures;
    std::set<int> credited;     // squares a single or double daub made valid
    std::set<int> instantWins;  // squares whose daub wins the card
    State state = State::Active;
    std::map<int, qint64> daubs;  // the last daubs the player sent for the card

    bool has(int number) const;
    std::vector<int> numbers() const;  // the 24 numbers, column by column
    Json record(int index) const;
};

// One player's part of one round.
struct RoundPlayer {
    std::vector<Card> cards;
    std::vector<int> ranks;  // the places of the player's bingos
    std::set<int> ahead;     // numbers the next-balls power-up showed before they were called
    bool doubleXp = false;
    bool doublePayout = false;
    bool dealt = false;
    std::optional<Json> result;  // the evaluation, paid once
    // Bots: the call after which each winning card claims its bingo.
    std::map<QString, int> claimAt;
};

struct Round {
    int number = 0;
    QString id;
    QString state;
    std::vector<int> order;  // the call order of all 75 numbers
    int called = 0;          // how many of them are called
    int leftBingo = 0;
    int calledBingo = 0;
    Json winners = Json::array();
    std::map<QString, RoundPlayer> players;  // by user id
    qint64 countdownEndsAt = 0;

    std::vector<int> calledNumbers() const { return {order.begin(), order.begin() + called}; }
    bool isCalled(int number) const;
    int cardsNumber() const;
};

// A room's tournament: it runs, sums up (paying its prizes), counts down and starts again, and
// reports itself on a channel of its own every second.
namespace tournament {
inline const QString Running = QStringLiteral("running");
inline const QString Summation = QStringLiteral("summation");
inline const QString Countdown = QStringLiteral("countdown");
inline const QString Starting = QStringLiteral("starting");
inline constexpr qint64 StatusMs = 1000;
}  // namespace tournament

struct TournamentPlayer {
    QString id;
    QString name;
    QString avatarUrl;
    qint64 points = 0;
};

struct Tournament {
    QString id;  // also its channel, the broker exchange of its messages
    QString state;
    qint64 endsAt = 0;
    std::vector<TournamentPlayer> players;  // one per player id, in the order they joined
    std::set<QString> fresh;                // joined since the last status
    std::set<QString> changed;              // points changed since the last status
    Timer ticker;

    TournamentPlayer* find(const QString& id);
    // The players by points, highest first, each with its place.
    Json leaderboard() const;
    // The phase that follows the current one when its time is up.
    const QString& nextState() const;
    // The "tournament-status" message as the tournament stands at `now`: the players who joined and
    // the points that changed since the last one, which are then forgotten.
    Json takeStatus(qint64 now, const Json& rewards);
    // The account behind a row of the leaderboard; none for a bot, which wins nothing real.
    static std::optional<Account> accountOf(const Store& store, const Json& row);
};

struct Member {
    QString id;
    QString name;
    int avatarId = 1;
    bool bot = false;
};

struct Room {
    City city;
    QString id;  // "city:ID:room:0", also the broker exchange
    std::map<QString, Member> members;
    Round round;
    std::map<QString, std::vector<Card>> nextCards;  // bought after the first bingo, for the next round
    std::deque<Round> finished;                      // the last rounds, for their evaluation
    int cardCounter = 0;
    bool running = false;
    Timer timer;
    Timer callTimer;

    std::optional<Tournament> tournament;

    int humans() const;
    QString roundId(int number) const { return id + QStringLiteral(":round:") + QString::number(number); }
};

class Rooms {
public:
    Rooms(DevServer& server, RoomData data);

    static constexpr int Balls = 75;
    static constexpr int MaxChat = 200;

    const std::vector<City>& cities() const { return data_.cities; }
    const City* city(int id) const;
    // The rules of a city as the lobby's city record carries them; empty for a city without a room.
    Json rulesRecord(int cityId) const;
    Room* room(const QString& id);
    Room* roomOfCity(int cityId);
    // The room the player is in, if any.
    Room* roomOf(const QString& userId);

    // Puts the player in the city's room, leaving any other; the room starts its rounds when idle.
    Room& join(const City& city, const Member& member);
    void leave(Room& room, const QString& userId);
    // The player gives up the cards of the running round and stays in the room.
    void leaveRound(Room& room, const QString& userId);

    // The room and its round as statuses carry them.
    Json status(const Room& room, bool withPlayers = false) const;

    // Cards for the round they can still join: before the round's first bingo this one, else the next.
    // Gives the purchase record, or a return code.
    struct Purchase {
        Json cards;  // the purchase's result: cards and round
        int code = 0;
    };
    Purchase buy(CallContext& context, Room& room, int count);

    // One bingo call; gives the return code (0 for a good bingo) and, for a good one, the place.
    struct Judgement {
        int code = 0;
        int rank = 0;
        QString message;
    };
    Judgement callBingo(CallContext& context, Room& room, const QString& roundId, const QString& cardId,
                        const Json& daubs);

    // The round a round id names, current or finished; nothing when the room has no such round.
    Round* findRound(Room& room, const QString& roundId);

    // Publishes a message to every player of the room.
    void broadcast(const Room& room, const QString& topic, const QString& type, Json data);
    // A message for one player: in the reply of the call it answers when there is no broker, else by the
    // broker on the player's own key.
    void sendTo(CallContext* context, const Room& room, const QString& userId, const QString& topic,
                const QString& type, Json data);

    void chat(const Room& room, const Member& from, const QString& text);
    // A player's line to everyone on an exchange: a room's, or a slot machine's chat room.
    void chat(const QString& exchange, const Member& from, const QString& text);

    // A line as a player typed it, made fit to show: printable signs only, blanks trimmed. One that is
    // then empty or too long is refused, with the reason the sender sees.
    struct ChatLine {
        QString text;
        QString refusal;
    };
    static ChatLine takeChat(const Json& typed);
    // The reply to a chat call: the line's `chat` verdict, as both chat services give it.
    static Json chatReply(const ChatLine& line);

    // The room whose tournament has that id, if any.
    Room* roomOfTournament(const QString& tournamentId);
    // The tournament record of a city's lobby entry ({id, channel}); none for a room without one.
    Json tournamentRecord(int cityId) const;

    // Reads a daub map {number text: seconds}; false when it is no map.
    static bool readDaubs(const Json& value, std::map<int, qint64>& daubs);
    // Whether the squares make a bingo on the card under the room's pattern.
    static bool wins(const Card& card, const std::set<int>& valid, bool blackout);
    // The valid daubs of a card: daubed and called (or shown ahead), credited squares, and the centre.
    static std::set<int> validSquares(const Card& card, const std::map<int, qint64>& daubs, const Round& round,
                                      const RoundPlayer& player);

    Random& random();
    qint64 scaled(qint64 ms) const;

    // The chests a player won in the round last evaluated for them and has not opened yet.
    struct ChestsDue {
        QString roundId;
        int count = 0;
    };
    std::map<QString, ChestsDue>& chestsDue() { return chestsDue_; }  // by user id

private:
    void startRound(Room& room);
    void beginCountdown(Room& room);
    void countdownTick(Room& room);
    void eyesDown(Room& room);
    void callNext(Room& room);
    void finish(Room& room);
    void afterFinish(Room& room);
    void scheduleCall(Room& room, qint64 delay);

    void startTournament(Room& room);
    void tournamentTick(Room& room);
    void enterTournamentPhase(Room& room, const QString& state);
    void joinTournament(Room& room, const Member& member);
    void payTournament(Room& room);
    qint64 phaseMs(const Room& room, const QString& state) const;

    void fillWithBots(Room& room);
    void botsBuy(Room& room);
    void botsAfterCall(Room& room);
    void goodBingo(Room& room, const QString& userId, Card& card, RoundPlayer& player, int* rank);

    Card newCard(Room& room);
    void deal(CallContext* context, Room& room, const QString& userId);
    Json cardsRecord(const Room& room, const Round& round, const std::vector<Card>& cards, bool withNumbers) const;
    Json winnerRecord(const Member& member, int rank) const;

    DevServer& server_;
    RoomData data_;
    std::map<QString, std::unique_ptr<Room>> rooms_;  // by room id
    std::map<QString, ChestsDue> chestsDue_;
    int botCounter_ = 0;
};

}  // namespace caldmere::devserver
