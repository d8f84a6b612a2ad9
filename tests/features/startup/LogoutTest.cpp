// The logout: what it clears, when it closes the Facebook session, and that it only ever ends the
// session it found.

#include "LoginFixture.h"

#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ISessionModel.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/StartupEvent.h"
#include "core/records/SessionDTO.h"
#include "features/startup/Wiring.h"
#include "features/startup/util/MobileFacebookSessionManager.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Adds the logout command to the login context and listens for the three events that a logout
// raises on its way.
class Logout : public LoginTest {
protected:
    Logout() {
        startup::mapLogout(context.commandMap());
        record({QStringLiteral("PostcardEvent::reset"), QStringLiteral("BGameEvent::activateFriendsFunctionality"),
                QStringLiteral("LobbyEvent::lobbyChange")});
    }
    // fbId decides the kind of session: "100004" makes a Facebook player with session id
    // "s-100004", while a null string makes a guest.
    std::shared_ptr<SessionDTO> signInAs(const QString& fbId) {
        auto session = std::make_shared<SessionDTO>();
        session->sessionId = QStringLiteral("s-") + fbId;
        session->fbId = fbId;
        get<ISessionModel>()->setSession(session);
        return session;
    }
    void logout(bool isExplicit) {
        // The event does not say whether the logout is explicit, so the type has to be stored
        // before the dispatch for the command to find it.
        get<LastLoginStore>()->saveLogoutType(isExplicit ? LastLogin::LOGOUT_EXPLICIT : LastLogin::LOGOUT_IMPLICIT);
        context.bus().dispatchNew<StartupEvent>(StartupEvent::LOGOUT_AND_RESET);
    }
    std::shared_ptr<MobileFacebookSessionManager> facebookLoggedIn() {
        // The manager is fetched and asked to log in before succeed() emits its signal; a signal
        // sent earlier would find no listener.
        auto session = get<MobileFacebookSessionManager>();
        session->login();
        facebook->succeed(QStringLiteral("EAAx"), {"user_friends"});
        return session;
    }
};

TEST_F(Logout, AnExplicitLogoutClosesTheFacebookSessionAndAnImplicitOneKeepsIt) {
    auto facebookSession = facebookLoggedIn();
    signInAs(QStringLiteral("100004"));
    // The implicit logout comes first because it leaves the Facebook session open for the explicit
    // one to close.
    logout(false);
    EXPECT_EQ(get<ISessionModel>()->session(), nullptr);
    EXPECT_EQ(facebook->logoutCalls, 0);
    EXPECT_TRUE(facebookSession->isCurrentlyLoggedIn());
    EXPECT_EQ(heard, (QStringList{"PostcardEvent::reset", "BGameEvent::activateFriendsFunctionality",
                                  "LobbyEvent::lobbyChange"}));

    // The first logout removed the session, and without a Facebook player signed in the second
    // would have no reason to close Facebook.
    signInAs(QStringLiteral("100004"));
    logout(true);
    EXPECT_EQ(facebook->logoutCalls, 1);
    EXPECT_FALSE(facebookSession->isNativelyLoggedIn());
}

TEST_F(Logout, AGuestLogoutLeavesFacebookAloneAndTheStoredGuestInPlace) {
    // Facebook is open although the player is a guest, which shows that the logout goes by the
    // session's fbId and not by the extension's state.
    facebookLoggedIn();
    LSObject::instance().add(LSObject::GUEST_USER, QVariantMap{{"userName", "Ann_1"}, {"avatarId", 10}});
    signInAs(QString());
    logout(true);
    EXPECT_EQ(facebook->logoutCalls, 0);
    EXPECT_TRUE(LSObject::instance().getObject(LSObject::GUEST_USER).isValid());
    EXPECT_TRUE(get<IProfileModel>()->isFirstServiceCall());
}

TEST_F(Logout, WhileARoomIsJoinedTheSessionStaysAndANewerOneIsNeverCleared) {
    auto states = get<IBingoStateModel>();
    // The transition is added by hand so that the model can go to GAME_CONNECTING from wherever it
    // stands, without a real room.
    states->addTransition(states->currentState(), BingoStateEvent::GAME_CONNECTING);
    states->changeState(BingoStateEvent::GAME_CONNECTING);
    const auto old = signInAs(QString());
    logout(true);
    EXPECT_EQ(get<ISessionModel>()->session(), old) << "kept until the room is joined";

    // The next login comes first; the room joined later is that login's.
    const auto fresh = signInAs(QString());
    // Ends the wait of the logout that was meant for old. Since fresh has taken its place by now,
    // nothing is cleared.
    context.bus().dispatchNew<Event>(BingoStateEvent::CONNECTED);
    EXPECT_EQ(get<ISessionModel>()->session(), fresh);
}

}  // namespace
