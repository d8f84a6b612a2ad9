// The rewarded activity model and the reward's commands: the re-check timer, the binding notices,
// and the reward's top-up after the profile refresh.

#include "AdvertDrive.h"
#include "features/lobby/LobbyDrive.h"

#include "core/contracts/IProfileModel.h"
#include "core/events/RewardedActivityEvent.h"
#include "core/records/UserVO.h"
#include "devserver/lib/DevServer.h"
#include "features/adverts/models/RewardedActivityModel.h"
#include "platform/Lifecycle.h"
#include "ui/popups/PopupComponent.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// A manager that holds one reward of the network's amount.
class RewardingManager : public AbstractRewardVideoManager {
public:
    explicit RewardingManager(qint32 amount) : reward_(std::make_shared<RewardVideoVO>(amount)) {
        name_ = QStringLiteral("Rewarding");
    }
    // The exchange leaves the field null, so the reward can be taken once; a second call gets
    // null.
    std::shared_ptr<RewardVideoVO> retrieveReward() override { return std::exchange(reward_, nullptr); }

private:
    std::shared_ptr<RewardVideoVO> reward_;
};

// Each call makes a new user, so two calls with the same rate show that the model compares the
// rate and not the user object.
std::shared_ptr<UserVO> userWithRate(quint32 rate) {
    auto user = std::make_shared<UserVO>();
    user->tokensPerCompletedVideo = rate;
    return user;
}

}  // namespace

TEST(RewardedActivityModel, WhileNoVideoIsReadyItAsksAgainEvery120Seconds) {
    AdvertDrive drive;
    auto model = drive.driver.app().context().injector().make<RewardedActivityModel>();
    QStringList notices;
    Subscription listening = model->bindings().on(
        PropertyChangeEvent::PROPERTY_CHANGE,
        [&notices](const EventPtr& event) { notices << static_cast<const PropertyChangeEvent&>(*event).property; });
    Heard checks(drive.bus(), {RewardedActivityEvent::CHECK_VIDEO_AVAILABILITY});

    // The first write takes effect even when it is the default.
    model->setHasCachedRewardVideo(false);
    // Writes the value already held. The single name in the list below shows that this second
    // write gave no notice.
    model->setHasCachedRewardVideo(false);
    EXPECT_EQ(notices, QStringList{IRewardedActivityModel::HAS_CACHED_REWARD_VIDEO_CHANGED});
    // Two waits of 120000 ms must give two checks. A timer that fired once would give 1, and a
    // second timer started by the repeated write would give 4.
    drive.driver.advance(120000);
    drive.driver.advance(120000);
    EXPECT_EQ(checks.seen.size(), 2) << "one timer, re-armed at each tick";
    EXPECT_FALSE(static_cast<const RewardedActivityEvent&>(*checks.events.front()).data().has_value());

    notices.clear();
    // No video is ready yet, so allowing the offer changes only this property: the launch button
    // stays unavailable and gives no notice.
    model->setAllowRewardVideoUI(true);
    EXPECT_EQ(notices, QStringList{IRewardedActivityModel::ALLOW_REWARD_VIDEO_UI_CHANGED});
    // Now both conditions hold. This one write stops the re-check timer and makes the launch
    // button available, so it gives two notices.
    model->setHasCachedRewardVideo(true);
    EXPECT_FALSE(model->recheckPending());
    EXPECT_TRUE(model->videoLaunchButtonAvailable());
    model->configureForUser(userWithRate(5));
    // Neither this user nor the null one below gives a notice: the first brings the same rate, and
    // a null user leaves the rate at 5.
    model->configureForUser(userWithRate(5));
    model->configureForUser(nullptr);
    EXPECT_EQ(model->tokensPerCompletedVideo(), 5u);
    EXPECT_EQ(notices, (QStringList{IRewardedActivityModel::ALLOW_REWARD_VIDEO_UI_CHANGED,
                                    IRewardedActivityModel::HAS_CACHED_REWARD_VIDEO_CHANGED,
                                    IRewardedActivityModel::VIDEO_LAUNCH_BUTTON_AVAILABLE_CHANGED,
                                    IRewardedActivityModel::TOKENS_PER_COMPLETED_VIDEO_CHANGED}));
    model->setHasCachedRewardVideo(false);
    EXPECT_TRUE(model->recheckPending()) << "a fresh wait";
}

// Each case must end in the same balance, whoever paid. With 100 tokens on the server, a refresh
// that still brings 100 makes the client add 5, and one that brings 105 makes it add nothing; less
// the 4 locked, both show 101.
TEST(RewardedVideoReward, TheRewardPaysTheRateOnTheStoredBalanceOnlyWhenTheServerDidNot) {
    struct Case {
        const char* name;
        bool serverPays;
        bool byBackKey;
    };
    for (const Case& c : {Case{"the client tops up", false, false}, Case{"the server paid", true, false},
                          Case{"the back key collects", false, true}}) {
        LobbyDrive drive;
        drive.login(QStringLiteral("Rex_1"));
        auto profile = drive.get<IProfileModel>();
        auto model = drive.get<IRewardedActivityModel>();
        model->configureForUser(userWithRate(5));
        // Tokens granted but not shown yet are not the reward's to lose.
        const qint32 server = drive.driver.server().store().account(profile->userId().toLongLong())->tokens;
        profile->setToken(server);
        profile->setLockedTokens(4);
        const qint32 shown = profile->token();

        // The manager's amount is 2 and the player's rate is 5, so the dialog's text and the final
        // balance tell which of the two is paid.
        drive.bus().dispatch(
            std::make_shared<RewardedActivityEvent>(RewardedActivityEvent::VIDEO_REWARD_RECEIVED,
                                                    RewardVideoManagerPtr(std::make_shared<RewardingManager>(2))));
        drive.driver.advance(100);
        PopupComponent* dialog = PopupComponent::instance();
        ASSERT_TRUE(dialog->isShowing()) << c.name;
        EXPECT_TRUE(dialog->bodyText().contains(QStringLiteral("5"))) << dialog->bodyText().toStdString();
        EXPECT_FALSE(dialog->showClose());

        // The server's payment must be stored before the dialog is answered, because the refresh
        // that follows the answer reads this balance to decide whether the client adds the reward.
        if (c.serverPays) {
            auto account = drive.driver.server().store().account(profile->userId().toLongLong());
            account->tokens += 5;
            drive.driver.server().store().save(*account);
        }
        if (c.byBackKey)
            drive.get<Lifecycle>()->keyDown(Lifecycle::BackKey);
        else
            drive.driver.tap(QStringLiteral("submitButton"));
        drive.driver.advance(3000);
        EXPECT_FALSE(dialog->isShowing()) << c.name;
        // The refresh wrote the server's balance; the client adds the reward only when it did not move.
        EXPECT_EQ(profile->token(), server + 5 - 4) << c.name << " shown before: " << shown;
    }
}

TEST(RewardedVideoReward, AnEventWithoutAManagerOrARewardDoesNothing) {
    AdvertDrive drive;
    // The first pass has a null manager, the second a manager that holds no reward. Each pass
    // checks for itself that no dialog opened.
    for (const RewardVideoManagerPtr& manager :
         {RewardVideoManagerPtr(), RewardVideoManagerPtr(std::make_shared<AbstractRewardVideoManager>())}) {
        drive.bus().dispatch(
            std::make_shared<RewardedActivityEvent>(RewardedActivityEvent::VIDEO_REWARD_RECEIVED, manager));
        drive.driver.advance(100);
        EXPECT_FALSE(PopupComponent::instance()->isShowing());
    }
}
