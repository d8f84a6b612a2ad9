// A first guest on the real start, from the login screen to the lobby: the daily bonus that is ready
// at login opens over the lobby, and the bar holds the bonus back until its popup closes. The
// pictures of the first lobby (also in Russian and French, switched while it shows) and of the bonus
// popup come from this run.

#include "app/Main.h"
#include "devserver/lib/DevServer.h"
#include "features/lobby/views/CurrencyButton.h"
#include "features/lobby/views/DailyBonusPopup.h"
#include "features/lobby/views/NavigationComponent.h"
#include "features/startup/views/BingoPreloader.h"
#include "support/Driver.h"
#include "support/FakeHttp.h"
#include "support/ServerHttp.h"
#include "support/Welcome.h"

#include <gtest/gtest.h>
#include <QQuickItem>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// The server's answers with the player holding 500 tokens, 125 of them the bonus that is ready.
void holdFiveHundredTokensWithABonusOf125(Driver& driver) {
    devserver::DevServer& server = driver.useDevServer();
    driver.http().setHandler([&server](const HttpRequest& request) {
        HttpReply reply = answerFromServer(server, request);
        Json body = Json::parse(reply.body.toStdString(), nullptr, false);
        if (!body.is_object() || !body.contains("result") || !body["result"].is_object()) return reply;
        Json& result = body["result"];
        if (result.contains("user") && result["user"].is_object()) {
            result["user"]["token"] = 500;
            result["user"]["tokens"] = 500;
        }
        if (result.contains("dailyBonus"))
            result["dailyBonus"] = Json::parse(R"({"in":0,"amounts":{"base":{"tokens":125,"coins":0}},)"
                                               R"("next":{"in":86400,"amounts":{"base":{"tokens":10,"coins":500}}}})");
        reply.body = QByteArray::fromStdString(body.dump());
        return reply;
    });
}

quint32 tokensShown(Driver& driver) {
    auto* bar = qobject_cast<NavigationComponent*>(driver.app().main()->navigationBar());
    auto* button = bar ? bar->part<CurrencyButton>(QStringLiteral("tokenButton")) : nullptr;
    return button ? button->currencyValue() : 0;
}

class ShotsFirstLobby : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsFirstLobby, AReadyBonusIsHeldBackOnTheBarUntilItsPopupCloses) {
    Driver driver(GetParam());
    holdFiveHundredTokensWithABonusOf125(driver);
    driver.start();
    driver.advance(2000);
    registerGuest(driver, QStringLiteral("Ann_1"));
    driver.advance(10000);

    EXPECT_EQ(driver.app().main()->preloader()->parentItem(), nullptr) << "the loading screen has gone";
    ASSERT_NE(driver.find(QStringLiteral("collectButton")), nullptr) << "the ready bonus opens its popup";
    EXPECT_EQ(tokensShown(driver), 375u);
    DailyBonusPopup* popup = nullptr;
    for (QQuickItem* item = driver.find(QStringLiteral("collectButton")); item && !popup; item = item->parentItem())
        popup = qobject_cast<DailyBonusPopup*>(item);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->totalTokens(), 125) << "the popup shows the bonus of the login";
    driver.shot(QStringLiteral("daily-bonus"));

    driver.tap(QStringLiteral("collectButton"));
    driver.advance(3000);
    EXPECT_EQ(driver.find(QStringLiteral("collectButton")), nullptr);
    closeWelcome(driver);
    EXPECT_EQ(tokensShown(driver), 500u);
    ASSERT_NE(driver.find(QStringLiteral("lobbyComponent")), nullptr);
    driver.shotInLanguages(QStringLiteral("lobby-first"));
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsFirstLobby, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
