// A guest watches a rewarded video from the lobby: the offer names the player's rate, the music goes
// down while the test advert runs, and the reward popup pays that rate. The picture of the reward
// comes from this run.

#include "AdvertDrive.h"

#include "app/Main.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/IRewardedActivityModel.h"
#include "devserver/lib/DevServer.h"
#include "features/adverts/models/RewardedActivityModel.h"
#include "platform/Lifecycle.h"
#include "ui/popups/PopupComponent.h"
#include "ui/popups/PopupUtil.h"

#include <gtest/gtest.h>
#include <QQuickItem>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// A new guest in the lobby on the dev server, the login's popups closed.
void guestInLobby(Driver& driver, const QString& name) {
    driver.useDevServer();
    driver.start();
    driver.advance(2000);
    driver.tap(QStringLiteral("guestButton"));
    driver.advance(100);
    driver.find(QStringLiteral("userName"))->setProperty("text", name);
    driver.advance(0);
    driver.tap(QStringLiteral("loginButton"));
    driver.advance(10000);
    // The back key closes what the login opened over the lobby (the welcome, the daily bonus).
    for (int i = 0; i < 5 && !PopupUtil::getAllPopups(true).isEmpty(); ++i) {
        // One key press per pass, then three seconds for the popup to go before the list is read
        // again. The limit of five keeps a popup that ignores the key from looping forever.
        driver.key(Lifecycle::BackKey);
        driver.advance(3000);
    }
}

std::shared_ptr<IProfileModel> profile(Driver& driver) {
    return driver.app().context().injector().get<IProfileModel>();
}

// Returns an empty text when no dialog shows, so a check for the rate in it fails with a message
// instead of reading a null dialog.
QString dialogBody() {
    PopupComponent* dialog = PopupComponent::instance();
    return dialog && dialog->isShowing() ? dialog->bodyText() : QString();
}

class ShotsVideoReward : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsVideoReward, AWatchedVideoMutesTheMusicAndPaysThePlayersRate) {
    Driver driver(GetParam());
    guestInLobby(driver, QStringLiteral("Vic_1"));
    // The rate comes from the server's own data, so the expected numbers below follow it when it
    // changes.
    const qint32 rate = driver.server().data().tokensPerCompletedVideo;
    auto model = driver.app().context().injector().get<IRewardedActivityModel>();
    ASSERT_EQ(model->tokensPerCompletedVideo(), static_cast<quint32>(rate));
    ASSERT_TRUE(model->videoLaunchButtonAvailable()) << "the login's check preloads a video";
    ASSERT_NE(driver.find(QStringLiteral("freeTokensButton")), nullptr);

    driver.tap(QStringLiteral("freeTokensButton"));
    driver.advance(100);
    EXPECT_TRUE(dialogBody().contains(QString::number(rate))) << dialogBody().toStdString();
    driver.tap(QStringLiteral("submitButton"));
    driver.advance(100);
    const auto& music = SoundSingleton::instance().musicPlayer;
    ASSERT_NE(driver.find(QStringLiteral("testAdvertCloseButton")), nullptr);
    EXPECT_EQ(music->volumePercent(), 0u);
    driver.advance(3000);
    driver.shot(QStringLiteral("test-advert"));

    // The 3000 ms spent before the picture are taken off. With the 100 ms after the tap, the clock
    // is then 100 ms past the video's length, so the close below comes after its end and the
    // reward is due.
    driver.advance(DesktopAdvertNetwork::VIDEO_SECONDS * 1000 - 3000);
    driver.tap(QStringLiteral("testAdvertCloseButton"));
    driver.advance(500);
    EXPECT_EQ(driver.find(QStringLiteral("testAdvertCloseButton")), nullptr);
    EXPECT_EQ(music->volumePercent(), 100u);
    EXPECT_TRUE(dialogBody().contains(QString::number(rate))) << "the player's rate, not the network's amount";
    EXPECT_EQ(driver.find(QStringLiteral("closeButton")), nullptr) << "the reward has no close button";
    driver.shot(QStringLiteral("video-reward"));

    // Read while the reward dialog is still open: the reward is added after the tap, so the
    // difference is the rate alone.
    const qint32 before = profile(driver)->token();
    driver.tap(QStringLiteral("submitButton"));
    driver.advance(2000);
    EXPECT_EQ(profile(driver)->token(), before + rate) << "the server paid nothing: the client tops up";
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

TEST(VideoMusic, AVideoGoneWithoutItsEndGivesTheMusicBack) {
    Driver driver;
    guestInLobby(driver, QStringLiteral("Mo_1"));
    auto& networks = *driver.app().context().injector().get<AdvertExtensions>();
    // A reference cast throws if the network is of another type. The desktop type is needed for
    // showing() and hideWithoutEnd().
    auto& applovin = dynamic_cast<DesktopAdvertNetwork&>(*networks.applovin);
    auto mediation = RewardedVideoMediationService::instance();
    ASSERT_TRUE(mediation->isCachedVideoAvailable());
    // The advert is asked for directly, without the lobby's button and offer, so no dialog of
    // theirs is in play when the last check looks for one.
    mediation->showRewardAd(profile(driver)->userId());
    driver.advance(100);
    const auto& music = SoundSingleton::instance().musicPlayer;
    ASSERT_TRUE(applovin.showing());
    EXPECT_EQ(music->volumePercent(), 0u);
    // Takes the advert away without reporting its end. The music must come back on this path too,
    // while the reward stays out.
    applovin.hideWithoutEnd();
    driver.advance(100);
    EXPECT_EQ(music->volumePercent(), 100u);
    EXPECT_EQ(driver.find(QStringLiteral("testAdvertCloseButton")), nullptr);
    EXPECT_FALSE(PopupComponent::instance()->isShowing()) << "no reward without the video's end";
}

// The lambda names each run after its layout in place of an index. Names must differ within the
// suite, so a third layout would need its own.
INSTANTIATE_TEST_SUITE_P(Shots, ShotsVideoReward, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
