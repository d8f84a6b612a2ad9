// The welcome of a new guest on the dev server, what its close moves on, and the error popup;
// the pictures of both in the two layouts.

#include "../settings/SettingsDrive.h"

#include "assets/ResourceManager.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/IScriptBridge.h"
#include "core/events/BGameEvent.h"
#include "core/events/TrackingEvent.h"
#include "core/events/TutorialEvent.h"
#include "features/popups/views/LearnMorePopupComponent.h"
#include "features/popups/views/MessagePopups.h"
#include "features/popups/views/WelcomePopupComponent.h"
#include "platform/ErrorBarrier.h"
#include "platform/Lifecycle.h"
#include "support/Finger.h"
#include "support/LocaleShots.h"
#include "ui/buttons/ClosePopupButton.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class Welcome : public ::testing::TestWithParam<FormFactor> {
protected:
    void hear(SettingsDrive& f) {
        hooks.push_back(f.bus().on(TutorialEvent::STEP_COMPLETED, [this](const EventPtr&) { ++steps; }));
        hooks.push_back(f.bus().on(TrackingEvent::TRACK, [this](const EventPtr& event) {
            tracked << static_cast<const TrackingEvent&>(*event).loggingEventName();
        }));
    }
    int steps = 0;
    QStringList tracked;
    std::vector<Subscription> hooks;
};

TEST_P(Welcome, ANewGuestIsGreetedWithTheirBalanceAndTheCloseMovesTheHintsOn) {
    SettingsDrive f(GetParam());
    hear(f);
    f.login();
    // The balance of the login, without the daily bonus that is ready, whose popup came first.
    auto profile = f.get<IProfileModel>();
    const qint32 tokens = profile->token(), coins = profile->coin(), keys = profile->keys();
    const qint32 powerUps = f.get<IPowerupModel>()->powerupCount();
    // The daily bonus of the first login opens at the login's reply, before the welcome is asked for.
    collectDailyBonus(f.driver);
    auto* welcome = popupAround<WelcomePopupComponent>(f.driver, "BWelcomeDialog");
    ASSERT_NE(welcome, nullptr) << "a new guest is welcomed";
    EXPECT_TRUE(welcome->isActive());
    EXPECT_EQ(welcome->tokens(), tokens);
    EXPECT_EQ(welcome->coins(), coins);
    EXPECT_EQ(welcome->keys(), keys);
    EXPECT_EQ(welcome->powerUps(), powerUps);
    EXPECT_LT(welcome->tokens(), profile->token()) << "the bonus collected since does not reach it";
    EXPECT_GT(welcome->tokens() + welcome->coins(), 0);
    EXPECT_TRUE(tracked.contains(QStringLiteral("Received a Welcome pop-up")));
    EXPECT_EQ(welcome->part(QStringLiteral("BSettingsX")) != nullptr, GetParam() == FormFactor::Phone)
        << "only the phone's skin has a close button";
    f.driver.advance(500);
    EXPECT_FALSE(f.driver.shot(QStringLiteral("welcome")).isNull());
    // Each tile says what it holds; on a phone every caption reads and every button takes a finger,
    // in the longer languages too.
    for (const char* caption : {"tokensCaption", "coinsCaption", "powerUpsCaption", "keysCaption"}) {
        QQuickItem* label = welcome->part(QString::fromLatin1(caption));
        ASSERT_NE(label, nullptr) << caption;
        EXPECT_TRUE(label->isVisible()) << caption;
        EXPECT_FALSE(label->property("text").toString().isEmpty()) << caption;
    }
    if (GetParam() == FormFactor::Phone)
        expectReadableAndPressableInLanguages(
            f.driver, [welcome] { return welcome; }, "welcome", QStringLiteral("welcome"));

    tapPart(f.driver, welcome, "playButton");
    f.driver.advance(500);
    EXPECT_EQ(popupAround<WelcomePopupComponent>(f.driver, "BWelcomeDialog"), nullptr);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(tracked.count(QStringLiteral("Closed the Welcome pop-up")), 1);
    EXPECT_EQ(f.get<IConfigurationModel>()->tutorialCompletionState(), 1) << "on to the daily prize hint";
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

TEST_P(Welcome, TheBackKeyClosesItTheSameWay) {
    SettingsDrive f(GetParam());
    hear(f);
    f.login();
    collectDailyBonus(f.driver);
    ASSERT_NE(popupAround<WelcomePopupComponent>(f.driver, "BWelcomeDialog"), nullptr);
    f.driver.key(Lifecycle::BackKey);
    f.driver.advance(300);
    EXPECT_EQ(popupAround<WelcomePopupComponent>(f.driver, "BWelcomeDialog"), nullptr);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(tracked.count(QStringLiteral("Closed the Welcome pop-up")), 1);
}

TEST_P(Welcome, TheErrorPopupShowsTheErrorsTextAndOnlyOnce) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    const auto ask = [&f](const QString& text) {
        f.bus().dispatch(
            std::make_shared<BGameEvent>(BGameEvent::SHOW_ERROR_POPUP, UncaughtError{QString(), text, nullptr}));
    };
    ask(QStringLiteral("The game server could not save your choice. Please try again."));
    ask(QStringLiteral("A second failure"));
    f.driver.advance(500);
    auto* error = popupAround<ErrorPopupComponent>(f.driver, "BConnectIssues");
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->titleText(), QStringLiteral("Error"));
    EXPECT_EQ(error->bodyText(), QStringLiteral("The game server could not save your choice. Please try again."));
    EXPECT_FALSE(f.driver.shot(QStringLiteral("error")).isNull());
    if (GetParam() == FormFactor::Phone) {
        // The corner's close takes a finger and stands on the popup, over no button of the lobby
        // beneath (the round daily spin sits at the popup's top right on the phone).
        ClosePopupButton* corner = itemOf<ClosePopupButton>(error);
        ASSERT_NE(corner, nullptr);
        const QRectF shown = onScreen(corner);
        EXPECT_GE(std::min(shown.width(), shown.height()), 39.99) << shown.width() << "x" << shown.height();
        EXPECT_TRUE(onScreen(error).contains(shown))
            << "the close stands at " << shown.left() << "," << shown.top() << " to " << shown.right() << ","
            << shown.bottom() << ", the popup to " << onScreen(error).right() << "," << onScreen(error).top();
        expectReadableAndPressable(error, "the error popup");
    }
    // A change of language while it shows: the title follows, the error's own words stay.
    f.driver.useLocale(QStringLiteral("fr_FR"));
    EXPECT_EQ(error->titleText(), QStringLiteral("Erreur"));
    EXPECT_EQ(error->bodyText(), QStringLiteral("The game server could not save your choice. Please try again."));
    f.driver.useLocale(QStringLiteral("en_US"));
    tapPart(f.driver, error, "closeButton");
    f.driver.advance(500);
    EXPECT_EQ(popupAround<ErrorPopupComponent>(f.driver, "BConnectIssues"), nullptr)
        << "the second request was dropped";
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

class ShotsErrorLocales : public ::testing::TestWithParam<LocaleShot> {};

TEST_P(ShotsErrorLocales, TheErrorPopupInTheLongerLanguages) {
    SettingsDrive f(GetParam().formFactor);
    f.login();
    f.closeFirstPopups();
    f.driver.useLocale(QString::fromLatin1(GetParam().locale));
    // A message of the game's own, in the player's language, as the prize game's failure gives it.
    const QString message =
        ResourceManager::getInstance().getString(QStringLiteral("dpg"), QStringLiteral("dpg_popup_spin_error_message"));
    f.bus().dispatch(
        std::make_shared<BGameEvent>(BGameEvent::SHOW_ERROR_POPUP, UncaughtError{QString(), message, nullptr}));
    f.driver.advance(500);
    auto* error = popupAround<ErrorPopupComponent>(f.driver, "BConnectIssues");
    ASSERT_NE(error, nullptr);
    EXPECT_FALSE(f.driver.shot(GetParam().named("error")).isNull());
    if (GetParam().formFactor == FormFactor::Phone) expectReadableAndPressable(error, "the error popup");
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsErrorLocales, localeShots(), localeShotName);

INSTANTIATE_TEST_SUITE_P(Shots, Welcome, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

TEST(WelcomeAgain, TheSamePlayerOnTheSameDeviceIsNotGreetedTwice) {
    SettingsDrive f;
    f.login();
    f.closeFirstPopups();
    f.driver.restart();
    f.driver.advance(12000);
    if (f.driver.find(QStringLiteral("guestButton"))) f.login();
    EXPECT_NE(f.get<IProfileModel>()->userId(), QString());
    EXPECT_EQ(popupAround<WelcomePopupComponent>(f.driver, "BWelcomeDialog"), nullptr);
}

TEST(LearnMore, PagesStayWithinTheCountAndTheSamePageAnnouncesNothing) {
    SettingsDrive f;
    auto* page = new LearnMorePopupComponent();
    std::unique_ptr<LearnMorePopupComponent> held(page);
    QSignalSpy changes(page, &LearnMorePopupComponent::currentPageChanged);
    page->setCurrentPage(1);
    EXPECT_EQ(changes.count(), 0);
    page->rightArrowClick();
    EXPECT_EQ(page->currentPage(), 1) << "no page beyond the count (none without texts)";
    page->leftArrowClick();
    EXPECT_EQ(page->currentPage(), 1);
    page->setCurrentPage(2);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(page->isFirstPage());
    EXPECT_EQ(page->bodyText(), QString()) << "a page without its text is empty";
    EXPECT_TRUE(page->imageAssetName().endsWith(QStringLiteral("_2")));
}

}  // namespace

namespace {

// The page's bridge of a browser build, recording its calls.
class RecordingBridge : public IScriptBridge {
public:
    void addCallback(const QString&, Callback) override {}
    void call(const QString& function, const Json& arguments, Callback) override {
        calls.push_back({function, arguments});
    }
    std::vector<std::pair<QString, Json>> calls;
};

TEST(Alert, ReloadCallsThePagesReloadAMomentLaterAndNothingWithoutAPage) {
    Driver driver;
    driver.start();
    auto alert = std::make_unique<AlertPopupComponent>();
    alert->reload();
    driver.advance(100);

    auto bridge = std::make_shared<RecordingBridge>();
    driver.app().context().injector().mapValue<IScriptBridge>(bridge);
    alert->reload();
    driver.advance(20);
    EXPECT_TRUE(bridge->calls.empty());
    driver.advance(20);
    ASSERT_EQ(bridge->calls.size(), 1u);
    EXPECT_EQ(bridge->calls[0].first, QStringLiteral("document.location.reload"));
    EXPECT_EQ(bridge->calls[0].second, Json::array({true}));
}

}  // namespace
