// The player's cards: the deal, the called numbers, and the rules of a card on screen (daubs,
// the bingo call and its outcome).

#include "CardsFixture.h"
#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/CardEvent.h"
#include "core/events/NumberDaubEvent.h"
#include "core/records/BingoNumberVO.h"
#include "core/records/CardNumberVO.h"
#include "core/records/PowerupDTO.h"
#include "core/records/PowerupVO.h"
#include "features/cards/views/CardNumberItemRenderer.h"
#include "features/cards/views/OverlayEvent.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

std::vector<qint32> calledList(const ICalledNumbersModel& model) {
    std::vector<qint32> numbers;
    for (const auto& entry : model.calledNumbers()) numbers.push_back(entry->number());
    return numbers;
}

TEST(CardDeal, BuildsTheCardsAndMarksThePurchase) {
    Driver driver;
    driver.start();
    Cards cards(driver);
    cards.configuration->setCardsMidGameProcessingCount(3);
    // 9 is both treasure and coin: it ends a coin square; 77 is not on the card and is skipped.
    cards.deal(dealOf(2, QStringLiteral("r1"), Json::array(),
                      {{"treasureNumbers", {9, 77, 27}}, {"coinsNumbers", {{"9", 3}, {"45", 1}}}}));
    ASSERT_EQ(cards.model->cards().size(), 2u);
    const auto first = cards.model->getCardVoByIndex(0);
    // The position decides the index, not the message's own "index".
    EXPECT_EQ(first->index(), 0);
    EXPECT_EQ(first->id(), QStringLiteral("card-1"));
    EXPECT_EQ(cards.cell(0, 9)->powerupKind(), PowerupDTO::COIN_SQUARE);
    EXPECT_EQ(cards.cell(0, 27)->powerupKind(), PowerupDTO::TREASURE_SQUARE);
    EXPECT_EQ(cards.cell(0, 45)->powerupKind(), PowerupDTO::COIN_SQUARE);
    EXPECT_EQ(cards.cell(0, 5)->powerupKind(), -1);
    EXPECT_EQ(cards.room->lastActive, QStringLiteral("r1"));
    EXPECT_EQ(cards.room->round, QStringLiteral("r1"));
    EXPECT_TRUE(cards.room->hasBought);
    EXPECT_EQ(cards.room->cards, 2);
    // No numbers called yet: nothing replayed, no card to catch up, and the old count gone.
    EXPECT_EQ(cards.configuration->cardsMidGameProcessingCount(), 0);
    EXPECT_FALSE(first->joinedMidGame());
    EXPECT_EQ(cards.calledUpdates, 0);
    EXPECT_TRUE(cards.model->cardsShown());
    // Two cards: neither is big; the views without a card are disabled.
    EXPECT_FALSE(cards.views[0]->big());
    EXPECT_EQ(cards.views[0]->currentSkinState(), QStringLiteral("small"));
    EXPECT_EQ(cards.views[2]->currentSkinState(), QStringLiteral("disabled"));
    EXPECT_EQ(driver.app().context().injector().get<IBingoStateModel>()->currentState(),
              QStringLiteral("roundRunningWithCards"));
}

TEST(CardDeal, OneCardIsBigAndAnEmptyDealShowsNothing) {
    Driver driver;
    driver.start();
    Cards cards(driver);
    cards.deal(dealOf(1, QStringLiteral("r1")));
    EXPECT_TRUE(cards.views[0]->big());
    EXPECT_EQ(cards.views[0]->currentSkinState(), QStringLiteral("big"));
    // The deal's second filling, once the cards were hidden again, keeps the lone card big.
    cards.model->setCardsShown(false);
    driver.advance(2000);
    EXPECT_TRUE(cards.model->cardsShown());
    EXPECT_TRUE(cards.views[0]->big());
    EXPECT_EQ(cards.views[0]->scale(), CardComponent::scaleBig());
    // The deal stops with its error, which the event loop's barrier reports; the old cards are gone.
    EXPECT_ANY_THROW(cards.deal(dealOf(0, QStringLiteral("r2"))));
    EXPECT_TRUE(cards.model->cards().empty());
}

// A card the server sends short shows its own numbers and empty cells, never the last round's.
TEST(CardDeal, AShortCardLeavesItsOtherCellsEmpty) {
    Driver driver;
    driver.start();
    Cards cards(driver);
    cards.deal(dealOf(1, QStringLiteral("r1")));
    const auto shownNumbers = [&] {
        QStringList texts;
        for (auto* renderer : cards.views[0]->itemRenderers()) texts << renderer->numberText();
        return texts;
    };
    ASSERT_EQ(shownNumbers().size(), 25);
    EXPECT_EQ(shownNumbers().value(24), "63");
    cards.deal(makeDTO<UserReceivedCardsDTO>(
        Json{{"cards", {{{"id", "card-9"}, {"numbers", Json::parse("[[1,2,3,4,5],[16,17,18,19,20]]")}}}},
             {"round", {{"id", "r2"}, {"numbers", {7, 8}}}}}));
    QStringList expected{"1", "2", "3", "4", "5", "16", "17", "18", "19", "20"};
    while (expected.size() < 25) expected << QString();
    EXPECT_EQ(shownNumbers(), expected);
}

TEST(CardDeal, MidRoundDealReplaysTheCallsSilentlyAndCatchesUpAtTheNextCall) {
    Driver driver;
    driver.start();
    Cards cards(driver);
    cards.deal(dealOf(2, QStringLiteral("r1"), {5, 23, 41}));
    EXPECT_EQ(calledList(*cards.called), (std::vector<qint32>{5, 23, 41}));
    EXPECT_EQ(cards.room->numbers.front(), 60);
    EXPECT_EQ(cards.calledUpdates, 1);
    EXPECT_EQ(cards.configuration->cardsMidGameProcessingCount(), 2);
    for (const auto& card : cards.model->cards()) EXPECT_TRUE(card->joinedMidGame());
    // The replay leaves the voice as it was.
    EXPECT_FALSE(SoundSingleton::instance().voicePlayer->muted());

    cards.call(60);
    EXPECT_EQ(cards.configuration->cardsMidGameProcessingCount(), 0);
    for (qint32 number : {5, 23, 41, 60}) {
        EXPECT_TRUE(cards.cell(0, number)->daubed()) << number;
        EXPECT_TRUE(cards.cell(0, number)->validDaub()) << number;
    }
    EXPECT_FALSE(cards.model->getCardVoByIndex(0)->joinedMidGame());
    EXPECT_EQ(cards.room->numbers.front(), 7);
}

TEST(CardDeal, TheCachedPurchaseIsDealtByTheFirstNumberOfItsRound) {
    Driver driver;
    driver.start();
    Cards cards(driver);
    cards.room->cache = dealOf(3, QStringLiteral("r2"));
    cards.call(12, QStringLiteral("r1"));
    EXPECT_TRUE(cards.model->cards().empty());
    EXPECT_NE(cards.room->cache, nullptr);
    cards.call(13, QStringLiteral("r2"));
    EXPECT_EQ(cards.model->cards().size(), 3u);
    EXPECT_EQ(cards.room->cache, nullptr);
    EXPECT_EQ(calledList(*cards.called), (std::vector<qint32>{12, 13}));
}

TEST(NumberCalling, DuplicatesTheUncalledFrontAndFastForward) {
    Driver driver;
    driver.start();
    Cards cards(driver);
    cards.room->numbers = {7, 22, 40};
    cards.call(22);
    EXPECT_EQ(cards.room->numbers, (std::vector<qint32>{7, 22, 40}));
    cards.call(7);
    EXPECT_EQ(cards.room->numbers, (std::vector<qint32>{22, 40}));
    EXPECT_EQ(cards.calledUpdates, 2);
    cards.call(22);  // a duplicate: not announced, but it still takes the front
    EXPECT_EQ(cards.calledUpdates, 2);
    EXPECT_EQ(cards.room->numbers, (std::vector<qint32>{40}));

    cards.called->setIsFastForwarding(true);
    EXPECT_TRUE(cards.called->addNumber(9));
    EXPECT_TRUE(cards.called->addNumber(14));
    EXPECT_EQ(cards.called->fastFowardCount(), 2u);
    cards.called->setIsFastForwarding(false);
    EXPECT_EQ(cards.called->fastFowardCount(), 0u);
    // The server catches up: only the last number called ahead counts once more.
    EXPECT_FALSE(cards.called->addNumber(9));
    EXPECT_TRUE(cards.called->addNumber(14));
    EXPECT_FALSE(cards.called->wasFastForwarded());
    EXPECT_FALSE(cards.called->addNumber(14));
}

TEST(CardRules, AnEarlyDaubComesOffAtASecondTapAndACalledOneIsFinal) {
    Driver driver;
    driver.start();
    Cards cards(driver);
    cards.deal(dealOf(1, QStringLiteral("r1")));
    std::vector<Json> daubed;
    auto hook = driver.app().context().bus().on(BGameEvent::DAUBED_NUMBER, [&](const EventPtr& event) {
        daubed.push_back(*std::static_pointer_cast<AbstractEvent>(event)->dataAs<Json>());
    });
    cards.press(0, 9);
    EXPECT_TRUE(cards.cell(0, 9)->daubed());
    EXPECT_FALSE(cards.cell(0, 9)->validDaub());
    cards.press(0, 9);
    EXPECT_FALSE(cards.cell(0, 9)->daubed());

    cards.call(5);
    cards.press(0, 5);
    EXPECT_TRUE(cards.cell(0, 5)->validDaub());
    cards.press(0, 5);
    EXPECT_TRUE(cards.cell(0, 5)->daubed());

    // An early daub still on its square turns valid when the number comes, and stays.
    cards.press(0, 13);
    cards.call(13);
    EXPECT_TRUE(cards.cell(0, 13)->validDaub());
    cards.press(0, 13);
    EXPECT_TRUE(cards.cell(0, 13)->daubed());
    ASSERT_EQ(daubed.size(), 4u);
    EXPECT_EQ(daubed[0], (Json{{"number", 9}, {"valid", false}}));
    EXPECT_EQ(daubed[2], (Json{{"number", 5}, {"valid", true}}));
    // The free centre takes no daub.
    cards.press(0, -1);
    EXPECT_FALSE(cards.cell(0, -1)->daubed());
}

TEST(CardRules, TheBingoCallCarriesEveryDaubAndOneCallIsInFlight) {
    Driver driver;
    driver.start();
    Cards cards(driver);
    cards.deal(dealOf(1, QStringLiteral("r1")));
    cards.call(5);
    cards.press(0, 5);
    cards.press(0, 66);  // invalid daubs travel too
    driver.clock().advance(3000);
    CardComponent* card = cards.views[0];
    card->onBingoButtonClick();
    card->onBingoButtonClick();
    ASSERT_EQ(cards.calls.size(), 1u);
    const Json& sent = cards.calls[0].data;
    EXPECT_EQ(sent["cardId"], "card-1");
    EXPECT_EQ(sent["gameRoundId"], "r1");
    ASSERT_EQ(sent["numberArray"].size(), 2u);
    EXPECT_TRUE(sent["numberArray"].contains("5"));
    EXPECT_TRUE(sent["numberArray"].contains("66"));
    EXPECT_FALSE(sent["numberArray"].contains("-1"));
    EXPECT_EQ(sent["numberArray"]["5"], driver.clock().now() / 1000 - 3);
    // The card's 25 squares go along, column by column, for a winner's bingo story.
    ASSERT_EQ(sent["cardVO"].size(), 25u);
    EXPECT_EQ(sent["cardVO"][0], 5);
    EXPECT_EQ(sent["cardVO"][12], -1);
    EXPECT_EQ(sent["cardVO"][24], 63);
    EXPECT_FALSE(card->bingoEnabled());
}

struct Outcome {
    Json reply;
    qint32 state;
    const char* overlay;
};

TEST(CardRules, TheServersAnswerDecidesTheCard) {
    const Outcome outcomes[] = {
        {{{"_returnCode", 0}}, CardVO::GOOD_CALL_STATE, "winOverlay"},
        {{{"_returnCode", -206}}, CardVO::ACTIVE_STATE, "gameOverOverlay"},
        {{{"_returnCode", -7}}, CardVO::BAD_CALL_STATE, "badOverlay"},
        {Json::object(), CardVO::BAD_CALL_STATE, "badOverlay"},  // no code at all is a bad call
    };
    for (const Outcome& outcome : outcomes) {
        Driver driver;
        driver.start();
        Cards cards(driver);
        cards.deal(dealOf(1, QStringLiteral("r1")));
        cards.views[0]->onBingoButtonClick();
        ASSERT_EQ(cards.calls.size(), 1u);
        cards.calls[0].onResult(outcome.reply);
        EXPECT_EQ(cards.model->getCardVoByIndex(0)->state(), outcome.state) << outcome.reply.dump();
        EXPECT_EQ(cards.views[0]->shownOverlay(), QString::fromLatin1(outcome.overlay));
        EXPECT_TRUE(cards.views[0]->bingoEnabled());
        // A judged card takes no more daubs.
        cards.press(0, 9);
        EXPECT_EQ(cards.cell(0, 9)->daubed(), outcome.state == CardVO::ACTIVE_STATE);
    }
}

TEST(CardRules, AFaultShowsABadCallAndKeepsTheButtonClosed) {
    Driver driver;
    driver.start();
    Cards cards(driver);
    cards.deal(dealOf(1, QStringLiteral("r1")));
    cards.views[0]->onBingoButtonClick();
    EXPECT_EQ(cards.calls[0].onFault(ServiceFault{}), QStringLiteral("Show bad call."));
    EXPECT_EQ(cards.model->getCardVoByIndex(0)->state(), CardVO::BAD_CALL_STATE);
    EXPECT_FALSE(cards.views[0]->bingoEnabled());
}

TEST(CardRules, TheFirstGameAndRaceRoomsHaveHooksOfTheirOwn) {
    Driver driver;
    driver.start();
    Cards cards(driver);
    cards.deal(dealOf(1, QStringLiteral("r1")));
    CardComponent* card = cards.views[0];
    // The first game's lesson turns a bad call into a good one, without an overlay.
    cards.configuration->setTutorialEnabled(true);
    card->onBingoButtonClick();
    cards.calls[0].onResult(Json{{"_returnCode", -7}});
    EXPECT_EQ(cards.model->getCardVoByIndex(0)->state(), CardVO::GOOD_CALL_STATE);
    EXPECT_TRUE(card->shownOverlay().isEmpty());
    cards.configuration->setTutorialEnabled(false);

    cards.deal(dealOf(1, QStringLiteral("r2")));
    auto& bus = driver.app().context().bus();
    std::vector<Json> daubs;
    auto heard = bus.on(NumberDaubEvent::CLICK, [&](const EventPtr& event) {
        daubs.push_back(*std::static_pointer_cast<AbstractEvent>(event)->dataAs<Json>());
    });
    card->showOverlay(OverlayEvent::GAME_OVER_OVERLAY);
    cards.press(0, 9);
    bus.dispatch(std::make_shared<BGameEvent>(BGameEvent::POWER_UP_EXPIRED));
    EXPECT_TRUE(daubs.empty());
    EXPECT_EQ(card->shownOverlay(), OverlayEvent::GAME_OVER_OVERLAY);  // only race rooms end it

    cards.room->race = true;
    cards.press(0, 9);  // the early daub comes off: no news for the racers
    cards.press(0, 13);
    const std::vector<Json> news{Json{{"card-1", {13}}}};
    EXPECT_EQ(daubs, news);
    bus.dispatch(std::make_shared<BGameEvent>(BGameEvent::POWER_UP_EXPIRED));
    EXPECT_TRUE(card->shownOverlay().isEmpty());
    // While an opponent's power-up runs, each called number of the card falls under it.
    driver.app().context().injector().get<IPowerupModel>()->setIsOstrelActive(true);
    cards.call(2, QStringLiteral("r2"));
    EXPECT_EQ(cards.cell(0, 2)->powerupKind(), PowerupVO::OSTREL);
}

TEST(CardRules, ALateReplyLeavesTheNextRoundsCardAlone) {
    Driver driver;
    driver.start();
    Cards cards(driver);
    cards.deal(dealOf(1, QStringLiteral("r1")));
    cards.views[0]->onBingoButtonClick();
    cards.deal(dealOf(1, QStringLiteral("r2")));
    cards.calls[0].onResult(Json{{"_returnCode", -7}});
    cards.calls[0].onFault(ServiceFault{});
    EXPECT_EQ(cards.model->getCardVoByIndex(0)->state(), CardVO::ACTIVE_STATE);
    EXPECT_TRUE(cards.views[0]->shownOverlay().isEmpty());
    EXPECT_TRUE(cards.views[0]->bingoEnabled());
}

TEST(CardRules, AutoBingoKeepsAnEarlyDaubOnTheWinningNumber) {
    Driver driver;
    driver.start();
    Cards cards(driver);
    cards.deal(dealOf(1, QStringLiteral("r1")));
    cards.press(0, 23);
    cards.call(23);
    driver.app().context().bus().dispatchNew<BGameEvent>(BGameEvent::AUTO_BINGO,
                                                         Json{{"id", "card-1"}, {"number", 23}});
    EXPECT_TRUE(cards.cell(0, 23)->daubed());
    ASSERT_EQ(cards.calls.size(), 1u);
    EXPECT_TRUE(cards.calls[0].data["numberArray"].contains("23"));
    cards.calls[0].onResult(Json{{"_returnCode", 0}});
    EXPECT_EQ(cards.views[0]->shownOverlay(), OverlayEvent::AUTO_BINGO_OVERLAY);
    // Another card's id does nothing here.
    driver.app().context().bus().dispatchNew<BGameEvent>(BGameEvent::AUTO_BINGO, Json{{"id", "card-9"}, {"number", 5}});
    EXPECT_EQ(cards.calls.size(), 1u);
}

TEST(CardRules, UndaubedCallsWindowNoticesTwoMissedNumbers) {
    Driver driver;
    driver.start();
    Cards cards(driver);
    cards.deal(dealOf(1, QStringLiteral("r1")));
    int notices = 0;
    auto hook = cards.views[0]->viewEvents().on(CardEvent::NOTIFY_UNDAUBED_CALLS, [&](const EventPtr&) { ++notices; });
    cards.views[0]->setTrackUndaubedRecents(2);
    cards.call(5);
    cards.call(1);  // not on the card
    cards.call(9);
    EXPECT_EQ(notices, 1);
    cards.call(13);
    cards.press(0, 13);
    cards.call(2);
    EXPECT_EQ(notices, 1);
}

}  // namespace

namespace {

TEST(CardPowerUps, MarksTheSquaresAndDoublesWhatUndaubedSquaresPay) {
    Driver driver;
    driver.start();
    Cards cards(driver);
    cards.deal(dealOf(1, QStringLiteral("r1")));
    CardComponent* card = cards.views[0];
    cards.press(0, 5);
    card->applyPowerUp(PowerupDTO::SINGLE_DAUB, Json{9, 99});
    card->applyPowerUp(PowerupDTO::COIN_SQUARE, Json{{"13", "4"}});
    card->applyPowerUp(PowerupDTO::INSTANT_WIN, Json{2});
    EXPECT_EQ(cards.cell(0, 9)->powerupKind(), PowerupDTO::SINGLE_DAUB);
    EXPECT_EQ(cards.cell(0, 13)->coins(), 4);
    // A single daub counts as valid but is not a daub: the bingo call leaves it out.
    EXPECT_EQ(cards.model->getCardVoByIndex(0)->getValidDaubedNumbers().size(), 1u);
    // An instant-win square presses BINGO at its daub, called or not.
    cards.press(0, 2);
    ASSERT_EQ(cards.calls.size(), 1u);
    EXPECT_FALSE(cards.calls[0].data["numberArray"].contains("9"));

    const qint32 before = cards.cell(0, 6)->xp();
    card->applyPowerUp(PowerupDTO::DOUBLE_XP, nullptr);
    EXPECT_EQ(card->shownOverlay(), OverlayEvent::XP_OVERLAY);
    EXPECT_EQ(cards.cell(0, 6)->xp(), before * 2);
    // After a judged call a power-up changes nothing on the card.
    cards.calls[0].onResult(Json{{"_returnCode", 0}});
    card->applyPowerUp(PowerupDTO::DOUBLE_PAYOUT, nullptr);
    EXPECT_EQ(card->shownOverlay(), OverlayEvent::WIN_OVERLAY);
}

}  // namespace
