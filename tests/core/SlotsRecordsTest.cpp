/*
 * Feeds small JSON samples to the slot machine, spin and tournament records and checks what they
 * derive: pay line shapes, coin totals, the order of free spins, prize pots and list rows. Small
 * helpers build the samples and makeDTO turns them into records. Much of the weight lies on
 * incomplete input, where absent, null, empty and zero have to stay distinct. The last test also
 * sets the user id in Model, which is shared state and is reset before and after use.
 */
#include "core/records/ChestVO.h"
#include "core/records/SlotMachineDTO.h"
#include "core/records/SpinResultDTO.h"
#include "core/records/TournamentDTO.h"
#include "core/records/TournamentPlayerDTO.h"
#include "core/records/TournamentStatusDTO.h"
#include "core/records/UserFinishedTournamentDTO.h"
#include "core/records/UserVO.h"
#include "core/util/Model.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace caldmere;

namespace {
// R has to be named at the call, since the parameter gives nothing to deduce it from.
template <class R>
std::shared_ptr<R> from(const char* json) {
    return makeDTO<R>(Json::parse(json));
}

// A spin whose lines pay the given coins; each free spin is named by its held reel.
Json spin(std::vector<Json> lines) { return Json{{"winningLines", lines}}; }
Json line(Json reward, std::vector<Json> freeSpins = {}) {
    // Row 1 on all three reels is the shape "center", which the spin test expects of its first
    // line.
    Json result{{"reward", reward}, {"payLine", {{"positions", {1, 1, 1}}}}};
    // The key is left out when there are no free spins, so the record meets an absent list and not
    // an empty one.
    if (!freeSpins.empty()) result["freeSpins"] = freeSpins;
    return result;
}
// With lines of its own a free spin can pay coins and award further free spins, which is how the
// queue test nests one award inside another.
Json named(int tag, std::vector<Json> lines = {}) {
    Json result{{"heldReels", {tag}}};
    if (!lines.empty()) result["winningLines"] = lines;
    return result;
}
}  // namespace

// Positions give one row per reel, counted from 0 at the top: [0, 1, 2] steps down and is
// "diagonal", [2, 1, 0] climbs and is "antidiagonal". Numeric strings and 2.0 count as numbers,
// but null does not count as 0, or three nulls would come out as "top". A given type is kept even
// when the positions match no shape.
TEST(SlotsRecords, PayLineShapes) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"positions": [1, 1, 1]})", "center"},
        {R"({"positions": [0, 0, 0]})", "top"},
        {R"({"positions": ["2", 2, 2.0]})", "bottom"},
        {R"({"positions": [0, 1, 2]})", "diagonal"},
        {R"({"positions": [2, "1", 0]})", "antidiagonal"},
        {R"({"positions": [0, 2, 0]})", nullptr},
        {R"({"positions": [3, 3, 3]})", nullptr},
        {R"({"positions": [null, null, null]})", nullptr},
        {R"({"positions": [0, 1]})", nullptr},
        {R"({"positions": [0, 2, 0], "type": "zigzag"})", "zigzag"},
    };
    for (const auto& [json, shape] : cases) {
        // Copied, because the record is a temporary that may be gone once this statement ends.
        const QString type = from<PayLineDTO>(json)->type;
        if (shape) {
            EXPECT_EQ(type, shape) << json;
        } else {
            // An unknown shape must be a null QString; an empty but non-null one would fail here.
            EXPECT_TRUE(type.isNull()) << json;
        }
    }
}

TEST(SlotsRecords, SymbolsBlankAndFreeSpin) {
    // A symbol is drawn only with both a usable name and an image. The names "Empty" and "Blank"
    // are blank even with an image, and a missing image counts the same as an empty one.
    const std::pair<const char*, bool> blank[] = {
        {R"({"name": "Empty", "imageUrl": "http://x/e.png"})", true},
        {R"({"name": "Blank", "imageUrl": "http://x/b.png"})", true},
        {R"({"imageUrl": "http://x/n.png"})", true},
        {R"({"name": "Cherry"})", true},
        {R"({"name": "Cherry", "imageUrl": ""})", true},
        {R"({"name": "Cherry", "imageUrl": "http://x/c.png"})", false},
    };
    for (const auto& [json, expected] : blank) EXPECT_EQ(from<SlotSymbolDTO>(json)->isBlank(), expected) << json;

    // An effect of type 3 is what makes a free spin symbol; type 1 below does not.
    auto wild = from<SlotSymbolDTO>(R"({"name": "Star", "effects": [{"id": 1, "type": 3, "value": 5}]})");
    ASSERT_TRUE(wild->effects);
    EXPECT_EQ((*wild->effects)[0]->value, 5);
    EXPECT_TRUE(wild->isFreeSpin());
    EXPECT_FALSE(from<SlotSymbolDTO>(R"({"effects": [{"type": 1}]})")->isFreeSpin());
    // A lone object in place of the effects array gives no list at all, unlike the reels of a
    // machine, where an object's values are taken as the list.
    EXPECT_FALSE(from<SlotSymbolDTO>(R"({"effects": {"type": 3}})")->effects);
}

TEST(SlotsRecords, MachineBuildsReelsGridAndSymbols) {
    auto machine = from<SlotMachineDTO>(R"({"name": "Classic",
        "symbols": [{"name": "A"}, {"name": "B"}],
        "payLines": [{"positions": [0, 0, 0]}, {"positions": [1, 1, 1]}],
        "reels": [{"name": "r0", "visibleRows": 3, "symbols": [{"name": "A"}]}, {"name": "r1"}],
        "currentState": [[{"name": "A"}, {"name": "B"}, {"name": "C"}], "odd", []]})");
    // Fatal, because the lines below dereference all three.
    ASSERT_TRUE(machine->reels && machine->symbols && machine->currentState);
    EXPECT_EQ(machine->reels->size(), 2u);
    EXPECT_EQ((*machine->reels)[0]->visibleRows, 3);
    EXPECT_EQ((*(*machine->reels)[0]->symbols)[0]->name, "A");
    // A reel without the key has no symbol list, while an empty array, as in the bare machine
    // below, gives a list that is present and empty.
    EXPECT_FALSE((*machine->reels)[1]->symbols);
    EXPECT_EQ((*machine->symbols)[1]->name, "B");
    EXPECT_EQ(machine->payLines.items.size(), 2u);
    // The grid is indexed by reel first, then by row. The entry "odd" is not a list and becomes an
    // empty reel instead of being dropped, so the reels after it keep their index.
    const auto& grid = *machine->currentState;
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_EQ(grid[0][2]->name, "C");  // reel 0, bottom row
    EXPECT_TRUE(grid[1].empty());
    EXPECT_TRUE(machine->key.isNull());

    auto bare = from<SlotMachineDTO>(R"({"reels": {"a": {"name": "only"}}, "symbols": []})");
    ASSERT_TRUE(bare->reels);
    EXPECT_EQ((*bare->reels)[0]->name, "only");
    ASSERT_TRUE(bare->symbols);
    EXPECT_TRUE(bare->symbols->empty());
    EXPECT_FALSE(bare->currentState);
}

TEST(SlotsRecords, SpinCoinsAndTheFreeSpinQueue) {
    // The first line awards A and B, and A itself awards C: they are played A, C, B.
    const Json a = named(1, {line({{"coins", 5}}, {named(3)})});
    // The total adds only the lines of this spin, 50 + 20 = 70. The 5 coins inside the first free
    // spin stay in that spin's own reward.
    const auto result = makeDTO<SpinResultDTO>(spin({line({{"coins", 50}}, {a, named(2)}), line({{"coins", 20}})}));
    EXPECT_EQ(result->currentSpinCoinReward, 70);
    ASSERT_TRUE(result->freeSpinsQueue);
    // The queue is flattened depth first: a free spin is followed by the ones it awards before its
    // next sibling. Taking them level by level would give 1, 2, 3 instead.
    std::vector<int> order;
    for (const auto& free : *result->freeSpinsQueue) order.push_back(free->heldReels.items[0].get<int>());
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2}));
    const auto& first = (*result->winningLines)[0];
    EXPECT_TRUE(first->hasFreeSpins);
    EXPECT_EQ(first->payLineDTO->type, "center");
    EXPECT_FALSE((*result->winningLines)[1]->hasFreeSpins);
    EXPECT_EQ((*result->freeSpinsQueue)[0]->currentSpinCoinReward, 5);

    // A line without a reward pays nothing rather than failing the spin.
    const auto unpaid = makeDTO<SpinResultDTO>(spin({Json{{"pattern", "x"}}, line({{"coins", 20}})}));
    EXPECT_EQ(unpaid->currentSpinCoinReward, 20);
    EXPECT_FALSE(unpaid->freeSpinsQueue);

    // Without winning lines the reward is a plain 0, but the lines and the queue are absent, so
    // callers have to test both before dereferencing.
    const auto nothing = from<SpinResultDTO>(R"({"slotMachineState": [[{"name": "A"}]]})");
    EXPECT_EQ(nothing->currentSpinCoinReward, 0);
    EXPECT_FALSE(nothing->freeSpinsQueue);
    EXPECT_FALSE(nothing->winningLines);
    EXPECT_EQ((*nothing->slotMachineState)[0][0]->name, "A");

    // Each setter raises one notice, and clearing the queue with nullopt counts as a change like
    // any other.
    int notices = 0;
    auto subscription = result->onPropertyChange([&](const PropertyChangeEvent&) { ++notices; });
    result->setTotalCoinReward(75);
    result->setFreeSpinsQueue(std::nullopt);
    EXPECT_EQ(notices, 2);
}

TEST(SlotsRecords, TournamentStatusPotsAndLeaderboard) {
    // State and time left are lifted out of the nested round, and the string "42" is read as a
    // number. The pots are sums over the rewards: 100 + 50 + 1 = 151 coins and 5 + 0 = 5 tokens,
    // the missing tokens of the third reward adding nothing.
    auto status = from<TournamentStatusDTO>(R"({"round": {"state": "running", "timeLeft": "42"},
        "rewards": [{"coins": 100, "tokens": 5}, {"coins": 50, "tokens": 0}, {"coins": 1}],
        "leaderboardDiff": {"newUsers": [{"id": "9"}], "pointChanges": {"9": 30}}})");
    EXPECT_EQ(status->state, TournamentStatusDTO::RUNNING_STATE);
    EXPECT_EQ(status->timeLeft, 42);
    EXPECT_EQ(status->coinsPot, 151);
    EXPECT_EQ(status->tokensPot, 5);
    EXPECT_EQ(status->newPlayers.items.size(), 1u);
    EXPECT_EQ(status->pointChanges["9"], 30);

    // Rewards are added to a pot already given, 10 + 5 = 15, and do not replace it.
    EXPECT_EQ(from<TournamentStatusDTO>(R"({"coinsPot": 10, "rewards": [{"coins": 5}]})")->coinsPot, 15);
    auto quiet = from<TournamentStatusDTO>(R"({"state": "countdown"})");
    EXPECT_EQ(quiet->coinsPot, 0);
    EXPECT_EQ(quiet->state, "countdown");
    EXPECT_EQ(from<TournamentDTO>(R"({"id": "t1", "channel": "tour.1"})")->channel, "tour.1");

    auto finished = from<UserFinishedTournamentDTO>(R"({"place": 3, "rewards": {"coins": 400}})");
    EXPECT_EQ(finished->place, 3);
    EXPECT_EQ(finished->coins, 400);
    EXPECT_EQ(finished->tokens, 0);
    // No rewards at all leaves NaN, whereas rewards that merely lack tokens give 0 above. NaN is
    // unequal even to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(from<UserFinishedTournamentDTO>(R"({"place": 3})")->coins));
    EXPECT_FALSE(finished->user);
    EXPECT_FALSE(finished->powerUps);

    // The player comes back as a user value object; each product with an effect is a power-up chest.
    auto rewarded = from<UserFinishedTournamentDTO>(R"({"place": 1, "user": {"id": "9", "coins": 1200},
        "rewards": {"coins": 500, "tokens": 5, "products": [{"effect": 1012}, {"id": "x"}, {"effect": "1016"}]}})");
    ASSERT_TRUE(rewarded->user);
    EXPECT_EQ(rewarded->user->id, "9");
    EXPECT_EQ(rewarded->user->coins, 1200);
    ASSERT_TRUE(rewarded->powerUps);
    // Of three products the one without an effect is skipped and the order of the others is kept.
    // The effect becomes the chest's value, also when it arrives as the string "1016".
    ASSERT_EQ(rewarded->powerUps->size(), 2u);
    EXPECT_EQ(rewarded->powerUps->at(0)->key(), ChestVO::POWERUP);
    EXPECT_EQ(rewarded->powerUps->at(0)->value(), 1012);
    EXPECT_EQ(rewarded->powerUps->at(1)->value(), 1016);
    // A null or empty user is no user, not a player without coins or tokens.
    EXPECT_FALSE(from<UserFinishedTournamentDTO>(R"({"user": null})")->user);
    EXPECT_FALSE(from<UserFinishedTournamentDTO>(R"({"user": ""})")->user);
    // The user may also arrive as a string holding JSON, which is parsed a second time.
    auto encoded = from<UserFinishedTournamentDTO>(R"({"user": "{\"id\": \"9\", \"coins\": 70}"})");
    ASSERT_TRUE(encoded->user);
    EXPECT_EQ(encoded->user->coins, 70);
}

TEST(SlotsRecords, TournamentPlayers) {
    // The last digit picks the suffix unless the last two digits are 11, 12 or 13: 101 gives
    // "101st" but 111 gives "111th".
    const std::pair<qint32, const char*> ordinals[] = {{1, "1st"},   {2, "2nd"},     {3, "3rd"},     {4, "4th"},
                                                       {11, "11th"}, {12, "12th"},   {13, "13th"},   {21, "21st"},
                                                       {22, "22nd"}, {101, "101st"}, {111, "111th"}, {112, "112th"}};
    for (const auto& [place, text] : ordinals) EXPECT_EQ(TournamentPlayerDTO::ordinal(place), text);

    auto player = from<TournamentPlayerDTO>(R"({"id": "7", "name": "Ann", "place": 2, "points": 150})");
    EXPECT_EQ(player->toString(), "name: Ann, points: 150, id: 7, place: 2");
    EXPECT_EQ(makeDTO<TournamentPlayerDTO>(nullptr)->toString(), "name: null, points: NaN, id: null, place: 0");

    // Only the id decides equality: the probe matches the player although name, points and place
    // all differ. Two absent ids are equal as well.
    auto probe = makeDTO<TournamentPlayerDTO>(nullptr);
    EXPECT_FALSE(probe->equals(*player));
    probe->id = "7";
    EXPECT_TRUE(probe->equals(*player));
    EXPECT_TRUE(makeDTO<TournamentPlayerDTO>(nullptr)->equals(*makeDTO<TournamentPlayerDTO>(nullptr)));
    // An empty id is not an absent one. QString's own == treats null and empty as equal, so it
    // would not be enough for this comparison.
    probe->id = "";
    EXPECT_FALSE(probe->equals(*makeDTO<TournamentPlayerDTO>(nullptr)));
    EXPECT_EQ(TournamentPlayerDTO::SORT_FIELD, "points");

    // Clears any user id an earlier test may have left, since isMe in the rows depends on it.
    Model::resetForTesting();
    const Json row =
        from<TournamentPlayerDTO>(R"({"id": "7", "place": 2, "points": 150, "avatarUrl": "http://a"})")->toListItem();
    // The label joins the ordinal of the place with the points, here 2 and 150.
    EXPECT_EQ(row["label"], "2nd 150 pts");
    EXPECT_EQ(row["fakeLabel"], "");
    EXPECT_EQ(row["icon"], "http://a");
    EXPECT_FALSE(row["isMe"].get<bool>());
    EXPECT_TRUE(makeDTO<TournamentPlayerDTO>(nullptr)->toListItem()["isMe"].get<bool>());  // both absent
    Model::setUserId("7");
    EXPECT_TRUE(player->toListItem()["isMe"].get<bool>());
    // The checks above are non-fatal, so a failed one still reaches this reset and the id does not
    // leak into other tests.
    Model::resetForTesting();
}
