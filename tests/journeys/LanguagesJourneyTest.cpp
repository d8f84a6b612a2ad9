// The main road on each layout with the language changed on every screen it passes: the login
// screen, the guest's sign-up, the first popups, the lobby's three lists, the store, a round in a
// room and its end, the slot machine, the profile, the settings and the login screen after the
// logout. On each, the language goes through all five while the screen shows (through the settings
// popup on the lobby, as a player would change it, and through the locale manager elsewhere), and
// every text on screen must then be the new language's.

#include "journeys/RoomPlay.h"

#include "core/contracts/ISessionModel.h"
#include "core/records/SessionDTO.h"
#include "features/settings/views/SettingsToggleButtonComponent.h"
#include "features/slots/views/ClassicSlotsGpuComponent.h"
#include "features/slots/views/ClassicSlotsScreen.h"
#include "features/slots/views/SlotsAssetLoader.h"
#include "support/Languages.h"
#include "support/OutboxChannel.h"
#include "support/Welcome.h"

#include <gtest/gtest.h>
#include <QQuickItem>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class LanguagesJourney : public ::testing::TestWithParam<FormFactor> {};

// Each language of the settings popup in turn, by its toggle; then the popup closes and the
// screen beneath is checked in the language chosen last.
void chooseEachLanguageInTheSettings(Driver& driver, RoomPlay& play) {
    driver.tap(QStringLiteral("settingButton"));
    play.step(600);
    const std::vector<std::pair<const char*, const char*>> toggles{{"russianToggle", "ru_RU"},
                                                                   {"frenchToggle", "fr_FR"},
                                                                   {"portugueseToggle", "pt_BR"},
                                                                   {"spanishToggle", "es_ES"},
                                                                   {"englishToggle", "en_US"}};
    for (const auto& [name, locale] : toggles) {
        auto* toggle = qobject_cast<SettingsToggleButtonComponent*>(driver.find(QString::fromLatin1(name)));
        ASSERT_NE(toggle, nullptr) << name;
        play.tapItem(toggle->toggleButton());
        driver.advance(100);
        const QStringList stale = staleTexts(driver.window()->contentItem(), QString::fromLatin1(locale));
        EXPECT_TRUE(stale.isEmpty()) << "the settings over the lobby in " << locale << ":\n"
                                     << stale.join(u'\n').toStdString();
    }
    driver.tap(QStringLiteral("closeButton"));
    play.step(500);
}

TEST_P(LanguagesJourney, EveryScreenSpeaksTheLanguageJustChosen) {
    SlotsAssetLoader::resetAll();
    Driver driver(GetParam());
    driver.useDevServer();
    driver.start();
    const auto channel = OutboxChannel::install(driver);
    RoomPlay play(driver);
    // Taps the named part, lets the screen it opens settle, and checks that screen in every language.
    const auto visit = [&](const char* name, qint64 settle, const char* where) {
        driver.tap(QString::fromLatin1(name));
        play.step(settle);
        driver.checkEveryLanguage(QString::fromLatin1(where));
    };
    driver.advance(2000);
    ASSERT_NE(driver.find(QStringLiteral("facebookButton")), nullptr);
    driver.checkEveryLanguage(QStringLiteral("the login screen"));
    driver.advance(100);

    driver.tap(QStringLiteral("guestButton"));
    driver.advance(100);
    driver.find(QStringLiteral("userName"))->setProperty("text", QStringLiteral("Lea_7"));
    driver.advance(0);
    driver.checkEveryLanguage(QStringLiteral("the guest's sign-up"));
    driver.tap(QStringLiteral("loginButton"));
    driver.advance(10000);
    play.userId = driver.app().context().injector().get<ISessionModel>()->session()->userId;

    // The first login's popups, one after the other.
    driver.checkEveryLanguage(QStringLiteral("the daily bonus"));
    collectDailyBonus(driver);
    driver.checkEveryLanguage(QStringLiteral("the welcome"));
    closeWelcomeOnly(driver);
    driver.checkEveryLanguage(QStringLiteral("the prize wheel"));
    closePopupAround(driver, QStringLiteral("spinner"), "caldmere::DPGPopupComponent");
    driver.checkEveryLanguage(QStringLiteral("the welcome offer"));
    closePopupAround(driver, QStringLiteral("BWelcomeBoostDialog"), "caldmere::WelcomeOfferPopupComponent");
    driver.checkEveryLanguage(QStringLiteral("the slots hint"));
    skipSlotsHint(driver);
    ASSERT_NE(driver.find(QStringLiteral("lobbyComponent")), nullptr);

    // The lobby, its language chosen in the settings, then its special rooms and its machines.
    chooseEachLanguageInTheSettings(driver, play);
    driver.checkEveryLanguage(QStringLiteral("the lobby"));
    // (The phone's first lobby may not show the special rooms' tab yet.)
    if (driver.find(QStringLiteral("specialtyLobbyButton"))) visit("specialtyLobbyButton", 500, "the special rooms");
    visit("classicSlotsLobbyButton", 500, "the slot machines' list");

    // The slot machine.
    driver.tap(QStringLiteral("item0"));
    ASSERT_TRUE(play.runUntil(
        [] { return ClassicSlotsGpuComponent::gpuScreen() && ClassicSlotsGpuComponent::gpuScreen()->hasFullView(); },
        80));
    driver.checkEveryLanguage(QStringLiteral("the slot machine"));
    driver.tap(QStringLiteral("slotsBackButton"));
    play.step(2000);
    if (driver.find(QStringLiteral("normalLobbyButton"))) {
        driver.tap(QStringLiteral("normalLobbyButton"));
        play.step(3500);
    }

    // The store, on its tokens and its coins.
    visit("tokenButton", 1000, "the store");
    if (driver.find(QStringLiteral("coinsTabComponent"))) visit("coinsTabComponent", 500, "the store's coins");
    driver.tap(QStringLiteral("closeButton"));
    play.step(1000);

    // The profile and its achievements.
    visit("BProfileAvatar", 1000, "the profile");
    visit("achievementTabButton", 500, "the profile's achievements");
    driver.tap(QStringLiteral("closeButton"));
    play.step(500);

    // A round: the room before and after the cards, the bingo and the end-of-game popup.
    driver.tap(QStringLiteral("playButton"));
    ASSERT_TRUE(play.runUntil([&] { return driver.find(QStringLiteral("cardPurchase1")) != nullptr; }));
    driver.checkEveryLanguage(QStringLiteral("the room"));
    ASSERT_TRUE(play.runUntil([&] { return play.get<IGameRoomModel>()->isOpenToJoin(); }));
    driver.tap(QStringLiteral("cardPurchase1"));
    // The room's status while the next round counts down.
    ASSERT_TRUE(play.runUntil([&] {
        QQuickItem* status = driver.find(QStringLiteral("messageLabel"));
        return status && !status->property("text").toString().isEmpty();
    }));
    driver.checkEveryLanguage(QStringLiteral("the room's countdown"));
    ASSERT_TRUE(play.runUntil([&] {
        return play.state() == BingoStateEvent::ROUND_RUNNING_WITH_CARDS && play.dealtCards().size() == 1 &&
               play.get<ICalledNumbersModel>()->length() >= 3;
    }));
    driver.checkEveryLanguage(QStringLiteral("the round"));
    play.daubAndCallBingo();
    ASSERT_TRUE(play.runUntil([&] { return driver.find(QStringLiteral("eogPopup")) != nullptr; }));
    play.step(3000);
    driver.checkEveryLanguage(QStringLiteral("the end of the round"));
    for (int i = 0; i < 12 && driver.find(QStringLiteral("eogPopup")); ++i) {
        const QString next = driver.find(QStringLiteral("continueButton")) ? QStringLiteral("continueButton")
                                                                           : QStringLiteral("closeButton");
        if (!driver.find(next)) break;
        driver.tap(next);
        play.step(1000);
        driver.checkEveryLanguage(QStringLiteral("the end of the round"));
    }
    if (driver.find(QStringLiteral("levelUpPopup"))) {
        driver.checkEveryLanguage(QStringLiteral("the level-up"));
        driver.tap(QStringLiteral("closeButton"));
        play.step(1000);
    }
    driver.tap(QStringLiteral("lobbyButton"));
    play.step(500);
    if (driver.find(QStringLiteral("submitButton"))) {
        driver.checkEveryLanguage(QStringLiteral("the survey"));
        driver.tap(QStringLiteral("submitButton"));
    }
    play.step(2000);
    driver.checkEveryLanguage(QStringLiteral("the lobby after a round"));

    // The settings, and the login screen that the logout brings back.
    driver.tap(QStringLiteral("settingButton"));
    play.step(600);
    driver.checkEveryLanguage(QStringLiteral("the settings"));
    auto* logout = qobject_cast<SettingsToggleButtonComponent*>(driver.find(QStringLiteral("logoutButton")));
    ASSERT_NE(logout, nullptr);
    play.tapItem(logout->toggleButton());
    play.step(3000);
    ASSERT_NE(driver.find(QStringLiteral("facebookButton")), nullptr);
    driver.checkEveryLanguage(QStringLiteral("the login screen after the logout"));
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Journey, LanguagesJourney, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
