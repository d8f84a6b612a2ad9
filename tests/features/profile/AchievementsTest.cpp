// Earned achievements on the running application: held while play runs with their one-time tokens
// out of the balance, one popup each afterwards with the sound for the first, the catalogue and the
// rank learning of them as their popups open, and nothing of them outliving the player.

#include "ProfileFixture.h"

#include "core/events/StartupEvent.h"
#include "features/profile/models/AchievementSequence.h"
#include "features/profile/views/AchievementPopupComponent.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class Achievements : public SignedIn {
public:
    AchievementPopupComponent* popup() const {
        return qobject_cast<AchievementPopupComponent*>(driver.find(QStringLiteral("achievementPopup")));
    }
    // The popups in the order they show, each closed with its button.
    QStringList showAll(std::vector<bool>* sounds = nullptr) {
        QStringList shown;
        for (int guard = 0; guard < 12 && popup(); ++guard) {
            shown << popup()->achievementName();
            if (sounds) sounds->push_back(popup()->soundEffectEnabled());
            driver.tap(QStringLiteral("continueButton"));
            driver.advance(600);
        }
        return shown;
    }
};

TEST(ProfileAchievements, HeldWhilePlayRunsWithTheirOneTimeTokensLockedThenOnePopupEachInOrder) {
    Achievements f;
    auto profile = f.get<IProfileModel>();
    auto queue = f.get<IAchievementsQueueModel>();
    profile->setToken(100);
    queue->setIsActivated(true);
    f.arrive(Achievements::earned(1, {{"tokens", 5}}));
    f.arrive(Achievements::earned(2, {{"tokens", "10"}, {"coins", 50}}));
    f.arrive(Achievements::earned(3, Json::object(), {{"tokens", 20}}));
    f.driver.advance(500);
    EXPECT_EQ(f.popup(), nullptr) << "nothing shows while play runs";
    EXPECT_EQ(queue->achievements().size(), 3u);
    EXPECT_EQ(profile->token(), 85) << "5 and 10 one-time tokens are locked; daily ones never";

    // Play ends (a spin, or the room left early): every held one shows, and the lock goes with them.
    queue->setIsActivated(false);
    EXPECT_TRUE(queue->isEmpty());
    EXPECT_EQ(profile->token(), 100);
    f.driver.advance(600);
    std::vector<bool> sounds;
    EXPECT_EQ(f.showAll(&sounds), (QStringList{"Achievement 1", "Achievement 2", "Achievement 3"}));
    EXPECT_EQ(sounds, (std::vector<bool>{true, false, false})) << "only the first of a sequence is heard";
    f.expectNoProblems();
}

TEST(ProfileAchievements, TheSoundSequenceEndsAMinuteAfterThePopupQueueLastEmptied) {
    Achievements f;
    std::vector<bool> sounds;
    f.arrive(Achievements::earned(1, {{"coins", 50}}));
    f.driver.advance(600);
    f.showAll(&sounds);
    f.driver.advance(59000);
    f.arrive(Achievements::earned(2, {{"coins", 50}}));
    f.driver.advance(600);
    f.showAll(&sounds);
    f.driver.advance(60500);
    EXPECT_FALSE(f.get<AchievementSequence>()->isRunning());
    f.arrive(Achievements::earned(3, {{"coins", 50}}));
    f.driver.advance(600);
    f.showAll(&sounds);
    EXPECT_EQ(sounds, (std::vector<bool>{true, false, true}));
    f.expectNoProblems();
}

TEST(ProfileAchievements, AnOpenedPopupMarksTheCatalogueOnceAndTakesTheRankUnlessTheMessageHasNone) {
    Achievements f;
    auto catalogue = f.get<IAchievementModel>();
    auto profile = f.get<IProfileModel>();
    ASSERT_GT(catalogue->achievementCount(), 3) << "the login batch brought the catalogue";
    EXPECT_EQ(catalogue->achievementOwnedCount(), 0);
    profile->setAchievementRank(0.3);

    // No picture address: the popup shows at once, and a message without a rank keeps the old one.
    f.arrive(Achievements::earned(1, {{"coins", 100}}, Json::object(), {{"tokens", 0}}));
    f.driver.advance(600);
    ASSERT_NE(f.popup(), nullptr);
    EXPECT_TRUE(f.popup()->contentVisible());
    EXPECT_EQ(f.popup()->awardWeight(), 100);
    EXPECT_FALSE(f.popup()->isTokensAwarded());
    EXPECT_EQ(f.popup()->topMessage(), "You have more achievements than 0% of all players!");
    EXPECT_DOUBLE_EQ(profile->achievementRank(), 0.3);
    EXPECT_EQ(catalogue->achievementOwnedCount(), 1);
    f.showAll();

    // The same achievement again: shown, counted no more; its rank is taken.
    f.arrive(Achievements::earned(1, {{"coins", 100}}, Json::object(), {{"tokens", 0}, {"achievementRank", 0.5}}));
    f.driver.advance(600);
    ASSERT_NE(f.popup(), nullptr);
    EXPECT_EQ(catalogue->achievementOwnedCount(), 1);
    EXPECT_DOUBLE_EQ(profile->achievementRank(), 0.5);
    f.showAll();

    // One the catalogue does not have still shows, and changes nothing there.
    f.arrive(Achievements::earned(999, Json::object(), {{"tokens", 3}}));
    f.driver.advance(600);
    ASSERT_NE(f.popup(), nullptr);
    EXPECT_TRUE(f.popup()->isDailyBonus());
    EXPECT_EQ(f.popup()->awardWeight(), 3);
    EXPECT_EQ(catalogue->achievementOwnedCount(), 1);
    f.showAll();
    f.expectNoProblems();
}

TEST(ProfileAchievements, APopupWithAPictureShowsOnceThePictureHasCome) {
    Achievements f;
    const QString picture = f.driver.server().pictureUrl(QStringLiteral("achievements/bingo.svg"));
    f.arrive(Achievements::earned(2, {{"tokens", 3}}, Json::object(), {{"tokens", 0}}, picture.toUtf8().constData()));
    f.driver.advance(1500);
    ASSERT_NE(f.popup(), nullptr);
    EXPECT_TRUE(f.popup()->contentVisible());
    EXPECT_TRUE(f.popup()->soundPlayed());
    f.expectNoProblems();
}

TEST(ProfileAchievements, ClosingStoresTheMessagesBalanceOnlyWhenNothingNewerCameMeanwhile) {
    Achievements f;
    auto profile = f.get<IProfileModel>();
    auto queue = f.get<IAchievementsQueueModel>();
    // Held, and meanwhile a purchase stores a newer balance: closing keeps the newer one.
    queue->setIsActivated(true);
    f.arrive(Achievements::earned(1, {{"tokens", 3}}, Json::object(), {{"tokens", 50}}));
    profile->setToken(70);
    queue->setIsActivated(false);
    f.driver.advance(600);
    f.showAll();
    EXPECT_EQ(profile->token(), 70);

    // Shown at once with nothing in between: its balance is the newest.
    f.arrive(Achievements::earned(2, {{"tokens", 3}}, Json::object(), {{"tokens", 80}}));
    f.driver.advance(600);
    f.showAll();
    EXPECT_EQ(profile->token(), 80);

    // Two held in a row: each closing stores its own, the later last.
    queue->setIsActivated(true);
    f.arrive(Achievements::earned(5, {{"tokens", 2}}, Json::object(), {{"tokens", 82}}));
    f.arrive(Achievements::earned(6, {{"tokens", 2}}, Json::object(), {{"tokens", 84}}));
    queue->setIsActivated(false);
    f.driver.advance(600);
    f.showAll();
    EXPECT_EQ(profile->token(), 84);
    f.expectNoProblems();
}

TEST(ProfileAchievements, LogoutDropsTheHeldAchievementsAndTheirLock) {
    Achievements f;
    auto profile = f.get<IProfileModel>();
    auto queue = f.get<IAchievementsQueueModel>();
    queue->setIsActivated(true);
    f.arrive(Achievements::earned(1, {{"tokens", 5}}));
    ASSERT_FALSE(queue->isEmpty());
    f.bus().dispatchNew<StartupEvent>(StartupEvent::LOGOUT_AND_RESET);
    f.driver.advance(3000);
    EXPECT_TRUE(queue->isEmpty());
    EXPECT_FALSE(queue->isActivated());
    EXPECT_EQ(f.popup(), nullptr) << "the next player sees none of them";
    f.driver.advance(2000);
    EXPECT_EQ(f.popup(), nullptr);
}

}  // namespace
