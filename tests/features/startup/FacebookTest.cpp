// The Facebook session, the Facebook button's login, the profile read with "me", the Graph queue
// and the Facebook texts.

#include "LoginFixture.h"

#include "core/contracts/IProfileModel.h"
#include "core/events/StartupEvent.h"
#include "core/records/CardNumberVO.h"
#include "core/records/PowerupDTO.h"
#include "core/util/Model.h"
#include "features/startup/commands/BootstrapConfigurationCommand.h"
#include "features/startup/util/FBGraphQueue.h"
#include "features/startup/util/FBSupport.h"
#include "features/startup/util/MobileBackgroundExecutionManager.h"
#include "features/startup/util/MobileFacebookSessionManager.h"
#include "platform/Settings.h"

#include <QTimeZone>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Adds two shorthands to LoginTest. The tests play both sides: they press the button or call the
// session manager, then answer for Facebook by emitting its signals by hand, so a dialog stays
// open until the test ends it.
class FacebookLogin : public LoginTest {
protected:
    void pressFacebook() { context.bus().dispatchNew<StartupEvent>(StartupEvent::BEGIN_FACEBOOK_LOGIN_EXTERNAL); }
    // Looks the manager up on each call. The tests log in through one call and check the state
    // through the next, so the injector has to hand out the same instance each time.
    std::shared_ptr<MobileFacebookSessionManager> session() { return get<MobileFacebookSessionManager>(); }
};

TEST_F(FacebookLogin, TheButtonLogsInThroughTheDialogAndStartsTheGameServerLogin) {
    pressFacebook();
    EXPECT_EQ(facebook->authenticateCalls, 1);
    EXPECT_EQ(facebook->asked, "email,user_birthday,user_friends");
    EXPECT_FALSE(get<MobileBackgroundExecutionManager>()->enabled()) << "off while the dialog is up";
    EXPECT_EQ(get<MobileBackgroundExecutionManager>()->transientState(), "FACEBOOK LOGIN");

    // Only "email" is granted out of the three permissions asked for, which is what sets off the
    // second request for user_friends below.
    facebook->succeed(QStringLiteral("EAAnew"), {"email"});
    // List equality also checks order: the dialog's success is reported before the game-server
    // login starts.
    EXPECT_EQ(startupManager->calls, (QStringList{"facebook success", "bingo facebook"}));
    EXPECT_EQ(Model::fbSessionId(), "EAAnew");
    EXPECT_TRUE(session()->isCurrentlyLoggedIn());
    EXPECT_TRUE(get<MobileBackgroundExecutionManager>()->enabled());
    EXPECT_EQ(get<MobileBackgroundExecutionManager>()->transientState(), "");
    // The friends permission was not granted: it is asked for again.
    EXPECT_EQ(facebook->permissionRequests, 1);
    Q_EMIT facebook->permissionsRefused({"user_friends"});
    EXPECT_FALSE(session()->hasFriendsPermission());

    // Facebook ending the session later logs the player out implicitly.
    Q_EMIT facebook->sessionInvalidated();
    // The flag is false for an implicit logout and true for an explicit one; the one-element list
    // also proves there was a single logout.
    EXPECT_EQ(startupSequence->logouts, QList<bool>{false});
}

TEST_F(FacebookLogin, ACancelledOrFailedDialogGivesTheScreenBack) {
    // Both outcomes run against the same fixture, so the recorded calls are cleared on each pass.
    // The second pass also shows that a cancelled dialog does not block the next press.
    for (const bool cancel : {true, false}) {
        startupManager->calls.clear();
        pressFacebook();
        if (cancel)
            Q_EMIT facebook->loginCancelled();
        else
            Q_EMIT facebook->loginFailed();
        EXPECT_EQ(startupManager->calls, QStringList{"facebook fail"});
        EXPECT_FALSE(session()->isCurrentlyLoggedIn());
        EXPECT_FALSE(session()->isNativelyLoggedIn());
    }
}

// A stored Facebook login resumed at start whose dialog is cancelled gives the login screen back;
// logging in from that screen then starts one game-server login, not two.
TEST_F(FacebookLogin, ACancelledResumedLoginGivesTheScreenBackAndLeavesNothingPending) {
    LastLogin stored;
    stored.loginType = LastLogin::FACEBOOK_TYPE;
    stored.logoutType = LastLogin::LOGOUT_IMPLICIT;
    get<LastLoginStore>()->save(stored);
    // The command is run directly, without the button's event, so nothing is reported to the
    // start-up manager until the dialog is answered.
    context.injector().make<startup::BootstrapConfigurationCommand>()->execute();
    EXPECT_EQ(facebook->authenticateCalls, 1);
    EXPECT_TRUE(startupManager->calls.isEmpty());

    Q_EMIT facebook->loginCancelled();
    // A resumed login that is cancelled ends in "beginExplicitLogin", not in the "facebook fail"
    // that follows a press of the button.
    EXPECT_EQ(startupManager->calls, QStringList{"beginExplicitLogin"});

    startupManager->calls.clear();
    pressFacebook();
    facebook->succeed(QStringLiteral("EAAnew"), {"email"});
    // The exact list matters: a listener left over from the cancelled resume would add a second
    // "bingo facebook" here.
    EXPECT_EQ(startupManager->calls, (QStringList{"facebook success", "bingo facebook"}));
}

// The button never leaves the screen without its buttons: without Facebook on the device it
// reports the failure, and a session already in use logs in to the game server with its token.
TEST_F(FacebookLogin, TheButtonAlwaysEndsInAnOutcome) {
    facebook->supported = false;
    pressFacebook();
    EXPECT_EQ(startupManager->calls, QStringList{"facebook fail"});
    EXPECT_EQ(facebook->authenticateCalls, 0);

    facebook->supported = true;
    // Logging in through the session manager opens the one dialog this test counts. The counter is
    // never reset: 0 after the unsupported press, 1 from here on, and still 1 after the next
    // press.
    session()->login();
    facebook->succeed(QStringLiteral("EAAheld"), {"user_friends"});
    startupManager->calls.clear();
    pressFacebook();
    EXPECT_EQ(facebook->authenticateCalls, 1) << "no second dialog";
    EXPECT_EQ(startupManager->calls, (QStringList{"facebook success", "bingo facebook"}));
    EXPECT_EQ(Model::fbSessionId(), "EAAheld");

    // However often the player logged in, Facebook ending the session logs them out once.
    pressFacebook();
    // Sent twice, after two presses on the held session: neither a listener added per login nor a
    // repeated signal may produce a second logout.
    Q_EMIT facebook->sessionInvalidated();
    Q_EMIT facebook->sessionInvalidated();
    EXPECT_EQ(startupSequence->logouts, QList<bool>{false});
}

TEST_F(FacebookLogin, AnOpenNativeSessionIsTakenOverWithoutADialog) {
    facebook->authenticated = true;
    facebook->token = QStringLiteral("EAAcached");
    facebook->granted = {"user_friends"};
    std::vector<QString> notices;
    auto heardNotice = session()->notices().on(FacebookSessionEvent::LOGGED_IN,
                                               [&](const EventPtr& event) { notices.push_back(event->type()); });
    // With true the open session is adopted quietly: its token and permissions are taken over, but
    // LOGGED_IN is not sent.
    session()->login(true);
    EXPECT_TRUE(session()->isCurrentlyLoggedIn());
    EXPECT_EQ(session()->currentToken(), "EAAcached");
    EXPECT_TRUE(notices.empty()) << "no notice at start-up";
    EXPECT_EQ(facebook->authenticateCalls, 0);
    EXPECT_TRUE(session()->hasFriendsPermission());
}

TEST_F(FacebookLogin, LogoutAnswersWhetherANativeLogoutWasAsked) {
    // Nothing is logged in yet, so the answer is false. The count of 1 further down covers both
    // logout calls, which shows that this one asked for no native logout.
    EXPECT_FALSE(session()->logout());
    session()->login();
    facebook->succeed(QStringLiteral("EAAx"), {"user_friends"});
    // Recorded only so that the last check can show that logout forgets permission results too.
    session()->registerPublishPermissionResult("publish_actions");
    EXPECT_TRUE(session()->logout());
    EXPECT_EQ(facebook->logoutCalls, 1);
    EXPECT_FALSE(session()->isNativelyLoggedIn());
    EXPECT_FALSE(session()->hasPermissionStatus("publish_actions"));
}

TEST_F(FacebookLogin, TheProfileIsReadWithMeAndAnErrorClearsIt) {
    FBSupport::useSettings([] {
        Settings settings;
        settings.set("facebookGraphUrl", "https://graph.example.test/");
        return settings;
    }());
    // The slash is there to test the escaping: it must arrive as %2F in the query.
    Model::setFbSessionId(QStringLiteral("EAA/secret"));
    QList<QUrl> asked;
    // The handler captures this by reference, so assigning a new text later changes the next reply
    // without installing another handler.
    QByteArray answer = R"({"id":"100004","name":"Robin Ashdown","first_name":"Robin"})";
    http->setHandler([&](const HttpRequest& request) {
        asked << request.url;
        return HttpReply{HttpReply::Error::None, 200, answer, {}};
    });
    auto profile = get<IProfileModel>();
    context.bus().dispatchNew<StartupEvent>(StartupEvent::GET_FACEBOOK_USER);
    clock->advance(100);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].toString(QUrl::FullyEncoded),
              "https://graph.example.test/me?fields=id,name,first_name,last_name,gender,birthday,email,location,"
              "third_party_id,link,locale&access_token=EAA%2Fsecret");
    EXPECT_EQ(profile->facebookUser()["first_name"], "Robin");

    // The reply still has HTTP status 200; the error is only in the body, and it must replace the
    // profile read before with null.
    answer = R"({"error":{"message":"expired","code":190}})";
    context.bus().dispatchNew<StartupEvent>(StartupEvent::GET_FACEBOOK_USER);
    clock->advance(100);
    EXPECT_TRUE(profile->facebookUser().is_null());
}

TEST_F(FacebookLogin, TheGraphQueueSendsOneAtATimeAndRecordsThePermissions) {
    auto queue = get<FBGraphQueue>();
    QStringList answered;
    queue->addQueuedRequest("me/feed", "POST", {{"message", "hi"}}, "publish_actions",
                            [&](const Json&) { answered << "feed"; });
    // Waits behind the first request although both were added in a row; only me/feed has been sent
    // at this point.
    queue->addQueuedRequest("me/scores", "POST", {}, "publish_actions", [&](const Json&) {
        answered << "scores";
        // A request added by a callback waits its turn.
        queue->addQueuedRequest("me/invitable_friends", "GET", {}, "user_friends",
                                [&](const Json& friends) { answered << toQString(friends["data"].dump()); });
    });
    EXPECT_EQ(facebook->graphPaths, QStringList{"me/feed"});
    // A failure still runs the request's callback, marks the permission named with the request as
    // denied, and lets the next request go out.
    Q_EMIT facebook->requestFailed(200, "denied", "{}");
    EXPECT_TRUE(session()->isDenied("publish_actions"));
    EXPECT_EQ(facebook->graphPaths, (QStringList{"me/feed", "me/scores"}));
    // Success for the same permission turns the earlier denial into a grant. The request added
    // inside this callback is then sent as the third.
    Q_EMIT facebook->requestAnswered(0, {}, R"({"success":true})");
    EXPECT_TRUE(session()->isPermitted("publish_actions"));
    EXPECT_FALSE(session()->isDenied("publish_actions"));
    EXPECT_EQ(facebook->graphPaths.size(), 3);
    Q_EMIT facebook->requestAnswered(0, {}, R"({"data":[]})");
    EXPECT_EQ(answered, (QStringList{"feed", "scores", "[]"}));
    EXPECT_FALSE(queue->busy());
}

TEST(FacebookTexts, PlacesTokensLinksAndCards) {
    // The last digit alone does not decide the ending: 21 gives "21st" and 101 gives "101st", but
    // 11 and 111 take "th".
    const std::vector<std::pair<quint32, const char*>> places{
        {0, "0th"},   {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},
        {11, "11th"}, {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},
        {23, "23rd"}, {100, "100th"}, {101, "101st"}, {111, "111th"}, {121, "121st"}};
    for (const auto& [place, text] : places) EXPECT_EQ(FBSupport::getPlaceString(place), text) << place;
    // Only the first token is replaced; the second stays in the text.
    EXPECT_EQ(FBSupport::replacePlayerToken("%PLAYER% beat %PLAYER%", "Ann"), "Ann beat %PLAYER%");
    EXPECT_EQ(FBSupport::replacePlaceToken("came %PLACE%", 2), "came 2nd");
    // A user without a gender gets "her".
    EXPECT_EQ(FBSupport::possessivePronoun({}), "her");
    EXPECT_EQ(FBSupport::possessivePronoun({{"gender", "male"}}), "his");
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(1798416000500, Qt::UTC);
    // 1798416000500 ms is 1798416000.5 s, and the half second goes up to 1798416001. The offset is
    // passed in seconds and written in minutes: 7200 / 60 = 120, and -18000 / 60 = -300 keeps its
    // sign.
    EXPECT_EQ(FBSupport::getURLTimestampSubstring(at, 7200), "/ts/1798416001/tso/120");
    EXPECT_EQ(FBSupport::getURLTimestampSubstring(at, -18000), "/ts/1798416001/tso/-300");

    auto square = [](qint32 number, qint32 powerup, bool daubed) {
        auto vo = std::make_shared<CardNumberVO>(number);
        // A powerup of 0 means none, so the setter is skipped and the square keeps its initial
        // kind.
        if (powerup) vo->setPowerupKind(powerup);
        vo->setDaubed(daubed);
        return vo;
    };
    // Each square becomes a letter, an X and its number, joined by %7C, the escaped form of "|".
    // The undaubed 7 gets "o"; 22 and 41 are both daubed yet get "z" and "d", so the coin square
    // has a letter of its own.
    EXPECT_EQ(FBSupport::getEncodedCard({square(7, 0, false), square(22, PowerupDTO::COIN_SQUARE, true),
                                         square(41, PowerupDTO::DOUBLE_DAUB, true)}),
              "oX7%7CzX22%7CdX41");
    EXPECT_EQ(FBSupport::getEncodedCard({}), "");
}

}  // namespace
