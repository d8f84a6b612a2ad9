// A power-up once the room confirms it: the request carries the kind, the room's answer names the
// squares, and each card in play takes its share; next balls calls ahead of the server.

#include "CardsFixture.h"
#include "GameRoomAnswers.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/INumberScroll.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/BGameEvent.h"
#include "core/records/BingoNumberVO.h"
#include "core/records/CardNumberVO.h"
#include "core/records/GameRoomVO.h"
#include "core/records/PowerupDTO.h"
#include "core/records/PowerupVO.h"
#include "core/records/SuperChargedSettingsDTO.h"
#include "core/records/UserUsedNormalPowerUpDTO.h"
#include "features/cards/views/OverlayEvent.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Flattens the model's entries to plain numbers in calling order, so a test can compare the whole
// sequence at once and catch a repeat or a swap as well as a gap.
std::vector<qint32> calledList(const ICalledNumbersModel& model) {
    std::vector<qint32> numbers;
    for (const auto& entry : model.calledNumbers()) numbers.push_back(entry->number());
    return numbers;
}

// Two cards of round r1 in a room of 10 experience a daub and 5 to 25 coins a square; numbers 5
// and 12 are called, and the next to come are 60, 7, 22, 41, 33.
struct Table {
    // The comma expression starts the application and lets a second pass after the answers are in
    // place but before Cards is built on the running driver. This relies on the members being
    // declared in the order driver, answers, cards.
    Table() : answers(driver), cards((driver.start(), driver.advance(1000), driver)) {
        enterRoom(injector(), Json{{"id", 101}, {"xpPerDaub", 10}, {"coinSlotLow", 5}, {"coinSlotHigh", 25}});
        injector().get<IProfileModel>()->setUserId(QStringLiteral("u-7"));
        cards.deal(dealOf(2, QStringLiteral("r1")));
        cards.room->round = QStringLiteral("r1");
        cards.call(5);
        cards.call(12);
        // Leaves one square of the first card daubed, which the later tests use as the square that
        // power-ups must pass over.
        cards.press(0, 5);
    }
    Injector& injector() { return driver.app().context().injector(); }
    // The bar's request for the kind, answered by the room's notice of what it did.
    void use(qint32 kind, const Json& numbers) {
        // The squares come back in the notification and not in the result, so the effect on the
        // cards has to travel through the notice.
        answers.answers["usePowerUp"] =
            Json{{"_returnCode", 0},
                 {"result", {{"user", Json::object()}}},
                 {"notifications", {{{"type", "user-used-normal-power-up"}, {"data", {{"numbers", numbers}}}}}}};
        // Read from the model before the dispatch, because the same value is sent in the event and
        // then expected in the request.
        const Json daubs{{"card-1", cards.model->getCardVoByIndex(0)->daubs()}};
        driver.app().context().bus().dispatch(std::make_shared<ServiceEvent>(
            ServiceEvent::USE_POWER_UP,
            Json{{"userId", "u-7"}, {"roundId", "r1"}, {"daubs", daubs}, {"powerUpType", kind}}, [](const Json&) {},
            [](const ServiceFault&) { return QString(); }));
        driver.advance(500);
        // A failed ASSERT returns from this helper and not from the test that called it.
        ASSERT_EQ(answers.sent("usePowerUp").size(), 1u);
        EXPECT_EQ(answers.sent("usePowerUp")[0], (Json{"r1", kind, daubs, "u-7"}));
        // Emptied so that a second use in the same test again finds exactly one request.
        answers.calls.clear();
    }

    // Declared first because the other two are constructed from it; members are also destroyed in
    // reverse, so the driver outlives them.
    Driver driver;
    GameRoomAnswers answers;
    Cards cards;
};

TEST(PowerUpEffects, SquarePowerUpsMarkTheListedSquaresOfEachCard) {
    struct Case {
        qint32 kind;
        Json numbers;
        bool valid;
    };
    // 13 and 2 are not among the called 5 and 12. The daub kinds make them valid to daub all the
    // same, while the other two kinds mark the square and leave it waiting for its call.
    for (const Case& c : {Case{PowerupDTO::SINGLE_DAUB, {{"card-1", {13}}}, true},
                          Case{PowerupDTO::DOUBLE_DAUB, {{"card-1", {13, 2}}}, true},
                          Case{PowerupDTO::INSTANT_WIN, {{"card-1", {13}}}, false},
                          Case{PowerupDTO::TREASURE_SQUARE, {{"card-1", {13, 77}}}, false}}) {
        SCOPED_TRACE(c.kind);
        // A new table for each case, so no square still carries the kind of the case before.
        Table table;
        table.use(c.kind, c.numbers);
        for (const Json& number : c.numbers["card-1"]) {
            const auto cell = table.cards.model->getCardVoByIndex(0)->getCardNumberByNumber(number.get<qint32>());
            if (!cell) continue;  // not on the card: left out
            EXPECT_EQ(cell->powerupKind(), c.kind);
            EXPECT_EQ(cell->validDaub(), c.valid);
            // The power-up marks the square but does not press it for the player.
            EXPECT_FALSE(cell->daubed());
        }
        // The second card had no share.
        for (const auto& cell : table.cards.model->getCardVoByIndex(1)->toArray())
            EXPECT_EQ(cell->powerupKind(), PowerupVO::NULL_KIND);
    }
}

TEST(PowerUpEffects, CoinSquaresTakeTheServersAmounts) {
    Table table;
    // The square holds 5 before the power-up, so the 17 read later can come only from the reply.
    EXPECT_EQ(table.cards.cell(1, 14)->coins(), 5);
    // One amount is a number and the other a string; both forms must be read, giving 17 and 22.
    table.use(PowerupDTO::COIN_SQUARE, {{"card-2", {{"14", 17}, {"29", "22"}}}});
    EXPECT_EQ(table.cards.cell(1, 14)->powerupKind(), PowerupDTO::COIN_SQUARE);
    EXPECT_EQ(table.cards.cell(1, 14)->coins(), 17);
    EXPECT_EQ(table.cards.cell(1, 29)->coins(), 22);
    EXPECT_TRUE(table.cards.cell(1, 29)->validDaub());
}

TEST(PowerUpEffects, DoublesReachActiveCardsOnlyAndSpareDaubedSquares) {
    Table table;
    // The second card's bingo was judged good: it takes nothing.
    table.answers.answers["bingo"] = Json{{"_returnCode", 0}};
    table.cards.views[1]->onBingoButtonClick();
    table.driver.advance(200);
    // The rest of the test depends on this state, so it stops here if the bingo was not accepted.
    ASSERT_EQ(table.cards.model->getCardVoByIndex(1)->state(), CardVO::GOOD_CALL_STATE);

    table.use(PowerupDTO::DOUBLE_XP, Json::object());
    EXPECT_EQ(table.cards.views[0]->shownOverlay(), OverlayEvent::XP_OVERLAY);
    // The room's 10 experience a daub is doubled to 20 on an open square.
    EXPECT_EQ(table.cards.cell(0, 9)->xp(), 20);
    EXPECT_EQ(table.cards.cell(0, 5)->xp(), 10);  // daubed before
    EXPECT_EQ(table.cards.views[1]->shownOverlay(), OverlayEvent::WIN_OVERLAY);
    EXPECT_EQ(table.cards.cell(1, 14)->xp(), 10);

    // A second full-round kind in the same round: the overlay changes to the new one, and the
    // record below keeps both kinds in the order of use.
    table.use(PowerupDTO::DOUBLE_PAYOUT, Json::object());
    EXPECT_EQ(table.cards.views[0]->shownOverlay(), OverlayEvent::PAY_OVERLAY);
    // 5 coins doubled.
    EXPECT_EQ(table.cards.cell(0, 9)->coins(), 10);
    EXPECT_EQ(table.cards.room->fullRound, (std::vector<qint32>{PowerupDTO::DOUBLE_XP, PowerupDTO::DOUBLE_PAYOUT}));
}

TEST(PowerUpEffects, SuperChargedPassesItsSettingsOn) {
    Table table;
    // For this kind the notice's numbers field carries settings in place of squares.
    table.use(PowerupDTO::SUPER_CHARGED, {{"cooldown", 10}, {"daubsToActivate", 2}, {"immediateCooldown", 3}});
    const auto settings = table.injector().get<IPowerupModel>()->superChargedSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(table.cards.room->fullRound, (std::vector<qint32>{PowerupDTO::SUPER_CHARGED}));
}

class Strip : public INumberScroll {
public:
    // Registers itself as the one shared strip. The destructor must clear the pointer, or the next
    // case would ask a destroyed object whether it has stopped.
    Strip() { instance() = this; }
    ~Strip() override { instance() = nullptr; }
    bool isStopped() const override { return stopped; }
    bool stopped = true;
};

TEST(NextBalls, TheBallsRunAheadOfTheServerAndNoNumberIsCalledTwice) {
    struct Case {
        Json list;
        std::vector<qint32> called;
    };
    // The extra number is at the head when it was called already, else at the tail.
    for (const Case& c :
         {Case{{12, 60, 7, 22}, {5, 12, 60, 7, 22, 41}}, Case{{60, 7, 22, 41}, {5, 12, 60, 7, 22, 41}}}) {
        SCOPED_TRACE(c.list.dump());
        Table table;
        Strip strip;
        strip.stopped = false;
        // The table has already called 5 and 12, so updates are counted from here.
        const int updates = table.cards.calledUpdates;
        table.use(PowerupDTO::NEXT_THREE_BALLS, c.list);
        table.driver.advance(300);
        // Nothing is called while a ball is still sliding.
        EXPECT_EQ(calledList(*table.cards.called), (std::vector<qint32>{5, 12}));
        strip.stopped = true;
        table.driver.advance(100);
        // Both lists end in the same six numbers. From 12, 60, 7, 22 the called 12 is passed over,
        // and 41 follows although the list does not hold it; in the other list 41 is the tail.
        EXPECT_EQ(calledList(*table.cards.called), c.called);
        EXPECT_EQ(table.cards.calledUpdates, updates + 4);
        EXPECT_FALSE(table.cards.called->isFastForwarding());
        // The four numbers called ahead have left the room's queue, so 33 is next.
        EXPECT_EQ(table.cards.room->numbers.front(), 33);

        // The server catches up: its calls of the balls are repeats; the number shown after them
        // counts once, and the next one as usual.
        for (qint32 number : {60, 7, 22}) table.cards.call(number);
        EXPECT_EQ(table.cards.calledUpdates, updates + 4);
        table.cards.call(41);
        // 41 is already in the list, yet its first call from the server still counts as an update;
        // the second call of it below does not. With 33 the total is four plus two.
        EXPECT_EQ(table.cards.calledUpdates, updates + 5);
        table.cards.call(41);
        table.cards.call(33);
        EXPECT_EQ(table.cards.calledUpdates, updates + 6);
        EXPECT_EQ(calledList(*table.cards.called), (std::vector<qint32>{5, 12, 60, 7, 22, 41, 33}));
    }
}

TEST(NextBalls, ALoneNumberCallsOnlyTheNextAsABatchAndStaleBallsAreDropped) {
    Table table;
    // 12 was called already, so the one new number is 60, the next in the room. No strip is
    // registered yet to hold it back.
    table.use(PowerupDTO::NEXT_THREE_BALLS, {12});
    EXPECT_EQ(calledList(*table.cards.called), (std::vector<qint32>{5, 12, 60}));

    // Balls still waiting for the strip when the next round's cards come never reach them.
    Strip strip;
    strip.stopped = false;
    table.use(PowerupDTO::NEXT_THREE_BALLS, {60, 7, 22, 41});
    table.cards.room->round = QStringLiteral("r2");
    table.cards.deal(dealOf(2, QStringLiteral("r2")));
    // The strip is free again only after the new deal. The list stays as it was, so the waiting
    // balls were discarded and not merely delayed.
    strip.stopped = true;
    table.driver.advance(200);
    EXPECT_EQ(calledList(*table.cards.called), (std::vector<qint32>{5, 12, 60}));
}

TEST(CardChoice, ACardCanPickSquaresForAPowerUpItself) {
    Table table;
    CardComponent* card = table.cards.views[0];
    const auto pick = [card](qint32 kind) { return card->getNumbersForPowerup(PowerupVO(kind)); };
    // A candidate must be on the card, undaubed, not blank and without a power-up. The keys are
    // numbers written as text, hence the conversion.
    const auto free = [&table](const std::string& number) {
        const auto cell = table.cards.cell(0, std::stoi(number));
        return cell && !cell->daubed() && !cell->blank() && cell->powerupKind() == PowerupVO::NULL_KIND;
    };
    // Each round picks at least six squares, 120 or more in all from one card, so this passes only
    // if picking leaves the squares unmarked.
    for (int round = 0; round < 20; ++round) {
        for (qint32 kind : {PowerupDTO::SINGLE_DAUB, PowerupDTO::INSTANT_WIN, PowerupDTO::TREASURE_SQUARE}) {
            const Json one = pick(kind);
            ASSERT_EQ(one.size(), 1u);
            EXPECT_TRUE(free(one.begin().key()));
            EXPECT_EQ(one.begin().value(), "");
        }
        const Json two = pick(PowerupDTO::DOUBLE_DAUB);
        // Object keys are unique, so a size of two means two different squares.
        EXPECT_EQ(two.size(), 2u);
        const Json coins = pick(PowerupDTO::COIN_SQUARE);
        ASSERT_GE(coins.size(), 1u);
        for (const auto& [number, amount] : coins.items()) {
            EXPECT_TRUE(free(number));
            // Amounts are written as text and must lie within the room's 5 to 25, both ends
            // included.
            const int value = std::stoi(amount.get<std::string>());
            EXPECT_GE(value, 5);
            EXPECT_LE(value, 25);
        }
        // A double applies to the whole card and so names no squares.
        EXPECT_TRUE(pick(PowerupDTO::DOUBLE_XP).empty());
        const qint32 amount = card->getCoinAmount();
        EXPECT_GE(amount, 5);
        EXPECT_LE(amount, 25);
    }
    // The daubed 5 is never a candidate, nor the number excluded.
    for (int round = 0; round < 20; ++round) {
        EXPECT_NE(card->getPowerlessNumber()->number(), 5);
        EXPECT_NE(card->getPowerlessNumber(13)->number(), 13);
    }
}

}  // namespace
