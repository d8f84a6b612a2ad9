// The nine power-ups at the server: what each tells its player, what it costs, and what it does to the
// judging and the payout of the round.

#include "RoomFixture.h"

using namespace caldmere;
using namespace caldmere::devserver;
using namespace caldmere::devserver::testing;

namespace {

// Sets a room going up to its calls with one player who holds stock and two cards, so that each
// test can send usePowerUp and look for its mark. Some marks are read from the notification in the
// reply, others only show in a later bingo call or in the evaluation. The clock moves when a test
// advances it, so the numbers called stay put between a power-up and the checks on it.
class DevServerPowerUps : public RoomTest {
protected:
    // A player with two of each power-up and two cards in a round that calls its numbers.
    void SetUp() override {
        // The base set-up comes first, because newGuest and the store below need the server it
        // brings up.
        RoomTest::SetUp();
        player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
        // This is a copy of the stored account, so the new stock reaches the server only through
        // save().
        Account account = *server->store().account(player.id.toLongLong());
        for (int kind = 1010; kind <= 1018; ++kind) account.powerUps[std::to_string(kind)] = 2;
        server->store().save(account);
        joinCity(player);
        // The cards are bought in the countdown so that they belong to the round whose calls
        // follow.
        runUntil(round::Countdown);
        cards = buy(player, 2)["result"]["cards"];
        runUntil(round::CallingNumbers);
        advance(10000);
    }
    // The daubs here are keyed by card id and then by number, unlike the flat number map that
    // bingoCall sends. The round id is read at the moment of the call, so it names the room's
    // current round.
    Json use(int kind, Json daubs = Json::object()) {
        return game(QStringLiteral("usePowerUp"),
                    {jsonText(room().round.id), kind, std::move(daubs), jsonText(player.id)}, player);
    }
    Json bingoCall(const Json& card, Json daubs) {
        return game(QStringLiteral("bingo"),
                    {jsonText(room().round.id), card["id"], std::move(daubs), jsonText(player.id)},
                    player)["_returnCode"];
    }
    // The set also takes in the -1 of the free centre, so callers that look for open numbers must
    // skip values below 1.
    std::set<int> numbersOf(const Json& card) {
        std::set<int> numbers;
        for (const Json& column : card["numbers"])
            for (const Json& number : column) numbers.insert(number.get<int>());
        return numbers;
    }
    // Copies the card column by column into the type Rooms::wins takes. The centre stays -1, so
    // the set of valid numbers must hold -1 for a line through the middle to count.
    Card judged(const Json& card) {
        Card c;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 5; ++r) c.columns[i][r] = card["numbers"][i][r].get<int>();
        return c;
    }

    Player player;
    Json cards;
};

TEST_F(DevServerPowerUps, EachKindTellsItsPlayerWhatItDidAndCostsOne) {
    // The kinds are used one after another in the same round, so a use must also be accepted when
    // others came before it.
    for (int kind = 1010; kind <= 1018; ++kind) {
        SCOPED_TRACE(kind);
        Json daubs = Json::object();
        // Daubs are reported for the first card alone. For the second card the server hears of
        // none, which is why the check on undaubed squares below is limited to cards[0].
        daubs[cards[0]["id"].get<std::string>()] = daubsOfCalled(cards[0]);
        const Json reply = use(kind, daubs);
        ASSERT_EQ(reply["_returnCode"], 0) << reply.dump();
        EXPECT_EQ(reply["result"]["user"]["powerUps"][std::to_string(kind)], 1);
        const Json effect = notificationOf(reply, "user-used-normal-power-up");
        ASSERT_TRUE(effect.is_object()) << reply.dump();
        // The shape depends on the kind: a list of squares per card, amounts by number per card
        // for 1013, one flat list for 1017, settings for 1018, and an empty object for the rest.
        const Json& numbers = effect["numbers"];
        const auto squaresOn = [&](const Json& card) { return numbers[card["id"].get<std::string>()]; };
        switch (kind) {
            case 1010:
            case 1011:
            case 1012:
            case 1014:
                for (const Json& card : cards) {
                    const Json squares = squaresOn(card);
                    ASSERT_EQ(squares.size(), kind == 1011 ? 2u : 1u);
                    for (const Json& square : squares) {
                        EXPECT_TRUE(numbersOf(card).count(square.get<int>()));
                        EXPECT_FALSE(daubsOfCalled(card).contains(std::to_string(square.get<int>())) &&
                                     card == cards[0])
                            << "a power-up lands on an undaubed square";
                    }
                }
                break;
            case 1013:
                for (const Json& card : cards) {
                    const Json squares = squaresOn(card);
                    ASSERT_EQ(squares.size(), 2u);
                    // Here the squares are keys, so the numbers arrive as text and the values are
                    // the amounts placed on them.
                    for (const auto& [number, amount] : squares.items()) {
                        EXPECT_TRUE(numbersOf(card).count(std::stoi(number)));
                        EXPECT_GE(amount.get<int>(), 5);
                        EXPECT_LE(amount.get<int>(), 25);
                    }
                }
                break;
            case 1017: {
                // The order counts from 0, so order[called] is the next ball. With called at 3 the
                // player is told order[2] to order[5], while the ahead set holds order[3] to
                // order[6].
                const Round& r = room().round;
                // The last call, the three balls; the ball after them counts as called too.
                const std::vector<int> expected = {r.order[r.called - 1], r.order[r.called], r.order[r.called + 1],
                                                   r.order[r.called + 2]};
                EXPECT_EQ(numbers, Json(expected));
                EXPECT_EQ(room().round.players.at(player.id).ahead,
                          (std::set<int>{r.order[r.called], r.order[r.called + 1], r.order[r.called + 2],
                                         r.order[r.called + 3]}));
                break;
            }
            case 1018:
                EXPECT_EQ(numbers, Json({{"cooldown", 10}, {"daubsToActivate", 2}, {"immediateCooldown", 3}}));
                break;
            // Kinds 1015 and 1016 have nothing to point at on a card; their effect shows in the
            // evaluation, which DoubleExperienceAndPayoutDoubleTheDaubs checks.
            default:
                EXPECT_EQ(numbers, Json::object());
        }
    }
    EXPECT_EQ(profile(player)["powerUps"]["1012"], 1);
}

TEST_F(DevServerPowerUps, RefusedUsesCostNothing) {
    // A fresh copy is taken because save() writes the account as given, and an older copy would
    // undo later changes.
    Account account = *server->store().account(player.id.toLongLong());
    account.powerUps["1010"] = 0;
    server->store().save(account);
    EXPECT_EQ(use(1010)["_returnCode"], -503);
    // 1009 and 1019 lie just outside the range 1010 to 1018, one on either side.
    EXPECT_EQ(use(1009)["_returnCode"], -12);
    EXPECT_EQ(use(1019)["_returnCode"], -12);
    // Kind 1011 is valid and in stock, so the round id is what gets this use refused.
    EXPECT_EQ(game(QStringLiteral("usePowerUp"), {"city:101:room:0:round:9", 1011, Json::object(), jsonText(player.id)},
                   player)["_returnCode"],
              -11);
    const Json user = profile(player);
    EXPECT_EQ(user["powerUps"]["1010"], 0);
    EXPECT_EQ(user["powerUps"]["1011"], 2);
}

TEST_F(DevServerPowerUps, AnInstantWinSquareWinsWhenDaubed) {
    const Json reply = use(1012);
    const int square =
        notificationOf(reply, "user-used-normal-power-up")["numbers"][cards[1]["id"].get<std::string>()][0].get<int>();
    // The map holds the instant square alone, so neither a line nor a called number has to back
    // the win.
    Json daubs = Json::object();
    daubs[std::to_string(square)] = 1798416000;
    EXPECT_EQ(bingoCall(cards[1], daubs), 0);
}

// The bingo call at the end sends the called numbers only. It can succeed only if the server
// itself remembers the two credited squares and adds them when it judges the card.
TEST_F(DevServerPowerUps, CreditedDaubsCountTowardsABingo) {
    const Json reply = use(1011);
    const Json credited =
        notificationOf(reply, "user-used-normal-power-up")["numbers"][cards[0]["id"].get<std::string>()];
    const Card card = judged(cards[0]);
    // Wait for a bingo that needs a credited square: the called numbers alone do not make it.
    const auto withCredit = [&] {
        std::set<int> valid = called();
        valid.insert(-1);
        // A win on the called numbers alone proves nothing about the credit, so it counts as a
        // miss.
        if (Rooms::wins(card, valid, false)) return false;
        for (const Json& square : credited) valid.insert(square.get<int>());
        return Rooms::wins(card, valid, false);
    };
    // Also stops once the calls alone make a bingo: called numbers are never taken back, so
    // withCredit could not become true after that.
    for (int i = 0; i < 75 && !withCredit() && !hasBingo(cards[0]); ++i) advance(5000);
    ASSERT_TRUE(withCredit()) << "the seed made no bingo that needs the credited squares";
    EXPECT_EQ(bingoCall(cards[0], daubsOfCalled(cards[0])), 0);
}

TEST_F(DevServerPowerUps, NextBallsDaubsAreAcceptedAheadOfTheCalls) {
    const Json numbers = notificationOf(use(1017), "user-used-normal-power-up")["numbers"];
    // The three balls and the one the client shows after them.
    std::set<int> ahead;
    // Starts at 1 because entry 0 is the last number already called.
    for (std::size_t i = 1; i < numbers.size(); ++i) ahead.insert(numbers[i].get<int>());
    // No time may pass between the use and this line, or called would have moved on and pointed at
    // a later ball.
    ahead.insert(room().round.order[room().round.called + 3]);
    // A daub on a number shown ahead is no early daub: the call is judged on the card alone.
    const Json& card = [&]() -> const Json& {
        for (const Json& c : cards)
            for (int n : numbersOf(c))
                if (ahead.count(n)) return c;
        // With no match the first card is returned, and the ASSERT_GT below then stops the test
        // with a clear message.
        return cards[0];
    }();
    Json daubs = oneCalled(card);
    for (int n : numbersOf(card))
        if (ahead.count(n)) daubs[std::to_string(n)] = 1798416000;
    ASSERT_GT(daubs.size(), oneCalled(card).size()) << "no number shown ahead is on the cards";
    // -8 says the card has no bingo, while -5 would say a daub came too early. Getting -8 shows
    // that the numbers ahead passed the check for early daubs.
    EXPECT_EQ(bingoCall(card, daubs), -8);

    // Without the power-up the same kind of daub is early.
    Json early = oneCalled(cards[1]);
    // Looks for a number that is neither called nor shown ahead; one such daub is enough for -5.
    for (int n : numbersOf(cards[1]))
        if (n > 0 && !called().count(n) && !ahead.count(n)) {
            early[std::to_string(n)] = 1798416000;
            break;
        }
    EXPECT_EQ(bingoCall(cards[1], early), -5);
}

TEST_F(DevServerPowerUps, DoubleExperienceAndPayoutDoubleTheDaubs) {
    ASSERT_EQ(use(1015)["_returnCode"], 0);
    ASSERT_EQ(use(1016)["_returnCode"], 0);
    // Both power-ups must be used while the round runs; the daubs are counted after it ends, when
    // no more numbers are called.
    runUntil(round::Finishing);
    Json maps = Json::object();
    int daubs = 0;
    for (const Json& card : cards) {
        maps[card["id"].get<std::string>()] = daubsOfCalled(card);
        daubs += int(daubsOfCalled(card).size());
    }
    const Json result = game(QStringLiteral("evaluateResult"),
                             {jsonText(player.id), "city:101:room:0", jsonText(room().round.id), maps}, player);
    ASSERT_EQ(result["_returnCode"], 0) << result.dump();
    // A daub is worth 2 xp and 5 coins before doubling, so 20 daubs give 80 xp and 200 coins. No
    // bingo was called, so nothing else is added and the ranks stay empty.
    EXPECT_EQ(result["result"]["award"]["xp"], daubs * 2 * 2);
    EXPECT_EQ(result["result"]["award"]["coins"], daubs * 5 * 2);
    EXPECT_EQ(result["result"]["ranks"], Json::object());
}

}  // namespace
