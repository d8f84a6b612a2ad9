// Server messages reach the room's features as typed events carrying their records.

#include "core/events/AMQPEvent.h"
#include "core/models/ApplicationStateModel.h"
#include "core/models/BingoStateModel.h"
#include "core/models/LobbyModel.h"
#include "core/records/AchievementReceivedDTO.h"
#include "core/records/BillboardDisplayDTO.h"
#include "core/records/GameChatDTO.h"
#include "core/records/GameNumberCalledDTO.h"
#include "core/records/StatusDTO.h"
#include "core/statemachine/StateMachine.h"
#include "framework/Context.h"
#include "net/channel/NotificationReceivedCommand.h"
#include "net/channel/NotificationsParser.h"
#include "net/channel/Serializers.h"
#include "platform/BoundedJson.h"
#include "support/GameRoomFake.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {

// Follows a server message from its raw form to the typed event that features listen for. A test
// dispatches NOTIFICATION_RECEIVED, the mapped command handles it, and subscriptions made through
// the fixture collect the typed events that come out. The room fake holds the current round id,
// which the command moves and the recorder reads. Tests that start from bytes put a PushSerializer
// in front, and the parser is also checked alone at the end.
class NotificationDispatchTest : public ::testing::Test {
protected:
    NotificationDispatchTest() {
        auto& injector = context.injector();
        // A fixed seed keeps anything drawn from this generator the same on each run.
        injector.mapValue<Random>(std::make_shared<Random>(7));
        injector.mapSingleton<IStateMachine, StateMachine>();
        injector.mapSingleton<IBingoStateModel, BingoStateModel>();
        injector.mapSingleton<IApplicationStateModel, ApplicationStateModel>();
        injector.mapSingleton<ILobbyModel, LobbyModel>();
        injector.mapValue<IGameRoomModel>(room);
        context.commandMap().map<NotificationReceivedCommand>(AMQPEvent::NOTIFICATION_RECEIVED);
        room->round = QStringLiteral("city:4:room:0:round:1");
    }
    // Every event of the type, with the round id that stood when it arrived.
    Subscription record(const QString& type) {
        // The round is copied inside the handler, because reading it after the dispatch could not
        // tell whether it was stored before or after the handlers ran. Tests hold the returned
        // subscription in a local while they listen.
        return context.bus().on(type, [this](const EventPtr& e) {
            // The cast is unchecked, so only event types that are dispatched as AMQPEvent may be
            // recorded.
            received.push_back(std::static_pointer_cast<AMQPEvent>(e));
            roundsSeen << room->round;
        });
    }
    // Takes any payload, so that a test can also send something that is not a JSON object, or
    // nothing at all.
    void notify(std::any data) {
        context.bus().dispatch(std::make_shared<AMQPEvent>(AMQPEvent::NOTIFICATION_RECEIVED, std::move(data)));
    }
    // Gives null both when the event carries no record and when the record is of another type. An
    // index past the recorded events throws from at().
    template <class R>
    std::shared_ptr<R> recordOf(size_t index) {
        auto* base = received.at(index)->dataAs<std::shared_ptr<DTO>>();
        return base ? std::dynamic_pointer_cast<R>(*base) : nullptr;
    }

    Context context;
    // Declared after the context, so it is destroyed first and never outlives the injector it
    // refers to.
    Injector::Scope scope{context.injector()};
    std::shared_ptr<caldmere::testing::GameRoomFake> room = std::make_shared<caldmere::testing::GameRoomFake>();
    std::vector<std::shared_ptr<AMQPEvent>> received;
    QStringList roundsSeen;
};

}  // namespace

TEST_F(NotificationDispatchTest, ACalledNumberGoesOutUnderItsTypeAsItsRecord) {
    auto subscription = record(AMQPEvent::GAME_NUMBER_CALLED);
    notify(Json{{"type", "game-number-called"}, {"data", {{"roundId", "r:18959"}, {"number", 42}}}});
    ASSERT_EQ(received.size(), 1u);
    auto called = recordOf<GameNumberCalledDTO>(0);
    ASSERT_TRUE(called);
    EXPECT_EQ(called->number, 42);
    EXPECT_EQ(called->roundId, QStringLiteral("r:18959"));
}

TEST_F(NotificationDispatchTest, TheRoundOfAMessageIsStoredBeforeItsHandlersRunButTournamentsNeverMoveIt) {
    auto status = record(AMQPEvent::GAME_STATUS);
    auto tournament = record(AMQPEvent::TOURNAMENT_STATUS);
    auto chat = record(AMQPEvent::GAME_CHAT);
    // Moves the round from the fixture's round:1 to round:18959. The three messages that follow
    // must leave it there: a tournament's round is ignored, the chat has none, and an empty id
    // does not overwrite the stored one.
    notify(Json{{"type", "game-status"}, {"data", {{"round", {{"id", "city:4:room:0:round:18959"}}}}}});
    notify(Json{{"type", "tournament-status"}, {"data", {{"round", {{"id", "city:4:room:0:round:7"}}}}}});
    notify(Json{{"type", "game-chat"}, {"data", {{"message", "hi"}}}});
    notify(Json{{"type", "game-status"}, {"data", {{"round", {{"id", ""}}}}}});
    ASSERT_EQ(received.size(), 4u);
    const QString stored = QStringLiteral("city:4:room:0:round:18959");
    EXPECT_EQ(roundsSeen, QStringList({stored, stored, stored, stored}));
    EXPECT_TRUE(recordOf<StatusDTO>(0));
    // Index 2 is the chat, since one list collects all three subscriptions in order of dispatch.
    auto line = recordOf<GameChatDTO>(2);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->message, QStringLiteral("hi"));
}

TEST_F(NotificationDispatchTest, OnlyTheKnownTypesAreDispatchedButEveryTypeMovesTheRound) {
    // A client-side event type sent by a player must not reach its listeners.
    auto reset = record(QStringLiteral("logout_reset"));
    auto unknown = record(QStringLiteral("something-new"));
    auto ping = record(AMQPEvent::PING_RECEIVED);
    // Its type is not dispatched although a listener waits for it, yet its round id r:9 is stored.
    notify(Json{{"type", "logout_reset"}, {"data", {{"round", {{"id", "r:9"}}}}}});
    notify(Json{{"type", "something-new"}, {"data", Json::object()}});
    // From here on come an empty type, a missing type, an array, a plain string and an empty any.
    // Each must be dropped without throwing and without touching the round.
    notify(Json{{"type", ""}, {"data", Json::object()}});
    notify(Json{{"data", Json::object()}});
    notify(Json::array({1, 2}));
    notify(QStringLiteral("not an object"));
    notify(std::any());
    // A known type without any data is still dispatched, with a plain record.
    notify(Json{{"type", "ping-received"}});
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]->type(), AMQPEvent::PING_RECEIVED);
    EXPECT_TRUE(recordOf<AbstractDTO>(0));
    // The types the client does not dispatch still tell the round they concern.
    EXPECT_EQ(room->round, QStringLiteral("r:9"));
    notify(Json{{"type", "something-new"}, {"data", {{"round", {{"id", "r:10"}}}}}});
    // This type is unknown as well, but it belongs to tournaments, so r:11 is passed over and r:10
    // stays.
    notify(Json{{"type", "tournament-news"}, {"data", {{"round", {{"id", "r:11"}}}}}});
    EXPECT_EQ(room->round, QStringLiteral("r:10"));
    EXPECT_EQ(received.size(), 1u);
}

// A called number whose data nests `levels` objects deep, the message itself included.
QByteArray nestedCall(int levels) {
    // For 4 levels this gives 2 wrappers: the message, two "a" objects and the innermost empty
    // object make 4. The count has to be at least 2. The body is put together as text, so no deep
    // Json value has to be built first.
    const int inner = levels - 2;  // the message and its data
    return "{\"type\":\"game-number-called\",\"data\":" + QByteArray("{\"a\":").repeated(inner) + "{}" +
           QByteArray(inner, '}') + "}";
}

// A bingo call whose round has called every number and names `winners` winners.
QByteArray bingoCalled(int winners) {
    Json round = {{"id", "city:4:room:0:round:1"},
                  {"state", "calling-numbers"},
                  {"calledNumbers", Json::array()},
                  {"winners", Json::array()},
                  {"bingoAwards", {{"tokens", {{"1", 10}}}, {"coins", {{"1", 600}}}}}};
    // All 75 numbers are listed, so the accepted case is a round at its fullest.
    for (int number = 1; number <= 75; ++number) round["calledNumbers"].push_back(number);
    for (int rank = 1; rank <= winners; ++rank)
        round["winners"].push_back({{"id", "u1"}, {"name", "W"}, {"displayName", "W"}, {"rank", rank}});
    // Takes the first winner as the message's own, so at least one winner is needed.
    const Json data = {
        {"room", {{"id", "city:4:room:0"}}}, {"round", round}, {"winner", round["winners"][0]}, {"rank", 1}};
    return QByteArray::fromStdString(Json{{"type", "bingo-called"}, {"data", data}}.dump());
}

TEST_F(NotificationDispatchTest, ABodyBeyondTheReadersBoundsIsRefusedWithoutItsContentsAndDispatchesNothing) {
    const auto events = record(AMQPEvent::GAME_NUMBER_CALLED);
    const auto bingos = record(AMQPEvent::BINGO_CALLED);
    const auto billboards = record(AMQPEvent::DISPLAY_BILLBOARD);
    // Passes each parsed message on to the command, so a row covers the whole way from bytes to
    // typed event.
    PushSerializer broker([this](const Json& message) { notify(message); });
    struct Row {
        const char* what;
        QByteArray body;
        const char* named;  // in the refusal; empty when the body is read
    };
    // Each refused row is meant to break one bound only. The 100,000 winners take about 54 bytes
    // each, some 5.4 MB and well below the 16 MB of the row before, but their four members alone
    // make 400,000 values. The row at exactly MaxDepth shows that the limit itself is still
    // allowed.
    const Row rows[] = {
        {"20,000 deep", nestedCall(20000), "nested too deep"},
        {"over 16 MB", "{\"type\":\"game-chat\",\"data\":\"" + QByteArray(17 * 1024 * 1024, 'a') + "\"}", "bytes"},
        {"as deep as may be", nestedCall(BoundedJson::MaxDepth), ""},
        // Each value costs its parse and its record, whatever its size: a list no round can hold is
        // refused before the parse, a round with every number called and a hundred winners is read.
        {"a bingo call naming 100,000 winners", bingoCalled(100000), "values"},
        {"a bingo call naming a hundred winners", bingoCalled(100), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The list belongs to the fixture and would otherwise carry events over from the row
        // before.
        received.clear();
        if (!*row.named) {
            broker.read(row.body);
            EXPECT_EQ(received.size(), 1u);
            continue;
        }
        // Created per row, so that the line count below covers this refusal alone.
        caldmere::testing::LogCapture log;
        try {
            broker.read(row.body);
            // Reached only if the body was accepted. The handler below takes std::runtime_error,
            // which the JSON library's own exceptions do not derive from, so a plain parse error
            // would escape and fail the test.
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& refused) {
            const QString text = QString::fromUtf8(refused.what());
            EXPECT_TRUE(text.contains(QLatin1String(row.named))) << refused.what();
            // The two fragments come from the bodies: the "a" key of the nested one and the run of
            // letters in the long one. Neither may be echoed in the refusal.
            EXPECT_FALSE(text.contains(QLatin1String("\"a\"")) || text.contains(QLatin1String("aaaa")));
            EXPECT_LT(text.size(), 200);
        }
        // A refused body leaves a single short line that gives the reason.
        ASSERT_EQ(log.lines.size(), 1);
        EXPECT_TRUE(log.lines[0].contains(QLatin1String(row.named))) << log.lines[0].left(200).toStdString();
        EXPECT_LT(log.lines[0].size(), 200);
        EXPECT_TRUE(received.empty());
    }
    // A record held as a JSON text inside a message goes through the same bounds: a billboard's text a
    // million levels deep is refused as a text that is not JSON, and nothing is dispatched.
    const std::string deepText = std::string(1000000, '[') + std::string(1000000, ']');
    received.clear();
    // Sent past the serializer, because the outer message is shallow and only its text is deep.
    // The exception comes out through the dispatch to the caller.
    EXPECT_THROW(notify(Json{{"type", "display-billboard"}, {"data", deepText}}), Json::parse_error);
    EXPECT_TRUE(received.empty());
}

TEST_F(NotificationDispatchTest, TheLogLineOfALongBodyHoldsItsStartAndLengthAndTheBodyIsStillRead) {
    const auto chat = record(AMQPEvent::GAME_CHAT);
    PushSerializer broker([this](const Json& message) { notify(message); });
    // A megabyte chat line, its cut falling inside a two-byte letter, and a usual message.
    const QByteArray head = "{\"type\":\"game-chat\",\"data\":{\"message\":\"";
    // The letters fill the line up to one byte short of LoggedBytes, so the first two-byte letter
    // starts on the last byte that is kept. The head is 39 bytes, which makes LoggedBytes - 40
    // letters; the 512 * 1024 repeats then add 1,048,576 bytes.
    const QByteArray line = head + QByteArray(PushSerializer::LoggedBytes - head.size() - 1, 'a') +
                            QByteArray("\xc3\xa9").repeated(512 * 1024) + "\"}}";
    const QByteArray usual = R"({"type":"game-chat","data":{"message":"hi"}})";
    caldmere::testing::LogCapture log;
    broker.read(line);
    broker.read(usual);
    // Shortening concerns the log alone: both bodies are still parsed and dispatched in full.
    ASSERT_EQ(received.size(), 2u);
    ASSERT_EQ(log.lines.size(), 2);
    const QString& bounded = log.lines[0];
    // The extra 100 characters leave room for the prefix and the note about the length.
    EXPECT_LT(bounded.size(), PushSerializer::LoggedBytes + 100);
    EXPECT_TRUE(bounded.startsWith(QStringLiteral("\nAMQP Stream:") + QString::fromUtf8(head)))
        << bounded.left(80).toStdString();
    // The length given is that of the whole body, not of the part shown.
    EXPECT_TRUE(bounded.contains(QString::number(line.size()) + QStringLiteral(" bytes")))
        << bounded.right(80).toStdString();
    // Decoding half a letter would produce the replacement character, so the cut has to drop the
    // incomplete byte.
    EXPECT_FALSE(bounded.contains(QChar::ReplacementCharacter));
    // A body within the limit is logged whole and without a length.
    EXPECT_EQ(log.lines[1], QStringLiteral("\nAMQP Stream:") + QString::fromUtf8(usual) + QStringLiteral("\n"));
}

// The parser is called statically and needs no context, so there is no fixture here. Even an empty
// object must give a non-null record for every listed type.
TEST(NotificationsParserTest, EachTypeOfTheTableHasARecordAndTheTextIsComparedExactly) {
    const QStringList known{AMQPEvent::ACHIEVEMENT_RECEIVED,
                            AMQPEvent::BINGO_CALLED,
                            AMQPEvent::GAME_CHAT,
                            AMQPEvent::GAME_NUMBER_CALLED,
                            AMQPEvent::USER_LEVELED_UP,
                            AMQPEvent::USER_RECEIVED_CARDS,
                            AMQPEvent::NEW_INBOX_MESSAGE,
                            AMQPEvent::USER_BOUGHT_CARDS,
                            AMQPEvent::USER_USED_NORMAL_POWER_UP,
                            AMQPEvent::GAME_STATUS,
                            AMQPEvent::DISPLAY_BILLBOARD,
                            AMQPEvent::TOURNAMENT_STATUS,
                            AMQPEvent::USER_FINISHED_TOURNAMENT,
                            AMQPEvent::PING_RECEIVED};
    for (const QString& type : known)
        EXPECT_TRUE(NotificationsParser::parse(type, Json::object())) << type.toStdString();
    // Neither case nor surrounding space is forgiven: this spelling and the one with a trailing
    // space further down both give null.
    EXPECT_FALSE(NotificationsParser::parse(QStringLiteral("Game-Status"), Json::object()));
    // A pushed billboard comes wrapped under "billboard".
    const auto billboard = std::dynamic_pointer_cast<BillboardDisplayDTO>(NotificationsParser::parse(
        AMQPEvent::DISPLAY_BILLBOARD, Json{{"billboard", {{"name", "spring"}, {"action", {{"type", "close"}}}}}}));
    ASSERT_TRUE(billboard);
    EXPECT_EQ(billboard->name, QStringLiteral("spring"));
    ASSERT_TRUE(billboard->action);
    EXPECT_EQ(billboard->action->type, QStringLiteral("close"));
    EXPECT_FALSE(NotificationsParser::parse(QStringLiteral("game-status "), Json::object()));
    auto inbox = NotificationsParser::parse(AMQPEvent::NEW_INBOX_MESSAGE, Json{{"count", 3}});
    // The record keeps the JSON it was made from, so fields without a member of their own can
    // still be read.
    EXPECT_EQ(inbox->data(), (Json{{"count", 3}}));
    // An achievement's record is the message's "achievement", beside its award.
    auto achievement = std::dynamic_pointer_cast<AchievementReceivedDTO>(NotificationsParser::parse(
        AMQPEvent::ACHIEVEMENT_RECEIVED,
        Json{{"achievement", {{"number", 4}, {"name", "Early Bird"}}}, {"award", {{"coins", 50}}}}));
    ASSERT_TRUE(achievement);
    EXPECT_EQ(achievement->name, QStringLiteral("Early Bird"));
    EXPECT_EQ(achievement->number, 4);
}
