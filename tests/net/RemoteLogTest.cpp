// The remote error log: the record's endpoint and form, the hold-back of records without an error
// code, and the command that hands requests to it.

#include "support/NetFixture.h"

#include "core/commands/AbstractCommand.h"
#include "core/contracts/ILogService.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ServiceHandlers.h"
#include "core/util/Model.h"
#include "platform/ErrorBarrier.h"
#include "support/LogCapture.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Raises a record from inside a command, so a test can check which names the log derives for it.
// The code -403 is neither empty nor 0, so the record goes out at once instead of joining the held
// ones.
class PurchaseCardsServiceCommand : public AbstractCommand {
public:
    void execute() override {
        AbstractCommand::execute();
        rlog(QStringLiteral("Cards were not bought."), Json{{"errorID", "-403"}});
    }
};

class RemoteLogTest : public NetTest {
protected:
    // Turns on the fixture's real log, because these tests read the posted forms through
    // logRecords() and the raw requests through http.
    RemoteLogTest() : NetTest(Setup{.realLog = true}) {
        context.commandMap().map<PurchaseCardsServiceCommand>(ServiceEvent::PURCHASE_CARDS);
    }
    // The caller is fixed, so a form's caller field reads "Probe". The 100 ms step lets the post
    // go out before the next statement, so tests can read the requests right after a call and
    // records stay in the order sent.
    void send(const QString& message, std::any data = {}) {
        get<ILogService>()->sendMessage(message, LogCaller{QStringLiteral("caldmere::Probe"), QStringLiteral("Probe")},
                                        std::move(data));
        clock->advance(100);
    }
};

TEST_F(RemoteLogTest, ARecordIsOneFormPostToTheEndpointWithThePlayersState) {
    auto profile = get<IProfileModel>();
    profile->setUserId(QStringLiteral("1234"));
    profile->setName(QStringLiteral("Wren & co"));
    profile->setCoin(2250);
    profile->setIsFacebookUser(true);
    get<IPowerupModel>()->setDoubleDaubCount(3);
    // An error id of -109 escapes the hold-back, so one call is enough to produce a request. The
    // three members return at the end of the form, after caller.
    send(QStringLiteral("Heartbeat fail."),
         Json{{"errorID", "-109"}, {"serviceName", "HeartBeatService"}, {"methodName", "ping"}});

    // Asserted rather than expected, since the next line indexes the first request.
    ASSERT_EQ(http->requests().size(), 1u);
    const HttpRequest& request = http->requests()[0];
    // The token is a path segment of the address, so it belongs in the request and nowhere in the
    // local log lines.
    EXPECT_EQ(request.url.toString(), LogUrl + QStringLiteral("/inputs/") + LogToken);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
    EXPECT_TRUE(request.headers.isEmpty());

    const auto form = logRecords()[0];
    QStringList names;
    for (const auto& each : form) names << each.first;
    // Compares the whole list in order: a field added, dropped or moved fails here. The data's
    // members follow caller in the order they were written, serviceName before methodName, so they
    // must not be sorted by name on the way.
    EXPECT_EQ(names, (QStringList{"message",
                                  "tollemarVersion",
                                  "tollemarSku",
                                  "debug",
                                  "locale",
                                  "monetization_level",
                                  "new_user",
                                  "split_key",
                                  "uid",
                                  "user_id",
                                  "userId",
                                  "isFacebookUser",
                                  "isQEBUser",
                                  "isZurvoUser",
                                  "facebookUser",
                                  "bingos",
                                  "coin",
                                  "dailyTokenBonusRate",
                                  "keys",
                                  "token",
                                  "name",
                                  "xp",
                                  "level",
                                  "coinCount",
                                  "doubleDaubCount",
                                  "doublePayoutCount",
                                  "doubleXPCount",
                                  "instantWinCount",
                                  "singleDaubCount",
                                  "treasureChestCount",
                                  "lastExecutedCommand",
                                  "loadProgress",
                                  "caller",
                                  "errorID",
                                  "serviceName",
                                  "methodName"}));
    EXPECT_EQ(field(form, "message"), QStringLiteral("Heartbeat fail."));
    EXPECT_EQ(field(form, "tollemarSku"), QStringLiteral("GOOGLE_CALDMERE"));
    EXPECT_EQ(field(form, "debug"), QStringLiteral("0"));
    EXPECT_EQ(field(form, "userId"), QStringLiteral("1234"));
    // The ampersand separates fields in a form body, so this name comes back whole only if it was
    // escaped when the body was built.
    EXPECT_EQ(field(form, "name"), QStringLiteral("Wren & co"));
    EXPECT_EQ(field(form, "coin"), QStringLiteral("2250"));
    EXPECT_EQ(field(form, "isFacebookUser"), QStringLiteral("true"));
    EXPECT_EQ(field(form, "isQEBUser"), QStringLiteral("false"));
    // This count comes from the power-up model, unlike the user fields above, which were set on
    // the profile.
    EXPECT_EQ(field(form, "doubleDaubCount"), QStringLiteral("3"));
    EXPECT_EQ(field(form, "caller"), QStringLiteral("Probe"));
    EXPECT_EQ(field(form, "errorID"), QStringLiteral("-109"));
    EXPECT_EQ(field(form, "methodName"), QStringLiteral("ping"));
}

TEST_F(RemoteLogTest, DetailsFillTheirFieldsAndADataMemberReplacesAField) {
    // A record with no errorID at all is not held back: this one and the third each arrive after a
    // single send. The hold-back concerns records whose id is present and counts as 0.
    send(QStringLiteral("no details"));
    ServiceFault fault;
    fault.text = QStringLiteral("ProfileService[getProfile params:[\"1\"]]: Invalid session");
    fault.errorId = -109;
    // The fault's type is left at its default, which has to arrive as "error".
    send(QStringLiteral("Silent fail."), fault);
    send(QStringLiteral("original"), Json{{"message", "replaced"}, {"count", 3}, {"ok", true}});
    const auto records = logRecords();
    ASSERT_EQ(records.size(), 3u);
    for (const char* name : {"text", "type", "errorID"}) EXPECT_FALSE(hasField(records[0], name)) << name;
    EXPECT_EQ(field(records[1], "text"), fault.text);
    EXPECT_EQ(field(records[1], "type"), QStringLiteral("error"));
    EXPECT_EQ(field(records[1], "errorID"), QStringLiteral("-109"));
    EXPECT_EQ(field(records[2], "message"), QStringLiteral("replaced"));
    // The data's message takes over the existing first field in place; it is not appended as a
    // second one at the end.
    EXPECT_EQ(records[2][0].first, QStringLiteral("message"));
    EXPECT_EQ(field(records[2], "count"), QStringLiteral("3"));
    EXPECT_EQ(field(records[2], "ok"), QStringLiteral("true"));
}

TEST_F(RemoteLogTest, OnlyTheTenthRecordWithoutAnErrorCodeIsSentUnderErrorHash) {
    // Three records of each kind share one count: 3, 6 and 9 carry the empty text, 1, 4 and 7 the
    // text "0", and 2, 5 and 8 an uncaught error. Separate counts per kind would let the tenth
    // record below pass unsent.
    for (int i = 1; i <= 9; ++i) {
        // The empty text, the text "0" and an uncaught error all count as error id 0.
        if (i % 3 == 0)
            send(QStringLiteral("held %1").arg(i), Json{{"errorID", ""}});
        else if (i % 3 == 1)
            send(QStringLiteral("held %1").arg(i), Json{{"errorID", "0"}});
        else
            send(QStringLiteral("held %1").arg(i), UncaughtError{QStringLiteral("timer"), QStringLiteral("boom"), {}});
    }
    EXPECT_TRUE(logRecords().empty());
    // The number 0 counts like the texts before it and brings the total to ten. What goes out
    // carries "Error #" in place of this record's own message.
    send(QStringLiteral("the tenth"), Json{{"errorID", 0}});
    // Held again, which shows that reaching ten does not open the way for the records after it.
    send(QStringLiteral("the eleventh"), Json{{"errorID", ""}});
    // A real code is sent at once, whatever number of records is being held.
    send(QStringLiteral("a coded one"), Json{{"errorID", "-109"}});
    const auto records = logRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(field(records[0], "message"), QStringLiteral("Error #"));
    EXPECT_EQ(field(records[0], "errorID"), QStringLiteral("0"));
    EXPECT_EQ(field(records[1], "message"), QStringLiteral("a coded one"));
}

TEST_F(RemoteLogTest, ARecordNamesTheCommandBeforeTheLogRequestNotTheLogCommand) {
    // Both callbacks are empty because the mapped command calls neither; the event is there just
    // to run it.
    context.bus().dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::PURCHASE_CARDS, std::any(), [](const Json&) {}, [](const ServiceFault&) { return QString(); }));
    clock->advance(100);
    const auto records = logRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(field(records[0], "message"), QStringLiteral("Cards were not bought."));
    // Sending a record itself goes through a command, so the name has to be the one that ran
    // before it. The caller below is the same class because that is where rlog was called.
    EXPECT_EQ(field(records[0], "lastExecutedCommand"), QStringLiteral("PurchaseCardsServiceCommand"));
    EXPECT_EQ(field(records[0], "caller"), QStringLiteral("PurchaseCardsServiceCommand"));
}

TEST_F(RemoteLogTest, NeitherTheTokenNorThePlayersCredentialsAreWrittenDown) {
    // The same token is planted in three places: the session id, the Facebook user and the message
    // text of the record.
    const QString access = QStringLiteral("EAAGfacebookAccessToken0123456789");
    Model::setFbSessionId(access);
    get<IProfileModel>()->setFacebookUser(Json{{"id", "10001"}, {"accessToken", access.toStdString()}});
    // Must exist before the first send, or the lines written for that record would be missed.
    LogCapture capture;
    send(QStringLiteral("login failed for ") + access,
         Json{{"errorID", "-1"}, {"signature", "c2lnbmF0dXJlLW9mLXRoZS1wdXJjaGFzZQ=="}});
    // A failed post is written down locally and dropped.
    http->setHandler([](const HttpRequest&) { return failure(HttpReply::Error::Io); });
    send(QStringLiteral("lost"), Json{{"errorID", "-1"}});
    // Another second passes with the post failing, and the count stays at two: a lost record is
    // not posted again.
    clock->advance(1000);
    EXPECT_EQ(http->requests().size(), 2u);

    const auto form = logRecords()[0];
    // Gathers the encoded body, the local lines and then the decoded fields, so a credential is
    // found in either form.
    QString everything = QString::fromUtf8(http->requests()[0].body) + capture.lines.join(u'\n');
    for (const auto& each : form) everything += each.second;
    EXPECT_FALSE(everything.contains(access));
    // Looks for the beginning of the signature, so a shortened copy would be caught as well.
    EXPECT_FALSE(everything.contains(QStringLiteral("c2lnbmF0dXJl")));
    EXPECT_FALSE(capture.lines.join(u'\n').contains(LogToken));
    // Shows that the failed post did leave a line; without one, the checks for absence above would
    // prove little.
    EXPECT_TRUE(capture.lines.join(u'\n').contains(QStringLiteral("onIoError()")));
    // Taking out the access token must leave the rest of the Facebook user in the field.
    EXPECT_EQ(field(form, "facebookUser").contains(QStringLiteral("10001")), true);
}

}  // namespace
