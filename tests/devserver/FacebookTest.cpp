// The Facebook stand-in: the desktop extension logs in through the dev server's Facebook log-in,
// its token logs in to the game server, and the Graph path "me" answers only a known token.

#include "ServerFixture.h"

#include "devserver/lib/Facebook.h"
#include "platform/extensions/Facebook.h"
#include "support/FakeHttp.h"
#include "support/ServerHttp.h"

using namespace caldmere;
using namespace caldmere::devserver;
using namespace caldmere::devserver::testing;

namespace {

class FacebookStandIn : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        http = std::make_shared<caldmere::testing::FakeHttp>(clock, [this](const HttpRequest& request) {
            return caldmere::testing::answerFromServer(*server, request);
        });
        extension =
            std::make_unique<DesktopFacebook>(http, clock, QUrl("http://127.0.0.1:8470/facebook/login"),
                                              QUrl("http://127.0.0.1:8470/graph/"), "100004000000001", "Robin Ashdown");
    }
    std::shared_ptr<caldmere::testing::FakeHttp> http;
    std::unique_ptr<DesktopFacebook> extension;
};

TEST_F(FacebookStandIn, TheDialogLogsInAndTheTokenIsAGameServerLogin) {
    int loggedIn = 0;
    QObject::connect(extension.get(), &Facebook::loggedIn, [&] { ++loggedIn; });
    extension->authenticate("email,user_birthday,user_friends");
    clock->advance(100);
    ASSERT_EQ(loggedIn, 1);
    EXPECT_TRUE(extension->isAuthenticated());
    EXPECT_TRUE(extension->isPermissionGranted("user_friends"));
    const Json reply = call("LoginService", "loginAsFacebookUser", {jsonText(extension->accessToken())});
    EXPECT_EQ(reply["_returnCode"], 0);
    EXPECT_EQ(reply["result"]["user"]["name"], "Robin Ashdown");

    QByteArray me;
    QObject::connect(extension.get(), &Facebook::requestAnswered,
                     [&](int code, const QString&, const QByteArray& data) { me = code == 0 ? data : QByteArray(); });
    extension->graphRequest("me", "GET", {{"fields", "id,name,first_name"}}, {});
    clock->advance(100);
    const Json user = Json::parse(me.toStdString());
    EXPECT_EQ(user["id"], "100004000000001");
    EXPECT_EQ(user["first_name"], "Robin");
}

TEST_F(FacebookStandIn, AnUnknownTokenOrALogInWithoutAUserIsRefused) {
    const auto unknown = facebook::graph(*server, "me", "GET", QUrl("http://x/graph/me?access_token=dev-nope"), {});
    EXPECT_EQ(unknown.status, 400);
    EXPECT_EQ(unknown.body["error"]["code"], 190);
    EXPECT_EQ(facebook::login(*server, "name=Nobody").status, 400);

    int failed = 0;
    DesktopFacebook nobody(http, clock, QUrl("http://127.0.0.1:8470/facebook/login"),
                           QUrl("http://127.0.0.1:8470/graph/"), QString(), QString());
    QObject::connect(&nobody, &Facebook::loginFailed, [&] { ++failed; });
    EXPECT_FALSE(nobody.isSupported());
    nobody.authenticate("email");
    clock->advance(100);
    EXPECT_EQ(failed, 1);
}

}  // namespace
