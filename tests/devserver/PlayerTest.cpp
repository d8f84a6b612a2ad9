// Accounts, logins, the user record and the daily bonus.

#include "ServerFixture.h"

#include <QTemporaryDir>
#include <QUrl>

using namespace caldmere;
using namespace caldmere::devserver;
using namespace caldmere::devserver::testing;

namespace {

class DevServerGuestLogin : public ServerTest {};

TEST_F(DevServerGuestLogin, ADeviceHasOneAccountAndEachLoginItsOwnSession) {
    const Json first = loginGuest(QStringLiteral("Ann"), QStringLiteral("device-a"), 12);
    const Json second = loginGuest(QStringLiteral("Ann"), QStringLiteral("device-a"), 12);
    ASSERT_EQ(first["_returnCode"], 0);
    EXPECT_FALSE(first.contains("error"));
    EXPECT_EQ(second["result"]["user"]["id"], first["result"]["user"]["id"]);
    EXPECT_NE(second["result"]["sessionId"], first["result"]["sessionId"]);
    EXPECT_EQ(second["result"]["user"]["avatarTemplateId"], 12);
    EXPECT_EQ(first["result"]["userId"], first["result"]["user"]["id"]) << "the session record reads userId";

    const Json other = loginGuest(QStringLiteral("Cy"), QStringLiteral("device-c"), 1);
    EXPECT_NE(other["result"]["user"]["id"], first["result"]["user"]["id"]);

    const Json account = call(QStringLiteral("LoginService"), QStringLiteral("getAccount"), {"device-a"});
    EXPECT_EQ(account["result"]["user"], "Ann");
    const Json none = call(QStringLiteral("LoginService"), QStringLiteral("getAccount"), {"device-z"});
    EXPECT_EQ(none["_returnCode"], 0);
    EXPECT_FALSE(none["result"].contains("user"));
}

TEST_F(DevServerGuestLogin, TheUserIsCompleteAndItsAvatarIsAPicture) {
    const Json user = loginGuest(QStringLiteral("Ann"), QStringLiteral("device-a"), 11)["result"]["user"];
    for (const char* key : {"id",
                            "name",
                            "displayName",
                            "facebookId",
                            "avatarId",
                            "avatarTemplateId",
                            "avatar",
                            "avatarUrl",
                            "token",
                            "tokens",
                            "coin",
                            "coins",
                            "keys",
                            "xp",
                            "level",
                            "bingos",
                            "dailyTokenBonusRate",
                            "dailyCoinBonus",
                            "splitKey",
                            "isNew",
                            "online",
                            "premium",
                            "canGift",
                            "canRequestGifts",
                            "completedTutorial",
                            "completedSlotsTutorial",
                            "isPlatinumSubscriber",
                            "hasEmail",
                            "tokensPerCompletedVideo",
                            "slotGamesPlayed",
                            "slotGamesWon",
                            "classicSlotGamesPlayed",
                            "classicSlotBigWins",
                            "achievementRank",
                            "boosts",
                            "powerUps"})
        EXPECT_TRUE(user.contains(key)) << key;
    // Present at all, these would mark the player as a partner network's.
    for (const char* key : {"qebId", "zurvoId", "tavloId"}) EXPECT_FALSE(user.contains(key)) << key;
    EXPECT_TRUE(user["id"].is_string());
    EXPECT_EQ(user["facebookId"], "");
    EXPECT_EQ(user["level"], 1);
    EXPECT_EQ(user["online"], true);
    EXPECT_EQ(user["powerUps"].size(), 9u);
    EXPECT_EQ(user["tokens"], user["token"]);
    EXPECT_EQ(user["coins"], user["coin"]);

    const QUrl avatar(qText(user["avatarUrl"].get<std::string>()));
    EXPECT_EQ(avatar.host(), QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(avatar.path().startsWith(QStringLiteral("/pictures/")));
    EXPECT_TRUE(server->pictures().resolve(avatar.path().mid(10))) << avatar.toString().toStdString();
    EXPECT_TRUE(avatar.path().endsWith(QStringLiteral("avatar_w2.png")));
}

TEST_F(DevServerGuestLogin, ATakenNameIsChangedAndAnUnfitOneRefusedInTheErrorCode) {
    newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));

    const Json renamed = loginGuest(QStringLiteral("ann"), QStringLiteral("device-b"));
    EXPECT_EQ(renamed["_returnCode"], 0);
    EXPECT_EQ(renamed["error"]["code"], code::UsernameRenamed);
    EXPECT_EQ(renamed["result"]["user"]["name"], "ann2");
    EXPECT_TRUE(renamed["result"].contains("sessionId"));

    // A device's guest keeps its name whatever is typed.
    const Json kept = loginGuest(QStringLiteral("Annabel"), QStringLiteral("device-a"));
    EXPECT_EQ(kept["error"]["code"], code::UsernameRenamed);
    EXPECT_EQ(kept["result"]["user"]["name"], "Ann");

    const QString longName(server->data().guestNameMaxLength + 1, QLatin1Char('x'));
    for (const QString& unfit : {QStringLiteral("ShitHead"), QStringLiteral("  "), longName, QStringLiteral("a\tb")}) {
        const Json refused = loginGuest(unfit, QStringLiteral("device-new"));
        EXPECT_EQ(refused["_returnCode"], 0) << unfit.toStdString();
        EXPECT_EQ(refused["error"]["code"], code::UsernameBadWords) << unfit.toStdString();
        EXPECT_TRUE(refused["result"].is_null());
    }
    EXPECT_FALSE(
        call(QStringLiteral("LoginService"), QStringLiteral("getAccount"), {"device-new"})["result"].contains("user"));
    EXPECT_EQ(loginGuest(QStringLiteral("Dee"), QStringLiteral("device-d"), 19)["_returnCode"], code::InvalidParameter);
    EXPECT_EQ(loginGuest(QStringLiteral("Dee"), QString(), 2)["_returnCode"], code::InvalidParameter);
}

class DevServerFacebookLogin : public ServerTest {};

TEST_F(DevServerFacebookLogin, AnIssuedTokenLogsInItsUserAndOthersFail) {
    const QString token = server->issueFacebookToken(QStringLiteral("1000123456789"), QStringLiteral("Fay Fenn"));
    const Json first = call(QStringLiteral("LoginService"), QStringLiteral("loginAsFacebookUser"), {jsonText(token)});
    ASSERT_EQ(first["_returnCode"], 0) << first.dump();
    EXPECT_EQ(first["result"]["user"]["facebookId"], "1000123456789");
    EXPECT_EQ(first["result"]["user"]["name"], "Fay Fenn");
    EXPECT_FALSE(qText(first["result"]["user"]["avatarUrl"].get<std::string>()).isEmpty());
    const Json again =
        call(QStringLiteral("LoginService"), QStringLiteral("loginAsFacebookUser"), {jsonText(token), {"extra"}});
    EXPECT_EQ(again["result"]["user"]["id"], first["result"]["user"]["id"]);

    EXPECT_EQ(call(QStringLiteral("LoginService"), QStringLiteral("loginAsFacebookUser"), {"made-up"})["_returnCode"],
              code::InvalidUser);
    EXPECT_EQ(call(QStringLiteral("LoginService"), QStringLiteral("loginAsFacebookUser"), {""})["_returnCode"],
              code::EmptyToken);
}

class DevServerProfile : public ServerTest {};

TEST_F(DevServerProfile, SettingsAreKeptAndOnlyTheSessionsOwnPlayerChangesThem) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    const Player bo = newGuest(QStringLiteral("Bo"), QStringLiteral("device-b"));
    const Json saved =
        profileCall(QStringLiteral("saveClientSettings"),
                    {{{"effectsMuted", true}, {"musicMuted", "yes"}, {"voiceMuted", true}, {"x", 1}}, jsonText(ann.id)},
                    ann.session);
    EXPECT_EQ(saved["result"], Json({{"effectsMuted", true}, {"musicMuted", false}, {"voiceMuted", true}}));
    EXPECT_EQ(profileCall(QStringLiteral("getClientSettings"), {jsonText(ann.id)}, ann.session)["result"],
              saved["result"]);

    for (const auto& [method, parameters] : std::vector<std::pair<QString, Json>>{
             {QStringLiteral("saveClientSettings"), Json::array({Json::object(), jsonText(bo.id)})},
             {QStringLiteral("getClientSettings"), Json::array({jsonText(bo.id)})},
             {QStringLiteral("claimDailyBonus"), Json::array({jsonText(bo.id)})},
             {QStringLiteral("updateEmail"), Json::array({"a@b.cd", jsonText(bo.id)})}})
        EXPECT_EQ(profileCall(method, parameters, ann.session)["_returnCode"], code::NoPermission)
            << method.toStdString();

    // Anyone's record can be read, as the friend's profile does.
    EXPECT_EQ(profileCall(QStringLiteral("getProfile"), {jsonText(bo.id)}, ann.session)["result"]["user"]["name"],
              "Bo");
    EXPECT_EQ(profileCall(QStringLiteral("getProfile"), {"999"}, ann.session)["_returnCode"], code::UserNotExists);
}

TEST_F(DevServerProfile, EmailAndTutorialsAreKeptOnTheAccount) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    const Json id = jsonText(ann.id);
    EXPECT_EQ(profileCall(QStringLiteral("updateEmail"), {"not an address", id}, ann.session)["_returnCode"],
              code::InvalidParameter);
    EXPECT_EQ(profileCall(QStringLiteral("updateEmail"), {" ann@example.org ", id},
                          ann.session)["result"]["user"]["hasEmail"],
              true);
    EXPECT_EQ(profileCall(QStringLiteral("completeTutorial"), {"slots", id}, ann.session)["_returnCode"], 0);
    EXPECT_EQ(profileCall(QStringLiteral("skipTutorial"), {"bingo", id}, ann.session)["_returnCode"], 0);
    EXPECT_EQ(profileCall(QStringLiteral("skipTutorial"), {"race", id}, ann.session)["_returnCode"],
              code::InvalidParameter);
    const Json user = profile(ann);
    EXPECT_EQ(user["completedSlotsTutorial"], true);
    EXPECT_EQ(user["completedTutorial"], true);
    EXPECT_EQ(user["dailyTokenBonusRate"], server->data().bonusBase.tokens + server->data().bonusEmail.tokens);
}

TEST_F(DevServerProfile, TheFirstGameTutorialPaysItsBingoAndChestOnceAndASkipPaysNothing) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    const Player bo = newGuest(QStringLiteral("Bo"), QStringLiteral("device-b"));
    const Json before = profile(ann);
    const Json done = profileCall(QStringLiteral("completeTutorial"), {"bingo", jsonText(ann.id)}, ann.session);
    ASSERT_EQ(done["_returnCode"], 0);
    const Json& awards = done["result"]["awards"];
    const int bingoCoins = awards["bingo"]["items"]["coins"];
    const int chestCoins = awards["chest"]["items"]["coins"];
    EXPECT_GT(bingoCoins, 0);
    EXPECT_GT(chestCoins, 0);
    const Json& user = done["result"]["user"];
    EXPECT_EQ(user["completedTutorial"], true);
    EXPECT_EQ(user["coins"].get<int>(), before["coins"].get<int>() + bingoCoins + chestCoins);
    EXPECT_EQ(user["xp"].get<int>(), before["xp"].get<int>() + awards["bingo"]["items"]["xp"].get<int>());

    const Json again = profileCall(QStringLiteral("completeTutorial"), {"bingo", jsonText(ann.id)}, ann.session);
    EXPECT_FALSE(again["result"].contains("awards")) << "a repeated completion pays nothing";
    EXPECT_EQ(again["result"]["user"]["coins"], user["coins"]);

    const Json boBefore = profile(bo);
    const Json skipped = profileCall(QStringLiteral("skipTutorial"), {"bingo", jsonText(bo.id)}, bo.session);
    EXPECT_FALSE(skipped["result"].contains("awards"));
    EXPECT_EQ(skipped["result"]["user"]["coins"], boBefore["coins"]);
    EXPECT_EQ(profileCall(QStringLiteral("completeTutorial"), {"bingo", jsonText(ann.id)}, bo.session)["_returnCode"],
              code::NoPermission)
        << "a player completes only his own tutorial";
}

class DevServerDailyBonus : public ServerTest {};

TEST_F(DevServerDailyBonus, TheFirstLoginPaysTheBonusIntoTheBalancesAndNamesTheNext) {
    const GameData& data = server->data();
    const Json result = loginGuest(QStringLiteral("Ann"), QStringLiteral("device-a"))["result"];
    const Json& bonus = result["dailyBonus"];
    EXPECT_EQ(bonus["in"], 0);
    EXPECT_EQ(bonus["amounts"]["base"]["tokens"], data.bonusBase.tokens);
    EXPECT_EQ(bonus["next"]["in"], data.bonusIntervalMs / 1000);
    EXPECT_EQ(result["user"]["tokens"], data.startTokens + data.bonusBase.tokens);
    EXPECT_EQ(result["user"]["coins"], data.startCoins + data.bonusBase.coins);

    // A later login that day pays nothing, and still names the next bonus.
    clock->advance(3600 * 1000);
    const Json later = loginGuest(QStringLiteral("Ann"), QStringLiteral("device-a"))["result"];
    EXPECT_EQ(later["dailyBonus"]["in"], data.bonusIntervalMs / 1000 - 3600);
    EXPECT_EQ(later["dailyBonus"]["next"]["in"], later["dailyBonus"]["in"]);
    EXPECT_EQ(later["user"]["tokens"], result["user"]["tokens"]);
}

TEST_F(DevServerDailyBonus, AClaimPaysOnlyWhenDueAllowingAnEarlyTimer) {
    const GameData& data = server->data();
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    const Json id = Json::array({jsonText(ann.id)});
    const int tokens = profile(ann)["tokens"];

    const Json early = profileCall(QStringLiteral("claimDailyBonus"), id, ann.session)["result"];
    EXPECT_GT(early["in"].get<int>(), 0);
    EXPECT_GT(early["next"]["in"].get<int>(), 0);
    EXPECT_FALSE(early.contains("user"));

    // The client's timer claims a second or two before the bonus is due.
    clock->advance(data.bonusIntervalMs - 2000);
    const Json status = profileCall(QStringLiteral("getDailyBonusStatus"), id, ann.session)["result"];
    EXPECT_EQ(status["in"], 0);
    EXPECT_GT(status["next"]["in"].get<int>(), 0);
    EXPECT_EQ(profile(ann)["tokens"], tokens);

    const Json paid = profileCall(QStringLiteral("claimDailyBonus"), id, ann.session)["result"];
    EXPECT_EQ(paid["in"], 0);
    EXPECT_GT(paid["next"]["in"].get<int>(), 0);
    EXPECT_EQ(paid["user"]["tokens"], tokens + data.bonusBase.tokens);
    EXPECT_EQ(profile(ann)["tokens"], tokens + data.bonusBase.tokens);
}

TEST(DevServerStore, AccountsAndSessionsOutliveTheServer) {
    QTemporaryDir dir;
    const auto clock = Clock::fake();
    DevServerOptions options;
    options.dataDir = dir.path();
    QString error;
    const auto login = [](DevServer& server, int id) {
        return server.call(Headers{}, Json{{"id", id},
                                           {"serviceName", "LoginService"},
                                           {"methodName", "loginAsGuest"},
                                           {"parameters", {"Ann", "device-a", 5}}});
    };
    Json first;
    {
        auto server = DevServer::open(options, clock, &error);
        ASSERT_TRUE(server) << error.toStdString();
        first = login(*server, 1);
    }
    auto server = DevServer::open(options, clock, &error);
    ASSERT_TRUE(server) << error.toStdString();
    EXPECT_EQ(login(*server, 2)["result"]["user"]["id"], first["result"]["user"]["id"]);
    Headers headers;
    headers.set(SessionHeader, qText(first["result"]["sessionId"].get<std::string>()));
    const Json settings = server->call(headers, Json{{"id", 3},
                                                     {"serviceName", "ProfileService"},
                                                     {"methodName", "getClientSettings"},
                                                     {"parameters", {first["result"]["user"]["id"]}}});
    EXPECT_EQ(settings["_returnCode"], 0) << settings.dump();
}

}  // namespace
