// What the deal and each call feed the two boosts, what the room's bingos do to a player, and the
// deal and the calls as the room's channel hands them on.

#include "CardsFixture.h"
#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/IBoostsModel.h"
#include "core/contracts/IDaubAlertManager.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/CardEvent.h"
#include "core/events/StartupEvent.h"
#include "core/records/BingoCalledDTO.h"
#include "core/records/CardNumberVO.h"
#include "core/util/Model.h"
#include "features/cards/commands/GameCalledBingoCommand.h"
#include "features/round/boosts/DaubAlertManager.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Both boosts bought: up to two numbers may blink per deal.
struct Boosted {
    explicit Boosted(Driver& driver) : cards(driver) {
        Injector& injector = driver.app().context().injector();
        injector.get<IBoostsModel>()->parseUserBoosts(
            Json{{"2050", {{"validFor", 3600}, {"rate", 2}}}, {"2052", {{"validFor", 3600}, {"rate", 1}}}});
        alerts = std::dynamic_pointer_cast<DaubAlertManager>(injector.get<IDaubAlertManager>());
        hooks.push_back(driver.app().context().bus().on(BGameEvent::AUTO_BINGO, [this](const EventPtr& event) {
            autoBingos.push_back(*std::static_pointer_cast<AbstractEvent>(event)->dataAs<Json>());
        }));
        hooks.push_back(driver.app().context().bus().on(CardEvent::NUMBER_DAUB_ALERTED, [this](const EventPtr& event) {
            blinked.push_back(*std::static_pointer_cast<AbstractEvent>(event)->dataAs<qint32>());
        }));
    }
    Cards cards;
    std::shared_ptr<DaubAlertManager> alerts;
    std::vector<Json> autoBingos;
    std::vector<qint32> blinked;
    std::vector<Subscription> hooks;
};

TEST(Boosts, AutoBingoCallsTheCardThatTheNumberCompletes) {
    Driver driver;
    driver.start();
    Boosted game(driver);
    game.cards.deal(dealOf(2, QStringLiteral("r1")));
    // Column B of the first card: 5, 9, 13, 2, 6.
    for (qint32 number : {5, 9, 13, 2}) {
        game.cards.call(number);
        game.cards.press(0, number);
    }
    EXPECT_TRUE(game.autoBingos.empty());
    game.cards.call(6);
    ASSERT_EQ(game.autoBingos, (std::vector<Json>{{{"id", "card-1"}, {"number", 6}}}));
    // The card daubed the number and called: one call, with the winning square in it.
    ASSERT_EQ(game.cards.calls.size(), 1u);
    EXPECT_TRUE(game.cards.calls[0].data["numberArray"].contains("6"));
    EXPECT_EQ(game.cards.calls[0].data["cardId"], "card-1");
}

TEST(Boosts, ABatchOfCallsAtAMidRoundDealReachesNeitherBoost) {
    Driver driver;
    driver.start();
    Boosted game(driver);
    game.cards.deal(dealOf(1, QStringLiteral("r1"), {5, 9, 13, 2, 6}));
    driver.advance(9000);
    EXPECT_TRUE(game.autoBingos.empty());
    EXPECT_TRUE(game.blinked.empty());
    // The card catches up with the batch at the next call; the call after it finds column B full.
    game.cards.call(60);
    EXPECT_TRUE(game.autoBingos.empty());
    game.cards.call(7);
    EXPECT_EQ(game.autoBingos, (std::vector<Json>{{{"id", "card-1"}, {"number", 7}}}));
}

TEST(Boosts, DaubAlertsBlinkUndaubedNumbersUpToTheAmountOfEachDeal) {
    Driver driver;
    driver.start();
    Boosted game(driver);
    game.cards.deal(dealOf(2, QStringLiteral("r1")));
    game.cards.call(5);   // on the first card
    game.cards.call(14);  // on the second, and daubed in time: it does not blink
    game.cards.press(1, 14);
    driver.advance(8100);
    EXPECT_EQ(game.blinked, (std::vector<qint32>{5}));

    // A new deal counts afresh, and the alert of the old deal still due reaches nothing.
    game.cards.call(9);
    game.cards.deal(dealOf(2, QStringLiteral("r2")));
    EXPECT_TRUE(game.alerts->alertedNumbers().empty());
    driver.advance(8100);
    EXPECT_EQ(game.blinked, (std::vector<qint32>{5}));

    // Three due at once: the amount of two stops the third.
    for (qint32 number : {13, 2, 6}) game.cards.call(number);
    driver.advance(8100);
    EXPECT_EQ(game.blinked, (std::vector<qint32>{5, 13, 2}));
    EXPECT_EQ(game.alerts->alertedNumbers().size(), 2u);
    game.cards.call(20);
    driver.advance(8100);
    EXPECT_EQ(game.blinked.size(), 3u);
}

TEST(RoomBingos, TheWarningOfFewBingosLeftFollowsTheRoomsCounts) {
    struct Case {
        qint32 called, left;
        std::optional<qint32> urgency;
    };
    for (const Case& c : {Case{6, 4, 3}, Case{3, 7, std::nullopt}, Case{0, 2, 1}, Case{0, 1, std::nullopt},
                          Case{5, 0, -1}, Case{9, 4, 3}, Case{28, 12, 11}, Case{10, 10, std::nullopt}})
        EXPECT_EQ(GameCalledBingoCommand::urgency(c.called, c.left), c.urgency) << c.called << "+" << c.left;
}

TEST(RoomBingos, OthersBingosSoundMoveAPlayerWithoutCardsAndWarnAPlayerWithCards) {
    Driver driver;
    driver.useDevServer();
    driver.start();
    Injector& injector = driver.app().context().injector();
    // The effects load with the start-up packages.
    injector.get<Bus>()->dispatch(std::make_shared<StartupEvent>(StartupEvent::BINGO_LOGIN_SUCCESS));
    driver.advance(5000);
    Cards cards(driver);
    Model::setUserId(QStringLiteral("u-7"));
    std::vector<qint32> warnings;
    auto hook = driver.app().context().bus().on(BGameEvent::BINGOS_LEFT_URGENCY, [&](const EventPtr& event) {
        warnings.push_back(*std::static_pointer_cast<AbstractEvent>(event)->dataAs<qint32>());
    });
    const auto state = [&] { return injector.get<IBingoStateModel>()->currentState(); };
    const auto bingo = [&](const char* winner, qint32 rank) {
        SoundSingleton::instance().effectPlayer->stopAll();
        driver.app().context().bus().dispatchNew<AMQPEvent>(
            AMQPEvent::BINGO_CALLED, makeDTO<BingoCalledDTO>(Json{{"winner", {{"id", winner}}}, {"rank", rank}}));
    };
    const auto playing = [](const QString& sound) {
        return SoundSingleton::instance().effectPlayer->isCurrentlyPlaying(sound);
    };

    driver.app().context().bus().dispatchNew<BingoStateEvent>(BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_NO_BINGOS);
    bingo("u-9", 12);
    EXPECT_TRUE(playing(SoundConst::RUNNER_UP_BINGOS));
    EXPECT_EQ(state(), BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS);
    bingo("u-9", 2);
    EXPECT_TRUE(playing(SoundConst::SECOND_PLACE_BINGO));
    EXPECT_TRUE(warnings.empty());

    cards.deal(dealOf(1, QStringLiteral("r1")));
    cards.room->bingosDone = 6;
    cards.room->bingos = 4;
    bingo("u-7", 1);  // the player's own: no sound here
    EXPECT_FALSE(playing(SoundConst::FIRST_PLACE_BINGO));
    EXPECT_EQ(warnings, (std::vector<qint32>{3}));

    // In a race room only the sound.
    cards.room->race = true;
    bingo("u-9", 1);
    EXPECT_TRUE(playing(SoundConst::FIRST_PLACE_BINGO));
    EXPECT_EQ(warnings.size(), 1u);
}

// The card's own answers sound on the effects, where the library holds their sounds.
TEST(RoomBingos, TheCardsAnswerSoundsOnTheEffects) {
    Driver driver;
    driver.useDevServer();
    driver.start();
    driver.app().context().bus().dispatch(std::make_shared<StartupEvent>(StartupEvent::BINGO_LOGIN_SUCCESS));
    driver.advance(5000);
    Cards cards(driver);
    const auto answer = [&](const Json& reply) {
        SoundSingleton::instance().effectPlayer->stopAll();
        cards.deal(dealOf(1, QStringLiteral("r1")));
        cards.views[0]->onBingoButtonClick();
        ASSERT_FALSE(cards.calls.empty());
        cards.calls.back().onResult(reply);
    };
    const auto playing = [](const QString& sound) {
        return SoundSingleton::instance().effectPlayer->isCurrentlyPlaying(sound);
    };
    answer({{"_returnCode", 0}});
    EXPECT_TRUE(playing(SoundConst::GOOD_BINGO));
    answer({{"_returnCode", -7}});
    EXPECT_TRUE(playing(SoundConst::BAD_BINGO));
    EXPECT_FALSE(playing(SoundConst::GOOD_BINGO));
    // The first game's lesson turns the bad call into a good one, with its sound.
    cards.configuration->setTutorialEnabled(true);
    answer({{"_returnCode", -7}});
    EXPECT_TRUE(playing(SoundConst::GOOD_BINGO));
}

TEST(ChannelMessages, TheDealAndTheCallsArriveAsTheChannelParsesThem) {
    Driver driver;
    driver.start();
    Cards cards(driver);
    // As the room's channel and the replies' notifications raise them: typed by the parser.
    const auto notice = [&](const char* type, const Json& data) {
        driver.app().context().bus().dispatchNew<AMQPEvent>(AMQPEvent::NOTIFICATION_RECEIVED,
                                                            Json{{"type", type}, {"data", data}});
    };
    notice("user-received-cards", dealOf(2, QStringLiteral("r1"))->data());
    driver.advance(50);
    ASSERT_EQ(cards.model->cards().size(), 2u);
    notice("game-number-called", {{"roundId", "r1"}, {"number", 60}});
    EXPECT_TRUE(cards.called->isCalled(60));
    EXPECT_EQ(cards.room->numbers.front(), 7);
}

}  // namespace
