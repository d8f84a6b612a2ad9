// The call envelope, batches, replayed retries and faults set by tests.

#include "ServerFixture.h"
#include "devserver/lib/CallContext.h"
#include "devserver/lib/Players.h"

using namespace caldmere;
using namespace caldmere::devserver;
using namespace caldmere::devserver::testing;

namespace {

// Sends calls to the server both as ready Json and as raw bytes and checks the envelope around
// each answer, from plain replies to batches, repeated ids and forced faults. A call passes
// through checks of its form and session before its handler runs, and a batch puts its sub-calls
// through the same checks one by one. Replies are remembered under their id for a while, so tests
// that repeat a call choose the id on purpose. Fault rules are set on the running server and wear
// off after a given number of matching calls.
class DevServerEnvelope : public ServerTest {};

TEST_F(DevServerEnvelope, AGoodReplyCarriesCodeMessageAndResultAndNoError) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    const Json reply = profileCall(QStringLiteral("getClientSettings"), {jsonText(ann.id)}, ann.session);
    EXPECT_EQ(reply["_returnCode"], 0);
    EXPECT_TRUE(reply["_returnMessage"].is_null());
    // Compares the whole object, so a new player has exactly these three settings, all off.
    EXPECT_EQ(reply["result"], Json({{"effectsMuted", false}, {"musicMuted", false}, {"voiceMuted", false}}));
    // A good reply leaves these keys out altogether instead of sending them as null.
    EXPECT_FALSE(reply.contains("error"));
    EXPECT_FALSE(reply.contains("notifications"));
}

TEST_F(DevServerEnvelope, MalformedCallsAndMissingSessionsFailWithTheirCodes) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    // One faulty call, the session it is sent with and the code it must get; "what" names the case
    // when a check fails.
    struct Case {
        const char* what;
        Json body;
        QString session;
        int code;
    };
    // A correct call to start from. The variants below change one thing each, so the code they get
    // can come only from that change.
    const Json settings =
        body(QStringLiteral("ProfileService"), QStringLiteral("getClientSettings"), {jsonText(ann.id)}, 50);
    Json listOfParameters = settings;
    // The double braces make an object with the key userId, where the envelope wants a list.
    listOfParameters["parameters"] = {{"userId", jsonText(ann.id)}};
    Json noMethod = settings;
    noMethod.erase("methodName");
    const Case cases[] = {
        {"not an object", Json::array({1, 2}), ann.session, code::InvalidFormat},
        {"no method name", noMethod, ann.session, code::InvalidFormat},
        {"parameters not a list", listOfParameters, ann.session, code::InvalidFormat},
        {"unknown method", body(QStringLiteral("ProfileService"), QStringLiteral("getNothing"), {}, 51), ann.session,
         code::Failed},
        {"no session", settings, {}, code::EmptySession},
        {"unknown session", settings, QStringLiteral("0123456789abcdef"), code::InvalidSession},
    };
    for (const Case& c : cases) {
        Headers headers;
        // An empty session means that the header is not sent at all, which is how the "no session"
        // case differs from a session the server does not know.
        if (!c.session.isEmpty()) headers.set(QStringLiteral("SESSIONID"), c.session);
        const Json reply = server->call(headers, c.body);
        EXPECT_EQ(reply["_returnCode"], c.code) << c.what;
        // The same code stands at the top of the reply and in its error object, and the result is
        // null.
        EXPECT_EQ(reply["error"]["code"], c.code) << c.what;
        EXPECT_TRUE(reply["result"].is_null()) << c.what;
    }
}

TEST_F(DevServerEnvelope, BodiesThatAreNotJsonOrNestTooDeeplyAreRefused) {
    // These are a text cut short, a value with something after it, 100000 arrays opened inside one
    // another, and a body one byte over the limit. All get the same code in a normal reply.
    for (const QByteArray& text : {QByteArray("{\"id\": 1, "), QByteArray("null x"), QByteArray(100000, '['),
                                   QByteArray(DevServer::MaxBody + 1, ' ')}) {
        const Json reply = server->call(Headers{}, text);
        EXPECT_EQ(reply["_returnCode"], code::InvalidFormat) << text.left(20).toStdString();
    }
    // A well-formed text sent the same way does succeed, so the refusals above are due to their
    // content. Logging in needs no session header.
    const Json login =
        server->call(Headers{}, QByteArray(R"({"id":3,"serviceName":"LoginService","methodName":"loginAsGuest",)"
                                           R"("parameters":["Bo","device-b",2]})"));
    EXPECT_EQ(login["_returnCode"], 0) << login.dump();
}

// How a new method is answered: one row and its function.
TEST_F(DevServerEnvelope, AnAddedMethodIsAnsweredAndItsNotificationsComeAtTheTopEvenFromABatch) {
    // The handler is found by service and method name. It returns only its result; notifications
    // are handed to the context, and the envelope places them.
    server->handlers().add(QStringLiteral("GameRoomService"), QStringLiteral("wave"), [](CallContext& context) {
        context.notify({{"type", "chat-message"}, {"data", {{"text", "hello"}}}});
        return reply::ok(jsonText(context.player().name));
    });
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));

    const Json alone = call(QStringLiteral("GameRoomService"), QStringLiteral("wave"), {}, ann.session);
    EXPECT_EQ(alone["result"], "Ann");
    ASSERT_EQ(alone["notifications"].size(), 1u);
    EXPECT_EQ(alone["notifications"][0]["type"], "chat-message");

    const Json batch =
        call(QStringLiteral("BatchService"), QStringLiteral("request"),
             {{{"serviceName", "GameRoomService"}, {"methodName", "wave"}, {"parameters", {}}, {"id", "a"}},
              {{"serviceName", "GameRoomService"}, {"methodName", "wave"}, {"parameters", {}}, {"id", "b"}}},
             ann.session);
    EXPECT_EQ(batch["result"]["a"]["result"], "Ann");
    // The sub-replies hold no notifications. Both waves' messages are gathered in the outer reply,
    // one from each, which makes 2.
    EXPECT_FALSE(batch["result"]["a"].contains("notifications"));
    EXPECT_EQ(batch["notifications"].size(), 2u);
}

class DevServerBatches : public ServerTest {};

TEST_F(DevServerBatches, SubRepliesComeBackUnderTheirIdsEachHoldingItsResult) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    const Json id = jsonText(ann.id);
    // Two sub-calls with ids, one without and one naming a method that does not exist, so that all
    // the ways a reply can be filed are met in one batch.
    const Json reply = call(
        QStringLiteral("BatchService"), QStringLiteral("request"),
        {{{"serviceName", "ProfileService"}, {"methodName", "getLevels"}, {"parameters", {id}}, {"id", "getLevels"}},
         {{"serviceName", "ProfileService"},
          {"methodName", "getClientSettings"},
          {"parameters", {id}},
          {"id", "getClientSettings"}},
         {{"serviceName", "ProfileService"}, {"methodName", "getProfile"}, {"parameters", {id}}},
         {{"serviceName", "GiftService"}, {"methodName", "getNothing"}, {"parameters", Json::array()}, {"id", "x"}}},
        ann.session);
    // The batch as a whole succeeds even though its last sub-call fails.
    ASSERT_EQ(reply["_returnCode"], 0) << reply.dump();
    const Json& result = reply["result"];
    ASSERT_EQ(result.size(), 4u);

    const Json& levels = result["getLevels"]["result"];
    // Stops here on a wrong size, as the lines below index the first two levels.
    ASSERT_EQ(levels.size(), server->data().levels.size());
    EXPECT_EQ(levels[0]["number"], 1);
    EXPECT_EQ(levels[0]["xp"], 0);
    EXPECT_GT(levels[1]["xp"].get<int>(), 0);
    EXPECT_TRUE(levels[1]["award"].contains("tokens"));
    EXPECT_EQ(result["getClientSettings"]["result"]["musicMuted"], false);
    // Without an id a sub-call is known by its service and method.
    EXPECT_EQ(result["ProfileServicegetProfile"]["result"]["user"]["id"], id);
    // One failing sub-call fails alone.
    EXPECT_EQ(result["x"]["_returnCode"], code::Failed);
    // A failed sub-reply still has its result key, so a reader can look it up without checking
    // first.
    EXPECT_TRUE(result["x"].contains("result"));
}

TEST_F(DevServerBatches, EachSubCallChecksTheSession) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    // Sent without a session. The batch itself is answered with 0, and the lack of a session shows
    // up only in the sub-call that needs one.
    const Json reply =
        call(QStringLiteral("BatchService"), QStringLiteral("request"),
             {{{"serviceName", "ProfileService"},
               {"methodName", "getLevels"},
               {"parameters", {jsonText(ann.id)}},
               {"id", "getLevels"}},
              {{"serviceName", "BatchService"}, {"methodName", "request"}, {"parameters", {}}, {"id", "nested"}}});
    EXPECT_EQ(reply["_returnCode"], 0);
    EXPECT_EQ(reply["result"]["getLevels"]["_returnCode"], code::EmptySession);
    // A batch inside a batch is refused as a bad parameter, not for the absent session.
    EXPECT_EQ(reply["result"]["nested"]["_returnCode"], code::InvalidParameter);
}

class DevServerRetries : public ServerTest {};

TEST_F(DevServerRetries, ARepeatedIdIsAnsweredAgainWithoutActingAgain) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    // Moves on by a whole bonus interval so that the first claim finds a bonus due.
    clock->advance(server->data().bonusIntervalMs);
    const int tokens = profile(ann)["tokens"];

    const Json claim = profileCall(QStringLiteral("claimDailyBonus"), {jsonText(ann.id)}, ann.session, 7);
    // Zero means the bonus was paid by this claim; a positive number means there is still time to
    // wait.
    ASSERT_EQ(claim["result"]["in"], 0) << claim.dump();
    clock->advance(500);
    // Equal in every field to the first reply. Had the claim run a second time it would have found
    // the bonus taken and answered with a wait above 0, as id 8 does below.
    EXPECT_EQ(profileCall(QStringLiteral("claimDailyBonus"), {jsonText(ann.id)}, ann.session, 7), claim);
    // The amount for a default account, which is what a new guest's first claim pays.
    const int paid = dailyBonus::tokensPerDay(server->data(), Account{});
    // One payment after two calls with id 7.
    EXPECT_EQ(profile(ann)["tokens"], tokens + paid);

    // A new id is a new claim, which finds the bonus already paid.
    const Json again = profileCall(QStringLiteral("claimDailyBonus"), {jsonText(ann.id)}, ann.session, 8);
    EXPECT_GT(again["result"]["in"].get<int>(), 0);
    EXPECT_EQ(profile(ann)["tokens"], tokens + paid);

    // The same id in another player's session is that player's own call.
    const Player bo = newGuest(QStringLiteral("Bo"), QStringLiteral("device-b"));
    const Json theirs = profileCall(QStringLiteral("claimDailyBonus"), {jsonText(bo.id)}, bo.session, 7);
    // Bo also uses id 7, so remembered replies must be kept apart by session as well as by id.
    EXPECT_NE(theirs, claim);
}

TEST_F(DevServerRetries, ARetriedLoginGivesTheSameSessionAndOneAccount) {
    const Json first = loginGuest(QStringLiteral("Ann"), QStringLiteral("device-a"), 4, 1);
    const Json retry = loginGuest(QStringLiteral("Ann"), QStringLiteral("device-a"), 4, 1);
    // The whole reply is equal, session id included, so the retry opened no second session.
    EXPECT_EQ(retry, first);
    // The same id from another device is another call.
    const Json other = loginGuest(QStringLiteral("Bo"), QStringLiteral("device-b"), 4, 1);
    // Neither login has a session to tell it apart by, yet the second device gets an account of
    // its own and not Ann's remembered reply.
    EXPECT_NE(other["result"]["user"]["id"], first["result"]["user"]["id"]);
    // Long after, the id counts as new again.
    clock->advance(2 * 60 * 1000);
    const Json later = loginGuest(QStringLiteral("Ann"), QStringLiteral("device-a"), 4, 1);
    // Two minutes later the login really runs again and opens a new session, but the same name and
    // device lead back to the same account.
    EXPECT_NE(later["result"]["sessionId"], first["result"]["sessionId"]);
    EXPECT_EQ(later["result"]["user"]["id"], first["result"]["user"]["id"]);
}

class DevServerFaulting : public ServerTest {};

TEST_F(DevServerFaulting, AFailureHoldsForItsCountAndTheRetryThenActs) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    // The rule covers the next two calls of this method and then stops.
    server->faults().fail(QStringLiteral("ProfileService"), QStringLiteral("saveClientSettings"), code::InvalidSession,
                          2);
    const Json save = {{{"musicMuted", true}}, jsonText(ann.id)};
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Each attempt uses id 20, as a client's retry would. A forced failure must therefore not
        // be remembered as the answer to that id, or the third call would repeat it instead of
        // saving.
        const Json reply = profileCall(QStringLiteral("saveClientSettings"), save, ann.session, 20);
        EXPECT_EQ(reply["_returnCode"], code::InvalidSession);
        EXPECT_EQ(reply["error"]["code"], code::InvalidSession);
    }
    EXPECT_EQ(profileCall(QStringLiteral("saveClientSettings"), save, ann.session, 20)["result"]["musicMuted"], true);
    // Read back through another method, which shows that the setting was stored and not merely
    // echoed.
    EXPECT_EQ(profileCall(QStringLiteral("getClientSettings"), {jsonText(ann.id)}, ann.session)["result"]["musicMuted"],
              true);
}

TEST_F(DevServerFaulting, AHangNeverAnswersAndAnAnswerIsGivenAsItIs) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    // Json::array states that this is a list of one, since a single value in braces can be taken
    // for the value itself.
    const Json id = Json::array({jsonText(ann.id)});
    // Without a count the rule holds for one call, so the second ping is answered normally.
    server->faults().hang(QStringLiteral("HeartBeatService"), QStringLiteral("ping"));
    EXPECT_TRUE(reply::isNone(call(QStringLiteral("HeartBeatService"), QStringLiteral("ping"), id, ann.session)));
    EXPECT_EQ(call(QStringLiteral("HeartBeatService"), QStringLiteral("ping"), id, ann.session)["_returnCode"], 0);

    // Given back exactly as written: the server adds no message, error or other envelope field to
    // it.
    const Json canned = {{"_returnCode", -206}, {"result", {{"odd", true}}}};
    server->faults().answer(QStringLiteral("HeartBeatService"), QStringLiteral("ping"), canned, 2);
    EXPECT_EQ(call(QStringLiteral("HeartBeatService"), QStringLiteral("ping"), id, ann.session), canned);
    EXPECT_EQ(call(QStringLiteral("HeartBeatService"), QStringLiteral("ping"), id, ann.session), canned);
    // The count of 2 is used up, so the third ping reaches the real handler again.
    EXPECT_EQ(call(QStringLiteral("HeartBeatService"), QStringLiteral("ping"), id, ann.session)["_returnCode"], 0);
}

TEST_F(DevServerFaulting, SubCallsAreMatchedTooAndAHangingSubCallHangsTheBatch) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    // The same two sub-calls serve all three batches below, so only the fault rules differ between
    // them.
    const Json subCalls = {{{"serviceName", "ProfileService"},
                            {"methodName", "getLevels"},
                            {"parameters", {jsonText(ann.id)}},
                            {"id", "getLevels"}},
                           {{"serviceName", "ProfileService"},
                            {"methodName", "getClientSettings"},
                            {"parameters", {jsonText(ann.id)}},
                            {"id", "getClientSettings"}}};
    // The rule names the sub-call's method, so the batch still returns 0 and only this entry
    // fails.
    server->faults().fail(QStringLiteral("ProfileService"), QStringLiteral("getLevels"), code::Failed);
    Json reply = call(QStringLiteral("BatchService"), QStringLiteral("request"), subCalls, ann.session);
    EXPECT_EQ(reply["_returnCode"], 0);
    EXPECT_EQ(reply["result"]["getLevels"]["_returnCode"], code::Failed);
    EXPECT_EQ(reply["result"]["getClientSettings"]["_returnCode"], 0);

    server->faults().hang(QStringLiteral("ProfileService"), QStringLiteral("getClientSettings"));
    // A batch has a single answer for all its sub-calls, so one that never answers leaves the
    // whole batch without a reply.
    EXPECT_TRUE(reply::isNone(call(QStringLiteral("BatchService"), QStringLiteral("request"), subCalls, ann.session)));

    // Here the rule names the batch method itself, and the failure is at the top of the reply.
    server->faults().fail(QStringLiteral("BatchService"), QStringLiteral("request"), code::InvalidSession);
    EXPECT_EQ(call(QStringLiteral("BatchService"), QStringLiteral("request"), subCalls, ann.session)["_returnCode"],
              code::InvalidSession);
}

TEST_F(DevServerFaulting, ABatchRuleFailsOnlyTheBatchesThatHoldItsMethod) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    // The method doubles as the id, so its reply is found under the method's name.
    const auto batchOf = [&](const char* method) {
        return Json{{{"serviceName", "ProfileService"},
                     {"methodName", method},
                     {"parameters", {jsonText(ann.id)}},
                     {"id", method}}};
    };
    // Unlike a rule on the sub-call, this one fails the whole batch that contains getLevels.
    server->faults().failBatch(QStringLiteral("getLevels"), code::Failed, 2);
    const auto batch = [&](const char* method) {
        return call(QStringLiteral("BatchService"), QStringLiteral("request"), batchOf(method), ann.session);
    };
    // This batch does not use up the rule: both getLevels batches after it still fail.
    EXPECT_EQ(batch("getClientSettings")["_returnCode"], 0) << "another batch goes through";
    EXPECT_EQ(batch("getLevels")["_returnCode"], code::Failed);
    EXPECT_EQ(batch("getLevels")["_returnCode"], code::Failed);
    const Json third = batch("getLevels");
    EXPECT_EQ(third["_returnCode"], 0) << "the rule holds for its count";
    // With the rule spent, the sub-call itself succeeds too, not just the batch around it.
    EXPECT_EQ(third["result"]["getLevels"]["_returnCode"], 0);
}

}  // namespace
