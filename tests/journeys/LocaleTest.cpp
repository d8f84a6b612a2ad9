// The running application switches its language under the free-tokens offer: every text drawn from
// the bundles changes at once, the open offer's with them, and Russian swaps the theme's type for its
// Cyrillic stand-in.

#include "app/config/LocaleConfig.h"
#include "assets/EmbeddedFonts.h"
#include "assets/LSObject.h"
#include "assets/LocaleManager.h"
#include "assets/ResourceManager.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/IRewardedActivityModel.h"
#include "core/events/LobbyEvent.h"
#include "core/events/RewardedActivityEvent.h"
#include "core/models/FlashVarsModel.h"
#include "core/records/UserVO.h"
#include "support/Driver.h"
#include "support/Languages.h"
#include "ui/popups/PopupComponent.h"

#include <gtest/gtest.h>
#include <QQmlEngine>
#include <QQuickItem>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class ShotsLocale : public ::testing::TestWithParam<FormFactor> {
protected:
    void TearDown() override {
        EmbeddedFonts::resetForTesting();
        ResourceManager::getInstance().setLocaleChain({QStringLiteral("en_US")});
    }
};

}  // namespace

TEST_P(ShotsLocale, TheScreenRetranslatesWhileRunning) {
    Driver driver(GetParam());
    Injector& injector = driver.app().context().injector();
    injector.mapSingleton<IFlashVarsModel, FlashVarsModel>();
    driver.app().context().configure<LocaleConfig>();
    driver.start();
    // The lobby, once the loading screen has gone.
    driver.leaveLoading();
    std::shared_ptr<LocaleManager> manager;
    {
        Injector::Scope scope(injector);
        manager = injector.get<LocaleManager>();
    }
    EXPECT_EQ(LSObject::instance().getObject(LSObject::LOCALE).toString(), "en_US");

    // Over the lobby as a player finds it: its first city named, with its price and PLAY.
    injector.get<ILobbyModel>()->parseResult(Json::parse(R"([{"key": "bingo-normal", "cities": [{"id": 101,
        "type": "normal", "unlocked": true, "isComingSoon": false, "level": 1, "costPerCard": 1,
        "name": "San Francisco", "key": "sanfrancisco"}]}])"));
    driver.app().context().bus().dispatch(
        std::make_shared<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, LobbyEvent::LOBBY_NORMAL));
    // The free-tokens offer, as the lobby's video button asks for it, for a player paid 25 a video.
    auto user = std::make_shared<UserVO>();
    user->tokensPerCompletedVideo = 25;
    injector.get<IRewardedActivityModel>()->configureForUser(user);
    driver.app().context().bus().dispatch(
        std::make_shared<RewardedActivityEvent>(RewardedActivityEvent::WATCH_VIDEO_REQUEST, std::any()));
    driver.advance(300);
    EXPECT_NE(driver.find(QStringLiteral("playButton")), nullptr) << "a lobby with no city under the offer";
    PopupComponent* offer = PopupComponent::instance();
    ASSERT_TRUE(offer && offer->isShowing()) << "no offer over the lobby";
    EXPECT_EQ(offer->titleText(), "Free Tokens!");
    EXPECT_EQ(offer->bodyText(), "Watch a short video and get 25 free tokens!");
    EXPECT_EQ(offer->submitLabel(), "Watch Video");
    EXPECT_LT(whiteShare(driver.shot(QStringLiteral("locale_en_US"))), 0.05) << "the offer stands on white";

    QObject* theme = driver.app().engine()->singletonInstance<QObject*>(qmlTypeId("Caldmere", 1, 0, "Theme"));
    ASSERT_NE(theme, nullptr);
    const std::vector<std::tuple<const char*, const char*, bool>> steps{
        {"ru_RU", "Бесплатные жетоны!", true},
        {"pt_BR", "Fichas grátis!", false},
        {"es_ES", "¡Fichas gratis!", false},
        {"fr_FR", "Jetons gratuits\u00a0!", false},
    };
    for (const auto& [locale, title, cyrillic] : steps) {
        manager->onLocaleChange(std::make_shared<LocaleEvent>(LocaleEvent::CHANGE, QString::fromLatin1(locale)));
        driver.advance(0);
        // The offer and the lobby beneath it, every text in the language just chosen.
        EXPECT_EQ(offer->titleText(), QString::fromUtf8(title)) << locale;
        const QStringList stale = staleTexts(driver.window()->contentItem(), QString::fromLatin1(locale));
        EXPECT_TRUE(stale.isEmpty()) << "the offer over the lobby in " << locale << ":\n"
                                     << stale.join(u'\n').toStdString();
        EXPECT_EQ(theme->property("cyrillic").toBool(), cyrillic) << locale;
        EXPECT_EQ(theme->property("heavy").toString(), cyrillic ? "Roboto" : "M PLUS 2") << locale;
        driver.shot(QStringLiteral("locale_") + QString::fromLatin1(locale));
    }
    EXPECT_EQ(LSObject::instance().getObject(LSObject::LOCALE).toString(), "fr_FR");
    EXPECT_TRUE(offer->isShowing());
    offer->close();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsLocale, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });
