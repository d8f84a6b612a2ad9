// The stored last login: what a first run reads, what a save writes through, and how the readers
// take records that lack a key.

#include "LoginFixture.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class LastLoginRecord : public LoginTest {};

TEST_F(LastLoginRecord, AFirstRunReadsNothingKnownAndWritesNothingUntilASave) {
    LastLoginStore store;
    const LastLogin first = store.retrieve();
    EXPECT_EQ(first.loginType, "unknownType");
    EXPECT_EQ(first.logoutType, "logoutNone");
    EXPECT_FALSE(LSObject::instance().getObject(LSObject::LAST_LOGIN).isValid());
    EXPECT_EQ(first.toString(), "LastLogin: logged in :unknownType, logged out:logoutNone");

    LastLogin guest;
    guest.loginType = LastLogin::GUEST_TYPE;
    store.save(guest);
    const QVariantMap stored = LSObject::instance().getObject(LSObject::LAST_LOGIN).toMap();
    EXPECT_EQ(stored.keys(), (QStringList{"data", "loginType", "logoutType"}));
    EXPECT_EQ(stored.value("loginType"), "guestType");
    EXPECT_EQ(stored.value("logoutType"), "logoutNone");

    // A logout keeps the login type; the next run reads both from the store.
    store.saveLogoutType(LastLogin::LOGOUT_EXPLICIT);
    LastLoginStore nextRun;
    EXPECT_EQ(nextRun.loginType(), "guestType");
    EXPECT_EQ(nextRun.logoutType(), "logoutExplicit");
}

TEST_F(LastLoginRecord, TheRunKeepsItsRecordAndAWriteByAnotherRouteIsSeenOnlyNextRun) {
    LastLoginStore store;
    LastLogin facebookLogin;
    facebookLogin.loginType = LastLogin::FACEBOOK_TYPE;
    store.save(facebookLogin);
    LSObject::instance().add(LSObject::LAST_LOGIN, QVariantMap{{"loginType", "guestType"}});
    EXPECT_EQ(store.loginType(), "facebookType");
    EXPECT_EQ(LastLoginStore().loginType(), "guestType");
}

TEST_F(LastLoginRecord, MissingOrUnknownFieldsReadAsNothingKnown) {
    LSObject::instance().add(LSObject::LAST_LOGIN, QVariantMap{{"loginType", "someoneElsesType"}});
    LastLoginStore store;
    EXPECT_EQ(store.retrieve().logoutType, "");
    EXPECT_EQ(store.loginType(), "unknownType");
    EXPECT_EQ(store.logoutType(), "logoutNone");
}

}  // namespace
