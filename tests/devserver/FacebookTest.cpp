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

// Connects the desktop Facebook extension to the dev server inside one process: FakeHttp hands
// each request to a function that answers from the server, and the tests move the clock by hand
// before they look at the outcome. The log-in tests go through the extension and its signals. The
// refusal, sharing and upload tests call facebook::graph and facebook::login directly, then check
// the status and what the server kept in facebookShares() and photos(). A token ties the two sides
// together, as it decides under which user a share or photo is filed.
class FacebookStandIn : public ServerTest {
protected:
    // ServerTest's own set-up runs first, as the steps after it build on the fixture's clock and
    // server.
    void SetUp() override {
        ServerTest::SetUp();
        // The function captures the fixture and looks up server when a request arrives, so it
        // answers from the server the test itself inspects.
        http = std::make_shared<caldmere::testing::FakeHttp>(clock, [this](const HttpRequest& request) {
            return caldmere::testing::answerFromServer(*server, request);
        });
        extension =
            std::make_unique<DesktopFacebook>(http, clock, QUrl("http://127.0.0.1:8470/facebook/login"),
                                              QUrl("http://127.0.0.1:8470/graph/"), "100004000000001", "Robin Ashdown");
    }
    // Kept as a member so that a test can build a second extension on the same connection.
    std::shared_ptr<caldmere::testing::FakeHttp> http;
    std::unique_ptr<DesktopFacebook> extension;
};

TEST_F(FacebookStandIn, TheDialogLogsInAndTheTokenIsAGameServerLogin) {
    int loggedIn = 0;
    // Connected before authenticate, so a signal sent at once would be counted too. The count must
    // be exactly 1, which also catches a log-in announced twice.
    QObject::connect(extension.get(), &Facebook::loggedIn, [&] { ++loggedIn; });
    extension->authenticate("email,user_birthday,user_friends");
    clock->advance(100);
    ASSERT_EQ(loggedIn, 1);
    EXPECT_TRUE(extension->isAuthenticated());
    EXPECT_TRUE(extension->isPermissionGranted("user_friends"));
    // The token the extension holds after the dialog is passed on unchanged, and the game server
    // must find the same user's name behind it.
    const Json reply = call("LoginService", "loginAsFacebookUser", {jsonText(extension->accessToken())});
    EXPECT_EQ(reply["_returnCode"], 0);
    EXPECT_EQ(reply["result"]["user"]["name"], "Robin Ashdown");

    QByteArray me;
    // An answer with a code other than 0 leaves me empty, and parsing empty text throws, so a
    // failed request cannot pass as a user.
    QObject::connect(extension.get(), &Facebook::requestAnswered,
                     [&](int code, const QString&, const QByteArray& data) { me = code == 0 ? data : QByteArray(); });
    extension->graphRequest("me", "GET", {{"fields", "id,name,first_name"}}, {});
    clock->advance(100);
    const Json user = Json::parse(me.toStdString());
    EXPECT_EQ(user["id"], "100004000000001");
    EXPECT_EQ(user["first_name"], "Robin");
}

TEST_F(FacebookStandIn, AnUnknownTokenOrALogInWithoutAUserIsRefused) {
    // Called without HTTP, so the host in the address is a placeholder; what counts is the token
    // in its query.
    const auto unknown = facebook::graph(*server, "me", "GET", QUrl("http://x/graph/me?access_token=dev-nope"), {});
    EXPECT_EQ(unknown.status, 400);
    EXPECT_EQ(unknown.body["error"]["code"], 190);
    EXPECT_EQ(facebook::login(*server, "name=Nobody").status, 400);

    // Declared before the extension, so the counter outlives the object whose signal writes to it.
    int failed = 0;
    DesktopFacebook nobody(http, clock, QUrl("http://127.0.0.1:8470/facebook/login"),
                           QUrl("http://127.0.0.1:8470/graph/"), QString(), QString());
    QObject::connect(&nobody, &Facebook::loginFailed, [&] { ++failed; });
    EXPECT_FALSE(nobody.isSupported());
    // Even when log-in is not supported, authenticate must report loginFailed, once, so that a
    // caller waiting for an outcome gets one.
    nobody.authenticate("email");
    clock->advance(100);
    EXPECT_EQ(failed, 1);
}

TEST_F(FacebookStandIn, AWinIsSharedAsAWallPostAndAStoryUnderTheTokensUser) {
    const QString token =
        server->issueFacebookToken(QStringLiteral("100004000000001"), QStringLiteral("Robin Ashdown"));
    // Here the token travels in the form body; the photo test puts it in the address, and graph
    // accepts both.
    const QByteArray form = "access_token=" + token.toUtf8();
    const auto post = facebook::graph(*server, "me/feed", "POST", QUrl("http://x/graph/me/feed"),
                                      form + "&message=I%20won%201st%20place%20in%20Paris!");
    ASSERT_EQ(post.status, 200) << post.body.dump();
    const auto story =
        facebook::graph(*server, "me/caldmere:win", "POST", QUrl("http://x/graph/me/caldmere:win"), form + "&place=1");
    ASSERT_EQ(story.status, 200) << story.body.dump();
    EXPECT_NE(story.body["id"], post.body["id"]);
    // Stops the test if a share is missing, since the checks below index the list, which holds the
    // shares in the order they were posted.
    ASSERT_EQ(server->facebookShares().size(), 2u);
    EXPECT_EQ(server->facebookShares()[0].kind, "feed");
    // The fields come back percent-decoded, "%20" as a space, and without the access token. The
    // kind is the path after "me/", so "me/feed" is kept as "feed".
    EXPECT_EQ(server->facebookShares()[0].fields, (Json{{"message", "I won 1st place in Paris!"}}));
    EXPECT_EQ(server->facebookShares()[1].kind, "caldmere:win");
    EXPECT_EQ(server->facebookShares()[1].facebookId, "100004000000001");
    EXPECT_EQ(server->facebookShares()[1].fields, (Json{{"place", "1"}}));

    // No token, no share; a story without its object, or of a kind the game does not tell, neither.
    EXPECT_EQ(facebook::graph(*server, "me/feed", "POST", QUrl("http://x/graph/me/feed"), "message=hi").status, 400);
    EXPECT_EQ(facebook::graph(*server, "me/caldmere:win", "POST", QUrl("http://x/"), form).status, 400);
    // The place is sent here, so the unknown kind is the only thing wrong, and it gives 404 where
    // a lacking token or field gives 400.
    EXPECT_EQ(facebook::graph(*server, "me/caldmere:lose", "POST", QUrl("http://x/"), form + "&place=1").status, 404);
    EXPECT_EQ(server->facebookShares().size(), 2u);
}

TEST_F(FacebookStandIn, APhotoUploadKeepsTheFormsFileUnderTheTokensUser) {
    const QString token =
        server->issueFacebookToken(QStringLiteral("100004000000001"), QStringLiteral("Robin Ashdown"));
    // The body is a multipart form, so the token goes in the query, percent-encoded to keep its
    // characters from being read as part of the address.
    const QUrl address("http://x/graph/me/photos?access_token=" + QUrl::toPercentEncoding(token));
    // The bytes hold a line break followed by two dashes, the start of a delimiter, so a parser
    // that does not compare the whole boundary would cut the file short. The length is 2 + 2 + 18
    // + 2 + 2 = 26 and must follow any change to the text.
    const QByteArray file("\xff\xd8\r\n--not-the-boundary\r\n\xff\xd9", 26);
    const QByteArray b = "qwertyuiopasdfghjklxcvbnmqwertyu";
    // Three parts, of which only the one with a filename attribute is a file. No content type is
    // passed to graph, so the boundary has to be found in the body itself. The line break before
    // each later delimiter belongs to the delimiter and must not end up in the file.
    const QByteArray body = "--" + b + "\r\nContent-Disposition: form-data; name=\"Filename\"\r\n\r\nimage.jpg\r\n--" +
                            b + "\r\nContent-Disposition: form-data; name=\"image\"; filename=\"image.jpg\"\r\n" +
                            "Content-Type: application/octet-stream\r\n\r\n" + file + "\r\n--" + b +
                            "\r\nContent-Disposition: form-data; name=\"Upload\"\r\n\r\nSubmit Query\r\n--" + b + "--";
    const auto upload = facebook::graph(*server, "me/photos", "POST", address, body);
    ASSERT_EQ(upload.status, 200) << upload.body.dump();
    ASSERT_EQ(server->photos().size(), 1u);
    EXPECT_EQ(server->photos()[0].facebookId, "100004000000001");
    EXPECT_EQ(server->photos()[0].fileName, "image.jpg");
    // Compared byte for byte, so a line break lost or added at either end fails.
    EXPECT_EQ(server->photos()[0].bytes, file);

    // Without a token, or without a file, nothing is kept.
    EXPECT_EQ(facebook::graph(*server, "me/photos", "POST", QUrl("http://x/graph/me/photos"), body).status, 400);
    // The token is good in this call and the next, so the body alone is at fault: first a closing
    // delimiter with no parts, then text that is no multipart form.
    EXPECT_EQ(facebook::graph(*server, "me/photos", "POST", address, "--" + b + "--").status, 400);
    EXPECT_EQ(facebook::graph(*server, "me/photos", "POST", address, "image bytes").status, 400);
    EXPECT_EQ(server->photos().size(), 1u);
}

}  // namespace
