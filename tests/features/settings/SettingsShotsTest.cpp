// Pictures of the settings popup over the lobby, in English and after a switch to Russian, and of
// a switch drawn disabled.

#include "SettingsDrive.h"

#include "assets/EmbeddedFonts.h"
#include "assets/ResourceManager.h"
#include "features/settings/views/SettingsPopupComponent.h"
#include "features/settings/views/SettingsToggleButtonComponent.h"
#include "support/Finger.h"
#include "support/Languages.h"
#include "support/LocaleShots.h"
#include "ui/buttons/UIToggleButtonComponent.h"
#include "ui/labels/PaintedLabel.h"
#include "ui/popups/PopupLayer.h"

#include <gtest/gtest.h>
#include <functional>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class ShotsSettings : public ::testing::TestWithParam<FormFactor> {
protected:
    void TearDown() override {
        EmbeddedFonts::resetForTesting();
        ResourceManager::getInstance().setLocaleChain({QStringLiteral("en_US")});
    }
};

TEST_P(ShotsSettings, EnglishThenRussian) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    f.openSettings();
    f.tapToggle(QStringLiteral("voiceToggle"));
    f.driver.advance(300);
    EXPECT_FALSE(f.driver.shot(QStringLiteral("settings")).isNull());
    // On a phone every switch and every language's choice takes a finger, and each name reads.
    if (GetParam() == FormFactor::Phone)
        expectReadableAndPressableInLanguages(
            f.driver,
            [] {
                for (QQuickItem* item : PopupLayer::layer()->childItems())
                    if (auto* popup = qobject_cast<SettingsPopupComponent*>(item)) return popup;
                return static_cast<SettingsPopupComponent*>(nullptr);
            },
            "settings");

    f.tapToggle(QStringLiteral("russianToggle"));
    f.driver.advance(600);
    EXPECT_FALSE(f.driver.shot(QStringLiteral("settings-russian")).isNull());
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

// The about view's credits, with the build's version, follow a change of language while they show;
// the languages' band leaves with the languages.
TEST_P(ShotsSettings, TheCreditsFollowAChangeOfLanguage) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    f.openSettings();
    SettingsPopupComponent* popup = nullptr;
    for (QQuickItem* item : PopupLayer::layer()->childItems())
        if (auto* settings = qobject_cast<SettingsPopupComponent*>(item)) popup = settings;
    ASSERT_NE(popup, nullptr);
    QQuickItem* band = f.driver.find(QStringLiteral("languageBand"));
    ASSERT_TRUE(band && band->isVisible()) << "the languages sit in their band";
    popup->changeSkinState(SettingsPopupComponent::ABOUT_STATE);
    f.driver.advance(300);
    QQuickItem* credits = f.driver.find(QStringLiteral("aboutLabel"));
    ASSERT_TRUE(credits && credits->isVisible());
    EXPECT_FALSE(band->isVisible()) << "an empty band under the credits";
    EXPECT_FALSE(f.driver.shotInLanguages(QStringLiteral("settings-about")).isNull());
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

TEST_P(ShotsSettings, ADisabledSwitchIsDimmedAndGrey) {
    SettingsDrive f(GetParam());
    f.login();
    f.closeFirstPopups();
    f.openSettings();
    auto* music = qobject_cast<SettingsToggleButtonComponent*>(f.driver.find(QStringLiteral("musicToggle")));
    ASSERT_NE(music, nullptr);
    music->setEnabled(false);
    f.driver.advance(100);
    EXPECT_DOUBLE_EQ(music->opacity(), 0.7);
    EXPECT_EQ(music->toggleButton()->backgroundElement()->assetItem()->property("currentFrame").toInt(), 3)
        << "grey and on";
    music->setEnabled(true);
    f.driver.advance(100);
    EXPECT_DOUBLE_EQ(music->opacity(), 1.0);
    EXPECT_EQ(music->toggleButton()->backgroundElement()->assetItem()->property("currentFrame").toInt(), 1);
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

// The name a choice of the popup draws.
PaintedLabel* nameOf(QQuickItem* choice) {
    auto* name = choice->findChild<PaintedLabel*>(QStringLiteral("textLabel"));
    if (!name)
        for (QQuickItem* below : choice->childItems())
            for (QQuickItem* item : below->childItems())
                if (item->objectName() == QStringLiteral("textLabel")) name = qobject_cast<PaintedLabel*>(item);
    return name;
}

// Opens the settings and runs `check` with the popup shown in each of the game's languages, then goes
// back to English.
void inEveryLanguageOfTheSettings(SettingsDrive& f, const std::function<void()>& check) {
    f.login();
    f.closeFirstPopups();
    f.openSettings();
    f.driver.advance(300);
    for (const QString& locale : gameLocales()) {
        SCOPED_TRACE(locale.toStdString());
        f.driver.useLocale(locale);
        f.driver.advance(300);
        check();
    }
    f.driver.useLocale(QStringLiteral("en_US"));
}

// The language row names each language in its own, at one size: no name drawn smaller than the
// others, each whole beside its choice, and as large as the "Language" caption above the row, in
// every language the popup is shown in.
TEST_P(ShotsSettings, TheLanguagesAreNamedAtOneSize) {
    SettingsDrive f(GetParam());
    inEveryLanguageOfTheSettings(f, [&] {
        auto* caption = qobject_cast<PaintedLabel*>(f.driver.find(QStringLiteral("languageLabel")));
        ASSERT_NE(caption, nullptr);
        std::vector<PaintedLabel*> names;
        for (const char* toggle :
             {"englishToggle", "frenchToggle", "portugueseToggle", "russianToggle", "spanishToggle"}) {
            QQuickItem* choice = f.driver.find(QString::fromLatin1(toggle));
            ASSERT_NE(choice, nullptr) << toggle;
            PaintedLabel* name = nameOf(choice);
            ASSERT_NE(name, nullptr) << toggle;
            EXPECT_TRUE(onScreen(name).adjusted(-0.5, -0.5, 0.5, 0.5).contains(inkOf(name)))
                << name->text().toStdString() << " is cut";
            EXPECT_GE(shownPixelSize(name), shownPixelSize(caption) - 0.01)
                << name->text().toStdString() << " beside the caption \"" << caption->shownText().toStdString() << '"';
            names.push_back(name);
        }
        for (PaintedLabel* name : names)
            EXPECT_EQ(name->shownFontSize(), names.front()->shownFontSize())
                << name->text().toStdString() << " beside " << names.front()->text().toStdString();
    });
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

// The logout's word reads whole and no smaller than the smallest of the sound switches' names beside
// it, in every language ("Se déconnecter" at 16 px beside 17 to 20 before).
TEST_P(ShotsSettings, TheLogoutReadsAsLargeAsTheSwitches) {
    SettingsDrive f(GetParam());
    inEveryLanguageOfTheSettings(f, [&] {
        QQuickItem* logout = f.driver.find(QStringLiteral("logoutButton"));
        ASSERT_NE(logout, nullptr);
        PaintedLabel* word = nameOf(logout);
        ASSERT_NE(word, nullptr);
        EXPECT_TRUE(onScreen(word).adjusted(-0.5, -0.5, 0.5, 0.5).contains(inkOf(word)))
            << word->text().toStdString() << " is cut";
        PaintedLabel* smallest = nullptr;
        for (const char* toggle : {"musicToggle", "effectsToggle", "voiceToggle"}) {
            PaintedLabel* name = nameOf(f.driver.find(QString::fromLatin1(toggle)));
            ASSERT_NE(name, nullptr) << toggle;
            if (!smallest || shownPixelSize(name) < shownPixelSize(smallest)) smallest = name;
        }
        EXPECT_GE(shownPixelSize(word), shownPixelSize(smallest) - 0.5)
            << '"' << word->text().toStdString() << "\" at " << shownPixelSize(word) << " px beside \""
            << smallest->text().toStdString() << "\" at " << shownPixelSize(smallest);
    });
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

// The three sound switches are named at one size and each whole, in every language: a longer name
// takes room to its right rather than being drawn smaller than the one above it.
TEST_P(ShotsSettings, TheSoundSwitchesAreNamedAtOneSize) {
    SettingsDrive f(GetParam());
    inEveryLanguageOfTheSettings(f, [&] {
        std::vector<PaintedLabel*> names;
        for (const char* toggle : {"musicToggle", "effectsToggle", "voiceToggle"}) {
            PaintedLabel* name = nameOf(f.driver.find(QString::fromLatin1(toggle)));
            ASSERT_NE(name, nullptr) << toggle;
            EXPECT_TRUE(onScreen(name).adjusted(-0.5, -0.5, 0.5, 0.5).contains(inkOf(name)))
                << name->text().toStdString() << " is cut";
            names.push_back(name);
        }
        for (PaintedLabel* name : names)
            EXPECT_NEAR(shownPixelSize(name), shownPixelSize(names.front()), 0.5)
                << '"' << name->text().toStdString() << "\" beside \"" << names.front()->text().toStdString() << '"';
    });
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

class ShotsSettingsLocales : public ::testing::TestWithParam<LocaleShot> {};

TEST_P(ShotsSettingsLocales, ThePopupInTheLongerLanguages) {
    SettingsDrive f(GetParam().formFactor);
    f.login();
    f.closeFirstPopups();
    f.driver.useLocale(QString::fromLatin1(GetParam().locale));
    f.openSettings();
    EXPECT_FALSE(f.driver.shot(GetParam().named("settings")).isNull());
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsSettingsLocales, localeShots(), localeShotName);

INSTANTIATE_TEST_SUITE_P(Shots, ShotsSettings, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
