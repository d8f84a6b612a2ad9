// A friend's profile as a Facebook player opens it: the account tab shows the friend's record and
// sends the friend a power-up gift through the dialog, its buttons following the dialog's answer;
// the achievements tab sets the friend's achievements beside the player's. Their pictures on both
// layouts.

#include "FriendsFixture.h"

#include "core/contracts/IAchievementModel.h"
#include "core/records/AchievementDTO.h"
#include "features/profile/views/AccountCurrencyButton.h"
#include "features/profile/views/FriendsAccountTabComponent.h"
#include "features/profile/views/FriendsAchievementTabComponent.h"
#include "features/profile/views/FriendsProfileComponent.h"
#include "support/Finger.h"
#include "support/Languages.h"
#include "ui/MainViewManager.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Robin has earned achievements 1, 2 and 3; Mina 2 and 5, and holds some coins and power-ups.
void earnedSome(FriendsJourney& journey) {
    auto& store = journey.driver.server().store();
    const qint64 robin = journey.serverLogin(ROBIN_FB, QStringLiteral("Robin Ashdown")).id.toLongLong();
    for (int number : {1, 2, 3}) store.addAchievement(robin, number);
    const qint64 mina = journey.mina.id.toLongLong();
    for (int number : {2, 5}) store.addAchievement(mina, number);
    auto account = store.account(mina);
    ASSERT_TRUE(account.has_value());
    account->coins = 12345;
    account->keys = 7;
    ASSERT_TRUE(store.save(*account));
}

class FriendsProfileTabs : public FriendsJourney {
public:
    explicit FriendsProfileTabs(FormFactor formFactor = FormFactor::Tablet)
        : FriendsJourney(true, formFactor, earnedSome) {}

    FriendsProfileComponent* open() {
        MainViewManager::showFriendsProfileAccount(mina.id);
        driver.advance(1500);
        return findView<FriendsProfileComponent>(driver);
    }
    FriendsAccountTabComponent* account() { return findView<FriendsAccountTabComponent>(driver); }
    FriendsAchievementTabComponent* achievements() { return findView<FriendsAchievementTabComponent>(driver); }
    void expectNoProblems() { EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString(); }
};

TEST(FriendsAccountTab, ShowsTheFriendsRecordAndSendsAPowerUpGiftThroughTheDialog) {
    FriendsProfileTabs robin;
    ASSERT_TRUE(robin.get<IFriendsModel>()->getFriendByID(robin.mina.id)) << "Mina is Robin's friend";
    auto* profile = robin.open();
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(profile->isAllDataLoaded());
    auto* tab = robin.account();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->isVisible());
    EXPECT_EQ(tab->name(), QStringLiteral("Mina Okafor"));
    EXPECT_EQ(tab->part<FriendsAccountCurrencyButton>(QStringLiteral("coinCurrencyButton"))->text(),
              AccountCurrencyButton::format(12345));
    EXPECT_EQ(tab->part<FriendsAccountCurrencyButton>(QStringLiteral("keyCurrencyButton"))->currency(), 7);
    ASSERT_TRUE(tab->canGift()) << "a friend who can be gifted";

    // The coin square goes to Mina through the dialog; the buttons stay usable while it is open.
    robin.driver.tap(QStringLiteral("giftCoinButton"));
    robin.driver.advance(100);
    const auto* dialog = robin.facebook().openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->request.recipients, MINA_FB);
    EXPECT_TRUE(tab->canGift());
    // Closed by the player: the gift can be sent again.
    robin.facebook().cancelDialog();
    robin.driver.advance(500);
    EXPECT_TRUE(tab->canGift());
    EXPECT_EQ(robin.count(QStringLiteral("sendByExternalIds")), 0);
    // Any other failure: the buttons are off until the tab is filled again.
    robin.driver.tap(QStringLiteral("giftSingleButton"));
    robin.driver.advance(100);
    robin.facebook().failDialog(190, QStringLiteral("session expired"));
    robin.driver.advance(500);
    EXPECT_FALSE(tab->canGift());

    profile = robin.open();
    ASSERT_TRUE(tab->canGift());
    robin.driver.tap(QStringLiteral("giftChestButton"));
    robin.driver.advance(100);
    ASSERT_NE(robin.facebook().openDialog(), nullptr);
    robin.facebook().acceptDialog();
    robin.driver.advance(2000);
    EXPECT_EQ(robin.count(QStringLiteral("sendByExternalIds")), 1);
    EXPECT_FALSE(tab->canGift()) << "sent";
    EXPECT_TRUE(profile->isVisible()) << "sending leaves the profile open";
    robin.expectNoProblems();
}

TEST(FriendsAchievementTab, SetsTheFriendsAchievementsBesideThePlayersOverThePlayersCatalogue) {
    FriendsProfileTabs robin;
    auto* profile = robin.open();
    ASSERT_NE(profile, nullptr);
    robin.driver.tap(QStringLiteral("achievementTabButton"));
    robin.driver.advance(300);
    auto* tab = robin.achievements();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->isVisible());
    EXPECT_EQ(tab->friendName(), QStringLiteral("Mina Okafor"));
    const int catalogue = robin.get<IAchievementModel>()->achievementCount();
    ASSERT_GT(catalogue, 5);
    EXPECT_EQ(tab->friendTally(), QStringLiteral("2/%1").arg(catalogue));
    EXPECT_EQ(tab->myTally(), QStringLiteral("3/%1").arg(catalogue));
    ASSERT_EQ(tab->rowCount(), catalogue);
    for (int row = 0; row < tab->rowCount(); ++row) {
        const auto achievement = tab->rowAt(row);
        const int number = achievement->number;
        EXPECT_EQ(achievement->own, number == 2 || number == 5) << number;
        EXPECT_EQ(achievement->ownByMe, number >= 1 && number <= 3) << number;
    }
    // The first row as drawn: both pictures in their owners' looks.
    auto* first = findView<FriendsAchievementItemRenderer>(robin.driver);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->data());
    EXPECT_EQ(first->friendAchievementUnlocked(), first->data()->own);
    EXPECT_EQ(first->myAchievementUnlocked(), first->data()->ownByMe);
    EXPECT_EQ(first->header(), first->data()->name);
    robin.expectNoProblems();
}

// On the phone a friend's profile is laid out as the player's own: every caption reads at 12 px or
// more and every button is a finger high, in each language.
class PhoneFriendsProfile : public ::testing::TestWithParam<const char*> {};

TEST_P(PhoneFriendsProfile, BothTabsHaveCaptionsOfTwelvePixelsAndButtonsOfForty) {
    FriendsProfileTabs robin(FormFactor::Phone);
    robin.driver.useLocale(QString::fromLatin1(GetParam()));
    auto* profile = robin.open();
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(profile->isAllDataLoaded());
    expectReadableAndPressable(profile, "account");
    robin.driver.tap(QStringLiteral("achievementTabButton"));
    robin.driver.advance(800);
    ASSERT_NE(robin.achievements(), nullptr);
    EXPECT_TRUE(robin.achievements()->isVisible());
    expectReadableAndPressable(profile, "achievements");
    robin.expectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(Languages, PhoneFriendsProfile, ::testing::Values("en_US", "fr_FR", "ru_RU", "es_ES", "pt_BR"),
                         [](const auto& info) { return std::string(info.param); });

// The three gift buttons keep inside the profile's rim in every language, however long the
// power-up's name (a button widens to hold its caption).
class FriendsGiftButtons : public ::testing::TestWithParam<FormFactor> {};

TEST_P(FriendsGiftButtons, StandInsideTheProfileInEveryLanguage) {
    FriendsProfileTabs robin(GetParam());
    auto* profile = robin.open();
    ASSERT_NE(profile, nullptr);
    QQuickItem* backdrop = profile->part(QStringLiteral("backgroundElement"));
    ASSERT_NE(backdrop, nullptr);
    for (const QString& locale : gameLocales()) {
        SCOPED_TRACE(locale.toStdString());
        robin.driver.switchLanguage(locale, QStringLiteral("the gift buttons"));
        robin.driver.advance(200);
        // The backdrop's painted rim is a few units thick.
        const QRectF inside = onScreen(backdrop).adjusted(8, 8, -8, -8);
        for (const char* name : {"giftSingleButton", "giftCoinButton", "giftChestButton"}) {
            QQuickItem* button = robin.driver.find(QString::fromLatin1(name));
            ASSERT_NE(button, nullptr) << name;
            const QRectF shown = onScreen(button);
            EXPECT_LE(shown.right(), inside.right()) << name << " runs across the profile's rim";
            EXPECT_GE(shown.left(), inside.left()) << name;
        }
    }
    robin.driver.switchLanguage(QStringLiteral("en_US"), QStringLiteral("the gift buttons"));
    robin.expectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(Shots, FriendsGiftButtons, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

class ShotsFriendsProfileTabs : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsFriendsProfileTabs, TheFriendsAccountAndAchievements) {
    FriendsProfileTabs robin(GetParam());
    ASSERT_NE(robin.open(), nullptr);
    robin.driver.shotInLanguages(QStringLiteral("friend-profile-account"));
    robin.driver.tap(QStringLiteral("achievementTabButton"));
    robin.driver.advance(800);
    robin.driver.shotInLanguages(QStringLiteral("friend-profile-achievements"));
    robin.expectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsFriendsProfileTabs, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
