// The two mediations: which networks a request asks, in which order, and what their reports
// become on the bus.

#include "AdvertDrive.h"

#include "core/events/MusicEvent.h"
#include "core/events/RewardedActivityEvent.h"
#include "features/adverts/interstitials/InterstitialNetworkManagers.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;
using AdType = AdvertNetwork::AdType;
using Answer = DesktopAdvertNetwork::Answer;

namespace {

// A rewarded-video manager that answers as scripted and counts what it is asked.
class ScriptedManager : public AbstractRewardVideoManager {
public:
    ScriptedManager(QString name, qint32 priority, bool plays) : plays(plays) {
        name_ = std::move(name);
        priority_ = priority;
    }
    bool isAdAvailable() const override { return available; }
    void preloadAd() override { ++preloads; }
    bool showRewardVideo(const QString&) override {
        ++shows;
        return plays;
    }
    void raise(Callback callback) { performCallback(callback); }
    bool plays;
    bool available = false;
    int preloads = 0;
    int shows = 0;
};

// A run of its own for the mediation, outside any application: the bus and chance it needs.
class OwnRun {
public:
    OwnRun() {
        injector.mapValue<Bus>(bus);
        injector.mapValue<Random>(std::make_shared<Random>(7));
        Injector::setDefault(&injector);
        mediation = RewardedVideoMediationService::instance();
    }
    ~OwnRun() {
        mediation.reset();
        Injector::setDefault(nullptr);
    }
    std::shared_ptr<Bus> bus = std::make_shared<Bus>();
    Injector injector;
    std::shared_ptr<RewardedVideoMediationService> mediation;
};

QStringList names(const std::vector<RewardVideoManagerPtr>& managers) {
    QStringList list;
    for (const auto& manager : managers) list << manager->name();
    return list;
}

}  // namespace

TEST(RewardedVideoMediation, PreferentialAsksFromTheTopAndKeepsTheSetWhole) {
    OwnRun run;
    RewardedVideoMediationService& mediation = *run.mediation;
    auto high = std::make_shared<ScriptedManager>(QStringLiteral("High"), 10, false);
    auto low = std::make_shared<ScriptedManager>(QStringLiteral("Low"), 1, true);
    mediation.addNetwork(low);
    mediation.addNetwork(high);
    mediation.addNetwork(high);
    EXPECT_EQ(mediation.networks().size(), 2u);

    mediation.showRewardAd(QStringLiteral("9"));
    EXPECT_EQ(high->shows, 1);
    EXPECT_EQ(low->shows, 1);
    EXPECT_EQ(high->preloads, 2);  // at the rebuild, and after it answered false
    EXPECT_EQ(names(mediation.workingSet()), (QStringList{"High", "Low"}));
}

TEST(RewardedVideoMediation, OrderedUsesOneNetworkPerRequestAndRandomByPriority) {
    OwnRun run;
    RewardedVideoMediationService& mediation = *run.mediation;
    auto high = std::make_shared<ScriptedManager>(QStringLiteral("High"), 10, true);
    auto low = std::make_shared<ScriptedManager>(QStringLiteral("Low"), 1, true);
    mediation.addNetwork(high);
    mediation.addNetwork(low);
    for (int i = 0; i < 3; ++i)
        mediation.showRewardAd(QStringLiteral("9"), RewardedVideoMediationService::MEDIATION_MODE_ORDERED);
    EXPECT_EQ(high->shows, 2);
    EXPECT_EQ(low->shows, 1);
    // A spent set still answers for a ready video.
    low->available = true;
    EXPECT_TRUE(mediation.isCachedVideoAvailable());

    high->shows = low->shows = 0;
    for (int i = 0; i < 11; ++i)
        mediation.showRewardAd(QStringLiteral("9"), RewardedVideoMediationService::MEDIATION_MODE_RANDOM);
    EXPECT_EQ(high->shows, 10);
    EXPECT_EQ(low->shows, 1);
    EXPECT_TRUE(mediation.workingSet().empty());
}

TEST(RewardedVideoMediation, ReportsBecomeBusEventsAndNoNetworkPostsOneUpdate) {
    OwnRun run;
    RewardedVideoMediationService& mediation = *run.mediation;
    mediation.setFrameworkDispatcher(run.bus);
    Heard heard(*run.bus,
                {RewardedActivityEvent::VIDEO_AVAILABILITY_UPDATE, RewardedActivityEvent::VIDEO_REWARD_RECEIVED,
                 MusicEvent::MUTE_TEMPORARY, MusicEvent::UNMUTE_TEMPORARY});
    mediation.showRewardAd(QStringLiteral("9"));
    EXPECT_EQ(heard.seen, QStringList{RewardedActivityEvent::VIDEO_AVAILABILITY_UPDATE});
    heard.seen.clear();

    auto manager = std::make_shared<ScriptedManager>(QStringLiteral("One"), 5, true);
    mediation.addNetwork(manager);
    manager->raise(manager->adDisplayed());
    manager->raise(manager->adCompleted());
    manager->raise(manager->rewardReceived());
    EXPECT_EQ(heard.seen, (QStringList{MusicEvent::MUTE_TEMPORARY, RewardedActivityEvent::VIDEO_AVAILABILITY_UPDATE,
                                       MusicEvent::UNMUTE_TEMPORARY, RewardedActivityEvent::VIDEO_AVAILABILITY_UPDATE,
                                       RewardedActivityEvent::VIDEO_REWARD_RECEIVED}));
    const auto& reward = static_cast<const RewardedActivityEvent&>(*heard.events.back());
    EXPECT_EQ(std::any_cast<RewardVideoManagerPtr>(reward.data()), manager);
}

TEST(InterstitialMediation, PriorityAsksChartboostAppLovinVungleSupersonicAndStopsAtTheFirstAdvert) {
    AdvertDrive drive;
    auto mediation = MediationService::getInstance();
    ASSERT_EQ(IInterstitialMediation::installed(), mediation.get());
    QStringList order;
    for (const auto& manager : mediation->networks()) order << manager->name() + QString::number(manager->priority());
    EXPECT_EQ(order, (QStringList{"AppLovin8", "Vungle6", "Chartboost10", "Supersonic1"}));

    // Nothing is ready anywhere: each is asked once, at the request's location.
    drive.clearRequests();
    mediation->showInterstitial(MediationService::MEDIATION_PRIORITY, QStringLiteral("exitRoom"));
    EXPECT_EQ(drive.chartboost().requests().first(), QStringLiteral("load interstitial exitRoom"));
    EXPECT_EQ(drive.applovin().requests(), QStringList{QStringLiteral("load interstitial")});
    EXPECT_EQ(mediation->location(), QStringLiteral("exitRoom"));

    // Once their first preloads are in, the highest priority shows and no other is asked.
    drive.driver.advance(2000);
    drive.clearRequests();
    mediation->showInterstitial(MediationService::MEDIATION_PRIORITY, QStringLiteral("playClick"));
    EXPECT_EQ(drive.chartboost().requests(), QStringList{QStringLiteral("show interstitial playClick")});
    EXPECT_TRUE(drive.applovin().requests().isEmpty());
    EXPECT_TRUE(drive.chartboost().showing());
    // Its end asks it for a new advert at once.
    drive.chartboost().finish();
    EXPECT_EQ(drive.chartboost().requests().last(), QStringLiteral("load interstitial playClick"));

    // Without a waterfall only the first network added is asked.
    drive.applovin().scriptAnswers({Answer::Never});
    drive.applovin().showing();
    mediation->disableInterstitials();
    mediation->showInterstitial(MediationService::MEDIATION_PRIORITY);
    EXPECT_FALSE(drive.applovin().showing());
}

TEST(InterstitialMediation, ChartboostHoldsBackEveryFourthLoadError) {
    AdvertDrive drive;
    DesktopAdvertNetwork& network = drive.chartboost();
    drive.driver.advance(2000);  // the first preload is in
    network.setAnswerDelay(10);
    network.scriptAnswers({Answer::Fail, Answer::Fail, Answer::Fail, Answer::Fail, Answer::Fail});
    network.clearRequests();
    network.load(AdType::Interstitial, QStringLiteral("playClick"));
    // Failures one to three ask again at once; the fourth waits five minutes.
    drive.driver.advance(100);
    EXPECT_EQ(network.requests().size(), 4);
    drive.driver.advance(ChartboostManager::HELD_ERROR_DELAY_MS - 1000);
    EXPECT_EQ(network.requests().size(), 4);
    // Then a new cache; its failure, the fifth, passes at once again, and the next cache fills.
    drive.driver.advance(1100);
    EXPECT_EQ(network.requests().size(), 6);
    drive.driver.advance(1000);
    EXPECT_EQ(network.requests().size(), 6);
    EXPECT_TRUE(network.isReady(AdType::Interstitial, QStringLiteral("playClick")));
}

TEST(InterstitialMediation, SupersonicWaitsForTheDeviceIdAndNeedsItsOwnReadyFlag) {
    AdvertDrive drive;
    DesktopAdvertNetwork& network = drive.supersonic();
    drive.driver.advance(5000);
    ASSERT_TRUE(network.started());
    EXPECT_EQ(network.keys().value(AdvertNetwork::USER_ID).toString().isEmpty(), false);
    InterstitialManagerPtr supersonic;
    for (const auto& held : MediationService::getInstance()->networks())
        if (held->name() == QStringLiteral("Supersonic")) supersonic = held;
    ASSERT_TRUE(supersonic);
    EXPECT_TRUE(supersonic->showInterstitial(QStringLiteral("playClick")));
    network.finish();
    // The network says it is ready, the manager has not heard it: no show.
    network.setAnswerDelay(1000000);
    drive.driver.advance(10);
    network.setReady(AdType::Interstitial);
    EXPECT_FALSE(supersonic->showInterstitial());
}
