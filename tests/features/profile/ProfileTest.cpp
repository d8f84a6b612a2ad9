// The player's profile: opened by its event on a tab, its tabs switched on the press, the account
// tab's figures and the achievements list taken at each opening, closed by its button and hidden
// at logout; and its pictures beside the earned popup's.

#include "ProfileFixture.h"

#include "core/contracts/IBoostsModel.h"
#include "core/events/BillboardEvent.h"
#include "core/events/StartupEvent.h"
#include "core/records/AchievementDTO.h"
#include "core/records/UserVO.h"
#include "features/profile/views/AccountTabComponent.h"
#include "features/profile/views/AchievementPopupComponent.h"
#include "features/profile/views/AchievementTabComponent.h"
#include "features/profile/views/ProfileComponent.h"
#include "features/startup/util/FBSupport.h"
#include "features/store/views/PowerupsTab.h"
#include "support/Finger.h"
#include "support/Languages.h"
#include "support/LocaleShots.h"
#include "ui/MainViewManager.h"
#include "ui/SymbolVisualElement.h"
#include "ui/buttons/BTabButton.h"
#include "ui/labels/PaintedLabel.h"

#include <QUrlQuery>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Opens the player's profile by an event on the bus, lets the driver's clock run and reads what
// the item tree then shows. The lookups search the tree anew at each call and include hidden
// items, so they give null while a tab is not built and stay right after the skin is made again.
// Model values are set before an opening, because the tabs take their figures then. The
// parameterized suites further down repeat the walk by form factor and language, checking sizes
// and taking pictures.
class Profile : public SignedIn {
public:
    using SignedIn::SignedIn;
    // Found whether shown or not, so a test can ask about the profile before its first opening and
    // after its closing.
    ProfileComponent* profile() const {
        return qobject_cast<ProfileComponent*>(findAny(QStringLiteral("profileComponent")));
    }
    // A default Json is null and sends the event with no data at all, which opens the account tab.
    // Anything else, even an empty object, travels as the event's data.
    void open(Json data = Json()) {
        if (data.is_null())
            bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_PROFILE_POPUP));
        else
            bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_PROFILE_POPUP, std::move(data)));
        // Callers read the tree right after open(), so the time for the opening to take effect
        // passes here.
        driver.advance(500);
    }
    // Gives false for a view that is absent as well as for a hidden one. isVisible() also takes
    // the parents into account, so a tab inside a hidden profile does not count as showing.
    bool showing(const char* view) const {
        QQuickItem* item = findAny(QString::fromLatin1(view));
        return item && item->isVisible();
    }
    // Null whenever the skin is gone, so tests assert it before reading from it. A pointer kept
    // across a closing would dangle.
    AccountTabComponent* account() const {
        return qobject_cast<AccountTabComponent*>(findAny(QStringLiteral("accountTabComponent")));
    }
    AchievementTabComponent* achievements() const {
        return qobject_cast<AchievementTabComponent*>(findAny(QStringLiteral("achievementTabComponent")));
    }
};

TEST(ProfilePopup, OpensOnTheAskedTabSwitchesOnThePressAndClosesOnTheButton) {
    Profile f;
    ASSERT_NE(f.profile(), nullptr);
    EXPECT_FALSE(f.profile()->isVisible());
    f.open();
    EXPECT_TRUE(f.profile()->isVisible());
    EXPECT_EQ(f.profile()->selectedTab(), "accountTab");
    EXPECT_TRUE(f.showing("accountTabComponent"));
    EXPECT_FALSE(f.showing("achievementTabComponent"));

    f.driver.tap(QStringLiteral("achievementTabButton"));
    f.driver.advance(100);
    EXPECT_TRUE(f.showing("achievementTabComponent"));
    EXPECT_FALSE(f.showing("accountTabComponent"));
    EXPECT_TRUE(qobject_cast<BTabButton*>(f.driver.find(QStringLiteral("achievementTabButton")))->selected());

    // A tab that is none of the four selects nothing.
    f.open({{"tabName", "nowhere"}});
    // The profile was already open on the achievements when the unknown name came, so the tab in
    // front simply stays in front.
    EXPECT_TRUE(f.showing("achievementTabComponent"));

    // A non-subscriber asking for the subscription raises the purchase and stays where it is.
    int asked = 0;
    auto hook = f.bus().on(BillboardEvent::PURCHASE_SUBSCRIPTION, [&](const EventPtr&) { ++asked; });
    // selectTab() is called directly and does its work before it returns, so the count and the
    // tabs can be read without advancing the clock.
    f.profile()->selectTab(QStringLiteral("subscriptionTab"));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(f.showing("achievementTabComponent"));
    EXPECT_FALSE(f.showing("subscriptionTabComponent"));
    // The profile is not reopened in between: the subscriber flag is read at each selection, so
    // the same call that was turned away above now shows the tab.
    f.get<IProfileModel>()->setIsPlatinumSubscriber(true);
    f.profile()->selectTab(QStringLiteral("subscriptionTab"));
    EXPECT_TRUE(f.showing("subscriptionTabComponent"));

    f.driver.tap(QStringLiteral("closeButton"));
    f.driver.advance(100);
    EXPECT_FALSE(f.profile()->isVisible());
    f.expectNoProblems();
}

TEST(ProfilePopup, TheCollectionsRequestCarriesItsCityAndLogoutHidesTheProfile) {
    Profile f;
    f.open({{"tabName", "collectionsTab"}, {"cityId", 103}});
    EXPECT_TRUE(f.profile()->isVisible());
    EXPECT_EQ(f.profile()->selectedTab(), "collectionsTab");
    EXPECT_FALSE(f.showing("accountTabComponent"));

    f.bus().dispatchNew<StartupEvent>(StartupEvent::LOGOUT_AND_RESET);
    f.driver.advance(1000);
    EXPECT_FALSE(f.profile()->isVisible()) << "the profile belongs to the player who left";
}

TEST(ProfilePopup, TheAccountTabShowsTheBalanceLessTheLockedTokensAndEveryPowerUp) {
    Profile f;
    auto profile = f.get<IProfileModel>();
    profile->setToken(40);
    // The queue must be held before the achievement arrives, so that it waits with its tokens
    // locked: 40 less 6 gives the 34 expected below. The message's own user balance is 0, and the
    // result shows that this zero does not replace the 40.
    f.get<IAchievementsQueueModel>()->setIsActivated(true);
    f.arrive(Profile::earned(1, {{"tokens", 6}}));
    f.open();
    ASSERT_NE(f.account(), nullptr);
    EXPECT_EQ(f.account()->userVO()->tokens, 34);
    EXPECT_EQ(f.driver.find(QStringLiteral("tokenCurrencyButton"))->property("text").toString(), "34");
    // The expected text is grouped the English way, so 1500 would read "1,500" whatever the locale
    // of the machine running the test.
    EXPECT_EQ(f.driver.find(QStringLiteral("coinCurrencyButton"))->property("text").toString(),
              QLocale(QLocale::English).toString(profile->coin()));
    EXPECT_EQ(f.account()->name(), profile->name());
    ASSERT_NE(f.account()->avatar(), nullptr);
    f.expectNoProblems();
}

TEST(ProfilePopup, TheAccountTabsOffersOpenTheStoreAndAskForTheSubscription) {
    Profile f;
    int subscriptionAsks = 0;
    auto heard = f.bus().on(BillboardEvent::PURCHASE_SUBSCRIPTION, [&](const EventPtr&) { ++subscriptionAsks; });
    f.open();
    f.driver.tap(QStringLiteral("joinPlatinumClubButton"));
    f.driver.advance(100);
    EXPECT_EQ(subscriptionAsks, 1);
    // Asking for the subscription leaves the profile open, so this button can still be tapped;
    // this one replaces the profile with the store.
    f.driver.tap(QStringLiteral("getMoreButton"));
    f.driver.advance(500);
    EXPECT_TRUE(MainViewManager::isShowingStoreComponent()) << "more power-ups are in the store";
    EXPECT_FALSE(f.profile()->isVisible());
    f.expectNoProblems();
}

TEST(ProfilePopup, AGraphPictureIsAskedForAt92AndOtherAddressesAreKept) {
    // The Graph API's host is the one its setting names.
    const QString host = QUrl(FBSupport::FACEBOOK_API_URL()).host();
    // The address starts with 50 by 50, so both sizes must be rewritten, while the type parameter
    // has to come through unchanged.
    const QString graph =
        AccountTabComponent::avatarAddress(QStringLiteral("https://%1/123/picture?type=large&width=50&height=50")
                                               .arg(host.isEmpty() ? QStringLiteral("graph.facebook.com") : host));
    // Parsed rather than compared as text, so the order of the parameters does not matter.
    const QUrlQuery query{QUrl(graph)};
    EXPECT_EQ(query.queryItemValue(QStringLiteral("width")), "92");
    EXPECT_EQ(query.queryItemValue(QStringLiteral("height")), "92");
    EXPECT_EQ(query.queryItemValue(QStringLiteral("type")), "large");
    // This address has a width too, so a rewrite that looked only at the parameter and not at the
    // host would change it.
    const QString other = QStringLiteral("https://pictures.example/avatar.png?width=50");
    EXPECT_EQ(AccountTabComponent::avatarAddress(other), other);
}

TEST(ProfilePopup, EachAchievementRowShowsItsAwardAsTheRulesSay) {
    struct Case {
        Json oneTime, daily;
        bool own;
        // What the row should report. The trailing underscore keeps the expected isDailyBonus()
        // apart from the daily award passed in.
        bool shown, daily_;
        QString amount;
        int frame;
    };
    // A one-time award above zero wins over the daily one: 5 tokens against 100 daily coins show
    // "5". With zeros there, the daily coins show and count as a daily bonus, also when the amount
    // comes as the string "30". The icon frame is 1 or 2 for tokens and 3 or 4 for coins, the odd
    // one when the achievement is owned. With no award nothing is shown.
    const Case cases[] = {
        {{{"tokens", 5}}, {{"coins", 100}}, true, true, false, "5", 1},
        {{{"tokens", 0}, {"coins", 0}}, {{"tokens", 0}, {"coins", 30}}, true, true, true, "30", 3},
        {{{"tokens", 0}, {"coins", 0}}, {{"coins", "30"}}, false, true, true, "30", 4},
        {{{"tokens", 2}}, Json::object(), false, true, false, "2", 2},
        {Json::object(), Json::object(), false, false, false, "", 4},
    };
    // One row serves all the cases, as a list reuses its rows, so setData() must replace
    // everything from the record before. The last case expects an empty amount right after "2".
    AchievementItemRenderer row;
    for (const Case& c : cases) {
        auto achievement = makeDTO<AchievementDTO>(
            {{"number", 1}, {"name", "A"}, {"own", c.own}, {"oneTimeAward", c.oneTime}, {"dailyAward", c.daily}});
        row.setData(achievement);
        EXPECT_EQ(row.rewardShown(), c.shown) << c.oneTime.dump() << c.daily.dump();
        EXPECT_EQ(row.isDailyBonus(), c.daily_) << c.oneTime.dump() << c.daily.dump();
        EXPECT_EQ(row.awardWeight(), c.amount) << c.oneTime.dump() << c.daily.dump();
        // The frame is compared only when a reward is shown, so the 4 in the last case is not
        // checked.
        if (c.shown) {
            EXPECT_EQ(row.rewardIconFrame(), c.frame) << c.oneTime.dump() << c.daily.dump();
        }
    }
}

TEST(ProfilePopup, TheAchievementsTabListsTheCatalogueAsItStandsAtEachOpening) {
    Profile f;
    auto catalogue = f.get<IAchievementModel>();
    // The percentage is cut, not rounded: 0.257 is 25.7 percent and reads as 25%.
    f.get<IProfileModel>()->setAchievementRank(0.257);
    f.open({{"tabName", "achievementTab"}});
    ASSERT_NE(f.achievements(), nullptr);
    EXPECT_EQ(f.achievements()->rowCount(), catalogue->achievementCount());
    EXPECT_EQ(f.achievements()->topMessage(), "You have more achievements than 25% of all players!");
    EXPECT_FALSE(f.achievements()->rowAt(0)->own);
    // Adding the record marks it as owned in the catalogue. The tab is then opened again without
    // being closed, which must still list the catalogue anew.
    catalogue->addAchievement(f.achievements()->rowAt(0));
    f.open({{"tabName", "achievementTab"}});
    EXPECT_TRUE(f.achievements()->rowAt(0)->own);
    f.expectNoProblems();
}

// A rank from outside is a share of the players: the message says 0 to 100 percent, whatever the number.
TEST(ProfilePopup, TheAchievementsTabTellsARankOutsideZeroToOneAsItsNearestEnd) {
    Profile f;
    // The huge ranks, times 100, do not fit an int, and converting such a double to int is
    // undefined in C++, so the limit has to be applied while the value is still a double. The last
    // pair checks that 99.9 is cut to 99 and not rounded up to 100.
    for (const auto& [rank, percent] : std::vector<std::pair<double, const char*>>{
             {1e10, "100"}, {1e300, "100"}, {-3.0, "0"}, {-1e300, "0"}, {0.999, "99"}}) {
        SCOPED_TRACE(rank);
        f.get<IProfileModel>()->setAchievementRank(rank);
        f.open({{"tabName", "achievementTab"}});
        ASSERT_NE(f.achievements(), nullptr);
        EXPECT_EQ(f.achievements()->topMessage(),
                  QStringLiteral("You have more achievements than %1% of all players!").arg(QLatin1String(percent)));
    }
    f.expectNoProblems();
}

// The profile keeps no skin while hidden, closed or sent away by the back key; each opening makes it
// again and shows the figures, the tiles and the tab as before.
TEST(ProfilePopup, AHiddenProfileHoldsNoSkinAndOpensAgainOnTheSameFiguresAndTab) {
    Profile f;
    // The component itself exists from sign-in on; what it draws with is made at the first
    // opening.
    EXPECT_EQ(f.profile()->skin(), nullptr) << "not shown yet";
    f.get<IProfileModel>()->setToken(40);
    // Run after each opening on the account tab, so the second skin is held to the same checks as
    // the first. A failed ASSERT in here leaves only this lambda, and the test goes on.
    const auto seen = [&f] {
        EXPECT_TRUE(f.showing("accountTabComponent"));
        EXPECT_FALSE(f.showing("collectionsTabComponent"));
        EXPECT_TRUE(qobject_cast<BTabButton*>(f.driver.find(QStringLiteral("accountTabButton")))->selected());
        EXPECT_EQ(f.driver.find(QStringLiteral("tokenCurrencyButton"))->property("text").toString(), "40");
        ASSERT_NE(f.account(), nullptr);
        EXPECT_EQ(f.account()->name(), f.get<IProfileModel>()->name());
        int tiles = 0;
        // A std::function, because the lambda calls itself and so needs a name it can capture by
        // reference.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (auto* tile = qobject_cast<PowerUpIR*>(item)) {
                // Checking the background's linkage name as well catches a tile that was made
                // again without its artwork, which a count of tiles alone would miss.
                auto* background = tile->part<SymbolVisualElement>(QStringLiteral("background"));
                EXPECT_TRUE(background && background->linkageName() == PowerUpIR::BACKGROUND) << tile->type();
                ++tiles;
            }
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(f.account());
        EXPECT_EQ(tiles, 9);
    };
    f.open();
    seen();

    f.driver.tap(QStringLiteral("closeButton"));
    f.driver.advance(100);
    EXPECT_EQ(f.profile()->skin(), nullptr);
    // The account tab lives in the skin and goes with it.
    EXPECT_EQ(f.account(), nullptr);
    f.open();
    seen();

    // The second way out: hidden from outside without the close button, which must let the skin go
    // just the same.
    MainViewManager::hideProfileComponent();
    // Time passes before the check because hiding does not have to end the skin at once: a hide
    // followed immediately by a show keeps it, as the end of this test expects.
    f.driver.advance(100);
    EXPECT_EQ(f.profile()->skin(), nullptr) << "hidden without closing";
    f.open({{"tabName", "achievementTab"}});
    ASSERT_NE(f.achievements(), nullptr);
    EXPECT_TRUE(f.showing("achievementTabComponent"));
    EXPECT_EQ(f.achievements()->rowCount(), f.get<IAchievementModel>()->achievementCount());

    // Shown again at once by the same call that hid it, the skin stays.
    QQuickItem* skin = f.profile()->skin();
    f.open({{"tabName", "achievementTab"}});
    EXPECT_EQ(f.profile()->skin(), skin);
    f.expectNoProblems();
}

// Carries nothing but the locale name. Each test builds its own Profile in its body, where the
// form factor can be passed.
class PhoneProfile : public ::testing::TestWithParam<const char*> {};

TEST_P(PhoneProfile, EveryTabHasCaptionsOfTwelvePixelsAndButtonsOfForty) {
    Profile f(FormFactor::Phone);
    // Set before the opening, so the profile is laid out in this language from the start.
    f.driver.useLocale(QString::fromLatin1(GetParam()));
    f.get<IProfileModel>()->setAchievementRank(0.42);
    f.open();
    f.driver.advance(1500);
    expectReadableAndPressable(f.profile(), "account");
    f.driver.tap(QStringLiteral("achievementTabButton"));
    f.driver.advance(1500);
    expectReadableAndPressable(f.profile(), "achievements");
    f.driver.tap(QStringLiteral("collectionsTabButton"));
    f.driver.advance(1500);
    expectReadableAndPressable(f.profile(), "cities");
    // The city tiles belong to the collections tab, so this tap works only after the one on
    // collectionsTabButton, and the postcard it opens is checked last.
    f.driver.tap(QStringLiteral("cityTile0"));
    f.driver.advance(1500);
    expectReadableAndPressable(f.profile(), "postcard");
    f.expectNoProblems();
}

// In every language: the longer ones are where a caption runs out of room.
INSTANTIATE_TEST_SUITE_P(Languages, PhoneProfile, ::testing::Values("en_US", "fr_FR", "ru_RU", "es_ES", "pt_BR"),
                         [](const auto& info) { return std::string(info.param); });

// Carries the form factor, which each test hands to the Profile it builds.
class ShotsProfile : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsProfile, AccountAchievementsAndTheEarnedPopup) {
    Profile f(GetParam());
    auto profile = f.get<IProfileModel>();
    profile->setAchievementRank(0.42);
    auto catalogue = f.get<IAchievementModel>();
    // Owning three achievements puts owned and unowned rows in the same picture. A number the
    // catalogue does not know is passed over.
    for (int number : {1, 2, 5})
        if (auto entry = catalogue->getAchievementByNumber(number)) catalogue->addAchievement(entry);
    f.open();
    f.driver.advance(1500);
    f.driver.shot(QStringLiteral("profile-account"));
    f.driver.tap(QStringLiteral("achievementTabButton"));
    f.driver.advance(1500);
    f.driver.shot(QStringLiteral("profile-achievements"));
    // The profile is closed before the achievement arrives, so the earned popup is pictured
    // without it.
    f.driver.tap(QStringLiteral("closeButton"));
    f.driver.advance(300);

    const QString picture = f.driver.server().pictureUrl(QStringLiteral("achievements/treasure.svg"));
    // The bytes behind constData() live until the end of this whole statement, long enough for
    // earned() to copy them into its message. Stored in a variable first, the pointer would
    // dangle.
    f.arrive(Profile::earned(5, {{"tokens", 2}}, Json::object(), {{"tokens", 0}, {"achievementRank", 0.42}},
                             picture.toUtf8().constData()));
    f.driver.advance(1500);
    auto* popup = qobject_cast<AchievementPopupComponent*>(f.driver.find(QStringLiteral("achievementPopup")));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->contentVisible());
    // On the phone every line of it reads at 12 px or more, the player's rank among them.
    if (GetParam() == FormFactor::Phone)
        expectReadableAndPressableInLanguages(
            f.driver, [&f] { return f.driver.find(QStringLiteral("achievementPopup")); }, "the earned popup",
            QStringLiteral("achievement-earned"));
    else
        f.driver.shotInLanguages(QStringLiteral("achievement-earned"));
    f.expectNoProblems();
}

// The account tab's boost pill holds its words inside its edge in every language, idle (the
// invitation, on two lines where it runs long) and with a boost running (its time left).
TEST_P(ShotsProfile, TheBoostPillHoldsItsWordsInsideItsEdge) {
    Profile f(GetParam());
    f.open();
    f.driver.advance(1500);
    // The text passed in tells a failure's language and state. A failed ASSERT ends this call
    // only, so the remaining languages are still checked.
    const auto expectInside = [&f](const std::string& when) {
        QQuickItem* pill = f.findAny(QStringLiteral("boostsButton"));
        ASSERT_NE(pill, nullptr);
        QQuickItem* edge = nullptr;
        PaintedLabel* words = nullptr;
        // Searches the whole pill depth first, and a later match replaces an earlier one. A second
        // child named "background" or "label" would therefore change what is measured.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                if (child->objectName() == QStringLiteral("background")) edge = child;
                if (child->objectName() == QStringLiteral("label")) words = qobject_cast<PaintedLabel*>(child);
                walk(child);
            }
        };
        walk(pill);
        ASSERT_TRUE(edge && words) << when;
        // Clear of the pill's inner edge (its 2 px rim): 2 px of the fill at least on every side.
        const QRectF inside = onScreen(edge).adjusted(4, 4, -4, -4);
        const QRectF ink = inkOf(words);
        const std::string said = when + ": \"" + words->shownText().toStdString() + '"';
        // A label that painted nothing is reported as such here, before its bounds are compared
        // with the pill's.
        ASSERT_FALSE(ink.isEmpty()) << said;
        EXPECT_TRUE(inside.contains(ink)) << said << " reaches " << ink.top() << " to " << ink.bottom()
                                          << ", the pill's inside " << inside.top() << " to " << inside.bottom();
        // The limit is 12 px; the hundredth below it allows for rounding in the scaling.
        EXPECT_GE(shownPixelSize(words), 11.99) << said;
        // A running boost's time left stays whole on one line.
        const QString left = pill->property("timeLeftText").toString().simplified();
        // Empty while no boost runs, so this part applies to the second round of languages only.
        if (!left.isEmpty()) {
            QStringList lines = words->shownText().split(u'\n');
            // simplified() has already turned no-break spaces in the time into plain ones, so the
            // lines need the same treatment or a correct text would not match. Each line is
            // searched by itself, so a time broken over two lines is found in neither.
            for (QString& line : lines) line.replace(QChar::Nbsp, u' ');
            EXPECT_TRUE(
                std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(left); }))
                << said << " parts \"" << left.toStdString() << '"';
        }
    };
    for (const QString& locale : gameLocales()) {
        f.driver.useLocale(locale);
        f.driver.advance(500);
        expectInside("idle in " + locale.toStdString());
    }
    // Started only after the idle round, because nothing here ends the boost: the rest of the
    // test, pictures included, runs with it.
    f.get<IBoostsModel>()->parseUserBoosts(Json::parse(R"({"2050": {"validFor": 86399, "rate": 3}})"));
    f.driver.advance(500);
    for (const QString& locale : gameLocales()) {
        f.driver.useLocale(locale);
        f.driver.advance(500);
        expectInside("running in " + locale.toStdString());
    }
    f.driver.useLocale(QStringLiteral("en_US"));
    f.driver.shotInLanguages(QStringLiteral("profile-boost-running"));
    f.expectNoProblems();
}

// On the tablet the account tab's boost pill, idle and running, and the achievements' daily sign read
// at look.png's smallest caption size in every language (about 10 px in French and Russian before).
TEST(ProfilePopup, OnTheTabletTheBoostPillAndTheDailySignReadAtThirteenPixels) {
    // Uses the fixture's default form factor, the tablet.
    Profile f;
    f.get<IProfileModel>()->setAchievementRank(0.42);
    f.open();
    f.driver.advance(1500);
    for (const QString& locale : gameLocales()) {
        f.driver.useLocale(locale);
        f.driver.advance(500);
        // The search covers the whole window, so every shown item named "label" must meet the
        // limit, not just the pill's. At least one has to be shown.
        f.expectTheTabletsLabelsReadAtThirteenPixels(QStringLiteral("label"),
                                                     "the idle pill in " + locale.toStdString());
    }
    f.get<IBoostsModel>()->parseUserBoosts(Json::parse(R"({"2050": {"validFor": 86399, "rate": 3}})"));
    // No wait is needed after starting the boost, since each pass advances the clock before it
    // measures.
    for (const QString& locale : gameLocales()) {
        f.driver.useLocale(locale);
        f.driver.advance(500);
        f.expectTheTabletsLabelsReadAtThirteenPixels(QStringLiteral("label"),
                                                     "the running pill in " + locale.toStdString());
    }
    // The daily signs are on the achievements tab, so it must be in front before they are
    // measured. The button is found by object name, so the language left by the loop does not
    // matter.
    f.driver.tap(QStringLiteral("achievementTabButton"));
    f.driver.advance(1500);
    for (const QString& locale : gameLocales()) {
        f.driver.useLocale(locale);
        f.driver.advance(500);
        f.expectTheTabletsLabelsReadAtThirteenPixels(QStringLiteral("dailySignLabel"),
                                                     "the daily sign in " + locale.toStdString());
    }
    f.driver.useLocale(QStringLiteral("en_US"));
    f.expectNoProblems();
}

// Each parameter brings a form factor, a locale and, through named(), the picture's name, so the
// pictures of different runs stay apart.
class ShotsProfileLocales : public ::testing::TestWithParam<LocaleShot> {};

TEST_P(ShotsProfileLocales, AccountAndAchievementsInTheLongerLanguages) {
    Profile f(GetParam().formFactor);
    f.driver.useLocale(QString::fromLatin1(GetParam().locale));
    f.get<IProfileModel>()->setAchievementRank(0.42);
    auto catalogue = f.get<IAchievementModel>();
    for (int number : {1, 2, 5})
        if (auto entry = catalogue->getAchievementByNumber(number)) catalogue->addAchievement(entry);
    // The locale, the rank and the owned achievements are all in place by now, so this one opening
    // shows them together.
    f.open();
    f.driver.advance(1500);
    f.driver.shot(GetParam().named("profile-account"));
    f.driver.tap(QStringLiteral("achievementTabButton"));
    f.driver.advance(1500);
    f.driver.shot(GetParam().named("profile-achievements"));
    f.expectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsProfileLocales, localeShots(), localeShotName);

// The lambda names the runs "phone" and "tablet"; without it GoogleTest would number them. Such
// names must be unique and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shots, ShotsProfile, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
