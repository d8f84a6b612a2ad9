// The settings popup on the dev server: the sound switches act at once and every close sends one
// save with the player's session; a language click retranslates the popup and the lobby behind
// it; the logout sends the choices before it ends the session.

#include "SettingsDrive.h"

#include "assets/EmbeddedFonts.h"
#include "assets/LocaleManager.h"
#include "assets/ResourceManager.h"
#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ISessionModel.h"
#include "core/events/LocaleEvent.h"
#include "core/events/MusicEvent.h"
#include "core/events/SettingsEvent.h"
#include "core/records/SessionDTO.h"
#include "features/settings/views/LanguageToggleGroupComponent.h"
#include "features/settings/views/SettingsPopupComponent.h"
#include "features/settings/views/SettingsToggleButtonComponent.h"

#include <gtest/gtest.h>
#include <QTest>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Runs the settings popup's tests against a full application that has a guest logged in and the
// first popups closed, so each test starts in the lobby with no settings open. A test presses
// switches through the drive and then compares what came of it: the saves recorded on their way to
// the server, the music and locale events collected here, and the models and players inside the
// application. The waits matter, since some effects show at the press and others only after the
// driver's clock has been advanced.
class SettingsPopup : public ::testing::Test {
protected:
    SettingsPopup() {
        f.login();
        f.closeFirstPopups();
        // Subscribed only after the login and the first popups, so events sent during startup are
        // not counted and both records begin empty in the lobby.
        heard.push_back(f.bus().on(MusicEvent::MUTE, [this](const EventPtr&) { music << QStringLiteral("mute"); }));
        heard.push_back(f.bus().on(MusicEvent::UNMUTE, [this](const EventPtr&) { music << QStringLiteral("unmute"); }));
        heard.push_back(f.bus().on(LocaleEvent::CHANGE, [this](const EventPtr&) { ++localeChanges; }));
    }
    // The fonts and the locale chain outlive a single test, so a switch to Russian or French would
    // otherwise leak into the next one. The fixture's members still exist here, which lets the
    // driver's problems be read; the check covers every test, the one with a failed save included.
    void TearDown() override {
        EmbeddedFonts::resetForTesting();
        ResourceManager::getInstance().setLocaleChain({QStringLiteral("en_US")});
        EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
    }
    // Looks the switch up afresh on each call, because closing and reopening the popup may leave
    // an earlier pointer stale. The result is null when the popup is closed or the item has
    // another type, and most callers use it unchecked.
    SettingsToggleButtonComponent* toggle(const char* name) {
        return qobject_cast<SettingsToggleButtonComponent*>(f.driver.find(QString::fromLatin1(name)));
    }
    // A missing item gives an empty string, so a comparison fails with a message instead of
    // crashing the test.
    QString text(const char* name) {
        QQuickItem* item = f.driver.find(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QString();
    }
    bool settingsShown() { return f.driver.find(QStringLiteral("musicToggle")) != nullptr; }

    SettingsDrive f;
    QStringList music;
    int localeChanges = 0;
    // Declared last so that it is destroyed first: the handlers write to the two members above and
    // were registered on the bus of the application that the drive owns.
    std::vector<Subscription> heard;
};

TEST_F(SettingsPopup, MutingAndClosingSendsOneSaveWithTheSession) {
    auto config = f.get<IConfigurationModel>();
    f.openSettings();
    ASSERT_TRUE(settingsShown());
    SettingsPopupComponent* popup = nullptr;
    // Climbs from the switch through its parents until one casts to the popup; without such a
    // parent the loop ends at the root with null.
    for (QQuickItem* item = toggle("musicToggle"); item && !popup; item = item->parentItem())
        popup = qobject_cast<SettingsPopupComponent*>(item);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currentSkinState(), QStringLiteral("settings"));
    EXPECT_TRUE(popup->inSettings());
    EXPECT_TRUE(popup->showLogoutToggle()) << "the device is a phone or tablet";
    EXPECT_TRUE(popup->hasInjected()) << "the language row was set up by the popup";
    EXPECT_TRUE(toggle("musicToggle")->selected()) << "a switch shows its sound on";
    EXPECT_TRUE(toggle("effectsToggle")->selected());
    EXPECT_TRUE(toggle("voiceToggle")->selected());
    // A second request while it shows adds no second popup.
    f.bus().dispatch(std::make_shared<SettingsEvent>(SettingsEvent::OPEN));
    f.driver.advance(100);

    f.tapToggle(QStringLiteral("musicToggle"));
    EXPECT_TRUE(config->musicMuted());
    EXPECT_FALSE(toggle("musicToggle")->selected());
    EXPECT_TRUE(SoundSingleton::instance().musicPlayer->muted());
    EXPECT_TRUE(f.saves.empty()) << "nothing goes to the server before the close";

    f.driver.tap(QStringLiteral("closeButton"));
    f.driver.advance(500);
    // This also settles the second request above: another popup would still have a music switch to
    // be found after one close.
    EXPECT_FALSE(settingsShown());
    ASSERT_EQ(f.saves.size(), 1u);
    // The whole object is compared, so a missing or additional key fails as well as a wrong value.
    EXPECT_EQ(f.saves[0].settings, (Json{{"effectsMuted", false}, {"musicMuted", true}, {"voiceMuted", false}}));
    EXPECT_EQ(f.saves[0].userId, f.get<IProfileModel>()->userId());
    EXPECT_FALSE(f.saves[0].sessionId.isEmpty());
    const auto account = f.driver.server().store().account(f.get<IProfileModel>()->userId().toLongLong());
    ASSERT_TRUE(account.has_value());
    EXPECT_TRUE(account->musicMuted) << "the server keeps the choice";
    EXPECT_EQ(music, QStringList{QStringLiteral("mute")});

    // Two presses leave the music as it was; the close sends all the same.
    f.openSettings();
    EXPECT_FALSE(toggle("musicToggle")->selected());
    f.tapToggle(QStringLiteral("musicToggle"));
    f.tapToggle(QStringLiteral("musicToggle"));
    // The list runs on from the first part of the test: one "mute" from before, then "unmute" and
    // "mute" from the two presses.
    EXPECT_EQ(music, (QStringList{"mute", "unmute", "mute"}));
    EXPECT_TRUE(config->musicMuted());
    f.driver.tap(QStringLiteral("okButton"));
    f.driver.advance(500);
    EXPECT_EQ(f.saves.size(), 2u);
}

TEST_F(SettingsPopup, EffectsAndVoiceMuteTheirOwnChannels) {
    auto config = f.get<IConfigurationModel>();
    SoundSingleton& sound = SoundSingleton::instance();
    // Read before any press and compared with itself later, so the test does not depend on the
    // state in which the currency player starts.
    const bool currencyMuted = sound.currencyPlayer->muted();
    f.openSettings();
    f.tapToggle(QStringLiteral("effectsToggle"));
    f.tapToggle(QStringLiteral("voiceToggle"));
    EXPECT_TRUE(config->effectsMuted());
    EXPECT_TRUE(config->voiceMuted());
    EXPECT_TRUE(sound.effectPlayer->muted());
    EXPECT_TRUE(sound.voicePlayer->muted());
    EXPECT_EQ(sound.currencyPlayer->muted(), currencyMuted) << "the currency sounds keep their own switch";
    EXPECT_FALSE(sound.musicPlayer->muted());
    EXPECT_TRUE(music.isEmpty());
    f.driver.tap(QStringLiteral("okButton"));
    f.driver.advance(500);
    ASSERT_EQ(f.saves.size(), 1u);
    EXPECT_EQ(f.saves[0].settings, (Json{{"effectsMuted", true}, {"musicMuted", false}, {"voiceMuted", true}}));

    f.openSettings();
    // A switch shows the opposite of its muted flag: music was saved as false and is selected,
    // effects and voice were saved as true and are not.
    EXPECT_TRUE(toggle("musicToggle")->selected());
    EXPECT_FALSE(toggle("effectsToggle")->selected());
    EXPECT_FALSE(toggle("voiceToggle")->selected());
}

TEST_F(SettingsPopup, ALanguageClickRetranslatesThePopupAndTheLobbyBehindIt) {
    // Kept from before the switch so that the later check needs only a difference, not the Russian
    // wording. A label missing both times would give two empty strings and fail that check.
    const QString lobbyPrice = text("tokensForLabel");
    f.openSettings();
    EXPECT_TRUE(toggle("englishToggle")->selected());
    EXPECT_FALSE(toggle("russianToggle")->selected());
    EXPECT_EQ(text("languageLabel"), QStringLiteral("Language"));

    // The language already chosen flips at the press and back at the click, and changes nothing.
    f.tapToggle(QStringLiteral("englishToggle"));
    f.driver.advance(100);
    EXPECT_TRUE(toggle("englishToggle")->selected());
    EXPECT_EQ(localeChanges, 0);

    f.tapToggle(QStringLiteral("russianToggle"));
    // Checked before the clock is advanced: the row's selection moves at once, while the locale is
    // checked only after the wait.
    EXPECT_TRUE(toggle("russianToggle")->selected());
    EXPECT_FALSE(toggle("englishToggle")->selected());
    f.driver.advance(100);
    EXPECT_EQ(localeChanges, 1);
    EXPECT_EQ(f.get<LocaleManager>()->locale(), QStringLiteral("ru_RU"));
    EXPECT_EQ(text("languageLabel"), QStringLiteral("Язык"));
    EXPECT_NE(text("tokensForLabel"), lobbyPrice) << "the lobby behind the popup speaks Russian too";
    EXPECT_TRUE(f.saves.empty()) << "the language stays on the device";

    // A new popup reads the stored language again.
    f.driver.tap(QStringLiteral("okButton"));
    f.driver.advance(500);
    f.openSettings();
    EXPECT_TRUE(toggle("russianToggle")->selected());
    EXPECT_FALSE(toggle("englishToggle")->selected());
}

TEST_F(SettingsPopup, APressReleasedOutsideItChangesNoLanguage) {
    f.openSettings();
    SettingsToggleButtonComponent* french = toggle("frenchToggle");
    ASSERT_NE(french, nullptr);
    QQuickItem* knob = french->toggleButton();
    const QPoint on = knob->mapToScene(QPointF(knob->width() / 2, knob->height() / 2)).toPoint();
    // Press and release are sent separately because they need different points, the release 80
    // pixels below the press.
    QTest::mousePress(f.driver.window(), Qt::LeftButton, {}, on);
    f.driver.advance(50);
    QTest::mouseRelease(f.driver.window(), Qt::LeftButton, {}, on + QPoint(0, 80));
    // Twice the wait after which a completed click has changed the locale in the test above, so a
    // late change would be noticed too.
    f.driver.advance(200);
    EXPECT_EQ(localeChanges, 0);
    EXPECT_EQ(f.get<LocaleManager>()->locale(), QStringLiteral("en_US"));
}

TEST_F(SettingsPopup, ClosingWithinTheDelayStillChangesTheLanguage) {
    f.openSettings();
    f.tapToggle(QStringLiteral("frenchToggle"));
    f.driver.tap(QStringLiteral("closeButton"));
    f.driver.advance(200);
    EXPECT_FALSE(settingsShown());
    // Exactly one change: closing neither drops the pending choice nor applies it a second time.
    EXPECT_EQ(localeChanges, 1);
    EXPECT_EQ(f.get<LocaleManager>()->locale(), QStringLiteral("fr_FR"));
}

TEST_F(SettingsPopup, LogoutSendsTheChoicesWhileTheSessionLastsThenEndsIt) {
    f.openSettings();
    f.tapToggle(QStringLiteral("musicToggle"));
    // Asserted here because a failed ASSERT inside tapToggle returns only from that helper and
    // would let the test run on.
    ASSERT_NE(f.driver.find(QStringLiteral("logoutButton")), nullptr) << "a device shows the logout";
    f.tapToggle(QStringLiteral("logoutButton"));
    f.driver.advance(300);
    f.tapToggle(QStringLiteral("logoutButton"));
    EXPECT_TRUE(settingsShown()) << "the logout waits a moment";
    // The popup was still there after an advance of 300 and has to be gone after 900 in total,
    // counted from the first logout press.
    f.driver.advance(600);
    EXPECT_FALSE(settingsShown());
    ASSERT_EQ(f.saves.size(), 1u) << "one save, however often the logout was pressed";
    EXPECT_FALSE(f.saves[0].sessionId.isEmpty()) << "the save goes with the session it belongs to";
    EXPECT_EQ(f.saves[0].settings["musicMuted"], true);
    EXPECT_EQ(f.get<ISessionModel>()->session(), nullptr);
    f.driver.advance(3000);
    EXPECT_NE(f.driver.find(QStringLiteral("guestButton")), nullptr) << "back at the login screen";
    // The user's id comes from the recorded save, since the session has ended by now.
    const auto account = f.driver.server().store().account(f.saves[0].userId.toLongLong());
    ASSERT_TRUE(account.has_value());
    EXPECT_TRUE(account->musicMuted);
}

TEST_F(SettingsPopup, ClosingWithinTheLogoutDelayStillLogsOutAndSavesOnce) {
    f.openSettings();
    f.tapToggle(QStringLiteral("logoutButton"));
    f.driver.tap(QStringLiteral("closeButton"));
    f.driver.advance(100);
    EXPECT_FALSE(settingsShown());
    // The popup is gone but the session is not, so the pending logout has to outlive the popup
    // that started it.
    EXPECT_NE(f.get<ISessionModel>()->session(), nullptr);
    f.driver.advance(800);
    EXPECT_EQ(f.get<ISessionModel>()->session(), nullptr);
    // The close and the logout that follows share one save.
    EXPECT_EQ(f.saves.size(), 1u);
}

TEST_F(SettingsPopup, ASaveRetryDueAfterARestartStaysWithTheOldRun) {
    // The first save fails and its retry is due after the application has started again: the retry
    // belonged to the run that ended, whose services are gone.
    f.failingSaves = 1;
    f.openSettings();
    f.tapToggle(QStringLiteral("musicToggle"));
    f.driver.tap(QStringLiteral("closeButton"));
    f.driver.advance(100);
    ASSERT_EQ(f.saves.size(), 1u);
    f.driver.restart();
    // Counted after the restart, so anything the new run sent while starting is part of the
    // baseline and only later growth fails the test.
    const std::size_t sentByTheNewRun = f.saves.size();
    f.driver.advance(3000);
    EXPECT_EQ(f.saves.size(), sentByTheNewRun) << "no retry from the old run";
}

}  // namespace
