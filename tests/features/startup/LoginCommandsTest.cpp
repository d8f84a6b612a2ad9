// The game-server logins through their rows, against the game server on the fake clock: what each
// kind of reply stores and announces, and what the last failure does.

#include "LoginFixture.h"

#include "core/events/CityEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/StartupEvent.h"
#include "core/util/Model.h"
#include "features/startup/util/MobileBackgroundExecutionManager.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Sends logins through the mapped commands and collects what returns through the event's two
// callbacks. A test sets the server's answer with serve() first; login() then moves the fake clock
// itself, so the outcome can be checked as soon as it returns.
class LoginCommands : public LoginTest {
protected:
    LoginCommands() {
        // The id has to be known before a command runs: a guest login sends it as a parameter, and
        // the device check waits for it.
        Model::setDeviceId(QStringLiteral("d3v1c3"));
        // Starts heard off with one type; a test that records further types gets them in the same
        // list.
        record({CityEvent::CHANGE_FOR_LEVEL});
    }

    void login(const QString& type, Json data = Json::object()) {
        context.bus().dispatch(std::make_shared<ServiceEvent>(
            type, data, [this](const Json& reply) { results.push_back(reply); },
            [this](const ServiceFault&) {
                // Counts only the faults that reach the event's own callback. A Facebook login
                // that fails for good does not come here.
                ++faults;
                return QStringLiteral("Silent fail.");
            }));
        // Delivers the reply and leaves time for the retries of a failed call: all three attempts
        // fit into these 2000 ms.
        clock->advance(2000);
    }
    void loginAsGuest() { login(ServiceEvent::LOGIN_AS_GUEST_USER, Json{{"userName", "Ann_1"}, {"avatarId", 10}}); }
    // The result part of a good reply. The bonus time is 3600, so the bonus is not ready; a test
    // that wants its popup sets it to 0.
    static Json result(const QString& name = QStringLiteral("Ann_1")) {
        return Json{
            {"sessionId", "s-1"},
            {"user", {{"id", "77"}, {"name", toStd(name)}, {"avatarTemplateId", 10}}},
            {"dailyBonus", {{"in", 3600}, {"next", {{"in", 3600}, {"amounts", {{"base", {{"tokens", 25}}}}}}}}}};
    }
    // A missing record reads as an empty map here, so tests that must prove nothing was stored ask
    // getObject().isValid() instead.
    QVariantMap storedGuest() { return LSObject::instance().getObject(LSObject::GUEST_USER).toMap(); }

    std::vector<Json> results;
    int faults = 0;
};

TEST_F(LoginCommands, AGoodGuestLoginPostsNameDeviceAndAvatarThenStoresTheGuestAndAnnouncesIt) {
    // Switched off first, so that the check at the end proves the login turned it on.
    get<MobileBackgroundExecutionManager>()->setEnabled(false);
    serve([](const Json&, const HttpRequest&) { return reply(Json{{"_returnCode", 0}, {"result", result()}}); });
    loginAsGuest();
    ASSERT_EQ(gameCalls().size(), 1u);
    EXPECT_EQ(gameCalls()[0]["methodName"], "loginAsGuest");
    // The parameters go by position: name, device id, avatar id.
    EXPECT_EQ(gameCalls()[0]["parameters"], Json::parse(R"(["Ann_1","d3v1c3",10])"));
    EXPECT_EQ(storedGuest(), (QVariantMap{{"userName", "Ann_1"}, {"avatarId", 10}}));
    EXPECT_EQ(storedLastLogin().loginType, "guestType");
    EXPECT_EQ(storedLastLogin().logoutType, "logoutNone");
    EXPECT_EQ(startupManager->calls, QStringList{"guest success"});
    EXPECT_EQ(heard, QStringList{CityEvent::CHANGE_FOR_LEVEL});
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(get<MobileBackgroundExecutionManager>()->enabled());
}

TEST_F(LoginCommands, ARenamedGuestIsASuccessUnderTheServersName) {
    // The reply carries error code -116 beside a full result. The login is accepted, the sent
    // Ann_1 is stored as Ann_12, and the result callback sees the code as 0.
    serve([](const Json&, const HttpRequest&) {
        return reply(Json{{"_returnCode", 0}, {"error", {{"code", -116}}}, {"result", result("Ann_12")}});
    });
    loginAsGuest();
    EXPECT_EQ(storedGuest().value("userName"), "Ann_12");
    EXPECT_EQ(startupManager->calls, QStringList{"guest success"});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["error"]["code"], 0);
}

// A refused or empty reply, or one without a player, stores nothing, announces no success, and
// gives the login screen and the guest popup back.
TEST_F(LoginCommands, ARefusedOrEmptyGuestReplyStoresNothingAndReportsTheFailure) {
    struct Row {
        const char* name;
        Json reply;
        // How often the event's result callback runs for the row. Some failures still hand their
        // reply on once, others end before it.
        size_t resultCallbacks;
    };
    // The rows with codes -104 and -117 carry a complete player, so there it is the code alone
    // that keeps the guest from being stored. The last two rows have no error code and fail on the
    // shape of the user.
    const std::vector<Row> rows{
        {"bad words", Json{{"_returnCode", 0}, {"error", {{"code", -118}, {"message", "no"}}}}, 0},
        {"unknown user", Json{{"_returnCode", -104}, {"error", {{"code", -104}}}, {"result", result()}}, 1},
        {"other error code", Json{{"_returnCode", 0}, {"error", {{"code", -117}}}, {"result", result()}}, 1},
        {"no result", Json{{"_returnCode", 0}}, 0},
        {"ill-typed user", Json{{"_returnCode", 0}, {"result", {{"sessionId", "s-1"}, {"user", "Ann_1"}}}}, 1},
        {"user without id", Json{{"_returnCode", 0}, {"result", {{"sessionId", "s-1"}, {"user", {{"name", "Ann_1"}}}}}},
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // One fixture serves all rows, so the previous row's records are dropped here. The game
        // calls are not cleared, which is why their number is taken before the login and
        // subtracted afterwards.
        startupManager->calls.clear();
        results.clear();
        heard.clear();
        const size_t before = gameCalls().size();
        serve([&](const Json&, const HttpRequest&) { return reply(row.reply); });
        loginAsGuest();
        // Gives a retry plenty of time to show itself; without this the single call counted below
        // would prove less.
        clock->advance(5000);
        EXPECT_FALSE(LSObject::instance().getObject(LSObject::GUEST_USER).isValid());
        EXPECT_FALSE(LSObject::instance().getObject(LSObject::LAST_LOGIN).isValid());
        EXPECT_TRUE(heard.isEmpty());
        EXPECT_EQ(results.size(), row.resultCallbacks);
        EXPECT_EQ(gameCalls().size() - before, 1u) << "a reply is not tried again";
        EXPECT_EQ(startupManager->calls, QStringList{"guest fail"});
    }
}

TEST_F(LoginCommands, TwoFailedGuestAttemptsThenAGoodOneReportOnlyTheSuccess) {
    int failures = 2;
    serve([&](const Json&, const HttpRequest&) {
        // Counts down once per request: at 2 and 1 the call fails, at 0 it gets the good reply,
        // which makes three calls.
        if (failures-- > 0) return failure(HttpReply::Error::Io);
        return reply(Json{{"_returnCode", 0}, {"result", result()}});
    });
    loginAsGuest();
    EXPECT_EQ(gameCalls().size(), 3u);
    EXPECT_EQ(startupManager->calls, QStringList{"guest success"});
    EXPECT_EQ(faults, 0);
}

TEST_F(LoginCommands, ThreeFailedGuestAttemptsReportOneFailureAndTheSilentFaultText) {
    // An Io failure means no reply came, and that is tried again, unlike the error replies above.
    // Nothing is reported until the third attempt has failed, so the status and the fault callback
    // each come once.
    serve([](const Json&, const HttpRequest&) { return failure(HttpReply::Error::Io); });
    loginAsGuest();
    EXPECT_EQ(gameCalls().size(), 3u);
    EXPECT_EQ(startupManager->calls, QStringList{"guest fail"});
    EXPECT_EQ(faults, 1);
}

TEST_F(LoginCommands, AGoodFacebookLoginSendsTheTokenAloneAndRemembersTheKind) {
    // The token is taken from Model; the event itself carries only an empty object.
    Model::setFbSessionId(QStringLiteral("EAAtoken"));
    serve([](const Json&, const HttpRequest&) { return reply(Json{{"_returnCode", 0}, {"result", result()}}); });
    login(ServiceEvent::LOGIN_AS_FACEBOOK_USER);
    ASSERT_EQ(gameCalls().size(), 1u);
    EXPECT_EQ(gameCalls()[0]["parameters"], Json::parse(R"(["EAAtoken"])"));
    EXPECT_EQ(storedLastLogin().loginType, "facebookType");
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(LoginCommands, AFacebookLoginRefusedOrWithoutAPlayerIsNotRemembered) {
    // The first answer has a full player but a refusing code. The second has no error, but a
    // number where the user's structure belongs.
    for (const Json& answer : {Json{{"_returnCode", 0}, {"error", {{"code", -117}}}, {"result", result()}},
                               Json{{"_returnCode", 0}, {"result", {{"sessionId", "s-1"}, {"user", 77}}}}}) {
        SCOPED_TRACE(answer.dump());
        results.clear();
        serve([answer](const Json&, const HttpRequest&) { return reply(answer); });
        login(ServiceEvent::LOGIN_AS_FACEBOOK_USER);
        EXPECT_FALSE(LSObject::instance().getObject(LSObject::LAST_LOGIN).isValid());
        EXPECT_EQ(results.size(), 1u) << "the login result handler reports the failure";
    }
}

TEST_F(LoginCommands, AFacebookLoginFailingThreeTimesClosesTheSessionAndLogsOutExplicitly) {
    LastLogin before;
    before.loginType = LastLogin::FACEBOOK_TYPE;
    // A login type stored beforehand shows that the logout changes logoutType and leaves loginType
    // as it was.
    get<LastLoginStore>()->save(before);
    serve([](const Json&, const HttpRequest&) { return failure(HttpReply::Error::Io); });
    login(ServiceEvent::LOGIN_AS_FACEBOOK_USER);
    EXPECT_EQ(gameCalls().size(), 3u);
    // One entry, true: a single explicit logout. The recorder's onLogout hook then writes the
    // logout type, which the checks below read back.
    EXPECT_EQ(startupSequence->logouts, QList<bool>{true});
    EXPECT_EQ(storedLastLogin().loginType, "facebookType");
    EXPECT_EQ(storedLastLogin().logoutType, "logoutExplicit");
    EXPECT_EQ(faults, 0) << "this path does not ask the event's fault callback";
}

TEST_F(LoginCommands, AReadyDailyBonusOpensItsPopup) {
    record({QStringLiteral("DailyBonusEvent::displayPopup")});
    Json ready = result();
    // Turns the 3600 of the shared result into 0, which makes the bonus ready at login.
    ready["dailyBonus"]["in"] = 0;
    serve([&](const Json&, const HttpRequest&) { return reply(Json{{"_returnCode", 0}, {"result", ready}}); });
    loginAsGuest();
    EXPECT_EQ(heard, (QStringList{CityEvent::CHANGE_FOR_LEVEL, "DailyBonusEvent::displayPopup"}));
}

TEST_F(LoginCommands, TheDeviceCheckStoresANamedAccountOnceAndAFailureLeavesNoTrace) {
    serve([](const Json&, const HttpRequest&) { return failure(HttpReply::Error::Io); });
    context.bus().dispatchNew<StartupEvent>(StartupEvent::CHECK_DEVICE_ID);
    clock->advance(2000);
    // One call, not three: a failed device check is not retried the way a login is. It also leaves
    // no mark, so the next event asks the server again.
    EXPECT_EQ(gameCalls().size(), 1u);
    EXPECT_FALSE(LSObject::instance().getObject(LSObject::DEVICE_ID_CHECKED).isValid());

    serve([](const Json&, const HttpRequest&) {
        return reply(Json{{"_returnCode", 0}, {"result", {{"user", "Pat"}}}});
    });
    context.bus().dispatchNew<StartupEvent>(StartupEvent::CHECK_DEVICE_ID);
    clock->advance(2000);
    EXPECT_EQ(gameCalls()[1]["methodName"], "getAccount");
    EXPECT_EQ(gameCalls()[1]["parameters"], Json::parse(R"(["d3v1c3"])"));
    // The account reply names no avatar, so the guest is stored with avatarId 1.
    EXPECT_EQ(storedGuest(), (QVariantMap{{"userName", "Pat"}, {"avatarId", 1}}));
    EXPECT_EQ(LSObject::instance().getObject(LSObject::GUEST_USER_HAS_HISTORY), true);

    context.bus().dispatchNew<StartupEvent>(StartupEvent::CHECK_DEVICE_ID);
    clock->advance(2000);
    // The mark stored by the second check stops the third before it reaches the server, so the
    // count stays at 2.
    EXPECT_EQ(gameCalls().size(), 2u);
}

// A first launch asks before the device-id extension has answered: the check waits for the id, and a
// device that answers none is not checked.
TEST_F(LoginCommands, TheDeviceCheckWaitsForTheDeviceId) {
    serve([](const Json&, const HttpRequest&) {
        return reply(Json{{"_returnCode", 0}, {"result", {{"user", "Pat"}}}});
    });
    Model::setDeviceId(QString());  // not answered yet
    context.bus().dispatchNew<StartupEvent>(StartupEvent::CHECK_DEVICE_ID);
    clock->advance(2000);
    EXPECT_TRUE(gameCalls().empty());
    Model::setDeviceId(QStringLiteral("d3v1c3"));
    // No second event is dispatched after the id arrives; the check that is already waiting finds
    // it while the clock moves.
    clock->advance(2000);
    ASSERT_EQ(gameCalls().size(), 1u);
    EXPECT_EQ(gameCalls()[0]["methodName"], "getAccount");
    EXPECT_EQ(gameCalls()[0]["parameters"], Json::parse(R"(["d3v1c3"])"));
    EXPECT_EQ(storedGuest(), (QVariantMap{{"userName", "Pat"}, {"avatarId", 1}}));

    // The mark of the finished check would by itself stop another one. It is removed so that the
    // unchanged call count below is due to the id.
    LSObject::instance().remove(LSObject::DEVICE_ID_CHECKED);
    Model::setDeviceId(QStringLiteral(""));
    context.bus().dispatchNew<StartupEvent>(StartupEvent::CHECK_DEVICE_ID);
    clock->advance(2000);
    EXPECT_EQ(gameCalls().size(), 1u);
}

// A reply whose account has no name, or a "user" that is no name (a structure or a flag would
// otherwise become a guest called "[object Object]" or "true", logged in at once at every start).
TEST_F(LoginCommands, ADeviceCheckWithoutANameMarksOnlyTheCheck) {
    for (const char* result : {R"({})", R"({"user":{"a":{"b":1}}})", R"({"user":[1,2]})", R"({"user":true})",
                               R"({"user":""})", R"({"user":null})"}) {
        SCOPED_TRACE(result);
        // Clears what the previous answer left. A remaining DEVICE_ID_CHECKED would keep the next
        // check from calling the server, and that answer would go untested.
        for (const QString& key : {LSObject::DEVICE_ID_CHECKED, LSObject::GUEST_USER, LSObject::GUEST_USER_HAS_HISTORY})
            LSObject::instance().remove(key);
        serve([result](const Json&, const HttpRequest&) {
            return reply(Json{{"_returnCode", 0}, {"result", Json::parse(result)}});
        });
        context.bus().dispatchNew<StartupEvent>(StartupEvent::CHECK_DEVICE_ID);
        clock->advance(2000);
        // An answer without a usable name still counts as a finished check; only the guest and the
        // history flag are held back.
        EXPECT_EQ(LSObject::instance().getObject(LSObject::DEVICE_ID_CHECKED), true);
        EXPECT_FALSE(LSObject::instance().getObject(LSObject::GUEST_USER).isValid());
        EXPECT_FALSE(LSObject::instance().getObject(LSObject::GUEST_USER_HAS_HISTORY).isValid());
    }
}

}  // namespace
