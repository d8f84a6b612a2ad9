// The race rooms' side of the game: joining from the list, the race service's calls, each daub told
// to the room's referee, and the player's own card purchase heard back in every edition.

#include "../round/RoundFixture.h"

#include "core/contracts/IBroadcastServer.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/IRaceGameRoomService.h"
#include "core/events/NumberDaubEvent.h"
#include "core/events/PowerupTargetEvent.h"
#include "core/events/RaceRoomsListEvent.h"
#include "core/records/UserBoughtCardsDTO.h"
#include "core/util/Model.h"

#include <gtest/gtest.h>

namespace caldmere::testing {
namespace {

class RecordingBroadcastServer : public IBroadcastServer {
public:
    std::vector<std::pair<QString, Json>> sent;
    QStringList connected;
    bool open = true;
    bool isConnected() const override { return open; }
    void setSuccessConnectHandler(Handler) override {}
    void setConnectionFailureHandler(Handler) override {}
    bool isReconnecting() const override { return false; }
    void setIsReconnecting(bool) override {}
    bool hasGivenUp() const override { return false; }
    void closeAMQPConnection(const QString&) override {}
    void connect(const QString& channel) override { connected << channel; }
    // As the real one: nothing goes out without a send channel.
    void send(const QString& key, const Json& message) override {
        if (open) sent.emplace_back(key, message);
    }
    void ping() override {}
    void closeAndReconnect() override {}
};

class RecordingRaceService : public IRaceGameRoomService {
public:
    std::vector<RecordingGameRoomService::Call> calls;
    void callBingo(RequestId, const QString& round, const QString& card, const Json& daubs, const QString& user,
                   ResultHandler r, FaultHandler f) override {
        calls.push_back({"bingo", {toStd(round), toStd(card), daubs, toStd(user)}, r, f});
    }
    void evaluateResult(RequestId, const QString& user, const QString& round, const Json& data, ResultHandler r,
                        FaultHandler f) override {
        calls.push_back({"evaluateResult", {toStd(round), data, toStd(user)}, r, f});
    }
    void purchaseCards(RequestId, const QString& character, const QString& user, const QString& room, qint32,
                       ResultHandler r, FaultHandler f) override {
        calls.push_back({"buyCards", {toStd(room), toStd(character), toStd(user)}, r, f});
    }
    void usePowerUp(RequestId, const QString& round, qint32 id, const QString& target, const QString& user,
                    ResultHandler r, FaultHandler f) override {
        calls.push_back({"usePowerUp", {toStd(round), id, toStd(target), toStd(user)}, r, f});
    }
};

class RaceProtocolTest : public ::testing::Test {
protected:
    RaceProtocolTest() {
        auto& injector = f.driver.app().context().injector();
        injector.mapValue<IBroadcastServer>(broker);
        injector.mapValue<IRaceGameRoomService>(race);
        room = f.get<IGameRoomModel>();
        profile = f.get<IProfileModel>();
        Model::setUserId(QStringLiteral("u1"));
    }
    void join(const QString& roomId = QStringLiteral("race:1:room:2")) {
        f.bus().dispatch(std::make_shared<RaceRoomsListEvent>(RaceRoomsListEvent::JOIN_RACE_ROOM,
                                                              Json{{"roomId", toStd(roomId)}, {"cityId", "1"}}));
    }
    void daub(const char* card, int number) {
        f.bus().dispatch(
            std::make_shared<NumberDaubEvent>(NumberDaubEvent::CLICK, Json{{card, Json::array({number})}}));
    }
    void bought(const Json& data) {
        f.bus().dispatch(std::make_shared<AMQPEvent>(
            AMQPEvent::USER_BOUGHT_CARDS, std::any(std::shared_ptr<DTO>(makeDTO<UserBoughtCardsDTO>(data)))));
    }
    Json statusReply(const Json& user) {
        Json result = {{"room", {{"id", "race:1:room:2"}, {"usersNumber", 3}}},
                       {"round", {{"id", "r9"}, {"state", "calling-numbers"}, {"calledNumbers", {4, 22}}}}};
        if (!user.is_null()) result["user"] = user;
        return Json{{"_returnCode", 0}, {"result", result}};
    }

    RoundFixture f;
    std::shared_ptr<RecordingBroadcastServer> broker = std::make_shared<RecordingBroadcastServer>();
    std::shared_ptr<RecordingRaceService> race = std::make_shared<RecordingRaceService>();
    std::shared_ptr<IGameRoomModel> room;
    std::shared_ptr<IProfileModel> profile;
};

TEST_F(RaceProtocolTest, JoinMakesARaceRoomTakesTheCharacterReplaysTheCallsAndOpensTheChannel) {
    Json bulk;
    auto hook = f.bus().on(BGameEvent::BULK_CALL_BINGO,
                           [&](const EventPtr& e) { bulk = *std::static_pointer_cast<BGameEvent>(e)->dataAs<Json>(); });
    join();
    EXPECT_TRUE(room->isRace());
    EXPECT_EQ(f.state(), BingoStateEvent::GAME_CONNECTING);
    ASSERT_EQ(f.service->last().method, "joinRoom");
    f.service->last().onResult(statusReply({{"id", "u1"}, {"characterId", 4}}));
    EXPECT_EQ(room->roomId(), "race:1:room:2");
    EXPECT_EQ(profile->characterId(), 4);
    EXPECT_EQ(bulk, Json::array({4, 22}));
    EXPECT_EQ(broker->connected, QStringList{"race:1:room:2"});
}

TEST_F(RaceProtocolTest, AJoinWithoutStatusOrUserOrAfterThreeFaultsFails) {
    const std::vector<Json> replies = {Json{{"_returnCode", -201}}, statusReply(nullptr),
                                       Json{{"_returnCode", 0}, {"result", {{"user", {{"id", "u1"}}}}}}};
    for (const Json& reply : replies) {
        join();
        f.service->last().onResult(reply);
        EXPECT_EQ(f.state(), BingoStateEvent::CONNECT_FAILED) << reply.dump();
        EXPECT_TRUE(broker->connected.isEmpty());
        f.postState(BingoStateEvent::EXITING_ROOM);
        f.postState(BingoStateEvent::ENTERED_LOBBY);
    }
    join();
    f.failThrice();
    EXPECT_EQ(f.state(), BingoStateEvent::CONNECT_FAILED);
    EXPECT_TRUE(broker->connected.isEmpty());
}

TEST_F(RaceProtocolTest, EachDaubInARaceRoomGoesToTheRefereeAloneAndNothingWithoutAChannel) {
    room->setRoundId(QStringLiteral("r9"));
    profile->setUserId(QStringLiteral("u1"));
    room->setType(QStringLiteral("race"));
    daub("c1", 7);
    daub("c2", 64);
    ASSERT_EQ(broker->sent.size(), 2u);
    EXPECT_EQ(broker->sent[0].first, "bingo.referee");
    EXPECT_EQ(
        broker->sent[0].second,
        (Json{{"type", "numbers-daubed"}, {"data", {{"roundId", "r9"}, {"userId", "u1"}, {"daubs", {{"c1", {7}}}}}}}));
    EXPECT_EQ(broker->sent[1].second["data"]["daubs"], (Json{{"c2", {64}}}));
    broker->open = false;
    daub("c1", 9);
    EXPECT_EQ(broker->sent.size(), 2u);
}

TEST_F(RaceProtocolTest, RaceRoomsBuyCallAndEvaluateThroughTheRaceService) {
    room->setType(QStringLiteral("race"));
    room->setLastActiveRoundId(QStringLiteral("r8"));
    profile->setCharacterId(3);
    f.bus().dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::PURCHASE_CARDS, Json{{"userId", "u1"}, {"roomId", "race:1:room:2"}, {"cardsToPurchase", 4}},
        [](const Json&) {}, [](const ServiceFault&) { return QString(); }));
    f.bus().dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::EVALUATE_RESULTS, Json{{"c1", {{"7", 3}}}}, [](const Json&) {},
        [](const ServiceFault&) { return QString(); }));
    ASSERT_EQ(race->calls.size(), 2u);
    EXPECT_EQ(race->calls[0].params, (Json{"race:1:room:2", "3", "u1"}));
    EXPECT_EQ(race->calls[1].method, "evaluateResult");
    EXPECT_EQ(race->calls[1].params, (Json{"r8", {{"c1", {{"7", 3}}}}, "u1"}));
    EXPECT_TRUE(f.service->calls.empty());
}

TEST_F(RaceProtocolTest, RacePowerUpsGoToTheRaceCommandAndATargetPickAddsPlayerAndRoom) {
    room->setRoundId(QStringLiteral("r9"));
    profile->setUserId(QStringLiteral("u1"));
    f.bus().dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::USE_RACE_POWER_UP, Json{{"powerUpId", 77}, {"targetUserId", ""}}, [](const Json&) {},
        [](const ServiceFault&) { return QString(); }));
    f.bus().dispatch(std::make_shared<PowerupTargetEvent>(PowerupTargetEvent::TARGET,
                                                          Json{{"powerUpId", 78}, {"targetUserId", "u5"}}));
    ASSERT_EQ(race->calls.size(), 2u);
    EXPECT_EQ(race->calls[0].params, (Json{"r9", 77, "", "u1"}));
    EXPECT_EQ(race->calls[1].params, (Json{"r9", 78, "u5", "u1"}));
    // The normal request never reaches the race service.
    EXPECT_TRUE(f.service->calls.empty());
}

TEST_F(RaceProtocolTest, OnlyThePlayersOwnPurchaseCountsAndItsRoundPicksTheState) {
    profile->setUserId(QStringLiteral("u1"));
    room->setType(QStringLiteral("race"));
    f.postState(BingoStateEvent::GAME_CONNECTING);
    f.postState(BingoStateEvent::CONNECTED);
    f.postState(BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS);
    const Json room1 = {{"id", "race:1:room:2"}, {"usersNumber", 3}};
    bought({{"room", room1},
            {"round", {{"id", "r9"}, {"state", "countdown"}, {"countdown", 20}}},
            {"user", {{"id", "u2"}}}});
    EXPECT_FALSE(room->hasBoughtCards());
    EXPECT_EQ(f.state(), BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS);
    bought({{"room", room1},
            {"round", {{"id", "r9"}, {"state", "countdown"}, {"countdown", 20}}},
            {"user", {{"id", "u1"}}}});
    EXPECT_TRUE(room->hasBoughtCards());
    EXPECT_EQ(f.state(), BingoStateEvent::COUNTDOWN_WITH_CARDS);
    bought({{"room", room1}, {"round", {{"id", "r9"}, {"state", "preparation"}}}, {"user", {{"id", "u1"}}}});
    EXPECT_EQ(f.state(), BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS_OWNS_CARDS);
}

}  // namespace
}  // namespace caldmere::testing
