// The slot machine on the dev server, from the lobby: a machine opens on its own screen, a spin
// lands the reels on the server's grid and leaves the balance at the server's; leaving in the middle
// of a spin starts nothing more. Pictures of the machine on both layouts.

#include "SlotsFixture.h"
#include "features/lobby/LobbyDrive.h"

#include "core/contracts/ISlotsGameModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/SlotsEvent.h"
#include "core/records/SlotSymbolDTO.h"
#include "features/slots/views/ClassicSlotsGpuComponent.h"
#include "features/slots/views/ClassicSlotsScreen.h"
#include "features/slots/views/SlotsAssetLoader.h"
#include "ui/gpu/reels/ReelEngine.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class SlotsJourney : public ::testing::TestWithParam<FormFactor> {
protected:
    void SetUp() override {
        SlotsAssetLoader::resetAll();
        // No broker here: the machine's tournament and chat channels are only recorded.
        drive.driver.app().context().injector().mapValue<IBroadcastServer>(std::make_shared<RecordingBroadcast>());
        drive.login(QStringLiteral("Ann_1"));
        account = drive.driver.server().store().account(drive.get<IProfileModel>()->userId().toLongLong());
        ASSERT_TRUE(account);
        drive.get<IProfileModel>()->setCoin(qint32(account->coins));
        drive.get<IProfileModel>()->dispatchModelUpdated();
        spins = drive.bus().on(SlotsEvent::START_SPIN, [this](const EventPtr&) { ++started; });
    }

    // Opens the first machine of the slots lobby and waits for its reels.
    ClassicSlotsScreen* openMachine() {
        drive.driver.tap(QStringLiteral("classicSlotsLobbyButton"));
        drive.driver.tap(QStringLiteral("item0"));
        for (int i = 0; i < 40 && !(screen() && screen()->hasFullView()); ++i) drive.driver.advance(250);
        return screen();
    }
    ClassicSlotsScreen* screen() { return ClassicSlotsGpuComponent::gpuScreen(); }
    qint64 serverCoins() {
        return drive.driver.server().store().account(drive.get<IProfileModel>()->userId().toLongLong())->coins;
    }
    QString shown(int reel, int row) {
        Reel* view = screen()->reelMatrix()->reel(reel);
        return screen()->strips()[std::size_t(reel)].names.value(view->rowPosition(row));
    }

    LobbyDrive drive{GetParam()};
    std::optional<devserver::Account> account;
    Subscription spins;
    int started = 0;
};

TEST_P(SlotsJourney, ASpinLandsOnTheServersGridAndTheBalanceIsTheServers) {
    ClassicSlotsScreen* machine = openMachine();
    ASSERT_TRUE(machine);
    ASSERT_TRUE(machine->hasFullView());
    auto model = drive.get<ISlotsGameModel>();
    EXPECT_EQ(model->reels().size(), 3u);
    drive.driver.shot("slots");

    const qint64 before = serverCoins();
    drive.driver.tap(QStringLiteral("spinButton"));
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(machine->isSpinning());
    // The bet leaves the balance shown at once.
    EXPECT_EQ(drive.get<IProfileModel>()->coin(), before - qint64(model->currentBetAmount()));
    drive.driver.advance(5000);
    ASSERT_FALSE(machine->isSpinning());
    const auto grid = model->currentState();
    ASSERT_EQ(grid.size(), 3u);
    for (int reel = 0; reel < 3; ++reel)
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(shown(reel, row), grid[std::size_t(reel)][std::size_t(row)]->name) << reel << "," << row;
    // After the win (if any) has played, the balance is the server's.
    drive.driver.advance(6000);
    EXPECT_EQ(drive.get<IProfileModel>()->coin(), serverCoins());
    drive.driver.shot("slots-spun");
}

TEST_P(SlotsJourney, LeavingDuringASpinLosesNothingAndStartsNothing) {
    ClassicSlotsScreen* machine = openMachine();
    ASSERT_TRUE(machine && machine->hasFullView());
    // Auto spin running, then back to the lobby in the middle of a spin.
    drive.driver.tap(QStringLiteral("autoSpinButton"));
    EXPECT_EQ(started, 1);
    drive.driver.advance(700);
    drive.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::EXIT_ROOM));
    drive.driver.advance(15000);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(machine->isVisible());
    EXPECT_FALSE(drive.get<ISlotsGameModel>()->isAutoSpinRunning());
    EXPECT_EQ(drive.get<IProfileModel>()->coin(), serverCoins());
}

INSTANTIATE_TEST_SUITE_P(Shots, SlotsJourney, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
