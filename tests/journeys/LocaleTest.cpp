// The running application switches its language: every text drawn from the bundles changes at
// once, and Russian swaps the theme's type for its Cyrillic stand-in.

#include "app/config/LocaleConfig.h"
#include "assets/EmbeddedFonts.h"
#include "assets/LSObject.h"
#include "assets/LocaleManager.h"
#include "assets/ResourceManager.h"
#include "core/contracts/ILobbyModel.h"
#include "core/events/LobbyEvent.h"
#include "core/models/FlashVarsModel.h"
#include "support/Driver.h"

#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// A dialog-like panel of bundle texts in the theme's three faces, its offer on the game's own button.
const char* const panel = R"(import QtQuick
import Caldmere
Rectangle {
    width: 420; height: 250; radius: Theme.radius
    anchors.centerIn: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.panelTop }
        GradientStop { position: 1; color: Theme.panelBottom }
    }
    border.color: Theme.panelEdge; border.width: Theme.edge
    Column {
        anchors.centerIn: parent; spacing: 14; width: parent.width - 40
        Text { objectName: "title"; width: parent.width; horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText; color: Theme.gold; font.family: Theme.heavy; font.weight: Theme.heavyWeight
            font.pixelSize: 30; text: qsTranslate("popup", "reward_title_free_tokens") }
        Text { objectName: "body"; width: parent.width; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText; color: Theme.white; font.family: Theme.extraBold
            font.weight: Theme.extraBoldWeight; font.pixelSize: 20
            text: qsTranslate("popup", "reward_video_persuader", "", 25) }
        LabelButton { objectName: "offerButton"; anchors.horizontalCenter: parent.horizontalCenter
            width: 220; height: 50; buttonStyle: "primary"; fontSize: 22
            label: qsTranslate("popup", "reward_video_button_text") }
    }
})";

class ShotsLocale : public ::testing::TestWithParam<FormFactor> {
protected:
    void TearDown() override {
        EmbeddedFonts::resetForTesting();
        ResourceManager::getInstance().setLocaleChain({QStringLiteral("en_US")});
    }
};

QString textOf(Driver& driver, const char* name) {
    QQuickItem* item = driver.find(QString::fromLatin1(name));
    if (!item) return {};
    // A button names itself by its label.
    const QVariant label = item->property("label");
    return label.isValid() ? label.toString() : item->property("text").toString();
}

}  // namespace

TEST_P(ShotsLocale, TheScreenRetranslatesWhileRunning) {
    Driver driver(GetParam());
    Injector& injector = driver.app().context().injector();
    injector.mapSingleton<IFlashVarsModel, FlashVarsModel>();
    driver.app().context().configure<LocaleConfig>();
    driver.start();
    // The free-tokens offer shows in the lobby, after the loading screen has gone.
    driver.leaveLoading();
    std::shared_ptr<LocaleManager> manager;
    {
        Injector::Scope scope(injector);
        manager = injector.get<LocaleManager>();
    }
    EXPECT_EQ(LSObject::instance().getObject(LSObject::LOCALE).toString(), "en_US");

    QQmlComponent component(driver.app().engine());
    component.setData(panel, QUrl(QStringLiteral("qrc:/tests/LocalePanel.qml")));
    std::unique_ptr<QQuickItem> shown(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(shown) << component.errorString().toStdString();
    shown->setParentItem(driver.window()->contentItem());
    // Over the lobby as a player finds it: its first city named, with its price and PLAY.
    injector.get<ILobbyModel>()->parseResult(Json::parse(R"([{"key": "bingo-normal", "cities": [{"id": 101,
        "type": "normal", "unlocked": true, "isComingSoon": false, "level": 1, "costPerCard": 1,
        "name": "San Francisco", "key": "sanfrancisco"}]}])"));
    driver.app().context().bus().dispatch(
        std::make_shared<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, LobbyEvent::LOBBY_NORMAL));
    driver.advance(300);
    EXPECT_NE(driver.find(QStringLiteral("playButton")), nullptr) << "a lobby with no city under the offer";
    EXPECT_EQ(textOf(driver, "title"), "Free Tokens!");
    EXPECT_EQ(textOf(driver, "offerButton"), "Watch Video");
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
        EXPECT_EQ(textOf(driver, "title"), QString::fromUtf8(title)) << locale;
        EXPECT_EQ(theme->property("cyrillic").toBool(), cyrillic) << locale;
        EXPECT_EQ(theme->property("heavy").toString(), cyrillic ? "Roboto" : "M PLUS 2") << locale;
        driver.shot(QStringLiteral("locale_") + QString::fromLatin1(locale));
    }
    EXPECT_EQ(LSObject::instance().getObject(LSObject::LOCALE).toString(), "fr_FR");
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsLocale, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });
