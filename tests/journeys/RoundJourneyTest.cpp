// A player's rounds on the dev server through the room screen itself: PLAY on a city joins the room,
// a tap on a buy button buys cards, called numbers are daubed with taps on their squares, BINGO!
// claims the card, the round's end sends the evaluation, and the navigation bar's lobby button leaves
// the room. The room's messages reach the client as its channel would hand them over (the shared
// outbox channel of the tests).

#include "features/lobby/LobbyDrive.h"
#include "journeys/RoomPlay.h"

#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/IBoostsModel.h"
#include "core/contracts/ICalledNumbersModel.h"
#include "core/contracts/IGameCardsModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/ISessionModel.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/models/BoostsModel.h"
#include "core/records/CardNumberVO.h"
#include "core/records/CardVO.h"
#include "core/records/GameNumberCalledDTO.h"
#include "core/records/GameRoomVO.h"
#include "core/util/SymbolRegistry.h"
#include "devserver/lib/Store.h"
#include "devserver/lib/rooms/Rooms.h"
#include "features/cards/views/CardComponent.h"
#include "features/cards/views/CardNumberItemRenderer.h"
#include "features/cards/views/GameComponent.h"
#include "features/cards/views/NumberScrollComponent.h"
#include "features/cards/views/OverlayEvent.h"
#include "features/lobby/views/CurrencyButton.h"
#include "features/round/views/PowerupBarComponent.h"
#include "platform/extensions/Tracking.h"
#include "support/Adverts.h"
#include "support/Finger.h"
#include "support/OutboxChannel.h"
#include "support/Symbols.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Three cards at 2 tokens: Rio, the third city, opens at level 4.
constexpr int kCity = 2;
constexpr qint64 kXpForRio = 100000;

// The lobby comes first, so that the room's player has its driver.
struct RoundJourneyLobby {
    explicit RoundJourneyLobby(FormFactor formFactor) : drive(formFactor) {}
    LobbyDrive drive;
};

struct RoundJourney : RoundJourneyLobby, RoomPlay {
    explicit RoundJourney(FormFactor formFactor) : RoundJourneyLobby(formFactor), RoomPlay(drive.driver) {
        channel = OutboxChannel::install(driver);
        // The stand-in login skips the start-up's package loading: the art packages are defined
        // as it would define them, so the round's effects and power-up squares draw.
        auto& injector = driver.app().context().injector();
        defineCompiledSymbols(*std::static_pointer_cast<SymbolRegistryImpl>(injector.get<SymbolRegistry>()),
                              driver.app().engine());
        drive.login(QStringLiteral("Rosa_7"), kXpForRio);
        userId = drive.get<IProfileModel>()->userId();
        fetchProfile();
        drive.showCity(kCity);
    }

    // Asks the server for the profile as the start-up does: balance, level, power-ups and boosts.
    void fetchProfile() {
        drive.bus().dispatch(std::make_shared<ServiceEvent>(
            ServiceEvent::GET_PROFILE, Json::object(), [](const Json&) {},
            [](const ServiceFault&) { return QString(); }));
        step(500);
    }

    // With a countdown to the next daily bonus, so that the timer has something to show, PLAY on
    // the city until the room sells cards; the navigation bar's daily token timer, shown or not.
    QQuickItem* enterWithADailyTimer() {
        auto session = drive.get<ISessionModel>();
        session->setSecondsTillDailyBonus(5 * 3600);
        session->setDailyBonusAmount(25);
        session->dispatchModelUpdated();
        auto room = drive.get<IGameRoomModel>();
        driver.tap(QStringLiteral("playButton"));
        if (!runUntil([&] { return driver.find(QStringLiteral("cardPurchase1")) && room->isOpenToJoin(); }))
            return nullptr;
        return timerIn(driver.window()->contentItem());
    }
    static QQuickItem* timerIn(QQuickItem* item) {
        if (item->objectName() == QStringLiteral("dailyTimerComponent")) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = timerIn(child)) return found;
        return nullptr;
    }

    std::shared_ptr<OutboxChannel> channel;
};

class RoundJourneyTest : public ::testing::TestWithParam<FormFactor> {};

TEST_P(RoundJourneyTest, JoinsBuysThreeCardsDaubsWinsSendsTheEvaluationAndLeaves) {
    RoundJourney j(GetParam());
    auto profile = j.drive.get<IProfileModel>();
    auto room = j.drive.get<IGameRoomModel>();

    j.driver.tap(QStringLiteral("playButton"));
    ASSERT_TRUE(j.runUntil([&] { return room->inGameRoom() && !room->roomId().isEmpty(); }, 200));
    ASSERT_TRUE(j.channel->channels().contains(room->roomId())) << j.channel->channels().join(',').toStdString();

    // The buttons take purchases once the room is open; three cards at 2 tokens cost 6.
    ASSERT_TRUE(j.runUntil([&] { return j.driver.find(QStringLiteral("cardPurchase3")) && room->isOpenToJoin(); }))
        << j.state().toStdString();
    const int tokensBefore = j.serverTokens();
    const size_t requestsBefore = j.driver.http().requests().size();
    j.driver.tap(QStringLiteral("cardPurchase3"));
    j.step(500);
    EXPECT_EQ(j.serverTokens(), tokensBefore - 6);
    EXPECT_EQ(profile->token(), tokensBefore - 6);
    EXPECT_EQ(j.posted("buyCards", requestsBefore),
              (std::vector<Json>{Json{toStd(room->roomId()), 3, toStd(j.userId)}}));
    // Analytics hears the room and the purchase with their payloads, the figures as text.
    {
        const QString city = j.drive.get<ILobbyModel>()->currentGameRoom()->name;
        ASSERT_FALSE(city.isEmpty());
        const auto& logged = dynamic_cast<DesktopAnalytics&>(*j.drive.get<Analytics>()).events;
        const auto payloadOf = [&logged](const char* name) {
            for (const auto& event : logged)
                if (event.name == QLatin1String(name)) return event.parameters;
            return QVariantMap{{"missing", true}};
        };
        EXPECT_EQ(payloadOf("Entered a City"), (QVariantMap{{"city", city}}));
        EXPECT_EQ(payloadOf("Bought Cards"), (QVariantMap{{"city", city}, {"cardsBought", QStringLiteral("3")}}));
    }

    ASSERT_TRUE(j.runUntil([&] {
        return j.state() == BingoStateEvent::ROUND_RUNNING_WITH_CARDS && j.dealtCards().size() == 3u &&
               j.drive.get<ICalledNumbersModel>()->length() >= 1;
    })) << j.state().toStdString();

    // A daub on a number not yet called comes off at a second tap; one on a called number is final.
    auto called = j.drive.get<ICalledNumbersModel>();
    CardNumberItemRenderer* early =
        j.square([&](const CardNumberVO& cell) { return !called->isCalled(cell.number()); });
    ASSERT_NE(early, nullptr);
    const auto earlyCell = early->cardNumberVO();
    j.tapItem(early);
    EXPECT_TRUE(earlyCell->daubed());
    EXPECT_FALSE(earlyCell->validDaub());
    j.tapItem(early);
    EXPECT_FALSE(earlyCell->daubed());
    CardNumberItemRenderer* due = nullptr;
    ASSERT_TRUE(j.runUntil([&] {
        due = j.square([&](const CardNumberVO& cell) { return called->isCalled(cell.number()); });
        return due != nullptr;
    }));
    const auto dueCell = due->cardNumberVO();
    j.tapItem(due);
    EXPECT_TRUE(dueCell->daubed());
    EXPECT_TRUE(dueCell->validDaub());
    j.tapItem(due);
    EXPECT_TRUE(dueCell->daubed());

    // The round: each called number is daubed, and the first card with a bingo calls it.
    CardComponent* winner = nullptr;
    ASSERT_TRUE(j.runUntil([&] {
        j.daubCalled();
        winner = j.winningCard();
        return winner != nullptr || j.state() != BingoStateEvent::ROUND_RUNNING_WITH_CARDS;
    }));
    ASSERT_NE(winner, nullptr) << "a card came to a bingo before the round ended";
    // On a slow line a second tap while the call is out sends nothing; the call carries every daub
    // of the card with the second it was made.
    const size_t beforeBingo = j.driver.http().requests().size();
    j.driver.http().setLatency(400);
    j.tapItem(winner->part(QStringLiteral("bingoButton")));
    j.tapItem(winner->part(QStringLiteral("bingoButton")));
    j.driver.http().setLatency(20);
    const std::vector<Json> calls = j.posted("bingo", beforeBingo);
    ASSERT_EQ(calls.size(), 1u);
    const Json& call = calls[0];
    EXPECT_EQ(call[0], toStd(room->roundId()));
    EXPECT_EQ(call[1], toStd(winner->cardVO()->id()));
    EXPECT_EQ(call[3], toStd(j.userId));
    std::set<std::string> daubed;
    for (const auto& cell : winner->cardVO()->toArray())
        if (!cell->blank() && cell->daubed()) daubed.insert(std::to_string(cell->number()));
    std::set<std::string> sent;
    for (const auto& [number, second] : call[2].items()) {
        sent.insert(number);
        EXPECT_TRUE(second.is_number_integer()) << number;
        EXPECT_GT(second.get<qint64>(), 0);
        EXPECT_LE(second.get<qint64>(), j.driver.clock().now() / 1000);
    }
    EXPECT_EQ(sent, daubed);
    ASSERT_TRUE(j.runUntil([&] { return !winner->cardVO() || !winner->cardVO()->isActive(); }, 40));
    EXPECT_EQ(winner->cardVO()->state(), CardVO::GOOD_CALL_STATE);
    EXPECT_EQ(winner->shownOverlay(), OverlayEvent::WIN_OVERLAY);

    // The round ends; the cards without a bingo go to the evaluation with their daubs.
    std::map<std::string, Json> open;
    for (CardComponent* card : j.dealtCards())
        if (card != winner) open[toStd(card->cardVO()->id())] = card->cardVO()->daubs();
    const size_t beforeEnd = j.driver.http().requests().size();
    bool evaluated = false;
    auto hook = j.drive.bus().on(BGameEvent::EVALUATE_RESULTS, [&](const EventPtr&) { evaluated = true; });
    ASSERT_TRUE(j.runUntil([&] { return evaluated; })) << j.state().toStdString();
    EXPECT_TRUE(room->roundResultDTO());
    const std::vector<Json> evaluation = j.posted("evaluateResult", beforeEnd);
    ASSERT_EQ(evaluation.size(), 1u);
    EXPECT_EQ(evaluation[0][0], toStd(j.userId));
    EXPECT_EQ(evaluation[0][1], toStd(room->roomId()));
    EXPECT_EQ(evaluation[0][3].size(), open.size());
    for (const auto& [id, daubs] : open) EXPECT_EQ(evaluation[0][3][id], daubs) << id;
    j.step(3000);
    // The end-of-game popup and whatever the round earned close one by one.
    for (int i = 0; i < 12; ++i) {
        bool closed = false;
        for (const QString& close : {QStringLiteral("continueButton"), QStringLiteral("closeButton")})
            if (!closed && j.driver.find(close)) {
                j.driver.tap(close);
                j.step(1000);
                closed = true;
            }
        if (!closed) break;
    }

    j.driver.tap(QStringLiteral("lobbyButton"));
    j.step(500);
    if (j.driver.find(QStringLiteral("submitButton"))) j.driver.tap(QStringLiteral("submitButton"));
    j.step(2000);
    EXPECT_FALSE(room->inGameRoom());
    EXPECT_TRUE(j.channel->channels().isEmpty());
    EXPECT_TRUE(j.driver.problems().isEmpty()) << j.driver.problems().join('\n').toStdString();
}

TEST_P(RoundJourneyTest, ABingoWithoutDaubsIsABadCallThatPlaysAgainAndOneAfterTheLastBingoIsGameOver) {
    RoundJourney j(GetParam());
    auto room = j.drive.get<IGameRoomModel>();
    ASSERT_TRUE(j.enterAndBuy(1)) << j.state().toStdString();
    CardComponent* card = j.shownCards().front();
    const auto dealt = card->cardVO();

    // BINGO! before any daub: the server answers -7 and the card offers to play again.
    const size_t beforeCall = j.driver.http().requests().size();
    j.tapItem(card->part(QStringLiteral("bingoButton")));
    ASSERT_TRUE(j.runUntil([&] { return !dealt->isActive(); }, 40));
    ASSERT_EQ(j.posted("bingo", beforeCall).size(), 1u);
    EXPECT_EQ(j.posted("bingo", beforeCall)[0][2], Json::object()) << "no daubs";
    EXPECT_EQ(dealt->state(), CardVO::BAD_CALL_STATE);
    EXPECT_EQ(card->shownOverlay(), OverlayEvent::BAD_OVERLAY);
    j.step(500);
    QQuickItem* again = card->part(QStringLiteral("playAgainButton"));
    ASSERT_TRUE(again && again->isVisible());

    // Play again restores the card for the room's price, with the called numbers daubed for it.
    const int tokens = j.serverTokens();
    const qint32 price = j.drive.get<ILobbyModel>()->currentGameRoom()->restoreCardPrice;
    const size_t beforeFix = j.driver.http().requests().size();
    j.tapItem(again);
    ASSERT_TRUE(j.runUntil([&] { return dealt->isActive() && card->shownOverlay().isEmpty(); }, 40));
    EXPECT_EQ(j.posted("fixCard", beforeFix),
              (std::vector<Json>{Json{toStd(room->roundId()), toStd(dealt->id()), toStd(j.userId)}}));
    EXPECT_EQ(j.serverTokens(), tokens - price);
    EXPECT_EQ(j.drive.get<IProfileModel>()->token(), tokens - price);
    for (const auto& entry : j.drive.get<ICalledNumbersModel>()->calledNumbers())
        if (auto cell = dealt->getCardNumberByNumber(entry->number())) {
            EXPECT_TRUE(cell->daubed()) << entry->number();
        }

    // A call that reaches the server after the others took the round's last bingo, while the
    // status that says so is still on its way, is game over, and the card stays as it was. The
    // server's count is set to none for the call and put back after it.
    devserver::Round& round = j.driver.server().rooms().room(room->roomId())->round;
    ASSERT_GT(round.leftBingo, 0);
    const int left = round.leftBingo;
    round.leftBingo = 0;
    j.tapItem(card->part(QStringLiteral("bingoButton")));
    ASSERT_TRUE(j.runUntil([&] { return !card->shownOverlay().isEmpty(); }, 8));
    round.leftBingo = left;
    EXPECT_EQ(card->shownOverlay(), OverlayEvent::GAME_OVER_OVERLAY);
    EXPECT_EQ(dealt->state(), CardVO::ACTIVE_STATE);
    EXPECT_TRUE(j.driver.problems().isEmpty()) << j.driver.problems().join('\n').toStdString();
}

TEST_P(RoundJourneyTest, CardsBoughtInMidRoundCatchUpWithTheCalledNumbersSilently) {
    RoundJourney j(GetParam());
    auto room = j.drive.get<IGameRoomModel>();
    auto called = j.drive.get<ICalledNumbersModel>();
    j.driver.tap(QStringLiteral("playButton"));
    // The round is calling and nobody has a bingo yet: cards bought now are dealt at once.
    ASSERT_TRUE(j.runUntil([&] {
        return j.state() == BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_NO_BINGOS && called->length() >= 4 &&
               room->bingosCalled() == 0 && j.driver.find(QStringLiteral("cardPurchase1"));
    })) << j.state().toStdString();
    std::vector<qint32> before;
    for (const auto& entry : called->calledNumbers()) before.push_back(entry->number());
    // Each call as it reaches the cards, and whether the voice was muted for it.
    auto& voice = *SoundSingleton::instance().voicePlayer;
    std::vector<std::pair<qint32, bool>> calls;
    auto callHook = j.drive.bus().on(AMQPEvent::GAME_NUMBER_CALLED, [&](const EventPtr& event) {
        if (auto dto = recordIn<GameNumberCalledDTO>(std::static_pointer_cast<AbstractEvent>(event)->data()))
            calls.emplace_back(dto->type, voice.muted());
    });
    j.driver.tap(QStringLiteral("cardPurchase1"));
    ASSERT_TRUE(j.runUntil([&] { return j.dealtCards().size() == 1u; }, 40));
    CardComponent* card = j.dealtCards().front();
    EXPECT_TRUE(card->cardVO()->joinedMidGame());
    // The numbers called so far came with the deal as one batch, replayed with the voice muted.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), std::make_pair(GameNumberCalledDTO::TYPE_BATCHED, true));
    EXPECT_FALSE(voice.muted());
    // At the next call, spoken as usual, the card has every number called before the deal, without a tap.
    const qint32 length = called->length();
    ASSERT_TRUE(j.runUntil([&] { return called->length() > length; }, 80));
    EXPECT_EQ(calls.back(), std::make_pair(GameNumberCalledDTO::TYPE_NORMAL, false));
    j.step(100);
    for (qint32 number : before)
        if (auto cell = card->cardVO()->getCardNumberByNumber(number)) {
            EXPECT_TRUE(cell->daubed()) << number;
            EXPECT_TRUE(cell->validDaub()) << number;
        }
    EXPECT_FALSE(card->cardVO()->joinedMidGame());
    EXPECT_TRUE(j.driver.problems().isEmpty()) << j.driver.problems().join('\n').toStdString();
}

TEST_P(RoundJourneyTest, WithBothBoostsAMissedNumberBlinksAndTheCardCallsItsOwnBingo) {
    RoundJourney j(GetParam());
    // The player holds both boosts at the server; the profile brings them.
    auto& store = j.driver.server().store();
    const qint64 now = j.driver.clock().now();
    store.grantBoost(j.userId.toLongLong(), BoostsModel::DAUB_ALERT, 2, 3600 * 1000, now);
    store.grantBoost(j.userId.toLongLong(), BoostsModel::AUTO_BINGO, 1, 3600 * 1000, now);
    j.fetchProfile();
    auto boosts = j.drive.get<IBoostsModel>();
    ASSERT_TRUE(boosts->isDaubAlertActive() && boosts->isAutoBingoActive());

    // A called number left undaubed for a while blinks on its square.
    std::set<qint32> alerted;
    auto alertHook = j.drive.bus().on(BGameEvent::DAUB_ALERT, [&](const EventPtr& event) {
        alerted.insert(*std::static_pointer_cast<AbstractEvent>(event)->dataAs<qint32>());
    });
    ASSERT_TRUE(j.enterAndBuy(2)) << j.state().toStdString();
    auto called = j.drive.get<ICalledNumbersModel>();
    CardNumberItemRenderer* blinking = nullptr;
    ASSERT_TRUE(j.runUntil(
        [&] {
            for (CardComponent* card : j.shownCards())
                for (CardNumberItemRenderer* square : card->itemRenderers())
                    if (square->alertVisible()) blinking = square;
            return blinking != nullptr;
        },
        80));
    const qint32 number = blinking->cardNumberVO()->number();
    EXPECT_TRUE(alerted.count(number)) << number;
    EXPECT_TRUE(called->isCalled(number));
    EXPECT_FALSE(blinking->cardNumberVO()->daubed());

    // Daubing the rest by tap and never pressing BINGO!: the number that completes a line calls it.
    const size_t from = j.driver.http().requests().size();
    CardComponent* winner = nullptr;
    ASSERT_TRUE(j.runUntil([&] {
        j.daubCalled();
        for (CardComponent* card : j.shownCards())
            if (card->cardVO()->state() == CardVO::GOOD_CALL_STATE) winner = card;
        return winner != nullptr || j.state() != BingoStateEvent::ROUND_RUNNING_WITH_CARDS;
    }));
    ASSERT_NE(winner, nullptr);
    EXPECT_EQ(winner->shownOverlay(), OverlayEvent::AUTO_BINGO_OVERLAY);
    EXPECT_EQ(j.posted("bingo", from).size(), 1u);
    EXPECT_TRUE(j.driver.problems().isEmpty()) << j.driver.problems().join('\n').toStdString();
}

// A tap that daubs a square tells nothing to a normal room; the same tap, with the room taken for a
// race room as the race join takes it, publishes the daub to the room's referee.
TEST_P(RoundJourneyTest, ADaubIsPublishedToTheRefereeInARaceRoomOnly) {
    RoundJourney j(GetParam());
    auto room = j.drive.get<IGameRoomModel>();
    ASSERT_TRUE(j.enterAndBuy(1));
    CardNumberItemRenderer* first = j.square([](const CardNumberVO&) { return true; });
    ASSERT_TRUE(first);
    j.tapItem(first);
    ASSERT_TRUE(first->cardNumberVO()->daubed());
    EXPECT_TRUE(j.channel->published().empty());

    room->setType(QStringLiteral("race"));
    CardNumberItemRenderer* second = j.square([](const CardNumberVO&) { return true; });
    ASSERT_TRUE(second);
    const qint32 number = second->cardNumberVO()->number();
    j.tapItem(second);
    room->setType(QStringLiteral("normal"));
    ASSERT_EQ(j.channel->published().size(), 1u);
    const auto& [key, message] = j.channel->published().front();
    EXPECT_EQ(key, QStringLiteral("bingo.referee"));
    EXPECT_EQ(message["type"], "numbers-daubed");
    EXPECT_EQ(message["data"]["roundId"], toStd(room->roundId()));
    EXPECT_EQ(message["data"]["userId"], toStd(j.userId));
    ASSERT_EQ(message["data"]["daubs"].size(), 1u);
    EXPECT_EQ(message["data"]["daubs"].begin().value(), Json::array({number}));
}

// The window looks for what a press reaches through every shown, enabled item of the screen, mapping
// the point into each, at each move, press and release: in a four-card round what is only shown (the
// history board, the ball strip, the cards' art, letters and squares, the bar's counters, the status
// panel) stays out of that search, and a tap on a called square still daubs it.
TEST_P(RoundJourneyTest, APressInAFourCardRoundSearchesFewItemsAndStillDaubs) {
    RoundJourney j(GetParam());
    ASSERT_TRUE(j.enterAndBuy(4)) << j.state().toStdString();
    ASSERT_TRUE(j.runUntil([&] { return j.get<ICalledNumbersModel>()->length() >= 8; }));
    const std::function<int(QQuickItem*)> searched = [&](QQuickItem* item) {
        if (!item->isVisible() || !item->isEnabled()) return 0;
        int count = 1;
        for (QQuickItem* child : item->childItems()) count += searched(child);
        return count;
    };
    // Some 900 on a tablet before.
    EXPECT_LT(searched(j.driver.window()->contentItem()), 450);
    int daubed = 0;
    const int taps = j.daubCalled();
    for (CardComponent* card : j.shownCards())
        for (CardNumberItemRenderer* square : card->itemRenderers())
            if (square->cardNumberVO()->daubed() && !square->cardNumberVO()->blank()) ++daubed;
    EXPECT_GT(taps, 0);
    EXPECT_EQ(daubed, taps);
}

// A round that earns an achievement with tokens: from the buy to the end-of-game popup's close the
// navigation bar never reads less than the balance after the cards, and settles on the server's.
TEST_P(RoundJourneyTest, TheTokensBarNeverReadsBelowTheBalanceAfterTheCardsWhileTheRoundsAwardsShow) {
    RoundJourney j(GetParam());
    auto profile = j.drive.get<IProfileModel>();
    const int before = j.serverTokens();
    ASSERT_TRUE(j.enterAndBuy(4)) << j.state().toStdString();
    const int afterCards = j.serverTokens();
    ASSERT_LT(afterCards, before);
    // The phone's room keeps the bar off the screen: there the count is the profile's reading.
    const auto bar = [&] { return qobject_cast<CurrencyButton*>(j.driver.find(QStringLiteral("tokenButton"))); };
    std::vector<std::pair<QString, qint64>> seen;
    const auto read = [&](const char* moment) {
        if (CurrencyButton* shown = bar(); shown && shown->isVisible())
            seen.emplace_back(QString::fromLatin1(moment), qint64(shown->currencyValue()));
        seen.emplace_back(QString::fromLatin1(moment) + QStringLiteral(" (model)"), profile->token());
    };
    read("cards bought");
    ASSERT_NE(j.daubAndCallBingo(), nullptr) << "a card came to a bingo before the round ended";
    bool evaluated = false;
    auto hook = j.drive.bus().on(BGameEvent::EVALUATE_RESULTS, [&](const EventPtr&) { evaluated = true; });
    ASSERT_TRUE(j.runUntil([&] {
        read("round");
        return evaluated;
    }));
    ASSERT_GT(j.serverTokens(), afterCards) << "the round's awards held tokens";
    for (int i = 0; i < 12 && j.driver.find(QStringLiteral("eogPopup")); ++i) {
        for (int t = 0; t < 16; ++t) {
            j.step(250);
            read("end-of-game popup");
        }
        const QString press = j.driver.find(QStringLiteral("openChestsButton")) && i == 0
                                  ? QStringLiteral("openChestsButton")
                                  : QStringLiteral("continueButton");
        if (j.driver.find(press)) j.driver.tap(press);
    }
    ASSERT_EQ(j.driver.find(QStringLiteral("eogPopup")), nullptr);
    for (int t = 0; t < 8; ++t) {
        j.step(250);
        read("closed");
    }
    QStringList below;
    for (const auto& [moment, value] : seen)
        if (value < afterCards) below << QStringLiteral("%1: %2").arg(moment).arg(value);
    EXPECT_TRUE(below.isEmpty()) << "after the cards " << afterCards << ", server " << j.serverTokens() << "\n"
                                 << below.join('\n').toStdString();
    EXPECT_EQ(profile->token(), j.serverTokens());
    if (CurrencyButton* shown = bar()) {
        EXPECT_EQ(qint64(shown->currencyValue()), j.serverTokens());
    }
}

// From the buy to the third number the navigation bar's daily token timer, wherever it shows, lies
// over none of the cards in play: not at the round's start either, before the first number.
TEST_P(RoundJourneyTest, TheDailyTimerCoversNoCardFromTheRoundsStart) {
    RoundJourney j(GetParam());
    auto called = j.drive.get<ICalledNumbersModel>();
    QQuickItem* timer = j.enterWithADailyTimer();
    ASSERT_NE(timer, nullptr);
    j.driver.tap(QStringLiteral("cardPurchase1"));
    int atTheStart = 0, over = 0;
    ASSERT_TRUE(j.runUntil([&] {
        const std::vector<CardComponent*> cards = j.shownCards();
        if (!cards.empty() && called->length() == 0) ++atTheStart;
        if (timer->isVisible() && timer->opacity() > 0)
            for (CardComponent* card : cards)
                if (onScreen(timer).intersects(onScreen(card))) ++over;
        return called->length() >= 3;
    }));
    EXPECT_GT(atTheStart, 0) << "the cards were seen before the round's first number";
    EXPECT_EQ(over, 0) << "the timer stood over a card";
}

// On the way out of a room the daily token timer waits for the lobby: it comes back once the room is
// gone, never over the room on its last frames.
TEST_P(RoundJourneyTest, OnTheWayOutOfARoomTheDailyTimerWaitsForTheLobby) {
    RoundJourney j(GetParam());
    QQuickItem* timer = j.enterWithADailyTimer();
    ASSERT_NE(timer, nullptr);
    j.step(3000);
    ASSERT_FALSE(timer->isVisible()) << "the room hides the timer until its round's numbers are cleared";
    QStringList overTheRoom;
    QObject::connect(timer, &QQuickItem::visibleChanged, timer, [&] {
        if (timer->isVisible() && j.driver.find(QStringLiteral("gameArea"))) overTheRoom << j.state();
    });
    j.driver.tap(QStringLiteral("lobbyButton"));
    ASSERT_TRUE(j.runUntil([&] { return j.driver.find(QStringLiteral("lobbyComponent")) != nullptr; }, 40));
    EXPECT_TRUE(overTheRoom.isEmpty()) << "the timer showed over the room in " << overTheRoom.join(", ").toStdString();
    EXPECT_TRUE(timer->isVisible()) << "the lobby shows the timer";
    EXPECT_EQ(j.driver.find(QStringLiteral("gameArea")), nullptr);
}

// Pictures of the round screen as the journey meets it, on both layouts.
class ShotsRound : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsRound, OneCardAndABadCall) {
    RoundJourney j(GetParam());
    ASSERT_TRUE(j.enterAndBuy(1, QStringLiteral("room-buy"))) << j.state().toStdString();
    j.daubCalled();
    j.step(500);
    // Taken between two numbers, with the ball strip at rest and its ring on the newest ball, not
    // with the balls halfway along.
    auto* strip = qobject_cast<NumberScrollComponent*>(j.driver.find(QStringLiteral("numberScrollComponent")));
    ASSERT_NE(strip, nullptr);
    j.runUntil([&] { return strip->isStopped(); }, 40);
    j.step(200);
    EXPECT_TRUE(strip->isStopped()) << "the balls are rolling";
    EXPECT_FALSE(j.driver.shot(QStringLiteral("round-1-card")).isNull());
    // BINGO! without a bingo: the server calls it bad and the card offers to play again.
    CardComponent* card = j.shownCards().front();
    ASSERT_EQ(j.winningCard(), nullptr);
    j.tapItem(card->part(QStringLiteral("bingoButton")));
    ASSERT_TRUE(j.runUntil([&] { return !card->cardVO()->isActive(); }, 40));
    EXPECT_EQ(card->cardVO()->state(), CardVO::BAD_CALL_STATE);
    j.step(1000);
    EXPECT_FALSE(j.driver.shot(QStringLiteral("bad-call")).isNull());
    // On the phone the card is shown at about half its size: its offer still takes a finger and
    // reads at the phone's floor, as the round's other buttons do.
    if (GetParam() == FormFactor::Phone)
        for (const char* part : {"playAgainButton", "playAgainLabel"})
            expectReadableAndPressable(card->part(QString::fromLatin1(part)), "the bad call's offer");
    EXPECT_TRUE(j.driver.problems().isEmpty()) << j.driver.problems().join('\n').toStdString();
}

TEST_P(ShotsRound, FourCardsThePowerUpBarAndAWin) {
    RoundJourney j(GetParam());
    ASSERT_TRUE(j.enterAndBuy(4)) << j.state().toStdString();
    j.step(1500);
    EXPECT_FALSE(j.driver.shot(QStringLiteral("round-4-cards")).isNull());
    // The chat reads beside the winners above it: its title as large as theirs, its lines, its
    // input and its button within a point of their line (which reads at the names' size).
    if (GetParam() == FormFactor::Tablet) {
        QQuickItem* chat = j.driver.find(QStringLiteral("chatComponent"));
        QQuickItem* winners = j.driver.find(QStringLiteral("gameWinnerComponent"));
        ASSERT_TRUE(chat && winners);
        const auto labelIn = [](QQuickItem* root, const QString& name) {
            const std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* item) -> QQuickItem* {
                if (item->objectName() == name) return item;
                for (QQuickItem* child : item->childItems())
                    if (QQuickItem* hit = walk(child)) return hit;
                return nullptr;
            };
            return walk(root);
        };
        const auto scaleOf = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, 1, 1)).height(); };
        QQuickItem* winnersTitle = labelIn(winners, QStringLiteral("winnersLabel"));
        QQuickItem* winnersEmpty = labelIn(winners, QStringLiteral("winnersEmpty"));
        QQuickItem* winnersLine =
            winnersEmpty && !winnersEmpty->childItems().isEmpty() ? winnersEmpty->childItems().last() : nullptr;
        QQuickItem* chatTitle = labelIn(chat, QStringLiteral("chatTitle"));
        QQuickItem* lines = labelIn(chat, QStringLiteral("chatTextArea"));
        QQuickItem* input = labelIn(chat, QStringLiteral("chatTextInput"));
        QQuickItem* send = labelIn(chat, QStringLiteral("chatSendLabel"));
        ASSERT_TRUE(winnersTitle && winnersLine && chatTitle && lines && input && send);
        const double line = shownPixelSize(winnersLine);
        ASSERT_GT(line, 0);
        EXPECT_GE(shownPixelSize(chatTitle), shownPixelSize(winnersTitle) - 1);
        EXPECT_GE(lines->property("fontSize").toDouble() * scaleOf(lines), line - 1);
        EXPECT_GE(input->property("font").value<QFont>().pixelSize() * scaleOf(input), line - 1);
        EXPECT_GE(shownPixelSize(send), line - 1);
    }
    // Daubs charge the bar; once it is ready a tap uses the power-up on the cards.
    auto* bar = qobject_cast<PowerupBarComponent*>(j.driver.find(QStringLiteral("powerupBarComponent")));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(j.runUntil([&] {
        j.daubCalled();
        return bar->powerUpState() == PowerupBarComponent::READY ||
               j.state() != BingoStateEvent::ROUND_RUNNING_WITH_CARDS;
    })) << bar->powerUpState().toStdString();
    ASSERT_EQ(bar->powerUpState(), PowerupBarComponent::READY);
    j.step(600);
    EXPECT_FALSE(j.driver.shot(QStringLiteral("power-up")).isNull());
    const size_t beforeUse = j.driver.http().requests().size();
    j.tapItem(bar);
    ASSERT_TRUE(j.runUntil([&] { return bar->powerUpState() == PowerupBarComponent::COOLDOWN; }, 20))
        << bar->powerUpState().toStdString();
    EXPECT_EQ(j.posted("usePowerUp", beforeUse).size(), 1u);
    CardComponent* winner = nullptr;
    ASSERT_TRUE(j.runUntil([&] {
        j.daubCalled();
        winner = j.winningCard();
        return winner != nullptr || j.state() != BingoStateEvent::ROUND_RUNNING_WITH_CARDS;
    }));
    ASSERT_NE(winner, nullptr);
    j.tapItem(winner->part(QStringLiteral("bingoButton")));
    ASSERT_TRUE(j.runUntil([&] { return !winner->cardVO()->isActive(); }, 40));
    EXPECT_EQ(winner->cardVO()->state(), CardVO::GOOD_CALL_STATE);
    j.step(1000);
    // The tablet's winner list shows whole rows: the round's three medals in the room's place, and
    // no row cut at the list's top or foot.
    if (GetParam() == FormFactor::Tablet) {
        QQuickItem* winners = j.driver.find(QStringLiteral("gameWinnerComponent"));
        ASSERT_NE(winners, nullptr);
        const std::function<QQuickItem*(QQuickItem*)> listIn = [&](QQuickItem* item) -> QQuickItem* {
            if (item->objectName() == QStringLiteral("winnerList")) return item;
            for (QQuickItem* child : item->childItems())
                if (QQuickItem* hit = listIn(child)) return hit;
            return nullptr;
        };
        QQuickItem* list = listIn(winners);
        ASSERT_NE(list, nullptr);
        const QRectF window = onScreen(list);
        int whole = 0;
        const std::function<void(QQuickItem*)> rows = [&](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                if (child->inherits("caldmere::WinnerIRComponent")) {
                    const QRectF row = onScreen(child);
                    if (!child->isVisible() || !row.intersects(window)) continue;
                    EXPECT_TRUE(window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(row))
                        << "a row is cut by the list's edge";
                    ++whole;
                } else {
                    rows(child);
                }
            }
        };
        rows(list);
        EXPECT_GE(whole, 3);
    }
    EXPECT_FALSE(j.driver.shot(QStringLiteral("bingo-win")).isNull());
    EXPECT_TRUE(j.driver.problems().isEmpty()) << j.driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsRound, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

INSTANTIATE_TEST_SUITE_P(Both, RoundJourneyTest, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
