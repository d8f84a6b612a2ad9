// The game server's call: what goes on the wire, how each kind of reply is taken, the
// notifications a reply carries, and what is written down about a call.

#include "support/NetFixture.h"

#include "core/events/AMQPEvent.h"
#include "core/util/Model.h"
#include "net/DetailServiceErrorEvent.h"
#include "net/LegacyPlatformService.h"
#include "net/LegacyServiceCall.h"
#include "net/ReturnCode.h"
#include "net/SecretMask.h"
#include "platform/BoundedJson.h"
#include "platform/ErrorBarrier.h"
#include "support/LogCapture.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Built on the shared network fixture, whose server handler, fake clock and list of log records
// each test reads. Most tests install an answer with serve(), go through call() or answered(), and
// then look at the returned Outcome and at what was logged.
class CallTest : public NetTest {
protected:
    // Callbacks are counted rather than flagged, so a call that reported twice, or gave both a
    // result and a fault, would show. A callback that never ran leaves its count at 0 and its
    // reply or fault at the default.
    struct Outcome {
        int results = 0;
        int faults = 0;
        Json reply;
        ServiceFault fault;
    };
    // One call, run to its end.
    Outcome call(const QString& service, const QString& method, const Json& parameters = nullptr,
                 bool withResult = true) {
        // Shared with both callbacks, so one that ran after this method had returned would still
        // write to live memory. The caller gets a copy of the state as it stands when the clock
        // has been moved.
        auto outcome = std::make_shared<Outcome>();
        // Stays empty when withResult is false, which is how a call says it does not want its
        // reply.
        ResultHandler onResult;
        if (withResult)
            onResult = [outcome](const Json& reply) {
                ++outcome->results;
                outcome->reply = reply;
            };
        // The last argument, 42, is the id that goes out in the posted body; the first test
        // expects it there.
        get<IBingoService>()->sendRequest(
            service, method, parameters, onResult,
            [outcome](const ServiceFault& fault) {
                ++outcome->faults;
                outcome->fault = fault;
                return QStringLiteral("ignored");
            },
            42);
        // The callbacks run while the clock is moved on, so without this step the outcome would
        // still be empty when it is copied.
        clock->advance(1000);
        return *outcome;
    }
    // Every row of a table goes through the same call, getProfile with one text parameter, so that
    // only the reply differs. The handler stays installed until the next serve().
    Outcome answered(const HttpReply& answer) {
        serve([answer](const Json&, const HttpRequest&) { return answer; });
        return call(QStringLiteral("ProfileService"), QStringLiteral("getProfile"), Json::array({"1234"}));
    }
    // The parameters of answered() as a fault text prints them. The two must change together.
    const QString Parameters = QStringLiteral("[\"1234\"]");
};

// The three requests are read back by position: the first before any session, the second with a
// session whose id is empty, the third with a real id.
TEST_F(CallTest, ACallPostsTheFourMembersWithTheBuildHeadersAndTheSessionOnceThereIsOne) {
    call(QStringLiteral("ProfileService"), QStringLiteral("getProfile"), Json::array({"1234", 10}));
    signIn(QString());
    call(QStringLiteral("ProfileService"), QStringLiteral("getLevels"));
    signIn(QStringLiteral("session-5b2f9e77"));
    call(QStringLiteral("ProfileService"), QStringLiteral("getProfile"), Json::array({"1234"}));

    const auto& requests = http->requests();
    ASSERT_EQ(requests.size(), 3u);
    const HttpRequest& first = requests[0];
    EXPECT_EQ(first.url.toString(), GameUrl);
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.contentType, "application/json");
    const QList<QPair<QByteArray, QByteArray>> buildHeaders{{"X-TOLLEMAR-VERSION", "2.13.0"},
                                                            {"X-TOLLEMAR-SKU", "GOOGLE_CALDMERE"}};
    // The whole list is compared, order included, so an additional header would fail here. The
    // content type is kept apart from this list and has its own check above.
    EXPECT_EQ(first.headers, buildHeaders);
    // The parameters keep their JSON types: "1234" stays a text and 10 stays a number.
    EXPECT_EQ(gameCalls()[0], (Json{{"id", 42},
                                    {"serviceName", "ProfileService"},
                                    {"methodName", "getProfile"},
                                    {"parameters", Json::array({"1234", 10})}}));
    // No parameters go as null; a session with an empty id adds no header.
    EXPECT_EQ(requests[1].headers, buildHeaders);
    EXPECT_TRUE(gameCalls()[1]["parameters"].is_null());
    // The session header comes after the build headers. The test on masked secrets counts on this
    // too, as it takes the last header for the session.
    auto withSession = buildHeaders;
    withSession.append(qMakePair(QByteArray("sessionId"), QByteArray("session-5b2f9e77")));
    EXPECT_EQ(requests[2].headers, withSession);
}

TEST_F(CallTest, OnlyTheSixCodesBesideOkReachTheResultCallback) {
    // Codes are judged by a list and not by their sign: -5 counts as a result here, while the
    // positive 5 in the next line is a fault.
    for (qint32 code : {0, -5, -7, -8, -104, -118, -206}) EXPECT_FALSE(ReturnCode::isFault(code)) << code;
    for (qint32 code : {-1, -6, -109, -116, -300, -401, -600, -999, 5}) EXPECT_TRUE(ReturnCode::isFault(code)) << code;
}

TEST_F(CallTest, EachKindOfReplyGivesExactlyOneCallbackAndFaultsOneRecord) {
    // The brackets balance, so this is well-formed JSON and only its depth of 100,000 lists can be
    // the reason to refuse it.
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    // One valid object holding a single text of 17 MB, just past the 16 MB the reader accepts:
    // here the size alone decides.
    const QByteArray huge = "{\"a\":\"" + QByteArray(17 * 1024 * 1024, 'x') + "\"}";
    struct Row {
        const char* what;
        HttpReply answer;
        qint32 faultCode;  // 1 for a success
        QString message;
    };
    // An empty body has a message of its own. The texts null, [1, 2] and 5 are valid JSON but not
    // objects, and are refused like broken text. A null message becomes an empty one, and a reply
    // without a return code counts as a success.
    const Row rows[] = {
        {"empty", text(""), -1, QStringLiteral("Response is null.")},
        {"null", text("null"), -1, QStringLiteral("Response is not JSON.")},
        {"broken", text("{\"_returnCode\": 0,"), -1, QStringLiteral("Response is not JSON.")},
        {"a list", text("[1, 2]"), -1, QStringLiteral("Response is not JSON.")},
        {"a number", text("5"), -1, QStringLiteral("Response is not JSON.")},
        {"deeply nested", text(deep), -1, QStringLiteral("Response is not JSON.")},
        {"huge", text(huge), -1, QStringLiteral("Response is not JSON.")},
        {"invalid session", reply({{"_returnCode", -109}, {"_returnMessage", "Invalid session"}}), -109,
         QStringLiteral("Invalid session")},
        {"unnamed code", reply({{"_returnCode", 5}, {"_returnMessage", nullptr}}), 5, QString()},
        {"no code", reply({{"result", {{"a", 1}}}}), 1, {}},
        {"no bingo left", reply({{"_returnCode", -206}, {"result", nullptr}}), 1, {}},
        {"bad name", reply({{"_returnCode", -118}, {"error", {{"code", -118}}}}), 1, {}},
    };
    for (const Row& row : rows) {
        // The records pile up over the whole test, so they are dropped before each row to let the
        // counts below speak for one call only.
        logged.clear();
        const Outcome outcome = answered(row.answer);
        SCOPED_TRACE(row.what);
        if (row.faultCode == 1) {
            EXPECT_EQ(outcome.results, 1);
            EXPECT_EQ(outcome.faults, 0);
            // The callback gets the whole reply object and not its "result" member, which is null
            // in one of these rows.
            EXPECT_TRUE(outcome.reply.is_object());
            EXPECT_TRUE(logged.empty());
            continue;
        }
        EXPECT_EQ(outcome.results, 0);
        ASSERT_EQ(outcome.faults, 1);
        EXPECT_EQ(outcome.fault.type, DetailServiceErrorEvent::ERROR);
        EXPECT_EQ(outcome.fault.errorId, row.faultCode);
        EXPECT_EQ(outcome.fault.originalText, row.message);
        // The text is put together from service, method, parameters and message, for example:
        // ProfileService[getProfile params:["1234"]]: Invalid session. With an empty message it
        // simply ends after the colon and the space.
        EXPECT_EQ(outcome.fault.text, QStringLiteral("ProfileService[getProfile params:") + Parameters +
                                          QStringLiteral("]: ") + row.message);
        // An assertion that ends the test, because the lines after it read the first record.
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].message, outcome.fault.text);
        EXPECT_EQ(logged[0].caller.localName, QStringLiteral("LegacyServiceCall"));
        // The record holds the code as text, so -109 is written as "-109", while the fault itself
        // keeps the number. The parameters appear in the message but are no member of the data.
        EXPECT_EQ(*std::any_cast<Json>(&logged[0].data),
                  (Json{{"errorID", QString::number(row.faultCode).toStdString()},
                        {"serviceName", "ProfileService"},
                        {"methodName", "getProfile"}}));
    }
}

// A reply packing far more values into its bytes than any the server sends is refused before it is
// parsed, within the reader's 16 MB: a million inbox messages or store items held the client for over
// 20 s and left it 400 to 500 MB larger. Such a reply is a failed call, and the notifications it
// carries are not raised. A real reply is read whatever its length: a start-up batch carrying an
// inbox of 20,000 gifts (about 620,000 values, some 20 bytes each) as well as 90,000 bare numbers.
TEST_F(CallTest, AReplyOfFarMoreValuesThanAnyRealOneIsAFailedCallAndRaisesNothing) {
    int heard = 0;
    auto listening = context.bus().on(AMQPEvent::NOTIFICATION_RECEIVED, [&](const EventPtr&) { ++heard; });
    // Joins count copies of one entry into a JSON list: three times "0" gives [0,0,0]. The comma
    // goes before every entry but the first, which keeps the list valid.
    const auto entries = [](int count, const QByteArray& entry) {
        QByteArray list = "[";
        for (int i = 0; i < count; ++i) list += (i ? "," : "") + entry;
        return list + "]";
    };
    // One gift in the inbox as the server words it: 32 values in 618 bytes.
    const QByteArray longInboxMessage =
        "{\"id\":\"104417\",\"giftId\":\"104417\",\"type\":\"received-gift\",\"text\":\"Marguerite sent you "
        "10 Tokens!\",\"canGift\":true,\"gift\":{\"id\":\"gift-tokens\",\"name\":\"Tokens\",\"description\":"
        "\"A handful of tokens from a friend\",\"type\":\"tokens\",\"amount\":10,\"canGiftBack\":true,"
        "\"image\":\"gifts/gift-tokens.png\",\"expires\":0,\"category\":\"currency\"},\"sender\":{\"id\":"
        "\"100002\",\"name\":\"Marguerite\",\"displayName\":\"Marguerite\",\"facebookId\":\"\","
        "\"tavloId\":\"\",\"avatar\":\"avatars/avatar-07.png\",\"level\":12,\"online\":false,"
        "\"isFacebookUser\":false,\"isTavloUser\":false,\"lastSeen\":1767170000,\"city\":\"Lisbon\","
        "\"country\":\"PT\",\"canReceiveGift\":true,\"giftSentToday\":false}}";
    // Ties the count given above to the counter the reader uses, so that an edit to this message
    // cannot quietly change what the inbox row below stands for.
    ASSERT_EQ(BoundedJson::valuesOf(longInboxMessage, 1000), 32);
    struct Row {
        const char* what;
        QByteArray body;
        bool read;
    };
    // Neither count nor density decides alone. The 90,000 zeros take two bytes each, comma
    // included, and are read; the million texts take eleven bytes each and are refused. The 20,000
    // gifts of 618 bytes come to about 12.4 MB and are read.
    const Row rows[] = {
        {"a million inbox messages", "{\"_returnCode\":0,\"result\":" + entries(1000000, "{\"id\":\"1\"}") + "}",
         false},
        {"a million store items", "{\"result\":{\"getCoinPackages\":{\"result\":" + entries(1000000, "{}") + "}}}",
         false},
        {"100,000 notifications",
         "{\"_returnCode\":0,\"notifications\":" + entries(100000, "{\"type\":\"new-inbox-message\",\"data\":{}}") +
             "}",
         false},
        {"90,000 values", "{\"_returnCode\":0,\"result\":" + entries(90000, "0") + "}", true},
        {"a start-up batch with an inbox of 20,000 gifts",
         "{\"_returnCode\":0,\"result\":{\"getMessages\":{\"_returnCode\":0,\"result\":" +
             entries(20000, longInboxMessage) + "},\"getAchievements\":{\"_returnCode\":0,\"result\":[]}}}",
         true},
        {"a million texts of eleven bytes each",
         "{\"_returnCode\":0,\"result\":" + entries(1000000, "\"abcdefgh\"") + "}", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Keeps each body below the size limit, so that a refusal can only come from the number of
        // values and not from the length, which has its own row in the test of reply kinds.
        ASSERT_LT(row.body.size(), 16 * 1024 * 1024);
        heard = 0;
        const Outcome outcome = answered(text(row.body));
        EXPECT_EQ(outcome.results, row.read ? 1 : 0);
        EXPECT_EQ(outcome.faults, row.read ? 0 : 1);
        if (!row.read) {
            EXPECT_EQ(outcome.fault.originalText, QStringLiteral("Response is not JSON."));
        }
        // This matters for the row of 100,000 notifications: the reply is refused before its list
        // is looked at. The other rows carry no notifications at all.
        EXPECT_EQ(heard, 0);
    }
}

TEST_F(CallTest, ACallWithoutParametersHasNothingBetweenParamsAndTheMessage) {
    serve([](const Json&, const HttpRequest&) { return text(""); });
    const Outcome outcome = call(QStringLiteral("GiftService"), QStringLiteral("getGifts"));
    // Null parameters are left out of the text instead of being printed as null, although null is
    // what goes on the wire.
    EXPECT_EQ(outcome.fault.text, QStringLiteral("GiftService[getGifts params:]: Response is null."));
}

TEST_F(CallTest, TransportFailuresAreStreamOrSecurityErrorsWithAnEmptyErrorId) {
    struct Row {
        HttpReply answer;
        QString type;
        qint32 number;
    };
    // An answer with status 502 is treated like a broken connection: same type, same number, and
    // the body plays no part. Only a security failure has a type and number of its own.
    const Row rows[] = {
        {failure(HttpReply::Error::Io), QStringLiteral("ioError"), 2032},
        {failure(HttpReply::Error::Status, 502), QStringLiteral("ioError"), 2032},
        {failure(HttpReply::Error::Security), QStringLiteral("securityError"), 2048},
    };
    for (const Row& row : rows) {
        logged.clear();
        const Outcome outcome = answered(row.answer);
        EXPECT_EQ(outcome.results, 0);
        ASSERT_EQ(outcome.faults, 1);
        EXPECT_TRUE(outcome.fault.transportError);
        EXPECT_EQ(outcome.fault.type, row.type);
        EXPECT_EQ(outcome.fault.errorId, row.number);
        // Only the beginning is fixed, such as "Error #2032"; the wording after the number is left
        // open.
        EXPECT_TRUE(outcome.fault.text.startsWith(QStringLiteral("Error #%1").arg(row.number)));
        ASSERT_EQ(logged.size(), 1u);
        // Unlike a fault taken from a reply, a transport failure leaves the record's message and
        // errorID empty. The number is found in the fault handed to the caller and not in the
        // record.
        EXPECT_TRUE(logged[0].message.isEmpty());
        EXPECT_EQ((*std::any_cast<Json>(&logged[0].data))["errorID"], "");
    }
}

TEST_F(CallTest, ACallWithoutAResultCallbackNeverReadsItsReplyButStillFails) {
    // With a result callback this body would be a fault, as the table of reply kinds shows.
    // Without one the text is never parsed, so nothing is reported and nothing is logged.
    serve([](const Json&, const HttpRequest&) { return text("[[[ not json"); });
    Outcome outcome = call(QStringLiteral("ProfileService"), QStringLiteral("getProfile"), nullptr, false);
    EXPECT_EQ(outcome.faults, 0);
    EXPECT_TRUE(logged.empty());
    serve([](const Json&, const HttpRequest&) { return failure(HttpReply::Error::Io); });
    outcome = call(QStringLiteral("ProfileService"), QStringLiteral("getProfile"), nullptr, false);
    EXPECT_EQ(outcome.faults, 1);
    // The list is not cleared between the two calls; the first left it empty, so this one record
    // belongs to the transport failure.
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(CallTest, NotificationsFollowTheResultCallbackInListOrder) {
    // The result callback and the listener write to the same list, which is what makes their order
    // visible.
    QStringList heard;
    auto listening = context.bus().on<AMQPEvent>(AMQPEvent::NOTIFICATION_RECEIVED, [&](const auto& event) {
        // The event's type depends on the lambda's auto parameter, so the compiler needs the word
        // template before each member template called on it.
        heard << toQString((*event->template dataAs<Json>())["type"].template get<std::string>());
    });
    const Json first{{"type", "new-inbox-message"}, {"data", {{"id", 1}}}};
    const Json second{{"type", "user-leveled-up"}, {"data", {{"level", 4}}}};
    struct Row {
        Json notifications;
        QStringList expected;
    };
    // In the last row the first entry is a bare text: it is skipped and the message behind it is
    // still raised, so one bad entry does not end the list.
    const Row rows[] = {
        {Json::array({first, second}), {"result", "new-inbox-message", "user-leveled-up"}},
        // Keyed by position: read in the order of the positions, whatever the order of the keys.
        {Json{{"1", second}, {"0", first}}, {"result", "new-inbox-message", "user-leveled-up"}},
        {Json::array(), {"result"}},
        {nullptr, {"result"}},
        {Json::array({"not a message", first}), {"result", "new-inbox-message"}},
    };
    for (const Row& row : rows) {
        heard.clear();
        Json body{{"_returnCode", 0}, {"result", nullptr}};
        // A null row stands for a reply that has no "notifications" member, not for one whose
        // member is null.
        if (!row.notifications.is_null()) body["notifications"] = row.notifications;
        serve([body](const Json&, const HttpRequest&) { return reply(body); });
        // Sent directly rather than through call(), because here the result callback itself has to
        // write into the list of things heard.
        get<IBingoService>()->sendRequest(
            QStringLiteral("ProfileService"), QStringLiteral("getProfile"), nullptr,
            [&](const Json&) { heard << QStringLiteral("result"); }, [](const ServiceFault&) { return QString(); });
        clock->advance(1000);
        EXPECT_EQ(heard, row.expected) << body.dump();
    }
}

TEST_F(CallTest, AnErrorInTheResultCallbackLeavesTheNotificationsUnraised) {
    int heard = 0;
    auto listening = context.bus().on(AMQPEvent::NOTIFICATION_RECEIVED, [&](const EventPtr&) { ++heard; });
    // The reply is a success and does carry a notification, so the zero checked at the end can
    // only come from the error thrown by the callback.
    serve([](const Json&, const HttpRequest&) {
        return reply({{"_returnCode", 0}, {"notifications", Json::array({{{"type", "game-status"}, {"data", {}}}})}});
    });
    get<IBingoService>()->sendRequest(
        QStringLiteral("ProfileService"), QStringLiteral("getProfile"), nullptr,
        [](const Json&) { throw std::runtime_error("a broken view"); }, [](const ServiceFault&) { return QString(); });
    QStringList uncaught;
    // Put in place before the clock moves, since the callback throws during that step. The
    // previous handler is restored straight afterwards: this one refers to a local list and must
    // not outlive the test.
    const UncaughtHandler previous = setUncaughtHandler([&](const UncaughtError& error) { uncaught << error.message; });
    clock->advance(1000);
    setUncaughtHandler(previous);
    // The error is caught on the way and reported exactly once with its own text; it does not
    // escape from the clock's advance.
    EXPECT_EQ(uncaught, QStringList{"a broken view"});
    EXPECT_EQ(heard, 0);
}

TEST_F(CallTest, SecretsAreMaskedInTheLogFaultTextsAndRecordsButSentAsTheyAre) {
    const QString token = QStringLiteral("EAAGfacebookAccessToken0123456789");
    const QString device = QStringLiteral("device-8c1f2a9e4b7d");
    const QString session = QStringLiteral("session-77aa41d09c3e");
    const QString receipt = QStringLiteral("{\"orderId\":\"GPA.3312-0000\",\"purchaseToken\":\"abcdefghij\"}");
    const QString signature = QStringLiteral("c2lnbmF0dXJlLW9mLXRoZS1wdXJjaGFzZQ==");
    // The token and the device id have to be known to the model, and the session signed in, before
    // the calls are made, because these are the values the masking is expected to recognise.
    Model::setFbSessionId(token);
    Model::setDeviceId(device);
    signIn(session);
    // A login reply names the new session; the log must not.
    serve([&](const Json& body, const HttpRequest&) {
        if (body["methodName"] == "loginAsFacebookUser")
            return reply({{"_returnCode", 0}, {"result", {{"sessionId", "session-fresh-90c1d2e3"}}}});
        // The refusal repeats the token inside an ordinary message, so it would reach the fault's
        // text, its original text and the record if only the parameters were masked.
        return reply({{"_returnCode", -1}, {"_returnMessage", "refused " + token.toStdString()}});
    });

    LogCapture capture;
    std::vector<Outcome> outcomes;
    // One login succeeds and the other two calls are refused, so the check covers the log of a
    // good reply as well as fault texts. The secrets travel as parameters in different positions,
    // next to harmless ones such as "Wren" and "1234".
    outcomes.push_back(call(QStringLiteral("LoginService"), QStringLiteral("loginAsFacebookUser"),
                            Json::array({token.toStdString()})));
    outcomes.push_back(call(QStringLiteral("LoginService"), QStringLiteral("loginAsGuest"),
                            Json::array({"Wren", device.toStdString(), 3})));
    outcomes.push_back(call(QStringLiteral("PaymentService"), QStringLiteral("processGoogleInAppBillingReceipt"),
                            Json::array({receipt.toStdString(), signature.toStdString(), "1234"})));

    // Gathers every place where a secret could be written: the log lines, both texts of each fault
    // and the messages of the records.
    QStringList written = capture.lines;
    for (const Outcome& outcome : outcomes) written << outcome.fault.text << outcome.fault.originalText;
    for (const LoggedMessage& each : logged) written << each.message;
    ASSERT_GE(written.size(), 6);
    for (const QString& secret : {token, device, session, receipt, signature, QStringLiteral("session-fresh-90c1d2e3")})
        for (const QString& line : written) EXPECT_FALSE(line.contains(secret)) << line.toStdString();
    // The harmless parameter must still be readable, otherwise masking everything would pass the
    // loop above.
    EXPECT_TRUE(written.join(u'\n').contains(QStringLiteral("1234")));

    // Masking applies to what is written down and must not touch the request: the server gets the
    // token, device id, receipt and signature unchanged, and the session in its header.
    const std::vector<Json> wire = gameCalls();
    EXPECT_EQ(wire[0]["parameters"][0], token.toStdString());
    EXPECT_EQ(wire[1]["parameters"][1], device.toStdString());
    EXPECT_EQ(wire[2]["parameters"][0], receipt.toStdString());
    EXPECT_EQ(wire[2]["parameters"][1], signature.toStdString());
    EXPECT_EQ(http->requests()[0].headers.last().second, session.toUtf8());
}

// The log keeps the first characters of a reply's masked text; a long reply is written only that far,
// and the line is the one the whole masked text would give, cut: no secret shows, whole or in part.
TEST_F(CallTest, ALongReplyIsLoggedAsItsMaskedTextCutWithNoSecretShownOrHalfShown) {
    const QString device = QStringLiteral("device-8c1f2a9e4b7d");
    const QString session = QStringLiteral("session-77aa41d09c3e");
    Model::setDeviceId(device);
    signIn(session);
    const std::string secret = device.toStdString();
    std::vector<Json> replies;
    // The device id straddling the kept length at every split, as a value of its own and inside a
    // string far longer than the line.
    for (int shift = -30; shift <= 4; ++shift) {
        const std::string pad(static_cast<std::size_t>(1960 + shift), 'p');
        replies.push_back({{"_returnCode", 0}, {"result", {{"pad", pad}, {"id", secret}, {"more", "x"}}}});
        replies.push_back({{"_returnCode", 0}, {"result", {{"note", pad + secret + std::string(100000, 'q')}}}});
    }
    // Secrets past the kept length: a secret member, the session in a text, and many values.
    Json many = Json::array();
    // Letters of two bytes each make the length in bytes differ from the length in characters, so
    // confusing the two would change the expected line.
    for (int i = 0; i < 5000; ++i) many.push_back({{"id", i}, {"é", "ü"}});
    replies.push_back(
        {{"_returnCode", 0},
         {"result", {{"list", many}, {"sessionId", "fresh-session-4d1c9a"}, {"t", session.toStdString()}}}});
    replies.push_back({{"_returnCode", 0}, {"result", {{"short", secret}, {"receipt", "r-0123456789"}}}});

    for (const Json& body : replies) {
        serve([body](const Json&, const HttpRequest&) { return reply(body); });
        // A new capture for each reply, so a line logged for an earlier body cannot satisfy or
        // break the checks for this one.
        LogCapture capture;
        ASSERT_EQ(call(QStringLiteral("ProfileService"), QStringLiteral("getProfile")).results, 1);
        // The reference result: the whole reply is masked first and cut afterwards. The order
        // matters, as cutting first could leave the front half of a secret that no longer matches
        // the full value.
        const QString whole = toQString(SecretMask({session}).json(body).dump());
        // The kept length counts characters of the masked text, while the number in the suffix is
        // the size in bytes of the reply as it was sent. A text that fits is logged whole and
        // without a suffix.
        const QString expected = whole.size() > LegacyServiceCall::LoggedReplyLength
                                     ? whole.left(LegacyServiceCall::LoggedReplyLength) +
                                           QStringLiteral("... (%1 bytes)").arg(reply(body).body.size())
                                     : whole;
        const QString lines = capture.lines.join(u'\n');
        EXPECT_TRUE(lines.contains(expected)) << lines.left(300).toStdString();
        // The beginnings of the secrets are searched for, such as "device-8", because a secret cut
        // in two would still show its first characters though the full value is absent.
        for (const QString& shown :
             {device.left(8), session.left(10), QStringLiteral("fresh-session"), QStringLiteral("r-0123456789")})
            EXPECT_FALSE(lines.contains(shown)) << lines.toStdString().substr(0, 300);
    }
}

// Broken text is cut in bytes before it is masked: the cut must keep the whole line's characters and
// any secret reaching past them however many bytes each character takes.
TEST_F(CallTest, ABrokenReplyOfWideCharactersShowsNoPartOfALongSecret) {
    QString session = QStringLiteral("token-");
    // Appends changing digits, 0, 919, 838, 757 and so on, until the value has at least 200
    // characters: long enough to reach well past a cut that falls near its start.
    for (int i = 0; session.size() < 200; ++i) session += QString::number(i * 7919 % 1000);
    signIn(session);
    for (int before : {1950, 1980, 1992}) {
        LogCapture capture;
        // Each of these characters takes three bytes in UTF-8 but one place in the line: 1950 of
        // them fill 5850 bytes. A byte bound equal to the character limit would cut far too early.
        const QByteArray body = QString(before, QChar(0x20AC)).toUtf8() + session.toUtf8() + "{broken";
        EXPECT_EQ(answered(text(body)).faults, 1);
        const QString lines = capture.lines.join(u'\n');
        // All the characters before the secret must have survived the byte cut, and the next check
        // makes sure that not even the start of the secret follows them.
        EXPECT_TRUE(lines.contains(QString(before, QChar(0x20AC)))) << before;
        EXPECT_FALSE(lines.contains(session.left(8))) << before;
    }
}

// The masked form of a secret is shorter than the secret, so a broken reply of many secrets masks to
// fewer characters than the line keeps, and the one cut in two at the byte bound must not show.
TEST_F(CallTest, ABrokenReplyOfManySecretsShowsNoPartOfTheOneItsCutLeavesHalf) {
    QString session = QStringLiteral("token-");
    for (int i = 0; session.size() < 200; ++i) session += QString::number(i * 7919 % 1000);
    signIn(session);
    // A copy with its space takes at least 201 bytes, so even 20 copies pass 4000 bytes, and the
    // three counts let the byte bound fall at different places.
    for (int copies : {20, 50, 60}) {
        LogCapture capture;
        QByteArray body;
        for (int i = 0; i < copies; ++i) body += session.toUtf8() + ' ';
        body += session.toUtf8() + "{broken";
        EXPECT_EQ(answered(text(body)).faults, 1);
        const QString lines = capture.lines.join(u'\n');
        EXPECT_FALSE(lines.contains(session.left(12))) << copies;
    }
    // Characters of four bytes take two places of the line each: the secret after them shows masked or not at all.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB1");
    // 999 of these characters take 1998 places and 3996 bytes, 1000 take 2000 places and 4000
    // bytes. The counts lie on both sides of such limits, and the large ones push the secret far
    // behind them.
    for (int before : {990, 999, 1000, 2000, 2500, 3000}) {
        LogCapture capture;
        EXPECT_EQ(answered(text(emoji.repeated(before).toUtf8() + session.toUtf8() + "{broken")).faults, 1);
        EXPECT_FALSE(capture.lines.join(u'\n').contains(session.left(8))) << before;
    }
}

}  // namespace
