// A slot tournament on the dev server, from the lobby: the machine's join subscribes its channel,
// the screen's panel follows the server's status messages with the player among the bots, and the
// end of the tournament brings the results popup, whose closing pays the server's balances.

#include "SlotsFixture.h"
#include "features/lobby/LobbyDrive.h"

#include "features/slots/views/ClassicSlotsGpuComponent.h"
#include "features/slots/views/ClassicSlotsScreen.h"
#include "features/slots/views/SlotsAssetLoader.h"
#include "features/slots/views/TournamentResultsPopup.h"
#include "features/slots/views/TournamentStatusDisplay.h"
#include "support/OutboxChannel.h"
#include "ui/popups/PopupQueue.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

TEST(SlotTournamentJourney, ThePanelFollowsTheServerAndTheResultsPayOnClose) {
    SlotsAssetLoader::resetAll();
    LobbyDrive drive;
    auto channel = OutboxChannel::install(drive.driver);
    drive.login(QStringLiteral("Ann_1"));
    drive.driver.tap(QStringLiteral("classicSlotsLobbyButton"));
    drive.driver.tap(QStringLiteral("item0"));
    ClassicSlotsScreen* screen = nullptr;
    for (int i = 0; i < 40 && !(screen && screen->hasFullView()); ++i) {
        drive.driver.advance(250);
        screen = ClassicSlotsGpuComponent::gpuScreen();
    }
    ASSERT_TRUE(screen && screen->hasFullView());
    EXPECT_TRUE(channel->channels().contains(QStringLiteral("slots-tournament:301")));

    // The round starts, then runs: the timer counts with each message, the pot and the rows show.
    TournamentStatusDisplay* panel = screen->tournamentPanel();
    ASSERT_NE(panel, nullptr);
    drive.driver.advance(8000);
    EXPECT_EQ(panel->state(), QStringLiteral("running"));
    EXPECT_EQ(panel->statusTxt(), QStringLiteral("POT: 8,500"));
    const QString first = panel->timerTxt();
    drive.driver.advance(2000);
    EXPECT_NE(panel->timerTxt(), first);
    EXPECT_TRUE(panel->timerTxt().startsWith(QStringLiteral("04 : ")));
    EXPECT_EQ(panel->leaderboardItems().size(), 3);
    bool mine = false;
    for (const QVariant& row : panel->leaderboardItems())
        mine = mine || row.toMap().value(QStringLiteral("isMe")).toBool();
    EXPECT_TRUE(mine) << "the player's own row stays in sight";

    // The end: the results popup, and its closing sets the server's balances.
    auto profile = drive.get<IProfileModel>();
    TournamentResultsPopup* popup = nullptr;
    for (int i = 0; i < 80 && !popup; ++i) {
        drive.driver.advance(5000);
        popup = dynamic_cast<TournamentResultsPopup*>(drive.get<PopupQueue>()->currentPopup());
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->placeStr().isEmpty());
    drive.driver.tap(QStringLiteral("tournamentCollectButton"));
    drive.driver.advance(500);
    const auto account = drive.driver.server().store().account(profile->userId().toLongLong());
    ASSERT_TRUE(account);
    EXPECT_EQ(profile->coin(), account->coins);
    EXPECT_EQ(profile->token(), account->tokens);
}

}  // namespace
