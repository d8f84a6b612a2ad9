// The slot machine against the dev server: a new player opens the first machine of the slots
// lobby, and a spin takes the bet at once and lands on the server's grid with the server's
// experience.

#include "SlotsFixture.h"

#include "support/ServerHttp.h"
#include "support/Welcome.h"

#include "core/contracts/IBingoStateModel.h"
#include "core/records/SpinResultDTO.h"
#include "devserver/lib/DevServer.h"

#include <gtest/gtest.h>
#include <QQuickItem>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

TEST(SlotsOnTheServer, ANewPlayerOpensAMachineAndSpinsIt) {
    Driver driver;
    auto& server = driver.useDevServer();
    driver.http().setHandler([&server](const HttpRequest& request) { return answerFromServer(server, request); });
    driver.start();
    driver.advance(2000);
    registerGuest(driver, QStringLiteral("Reel_1"));
    driver.advance(10000);
    if (driver.find(QStringLiteral("collectButton"))) {
        driver.tap(QStringLiteral("collectButton"));
        driver.advance(2000);
    }
    closeWelcome(driver);

    auto& context = driver.app().context();
    auto model = context.injector().get<ISlotsGameModel>();
    auto profile = context.injector().get<IProfileModel>();
    context.bus().dispatchNew<SlotsEvent>(SlotsEvent::CONNECTING, QStringLiteral("301"));
    driver.advance(500);
    EXPECT_EQ(context.injector().get<IBingoStateModel>()->currentState(), QStringLiteral("enteredClassicSlotsState"));
    EXPECT_EQ(model->lines(), 5);
    EXPECT_EQ(model->bets(), (std::vector<qint32>{5, 10, 25, 50}));
    ASSERT_EQ(model->reels().size(), 3u);
    ASSERT_EQ(model->currentState().size(), 3u);

    int stops = 0;
    auto hook = context.bus().on(SlotsEvent::STOP_SPIN_ANIMATION, [&](const EventPtr&) { ++stops; });
    const qint32 before = profile->coin();
    const qint32 xp = profile->xp();
    model->setCurrentBetAmount(25);
    context.bus().dispatchNew<SlotsEvent>(SlotsEvent::START_SPIN);
    EXPECT_EQ(profile->coin(), before - 25);
    driver.advance(1000);
    EXPECT_EQ(stops, 1);
    ASSERT_TRUE(model->spinResult());
    ASSERT_TRUE(model->spinResult()->updatedUser);
    EXPECT_EQ(profile->xp(), xp + 10);
    EXPECT_EQ(
        model->spinResult()->updatedUser->coins, before - 25 + model->spinResult()->totalCoinReward + [&] {
            // Free spins' wins are counted as they are played; the server's total has them all.
            qint32 queued = 0;
            if (model->spinResult()->freeSpinsQueue)
                for (const auto& free : *model->spinResult()->freeSpinsQueue) queued += free->currentSpinCoinReward;
            return queued;
        }());
}

}  // namespace
