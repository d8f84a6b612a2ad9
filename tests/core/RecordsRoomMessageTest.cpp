/*
 * Reads the messages of a room and its rounds into records and checks how nested parts, loosely
 * typed numbers and absent parts come out. makeDTO takes parsed JSON and makeDTOFromText takes raw
 * text; nested objects such as the room, the round, an award or a user become records of their
 * own. Whether an absent part leaves an empty pointer or an empty record differs from one message
 * type to the next, and the tests fix this for each type. The last test measures memory instead of
 * values. None of them depends on another having run.
 */
#include "core/records/AchievementReceivedDTO.h"
#include "core/records/BingoCalledDTO.h"
#include "core/records/DailyPrizeDTO.h"
#include "core/records/GameChatDTO.h"
#include "core/records/GameNumberCalledDTO.h"
#include "core/records/LevelUpDTO.h"
#include "core/records/RoundResultDTO.h"
#include "core/records/StatusDTO.h"
#include "core/records/SuperChargedSettingsDTO.h"
#include "core/records/UserBoughtCardsDTO.h"
#include "core/records/UserReceivedCardsDTO.h"
#include "core/records/UserUsedNormalPowerUpDTO.h"
#include "core/records/UserVO.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <cmath>

using namespace caldmere;

namespace {
// A "game-status" message as the server writes it.
const char* const kGameStatus = R"({
  "room": {"id": "city:4:room:0", "usersNumber": "12", "cityIndex": 4, "name": "ignored"},
  "round": {"id": "city:4:room:0:round:77", "state": "calling-numbers", "isOpenToJoin": false,
            "countdown": 0, "calledNumbers": [7, 22, 41], "winners": [{"id": "u1"}], "type": "normal",
            "leftBingo": 3, "calledBingo": 1, "cardsNumber": 48,
            "bingoAwards": {"tokens": {"1": 10}, "coins": {"1": 600}, "xp": "25", "keys": []},
            "players": [{"id": "u1"}, {"id": "u2"}]}
})";
}  // namespace

TEST(RecordsRoomMessage, StatusReadsTheRoomTheRoundAndItsAwards) {
    auto status = makeDTOFromText<StatusDTO>(QString::fromUtf8(kGameStatus));
    ASSERT_TRUE(status->roomDTO);
    EXPECT_EQ(status->roomDTO->id, QStringLiteral("city:4:room:0"));
    EXPECT_EQ(status->roomDTO->usersNumber, 12);
    EXPECT_EQ(status->roomDTO->cityIndex, 4);
    const auto& round = status->roundDTO;
    ASSERT_TRUE(round);
    EXPECT_EQ(round->state, StatusDTO::STATE_CALLING_NUMBERS);
    EXPECT_EQ(round->calledNumbers.items, Json::parse("[7, 22, 41]"));
    EXPECT_EQ(round->players.items.size(), 2u);
    // The message has no "numbers" list, and isNone records that, so an absent list can be told
    // from one that was sent empty.
    EXPECT_TRUE(round->numbers.isNone);
    EXPECT_EQ(round->cardsNumber, 48);
    // Prizes per winning place, or empty lists, read as 0; amounts as text become numbers.
    ASSERT_TRUE(round->bingoAwards);
    EXPECT_EQ(round->bingoAwards->tokens, 0);
    EXPECT_EQ(round->bingoAwards->coins, 0);
    EXPECT_EQ(round->bingoAwards->keys, 0);
    EXPECT_EQ(round->bingoAwards->xp, 25);
    // data() still holds the whole source message, so keys can be looked up there beyond the
    // record's own fields.
    EXPECT_EQ(status->data()["room"]["name"], "ignored");

    // A null part is treated like an absent one. The same goes one level down, where a round
    // without awards has an empty bingoAwards pointer that must be checked before use.
    auto roundOnly = makeDTO<StatusDTO>(Json{{"round", {{"id", "r"}}}, {"room", nullptr}});
    EXPECT_FALSE(roundOnly->roomDTO);
    ASSERT_TRUE(roundOnly->roundDTO);
    EXPECT_FALSE(roundOnly->roundDTO->bingoAwards);
    EXPECT_FALSE(makeDTO<StatusDTO>(nullptr)->roundDTO);
}

TEST(RecordsRoomMessage, CalledNumbersSingleAndBatched) {
    // Without a "type" the call counts as a normal one with a single number.
    auto called = makeDTO<GameNumberCalledDTO>(Json{{"roundId", "r"}, {"number", 7}});
    EXPECT_EQ(called->type, GameNumberCalledDTO::TYPE_NORMAL);
    EXPECT_EQ(called->number, 7);
    EXPECT_EQ(called->roundId, QStringLiteral("r"));
    EXPECT_TRUE(called->batch.isNone);
    // The type sent as 10 is the batched one, whose numbers come in "batch" instead of "number".
    auto batch = makeDTO<GameNumberCalledDTO>(Json{{"type", 10}, {"batch", {3, 9}}});
    EXPECT_EQ(batch->type, GameNumberCalledDTO::TYPE_BATCHED);
    EXPECT_EQ(batch->batch.items, Json::parse("[3, 9]"));
}

TEST(RecordsRoomMessage, BingoCalledAlwaysHasAWinnerAndAStatus) {
    auto call = makeDTO<BingoCalledDTO>(Json::parse(R"({
        "winner": {"id": 42, "displayName": "Ann", "coins": 3}, "rank": "2",
        "round": {"id": "r", "leftBingo": 2}})"));
    ASSERT_TRUE(call->userDTO);
    EXPECT_EQ(call->userDTO->id, QStringLiteral("42"));
    EXPECT_EQ(call->userDTO->displayName, QStringLiteral("Ann"));
    EXPECT_EQ(call->rank, 2);
    // The status is built from the same message as the call: its "round" ends up in statusDTO, and
    // as there is no "room", roomDTO stays empty.
    ASSERT_TRUE(call->statusDTO && call->statusDTO->roundDTO);
    EXPECT_EQ(call->statusDTO->roundDTO->leftBingo, 2);
    EXPECT_FALSE(call->statusDTO->roomDTO);

    // A missing winner still gives a user record with a null id, so code may read userDTO here
    // without checking the pointer.
    auto noWinner = makeDTO<BingoCalledDTO>(Json{{"round", {{"id", "r"}}}});
    ASSERT_TRUE(noWinner->userDTO);
    EXPECT_TRUE(noWinner->userDTO->id.isNull());
    ASSERT_TRUE(noWinner->statusDTO);
    EXPECT_TRUE(noWinner->statusDTO->roundDTO);
    // A winner that is text but no JSON fails only the winner, which stays empty.
    auto garbled = makeDTO<BingoCalledDTO>(Json{{"winner", "{oops"}, {"rank", 1}});
    ASSERT_TRUE(garbled->userDTO);
    EXPECT_EQ(garbled->rank, 1);
}

TEST(RecordsRoomMessage, ChatLines) {
    auto line = makeDTO<GameChatDTO>(Json{{"message", "hi"}});
    // A chat line without a user has no user record, unlike a bingo call without a winner, so the
    // pointer must be checked here.
    EXPECT_FALSE(line->userDTO);
    EXPECT_EQ(line->publisherId, 0);
    EXPECT_FALSE(line->isClassicSlotsBigWinMessage());
    auto bigWin = makeDTO<GameChatDTO>(
        Json{{"user", {{"id", "u9"}, {"name", "Bo"}}}, {"type", "classicSlotsBigWin"}, {"winnerId", 77}});
    ASSERT_TRUE(bigWin->userDTO);
    EXPECT_EQ(bigWin->userDTO->name, QStringLiteral("Bo"));
    // The message type decides this; the first line above had no type and is an ordinary one.
    EXPECT_TRUE(bigWin->isClassicSlotsBigWinMessage());
    EXPECT_EQ(bigWin->winnerId, QStringLiteral("77"));
}

TEST(RecordsRoomMessage, ReceivedCardsKeepTheCardsAsSentAndTheirRound) {
    auto cards = makeDTO<UserReceivedCardsDTO>(Json::parse(R"({
        "roundId": "r", "calledNumbers": [5],
        "cards": [{"id": "c1", "index": 0, "numbers": [[1,2,3,4,5],[16,17,18,19,20],[31,32,-1,34,35],
                   [46,47,48,49,50],[61,62,63,64,65]], "coinsNumbers": {"17": 50}, "treasureNumbers": [48]}],
        "round": {"id": "r", "numbers": [9, 10, 11], "calledNumbers": [5]}})"));
    // The cards stay raw JSON in this record. Their keys "id", "numbers", "coinsNumbers" and
    // "treasureNumbers" are those that CardVO::fromDeal is given in the card tests.
    ASSERT_EQ(cards->cards.items.size(), 1u);
    EXPECT_EQ(cards->cards.items[0]["id"], "c1");
    ASSERT_TRUE(cards->round);
    EXPECT_EQ(cards->round->numbers.items, Json::parse("[9, 10, 11]"));
    EXPECT_EQ(cards->data()["roundId"], "r");
}

TEST(RecordsRoomMessage, PowerUpEffectsAndSuperChargedSettings) {
    // "numbers" comes in two shapes, an object from card id to numbers or a plain list. The field
    // keeps the JSON as sent, so a reader must look at its shape first: looking up a card id in a
    // list makes the JSON library throw.
    auto used = makeDTO<UserUsedNormalPowerUpDTO>(Json::parse(R"({"numbers": {"c1": [71]}})"));
    EXPECT_EQ(used->numbers["c1"], Json::parse("[71]"));
    auto nextBalls = makeDTO<UserUsedNormalPowerUpDTO>(Json::parse(R"({"numbers": [4, 8]})"));
    EXPECT_TRUE(nextBalls->numbers.is_array());
    auto settings =
        makeDTO<SuperChargedSettingsDTO>(Json{{"cooldown", 10}, {"daubsToActivate", "2"}, {"immediateCooldown", 1.5}});
    EXPECT_EQ(settings->cooldown, 10);
    EXPECT_EQ(settings->daubsToActivate, 2);
    // Loose amounts become whole numbers: the text "2" is 2, and 1.5 is cut to 1.
    EXPECT_EQ(settings->immediateCooldown, 1);
}

TEST(RecordsRoomMessage, RaceCardsBoughtCarryStatusAndBuyer) {
    auto bought = makeDTO<UserBoughtCardsDTO>(Json{{"round", {{"placesLeft", 3}}}});
    ASSERT_TRUE(bought->statusDTO && bought->statusDTO->roundDTO);
    EXPECT_EQ(bought->statusDTO->roundDTO->placesLeft, 3);
    // The message names no buyer, yet there is an empty user record. Only a null source, as below,
    // leaves both pointers empty.
    ASSERT_TRUE(bought->userDTO);
    EXPECT_TRUE(bought->userDTO->id.isNull());
    auto empty = makeDTO<UserBoughtCardsDTO>(nullptr);
    EXPECT_FALSE(empty->statusDTO);
    EXPECT_FALSE(empty->userDTO);
}

TEST(RecordsRoomMessage, DailyPrizeAmounts) {
    auto prize = makeDTO<DailyPrizeDTO>(Json{{"id", 3}, {"items", {{"tokens", "5"}, {"powerUps", 2.7}}}});
    EXPECT_EQ(prize->id, QStringLiteral("3"));
    // The amounts come out of "items": "5" reads as 5, the missing coins as 0 and 2.7 as 2.
    EXPECT_EQ(prize->tokens(), 5);
    EXPECT_EQ(prize->coins(), 0);
    EXPECT_EQ(prize->powerups(), 2);
    // A price that was not sent is NaN, which is not equal even to itself, so it has to be tested
    // with isnan and not with a comparison.
    EXPECT_TRUE(std::isnan(prize->priceInExternalCurrency));
    EXPECT_EQ(prize->sliceFrame(), QStringLiteral(""));
    // Without "items" at all, each of the four amounts still reads as 0.
    auto bare = makeDTO<DailyPrizeDTO>(Json{{"name", "x"}});
    EXPECT_EQ(bare->tokens() + bare->coins() + bare->powerups() + bare->keys(), 0);

    QStringList changed;
    auto listening = bare->onPropertyChange([&](const PropertyChangeEvent& e) { changed << e.property; });
    // The second setIndex changes nothing and sends no notice, so "index" appears once in the
    // list.
    bare->setIndex(2);
    bare->setIndex(2);
    bare->setDay(4);
    EXPECT_EQ(changed, QStringList({"index", "day"}));
}

namespace {
// Collects the places in the order the record stores them, so the tests below also check which
// source of ranks comes first.
std::vector<qint32> placesOf(const RoundResultDTO& result) {
    std::vector<qint32> places;
    for (const auto& entry : result.rankArray) places.push_back(entry.rank);
    return places;
}
}  // namespace

TEST(RecordsRoomMessage, RoundResultsInBothForms) {
    // In the nested form "coins" of the award fills coin, and amounts the award leaves out are 0.
    // The values of "ranks" become the places; their keys are dropped.
    auto nested = makeDTO<RoundResultDTO>(Json::parse(R"({"award": {"xp": 17, "coins": 590}, "ranks": {"0": 1}})"));
    EXPECT_EQ(nested->xp, 17);
    EXPECT_EQ(nested->coin, 590);
    EXPECT_EQ(nested->token, 0);
    EXPECT_EQ(nested->treasureChests, 0);
    EXPECT_EQ(placesOf(*nested), std::vector<qint32>({1}));
    // Without a "user" there is still an empty user record; only a null source, at the end of this
    // test, leaves the pointer empty.
    ASSERT_TRUE(nested->userVO);
    EXPECT_TRUE(nested->userVO->id.isNull());

    // The flat form has its amounts at the top level and its places in "bingoRanks", where the
    // text "3" counts as 3.
    auto flat = makeDTO<RoundResultDTO>(Json::parse(R"({
        "xp": 4, "coin": 50, "keys": 2, "powerUps": 1, "rankArray": [{"rank": 9}],
        "bingoRanks": {"a": 2, "b": "3"}, "user": {"id": "u1", "coins": 640}})"));
    EXPECT_EQ(flat->coin, 50);
    EXPECT_EQ(flat->keys, 2);
    EXPECT_EQ(flat->powerUps, 1);
    EXPECT_EQ(placesOf(*flat), std::vector<qint32>({2, 3}));  // a "rankArray" of the source is not kept
    EXPECT_EQ(flat->userVO->coins, 640);

    // In the nested form keys and power-ups keep their flat values; ranks follow the flat ones.
    auto both = makeDTO<RoundResultDTO>(
        Json::parse(R"({"keys": 3, "xp": 8, "bingoRanks": {"x": 1}, "award": {"tokens": "2"}, "ranks": {"0": 4}})"));
    EXPECT_EQ(both->keys, 3);
    // The award replaces the flat xp even though it has none itself, so 8 becomes 0, while keys
    // stay at 3.
    EXPECT_EQ(both->xp, 0);
    EXPECT_EQ(both->token, 2);
    EXPECT_EQ(placesOf(*both), std::vector<qint32>({1, 4}));

    auto none = makeDTO<RoundResultDTO>(nullptr);
    EXPECT_TRUE(none->rankArray.empty());
    EXPECT_FALSE(none->userVO);
}

TEST(RecordsRoomMessage, ARoundsChestsHoldWithinWhatARoundCanAwardInBothForms) {
    // Chests are held between 0 and 96: 96 itself passes, 100000 becomes 96 and -1 becomes 0. The
    // largest and smallest 32-bit values must land on the same limits and not wrap round. The flat
    // field and the one inside "award" are both limited, so a change to one form needs the same
    // change in the other.
    const std::pair<const char*, qint32> cases[] = {
        {R"({"treasureChests": 7})", 7},
        {R"({"treasureChests": 96})", 96},
        {R"({"treasureChests": 100000})", 96},
        {R"({"treasureChests": -1})", 0},
        {R"({"award": {"treasureChests": 100000}})", 96},
        {R"({"award": {"treasureChests": 2147483647}})", 96},
        {R"({"award": {"treasureChests": -2147483648}})", 0},
    };
    // Printing the source with a failure tells which case broke, as they all share this one check.
    for (const auto& [source, chests] : cases)
        EXPECT_EQ(makeDTO<RoundResultDTO>(Json::parse(source))->treasureChests, chests) << source;
}

TEST(RecordsRoomMessage, AchievementReceivedTakesTheDailyAwardWithTokens) {
    const char* const message = R"({
        "achievement": {"number": 31, "name": "Early bird", "dailyAward": %1},
        "award": {"coins": 100, "tokens": 1}, "user": {"id": "u1", "xp": 900}})";
    struct Case {
        const char* dailyAward;
        qint32 tokens;
        qint32 coins;
    };
    // The daily award counts only when its tokens are not zero, and then it replaces the normal
    // award as a whole: {"tokens": "2"} gives 2 tokens and 0 coins, not the 100 coins of the other
    // award. An empty object, zero tokens or null fall back to 1 token and 100 coins.
    const Case cases[] = {
        {R"({"tokens": "2"})", 2, 0}, {R"({"tokens": 5, "coins": 7})", 5, 7}, {"{}", 1, 100},
        {R"({"tokens": 0})", 1, 100}, {R"({"tokens": ""})", 1, 100},          {"null", 1, 100},
    };
    for (const auto& c : cases) {
        // arg() puts the daily award in place of %1 before the text is parsed, so each case is a
        // complete message.
        auto received = AchievementReceivedDTO::fromMessage(
            Json::parse(QString::fromUtf8(message).arg(QString::fromUtf8(c.dailyAward)).toStdString()));
        EXPECT_EQ(received->award->tokens, c.tokens) << c.dailyAward;
        EXPECT_EQ(received->award->coins, c.coins) << c.dailyAward;
        EXPECT_EQ(received->number, 31);
        EXPECT_EQ(received->data()["name"], "Early bird");  // the record is the achievement itself
        EXPECT_EQ(received->user->xp, 900);
    }
    // Without an achievement there is still a record, with a null name, and the award and user
    // hang on it as usual.
    auto bare = AchievementReceivedDTO::fromMessage(Json{{"award", {{"keys", 1}}}});
    EXPECT_TRUE(bare->name.isNull());
    EXPECT_EQ(bare->award->keys, 1);
    ASSERT_TRUE(bare->user);
    EXPECT_TRUE(bare->user->id.isNull());
    // Even a null message gives an award to read from, whereas LevelUpDTO in the next test leaves
    // its award empty in that case.
    EXPECT_EQ(AchievementReceivedDTO::fromMessage(nullptr)->award->coins, 0);
}

TEST(RecordsRoomMessage, LevelUpBuildsItsPartsAndCopiesNothingElse) {
    auto levelUp = makeDTO<LevelUpDTO>(
        Json::parse(R"({"level": {"number": 12, "xp": 5000}, "award": {"tokens": 3}, "user": {"level": 12}})"));
    EXPECT_EQ(levelUp->levelNumber(), 12);
    EXPECT_EQ(levelUp->award->tokens, 3);
    EXPECT_EQ(levelUp->user->level, 12);
    // A level without award or user gets empty records for both, so their amounts read as 0.
    auto noAward = makeDTO<LevelUpDTO>(Json{{"level", {{"number", 2}}}});
    ASSERT_TRUE(noAward->award);
    EXPECT_EQ(noAward->award->coins + noAward->award->tokens + noAward->award->xp, 0);
    ASSERT_TRUE(noAward->user);
    auto empty = makeDTO<LevelUpDTO>(nullptr);
    // levelNumber() copes with the missing level and gives 0, but the award pointer is empty for a
    // null source and must be checked.
    EXPECT_EQ(empty->levelNumber(), 0);
    EXPECT_FALSE(empty->award);
}

// The round's winners are read from the message where they are used (the round state command and
// the bingo's own winner), never from the record: the record keeps the message as it came and takes
// no second copy of its winners. A status naming 5,000 winners held three copies of them before.
TEST(RecordsRoomMessage, AStatusHoldsItsWinnersOnceWhateverTheirNumber) {
    // mallinfo2 is a glibc call that counts the bytes in use on the heap, whoever allocated them,
    // so nothing else should allocate between two readings. The signed type lets a difference go
    // below zero instead of wrapping round.
    const auto heapInUse = [] { return qint64(mallinfo2().uordblks); };
    // The names are too long for the usual short-string buffer, so each one takes heap memory and
    // a further copy of the list shows clearly in the count.
    Json winners = Json::array();
    for (int i = 0; i < 5000; ++i)
        winners.push_back(
            {{"id", std::to_string(900000 + i)}, {"name", "A winner's name of some length"}, {"rank", i}});
    const Json status{{"room", {{"id", "city:4:room:0"}}}, {"round", {{"id", "r"}, {"winners", winners}}}};
    qint64 before = heapInUse();
    // One plain copy of the message is the yardstick. The pointer keeps it alive to the end of the
    // test; if it were freed during the second measurement, the record would seem smaller than it
    // is.
    const auto copy = std::make_unique<Json>(status);
    const qint64 once = heapInUse() - before;
    before = heapInUse();
    const auto record = makeDTO<StatusDTO>(status);
    const qint64 held = heapInUse() - before;
    // The limit is two and a half copies. If one copy took 4 MB, a record of up to two copies (8
    // MB) would stay below 10 MB and one with three (12 MB) would fail. Multiplying first matters,
    // as 5 / 2 alone would be 2 in whole numbers.
    EXPECT_LT(held, once * 5 / 2);
}
