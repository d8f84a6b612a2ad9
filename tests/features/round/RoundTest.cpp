// The round engine: the room model, the round status and its states, the join that fails, the
// round's end and evaluation, the purchase reply, leaving, the rules and the auto-bingo lines.

#include "RoundFixture.h"

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IGameRulesModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/events/LogEvent.h"
#include "core/records/PowerupDTO.h"
#include "core/records/RoundResultDTO.h"
#include "core/records/UserReceivedCardsDTO.h"
#include "features/room/views/GameManagerComponent.h"
#include "features/round/boosts/AutoBingoManager.h"
#include "features/round/models/GameRoomModel.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;
using E = BingoStateEvent;

namespace {

// Builds the status of room 77 with four users and round r1 in the given phase.
Json round(const char* phase, Json extra = Json::object()) {
    Json data = {{"room", {{"id", "77"}, {"usersNumber", 4}}}, {"round", {{"id", "r1"}, {"state", phase}}}};
    // The extra keys go into the round part, not the room, and replace id or state if they carry
    // those names.
    for (auto& [key, value] : extra.items()) data["round"][key] = value;
    return data;
}

// Brings the client into the room as the channel's connected notice would.
void enterRoom(RoundFixture& f) {
    f.post(BGameEvent::CONNECTED_TO_ROOM);
    // A failed assertion returns from this helper but not from the calling test, which would carry
    // on.
    ASSERT_EQ(f.state(), E::ENTERED_ROOM);
    ASSERT_EQ(f.service->last().method, "getRoomState");
}

TEST(GameRoomModel, ClearResetsTheRoundButKeepsTheCachedCardsAndEmptiesTheNumbersInPlace) {
    RoundFixture f;
    auto room = std::dynamic_pointer_cast<GameRoomModel>(f.get<IGameRoomModel>());
    ASSERT_TRUE(room);
    GameRoomModel& model = *room;
    EXPECT_TRUE(model.roundResultDTO() != nullptr);
    model.setCurrentPlayerCount(5);
    // A count of zero is ignored and the last real one stays; clear() later sets it to 1.
    model.setCurrentPlayerCount(0);
    EXPECT_EQ(model.currentPlayerCount(), 5);
    // Held as a reference across clear(), which has to empty this very vector; replacing it would
    // leave holders with stale numbers.
    std::vector<qint32>& numbers = model.uncalledNumbers();
    EXPECT_EQ(&numbers, &model.uncalledNumbers());
    model.setUncalledNumbers({4, 9, 12});
    auto cards = makeDTO<UserReceivedCardsDTO>(Json::object());
    model.setCardsCache(cards);
    model.setType(QStringLiteral("race"));
    model.activateFullRoundPowerUp(PowerupDTO::DOUBLE_PAYOUT);
    // A second activation of the same kind is kept as a second entry, hence the size of 2 checked
    // below.
    model.activateFullRoundPowerUp(PowerupDTO::DOUBLE_PAYOUT);
    EXPECT_TRUE(model.isDoublePayoutActive());
    // The opposite of the numbers: clear() gives the model a new list, and whoever holds the old
    // one still sees both entries.
    const auto held = model.activeFullRoundPowerUpList();

    int notices = 0;
    auto listening = model.bindings().on(PropertyChangeEvent::PROPERTY_CHANGE, [&](const EventPtr&) { ++notices; });
    model.setInGameRoom(true);
    // Setting the value it already has sends no notice, so two calls count as one.
    model.setInGameRoom(true);
    EXPECT_EQ(notices, 1);
    model.clear();
    EXPECT_EQ(notices, 2);  // only inGameRoom's
    EXPECT_EQ(model.currentPlayerCount(), 1);
    EXPECT_TRUE(numbers.empty());
    EXPECT_FALSE(model.isDoublePayoutActive());
    EXPECT_EQ(held->size(), 2u);
    EXPECT_EQ(model.cardsCache(), cards);
    EXPECT_TRUE(model.isRace());
    EXPECT_TRUE(model.lastPlayedRoundId().isNull());
}

// Walks one round through its phases. States come from the phase together with the ownership of
// cards, while GAME_OVER and END are raised on a change and must not repeat when a later status
// says the same.
TEST(RoundStatus, PhasesGiveTheStatesAndTheLastBingoEndsTheGameOnce) {
    RoundFixture f;
    enterRoom(f);
    int gameOvers = 0, ends = 0;
    auto a = f.bus().on(BGameEvent::GAME_OVER, [&](const EventPtr&) { ++gameOvers; });
    auto b = f.bus().on(BGameEvent::END, [&](const EventPtr&) { ++ends; });
    auto room = f.get<IGameRoomModel>();

    f.status(round("waiting-for-players", {{"leftBingo", 0}}));
    EXPECT_EQ(f.state(), E::WAITING_FOR_PLAYERS_WITHOUT_CARDS);
    EXPECT_EQ(gameOvers, 0);  // the first status of a room ends nothing
    EXPECT_EQ(room->roomId(), "77");
    EXPECT_EQ(room->currentPlayerCount(), 4);

    f.status(round("countdown", {{"countdown", 20}}));
    EXPECT_EQ(f.state(), E::COUNTDOWN_WITHOUT_CARDS);
    // A purchase has two parts here, the flag in the model and the event; the countdown moves to
    // its with-cards state after both.
    room->setHasBoughtCards(true);
    f.postState(E::PURCHASED_CARDS);
    EXPECT_EQ(f.state(), E::COUNTDOWN_WITH_CARDS);

    // Cards bought but not dealt yet: the round runs without them on screen.
    f.status(round("calling-numbers", {{"leftBingo", 2}, {"calledBingo", 0}}));
    EXPECT_EQ(f.state(), E::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS_OWNS_CARDS);
    // The drop from 2 bingos left to 0 ends the game. The next status repeats the 0 and must not
    // end it again.
    f.status(round("calling-numbers", {{"leftBingo", 0}}));
    f.status(round("calling-numbers", {{"leftBingo", 0}}));
    EXPECT_EQ(gameOvers, 1);

    const QString before = f.state();
    f.status(round("finishing"));
    EXPECT_EQ(ends, 1);
    EXPECT_NE(f.state(), before);  // the end moved it, the status posted none
    // Still after the end of the same round, so this phase raises no second END.
    f.status(round("preparation"));
    EXPECT_EQ(ends, 1);
}

TEST(RoundStatus, WithoutCardsTheRunningStateFollowsTheBingosCalled) {
    RoundFixture f;
    enterRoom(f);
    // One bingo is already called when the client first sees the round, which selects the
    // with-bingos state straight away.
    f.status(round("calling-numbers", {{"calledBingo", 1}}));
    EXPECT_EQ(f.state(), E::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS);
    f.get<IGameRoomModel>()->setHasBoughtCards(true);
    f.postState(E::PURCHASED_CARDS);
    EXPECT_EQ(f.state(), E::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS_OWNS_CARDS);
    // The round ends; the cards bought meanwhile are for the next one.
    f.status(round("finishing"));
    EXPECT_EQ(f.state(), E::ROUND_ENDING_WITH_CARDS);
    EXPECT_TRUE(f.get<IGameRoomModel>()->hasBoughtCards());
    // The last call is still the one made on entering the room, which shows that the end of the
    // round sent nothing.
    EXPECT_EQ(f.service->last().method, "getRoomState");  // no evaluation without cards in play
}

TEST(JoinRoom, AJoinThatFailsGoesBackToTheLobby) {
    RoundFixture f;
    // The screen is watched along with the state, because the two could drift apart when a join is
    // undone.
    auto* screens = qobject_cast<GameManagerComponent*>(f.driver.find(GameManagerComponent::OBJECT_NAME));
    ASSERT_NE(screens, nullptr);
    f.post(BGameEvent::CONNECT_TO_ROOM);
    EXPECT_EQ(f.state(), E::GAME_CONNECTING);
    // The game room is shown as soon as the join starts, before any reply, so a failure has to
    // take it back.
    EXPECT_EQ(screens->currentSkinState(), GameManagerComponent::GAME_ROOM_STATE);
    ASSERT_EQ(f.service->last().method, "joinCity");
    QStringList heard, reports;
    auto exits = f.bus().on(E::EXITING_ROOM, [&](const EventPtr& event) { heard << event->type(); });
    auto logs = f.bus().on<LogEvent>(LogEvent::LOG, [&](const std::shared_ptr<LogEvent>& event) {
        if (event->value.startsWith(QStringLiteral("Invalid attempt"))) reports << event->value;
    });
    f.failThrice();
    // The first attempt and two retries; the third fault is the one that ends the join.
    EXPECT_EQ(f.service->calls.size(), 3u);
    // Out the way every room is left, so the room screen hands over to the lobby; every move is
    // one the table knows.
    EXPECT_EQ(heard, QStringList{E::EXITING_ROOM});
    EXPECT_EQ(f.state(), E::ENTERED_LOBBY);
    EXPECT_EQ(screens->currentSkinState(), GameManagerComponent::LOBBY_STATE);
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
}

TEST(JoinRoom, TheRoomStateReplyIsReplayedUnlessALiveStatusCameFirst) {
    RoundFixture f;
    enterRoom(f);
    int received = 0;
    auto a = f.bus().on(BGameEvent::ROUND_STATE_RECEIVED, [&](const EventPtr&) { ++received; });
    // The reply wraps an ordinary round status in "result" and is handled like a live one: it sets
    // the state and fills the list of winners.
    f.service->last().onResult({{"result", round("countdown", {{"winners", Json::array({{{"name", "Bo"}}})}})}});
    EXPECT_EQ(received, 1);
    EXPECT_EQ(f.state(), E::COUNTDOWN_WITHOUT_CARDS);
    EXPECT_EQ(f.get<IGameRoomModel>()->winners().size(), 1u);

    f.postState(E::CONNECTED);  // in again: a new room-state request
    f.status(round("waiting-for-players"));
    const QString live = f.state();
    // This reply was requested before the live status but arrives after it. Applying it would
    // throw the client from waiting back into a running round.
    f.service->last().onResult({{"result", round("calling-numbers")}});
    EXPECT_EQ(f.state(), live);
}

TEST(CardPurchase, OnlyAnAcceptedPurchaseMarksTheCardsBought) {
    RoundFixture f;
    auto room = f.get<IGameRoomModel>();
    const auto buy = [&] {
        // Both handlers do nothing, so what changes in the model is done by the handling of the
        // event and not by the caller.
        f.bus().dispatch(std::make_shared<ServiceEvent>(
            ServiceEvent::PURCHASE_CARDS, Json{{"userId", "u1"}, {"roomId", "77"}, {"cardsToPurchase", 3}},
            [](const Json&) {}, [](const ServiceFault&) { return QString(); }));
    };
    buy();
    EXPECT_EQ(f.service->last().params, Json::array({"77", 3, "u1"}));
    // The refused reply carries a card list too. The code decides, so neither the flag nor the
    // cache is touched.
    f.service->last().onResult({{"_returnCode", -5}, {"result", {{"cards", Json::array()}}}});
    EXPECT_FALSE(room->hasBoughtCards());
    EXPECT_EQ(room->cardsCache(), nullptr);
    buy();
    // The same shape with code 0: the flag is set and the one card waits in the cache for the
    // deal.
    f.service->last().onResult({{"_returnCode", 0}, {"result", {{"cards", Json::array({{{"id", "c1"}}})}}}});
    EXPECT_TRUE(room->hasBoughtCards());
    ASSERT_NE(room->cardsCache(), nullptr);
    EXPECT_EQ(room->cardsCache()->cards.items.size(), 1u);
}

TEST(FixCards, AReplyWithoutTheUserIsAFault) {
    RoundFixture f;
    int results = 0, faults = 0;
    f.bus().dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::FIX_CARDS, Json{{"roundId", "r1"}, {"userId", "u1"}}, [&](const Json&) { ++results; },
        [&](const ServiceFault&) {
            ++faults;
            return QString();
        }));
    // A code of 0 is not enough: without "user" the reply is handled as a failed attempt and the
    // request is repeated. Three such replies use up the attempts and reach the caller as a single
    // fault.
    for (int attempt = 0; attempt < 3; ++attempt) {
        f.service->last().onResult({{"_returnCode", 0}, {"result", Json::object()}});
        f.driver.advance(600);
    }
    EXPECT_EQ(results, 0);
    EXPECT_EQ(faults, 1);
    f.bus().dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::FIX_CARDS, Json{{"roundId", "r1"}, {"userId", "u1"}}, [&](const Json&) { ++results; },
        [&](const ServiceFault&) { return QString(); }));
    // The second request shows that the presence of the user alone makes the difference; its first
    // reply is accepted.
    f.service->last().onResult({{"_returnCode", 0}, {"result", {{"user", {{"xp", 5}}}}}});
    EXPECT_EQ(results, 1);
}

TEST(RoundEnd, AnEvaluationWithAnErrorCodeShowsNoResultAndFreesPurchasing) {
    RoundFixture f;
    enterRoom(f);
    auto room = f.get<IGameRoomModel>();
    // Set before the round starts, so eyes-down leads to the running state with cards and the end
    // has something to evaluate.
    room->setHasBoughtCards(true);
    f.status(round("eyes-down"));
    ASSERT_EQ(f.state(), E::ROUND_RUNNING_WITH_CARDS);
    int evaluated = 0;
    auto a = f.bus().on(BGameEvent::EVALUATE_RESULTS, [&](const EventPtr&) { ++evaluated; });
    // A card still catching up when the round ends has nothing left to catch up with.
    f.get<IConfigurationModel>()->setCardsMidGameProcessingCount(2);
    f.status(round("finishing"));
    EXPECT_EQ(f.state(), E::ROUND_ENDING_WITHOUT_CARDS);
    EXPECT_EQ(f.get<IConfigurationModel>()->cardsMidGameProcessingCount(), 0);
    // The cards were played in this round, so the end clears the flag; cards bought while watching
    // a round keep it for the next.
    EXPECT_FALSE(room->hasBoughtCards());
    ASSERT_EQ(f.service->last().method, "evaluateResult");
    // Purchasing is locked while the evaluation is out. The error reply must lift the lock, or the
    // player could not buy again.
    EXPECT_TRUE(room->disablePurchasing());
    // Taken after the request and compared by pointer, so the last check shows that the failed
    // reply did not put in a result of its own.
    const auto previous = room->roundResultDTO();
    f.service->last().onResult({{"_returnCode", -8}, {"result", Json::object()}});
    EXPECT_FALSE(room->disablePurchasing());
    EXPECT_EQ(evaluated, 0);
    EXPECT_EQ(room->roundResultDTO(), previous);
}

TEST(ExitRoom, LeavingWithoutCardsAsksTheServerAndReachesTheLobbyWhateverItAnswers) {
    RoundFixture f;
    enterRoom(f);
    f.status(round("countdown", {{"countdown", 30}}));
    // Set to a value other than 0 so that the check at the end proves that leaving resets it.
    f.get<IConfigurationModel>()->setCardsMidGameProcessingCount(1);
    bool called = false;
    auto exit = std::make_shared<BGameEvent>(BGameEvent::EXIT_ROOM);
    // Attached before the dispatch, since the callback travels with the event. It is called even
    // though the server refuses.
    exit->onResult = [&] { called = true; };
    f.bus().dispatch(exit);
    ASSERT_EQ(f.service->last().method, "exitRoom");
    EXPECT_EQ(f.service->last().params[0], "77");
    f.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::EXIT_ROOM));  // ignored while the first is out
    f.failThrice();
    EXPECT_EQ(f.state(), E::ENTERED_LOBBY);
    EXPECT_TRUE(called);
    EXPECT_TRUE(f.get<IGameRoomModel>()->roomId().isEmpty());
    EXPECT_EQ(f.get<IConfigurationModel>()->cardsMidGameProcessingCount(), 0);
}

TEST(GameRules, RoomValuesWithDefaultsAndTheSuperChargedSettings) {
    RoundFixture f;
    auto rules = f.get<IGameRulesModel>();
    EXPECT_EQ(rules->daubsToActivatePowerUp(), 3);
    // These settings take the place of the room's values until disablePowerUps() removes them,
    // when three daubs are needed again.
    f.post(BGameEvent::ACTIVATE_SUPER_CHARGED_POWER_UP,
           Json{{"cooldown", 10}, {"daubsToActivate", 1}, {"immediateCooldown", 2}});
    EXPECT_EQ(rules->cooldown(), 10);
    EXPECT_EQ(rules->daubsToActivatePowerUp(), 1);
    f.get<IGameRoomModel>()->disablePowerUps();
    EXPECT_EQ(rules->daubsToActivatePowerUp(), 3);
    EXPECT_GT(rules->cooldown(), 0);
    EXPECT_GT(rules->timeBetweenNumbers(), 0);
}

TEST(AutoBingo, ACardHasItsColumnsRowsDiagonalsAndCorners) {
    // Fills the card column by column: cell (c, r) holds 15c + r + 1, so the second column runs
    // from 16 to 20. The centre is -1.
    Json columns = Json::array();
    for (int c = 0; c < 5; ++c) {
        Json column = Json::array();
        for (int r = 0; r < 5; ++r) column.push_back(c == 2 && r == 2 ? -1 : c * 15 + r + 1);
        columns.push_back(column);
    }
    const auto patterns = AutoBingoManager::patternsOf(columns);
    // Five columns, five rows, two diagonals and the corners make 13, in that order; code that
    // uses an index depends on it.
    ASSERT_EQ(patterns.size(), 13u);
    EXPECT_EQ(patterns[0], (AutoBingoManager::Pattern{1, 2, 3, 4, 5}));
    // Index 7 is the third row, after five columns and two rows: 3, 18, the centre, 48, 63.
    EXPECT_EQ(patterns[7], (AutoBingoManager::Pattern{3, 18, -1, 48, 63}));
    EXPECT_EQ(patterns[10], (AutoBingoManager::Pattern{1, 17, -1, 49, 65}));
    EXPECT_EQ(patterns[11], (AutoBingoManager::Pattern{5, 19, -1, 47, 61}));
    // The corners have four numbers where other lines have five, and run around the card from the
    // top left down.
    EXPECT_EQ(patterns[12], (AutoBingoManager::Pattern{1, 5, 65, 61}));
}

}  // namespace

#include "features/round/models/WinnerModel.h"

namespace {

// The list holds five places. A player takes the place of a reward, while a reward fills free
// places and leaves taken ones as they are.
TEST(WinnerModel, PlayersTakeTheirPlacesAndRewardsNeverOverwrite) {
    RoundFixture f;
    auto held = std::dynamic_pointer_cast<WinnerModel>(f.get<IWinnerModel>());
    ASSERT_TRUE(held);
    WinnerModel& model = *held;
    EXPECT_EQ(model.dataProvider().length(), 0);
    model.addPlayer(QStringLiteral("Cy"), 3, QStringLiteral("fb3"), QString());
    ASSERT_EQ(model.dataProvider().length(), 1);  // appended into an empty list
    // Starts over without a list at all, so the first reward has to create one.
    model.dataProvider().setItems(nullptr);
    for (qint32 rank = 1; rank <= 5; ++rank) model.addReward(rank, rank * 100, rank);
    const auto player = model.addPlayer(QStringLiteral("Ann"), 2, QStringLiteral("fb1"), QStringLiteral("a7"));
    // An avatar id was given, so the avatar is used for this row.
    EXPECT_TRUE(player->useAvatar);
    // Rank 2 now belongs to a player and rank 6 is beyond the five places, so both rewards are
    // dropped.
    model.addReward(2, 1, 1);
    model.addReward(6, 1, 1);
    const auto ranks = [&] {
        std::vector<std::pair<qint32, QString>> rows;
        for (const auto& row : *model.dataProvider().items()) rows.emplace_back(row->rank, row->type);
        return rows;
    };
    using R = std::vector<std::pair<qint32, QString>>;
    const QString p = WinnerListVO::PLAYER, r = WinnerListVO::REWARD;
    EXPECT_EQ(ranks(), (R{{1, r}, {2, p}, {3, r}, {4, r}, {5, r}}));
    // Rank 7 has no place of its own; the player takes the last one from the reward of rank 5 and
    // the length stays at five.
    model.addPlayer(QStringLiteral("Bo"), 7, QString(), QString());
    EXPECT_EQ(ranks(), (R{{1, r}, {2, p}, {3, r}, {4, r}, {7, p}}));
}

}  // namespace

#include "core/contracts/ILobbyModel.h"
#include "core/records/GameRoomVO.h"

namespace {

TEST(GoToRoom, SelectsTheCityThenPlaysItAQuarterSecondLater) {
    RoundFixture f;
    auto lobby = f.get<ILobbyModel>();
    // Each city has two ids. The request to go to a room names the realId, while the join sends
    // the id: "12" finds Rome and joins city 4.
    lobby->parseResult(Json::array(
        {Json{{"key", "bingo-normal"},
              {"cities",
               Json::array({{{"id", 3}, {"realId", 11}, {"name", "Oslo"}, {"cityIndex", 1}, {"unlocked", true}},
                            {{"id", 4}, {"realId", 12}, {"name", "Rome"}, {"cityIndex", 2}, {"unlocked", true}}})}}}));
    lobby->setCurrentRoomByIndex(0);
    f.get<IGameRoomModel>()->setDisablePurchasing(true);
    // Setting up may have recorded calls, so the checks count from here.
    const auto calls = f.service->calls.size();
    f.post(BGameEvent::GO_TO_ROOM, QStringLiteral("12"));
    EXPECT_FALSE(f.get<IGameRoomModel>()->disablePurchasing());
    f.driver.advance(20);
    ASSERT_TRUE(lobby->currentGameRoom());
    EXPECT_EQ(lobby->currentGameRoom()->name, "Rome");
    // After 20 ms the city is selected but no join is sent yet; at 320 ms the quarter second has
    // passed and exactly one is.
    EXPECT_EQ(f.service->calls.size(), calls);
    f.driver.advance(300);
    ASSERT_EQ(f.service->calls.size(), calls + 1);
    EXPECT_EQ(f.service->last().method, "joinCity");
    EXPECT_EQ(f.service->last().params[0], 4);

    f.post(BGameEvent::GO_TO_ROOM, QStringLiteral("99"));  // no such city
    // Waits longer than the delay, so a join that was merely late would still be caught.
    f.driver.advance(600);
    EXPECT_EQ(f.service->calls.size(), calls + 1);
}

}  // namespace
