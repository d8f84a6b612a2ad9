// The rewarded-video managers and their shared intent lock, on the networks' desktop stand-ins.

#include "AdvertDrive.h"

#include "core/events/MusicEvent.h"
#include "core/events/RewardedActivityEvent.h"
#include "features/adverts/interstitials/InterstitialNetworkManagers.h"
#include "features/adverts/reward/IntentLock.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;
using AdType = AdvertNetwork::AdType;

namespace {

// A manager's reports, by callback name.
struct Reports {
    // Names in the order the reports came, so a test can compare the whole sequence at once.
    QStringList seen;
    // The recorders hold a pointer to this object, so it must stay where it is, neither moved nor
    // copied away, for as long as the manager may report.
    void attach(IRewardVideoManager& manager) {
        const auto record = [this](const QString& name) {
            return [this, name](const RewardVideoManagerPtr&) { seen << name; };
        };
        manager.setAdLoaded(record(QStringLiteral("loaded")));
        manager.setNoFill(record(QStringLiteral("noFill")));
        manager.setLoadError(record(QStringLiteral("loadError")));
        manager.setAdDisplayed(record(QStringLiteral("displayed")));
        manager.setAdCompleted(record(QStringLiteral("completed")));
        manager.setRewardReceived(record(QStringLiteral("reward")));
        manager.setRewardFailed(record(QStringLiteral("rewardFailed")));
        manager.setPriorityChanged(record(QStringLiteral("priority")));
    }
};

}  // namespace

TEST(IntentLock, AStackedIntentWinsOverTheBaseAndPopsOnlyWhenExpected) {
    // Locks are kept by key beyond a single test, so the registry is emptied first; otherwise an
    // intent left by another test could show up here.
    IntentLock::resetRegistry();
    auto lock = IntentLock::getLockFor(QStringLiteral("shared"));
    EXPECT_EQ(lock, IntentLock::getLockFor(QStringLiteral("shared")));
    EXPECT_NE(lock, IntentLock::getLockFor(QStringLiteral("other")));
    // Popping with nothing stacked gives an empty string and is no error.
    EXPECT_TRUE(lock->popIntent().isEmpty());

    lock->pushIntent(QStringLiteral("Vungle RewardedVideo"));
    // Writes the base below the stacked intent. The stacked one still answers until it is popped,
    // and then this value shows, as the last check confirms.
    lock->setIntent(QStringLiteral("Vungle Interstitial"));
    EXPECT_EQ(lock->intent(), QStringLiteral("Vungle RewardedVideo"));
    // The expected intent is not the one on top, so nothing is popped: the result is empty and the
    // stack stays as it was.
    EXPECT_TRUE(lock->popIntent(QStringLiteral("Vungle Interstitial")).isEmpty());
    EXPECT_TRUE(lock->hasStack());
    EXPECT_EQ(lock->popIntent(), QStringLiteral("Vungle RewardedVideo"));
    EXPECT_FALSE(lock->hasStack());
    EXPECT_EQ(lock->intent(), QStringLiteral("Vungle Interstitial"));
}

TEST(RewardVideoManagers, PriorityIsClampedAndEveryWriteIsAnnounced) {
    AdvertDrive drive;
    auto manager = ApplovinRewardVideoManager::instance();
    EXPECT_EQ(manager->priority(), 10);  // as the boot configuration set it
    Reports reports;
    reports.attach(*manager);
    // Pairs of the value written and the value kept: 0 is raised to 1, 15 is cut to 10, and 7 is
    // stored as it is. The second 7 changes nothing but is written all the same.
    for (const auto& [written, stored] : std::vector<std::pair<int, int>>{{0, 1}, {15, 10}, {7, 7}, {7, 7}}) {
        manager->setPriority(written);
        EXPECT_EQ(manager->priority(), stored) << written;
    }
    // Four writes give four reports, the unchanged 7 included. The boot configuration's own write
    // came before attach and is not counted.
    EXPECT_EQ(reports.seen.size(), 4);
    EXPECT_EQ(manager->toString(), QStringLiteral("{ApplovinRewardVideoManager , priority:7, available:false}"));
    // The instance already exists here, and building another one directly throws.
    EXPECT_THROW(ApplovinRewardVideoManager(), std::logic_error);
}

TEST(RewardVideoManagers, AppLovinIsAvailableOnlyWhileCachedAndNeitherLoadingNorPlaying) {
    AdvertDrive drive;
    auto manager = ApplovinRewardVideoManager::instance();
    Reports reports;
    reports.attach(*manager);
    DesktopAdvertNetwork& network = drive.applovin();
    // Drops what the boot already asked for, so the load counts below start at zero.
    network.clearRequests();

    manager->preloadAd();
    network.setReady(AdType::RewardedVideo);  // the extension is ready, but the load has not reported
    EXPECT_FALSE(manager->isAdAvailable());
    manager->preloadAd();  // one load at a time
    EXPECT_EQ(network.requests().count(QStringLiteral("load rewardedVideo")), 1);
    // Moves the clock to the load's answer. Only this report, not the extension's ready flag set
    // above, makes the manager available.
    drive.driver.advance(DesktopAdvertNetwork::DEFAULT_ANSWER_DELAY_MS);
    EXPECT_TRUE(manager->isAdAvailable());
    EXPECT_EQ(reports.seen, QStringList{QStringLiteral("loaded")});

    ASSERT_TRUE(manager->showRewardVideo(QStringLiteral("4242")));
    EXPECT_EQ(network.lastShowOptions().value(AdvertNetwork::USER_ID), QStringLiteral("4242"));
    EXPECT_FALSE(manager->isAdAvailable());
    // A second show during playback is refused, and no further displayed report appears in the
    // list below.
    EXPECT_FALSE(manager->showRewardVideo(QStringLiteral("4242")));

    network.finish();
    EXPECT_EQ(reports.seen, (QStringList{"loaded", "displayed", "completed", "reward"}));
    auto reward = manager->retrieveReward();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->tokens(), 2);
    // Retrieving takes the reward away, so a second call finds none and one video cannot be paid
    // twice.
    EXPECT_FALSE(manager->retrieveReward());
    // Hidden: a new preload at once.
    EXPECT_EQ(network.requests().count(QStringLiteral("load rewardedVideo")), 2);
}

TEST(RewardVideoManagers, AppLovinFailuresAndAVideoHiddenWithoutItsEnd) {
    AdvertDrive drive;
    auto manager = ApplovinRewardVideoManager::instance();
    Reports reports;
    reports.attach(*manager);
    DesktopAdvertNetwork& network = drive.applovin();
    // The answers are used up in order, one for each load: the first preload gets no fill, the
    // second an error. The third preload, further down, finds the script empty and loads normally.
    network.scriptAnswers({DesktopAdvertNetwork::Answer::NoFill, DesktopAdvertNetwork::Answer::Fail});
    manager->preloadAd();
    drive.driver.advance(DesktopAdvertNetwork::DEFAULT_ANSWER_DELAY_MS);
    manager->preloadAd();
    drive.driver.advance(DesktopAdvertNetwork::DEFAULT_ANSWER_DELAY_MS);
    EXPECT_EQ(reports.seen, (QStringList{"noFill", "loadError"}));
    reports.seen.clear();

    // A validated amount keeps its whole tokens only.
    manager->preloadAd();
    drive.driver.advance(DesktopAdvertNetwork::DEFAULT_ANSWER_DELAY_MS);
    ASSERT_TRUE(manager->showRewardVideo(QStringLiteral("1")));
    // Sent by hand while the video is still playing, which is why reward comes before completed in
    // the last list, the reverse of a video that runs to its end. The amount 2.9 gives 2 tokens,
    // cut and not rounded.
    AdvertNetwork::Notice validated{AdvertNetwork::REWARD_VALIDATED, AdType::RewardedVideo};
    validated.amount = 2.9;
    Q_EMIT network.notice(validated);
    EXPECT_EQ(manager->retrieveReward()->tokens(), 2);

    // Gone from the screen without the video's end: the end is told all the same, once.
    network.hideWithoutEnd();
    EXPECT_EQ(reports.seen, (QStringList{"loaded", "displayed", "reward", "completed"}));
}

TEST(RewardVideoManagers, VungleTakesOnlyTheReportsOfItsOwnVideos) {
    AdvertDrive drive;
    auto manager = VungleRewardVideoManager::instance();
    Reports reports;
    reports.attach(*manager);
    DesktopAdvertNetwork& network = drive.vungle();
    drive.driver.advance(DesktopAdvertNetwork::DEFAULT_ANSWER_DELAY_MS);  // the network caches by itself
    // The network already holds a video, so the manager is available at once, without moving the
    // clock again.
    manager->preloadAd();
    ASSERT_TRUE(manager->isAdAvailable());
    // The same lock the manager uses, found by its key, so the test can watch the intent change
    // during a show.
    auto lock = IntentLock::getLockFor(VungleRewardVideoManager::VUNGLE_LOCK_KEY);

    ASSERT_TRUE(manager->showRewardVideo(QStringLiteral("77")));
    EXPECT_EQ(lock->intent(), VungleRewardVideoManager::VUNGLE_INTENT_REWARDED);
    EXPECT_EQ(network.lastShowOptions().value(AdvertNetwork::INCENTIVIZED), true);
    EXPECT_EQ(network.lastShowOptions().value(AdvertNetwork::USER_ID), QStringLiteral("77"));
    network.finish();
    EXPECT_EQ(reports.seen, (QStringList{"displayed", "completed", "reward"}));
    EXPECT_EQ(manager->retrieveReward()->tokens(), VungleRewardVideoManager::TOKENS_PER_VIEW);
    // The rewarded intent was stacked for the show and must be gone after it, or later reports of
    // an interstitial would be taken for this manager's.
    EXPECT_FALSE(lock->hasStack());

    // Closed early: no reward.
    drive.driver.advance(DesktopAdvertNetwork::DEFAULT_ANSWER_DELAY_MS);
    // Moving the clock lets the network cache its next video, so the second show works without a
    // preloadAd from the test.
    reports.seen.clear();
    ASSERT_TRUE(manager->showRewardVideo(QStringLiteral("77")));
    network.skip();
    // A skipped video is still reported as completed, so completed alone does not mean a reward;
    // the report after it decides.
    EXPECT_EQ(reports.seen, (QStringList{"displayed", "completed", "rewardFailed"}));
    EXPECT_FALSE(manager->retrieveReward());

    // An interstitial on the same extension is not this manager's business.
    drive.driver.advance(DesktopAdvertNetwork::DEFAULT_ANSWER_DELAY_MS);
    reports.seen.clear();
    InterstitialManagerPtr vungleInterstitial;
    // Takes the interstitial manager the mediation holds, found by name, since it works on the
    // same extension and lock as the rewarded one.
    for (const auto& held : MediationService::getInstance()->networks())
        if (held->name() == QStringLiteral("Vungle")) vungleInterstitial = held;
    ASSERT_TRUE(vungleInterstitial);
    ASSERT_TRUE(vungleInterstitial->showInterstitial());
    network.finish();
    EXPECT_TRUE(reports.seen.isEmpty());
    // The interstitial's intent is still set after its advert has ended, unlike the rewarded one,
    // which leaves the stack with its video.
    EXPECT_EQ(lock->intent(), VungleManager::VUNGLE_INTENT_INTERSTITIAL);

    // The interstitial manager hears the availability reports now: only one that says an advert can
    // play counts as loaded.
    QStringList heard;
    vungleInterstitial->setAdLoaded([&heard](const InterstitialManagerPtr&) { heard << QStringLiteral("loaded"); });
    // This notice and the one sent after it differ only in playable, so that flag alone decides
    // whether loaded is reported.
    AdvertNetwork::Notice unplayable{AdvertNetwork::AD_PLAYABLE, AdType::Interstitial};
    unplayable.playable = false;
    Q_EMIT network.notice(unplayable);
    EXPECT_TRUE(heard.isEmpty());
    Q_EMIT network.notice(AdvertNetwork::Notice{AdvertNetwork::AD_PLAYABLE, AdType::Interstitial});
    EXPECT_EQ(heard, QStringList{QStringLiteral("loaded")});
}
