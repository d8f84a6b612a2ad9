// The lobby's pictures: every city of the lobby list drawn, the sheet of them all, and the lobby
// in both layouts (an open city, a closed one, the specialty lobby and the slots lobby). Set
// CALDMERE_SHOTS to keep them.

#include "LobbyDrive.h"

#include "assets/ResourceManager.h"
#include "core/contracts/IBoostsModel.h"
#include "core/contracts/IRewardedActivityModel.h"
#include "core/contracts/ISessionModel.h"
#include "core/events/LobbyEvent.h"
#include "features/lobby/commands/MusicCommand.h"
#include "features/lobby/views/CityArt.h"
#include "support/Finger.h"
#include "ui/AbstractSkinnableComponent.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QPainter>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

TEST(ShotsCities, EveryCityOfTheListIsDrawnAndHasItsRulesInEveryLanguage) {
    LobbyDrive drive;
    drive.login(QStringLiteral("Ann_1"));
    ResourceManager& texts = ResourceManager::getInstance();
    const QStringList locales = texts.getLocales();
    for (const GameRoomPtr& room : drive.get<ILobbyModel>()->allCities()) {
        if (room->isClassicSlot()) continue;
        EXPECT_TRUE(CityArt::knows(room->key)) << room->key.toStdString();
        for (const QString& locale : locales) {
            texts.setLocaleChain({locale});
            EXPECT_TRUE(texts.hasString(QStringLiteral("lobby"), QStringLiteral("lobby_skin_rule_") + room->key))
                << room->key.toStdString() << " in " << locale.toStdString();
        }
    }
    texts.setLocaleChain({ResourceManager::FALLBACK_LOCALE});

    // The sheet: every city side by side, each in its own colours.
    const QStringList keys = {"sanfrancisco", "cairo",      "rio",        "paris",  "newyork",   "dubai",
                              "london",       "tokyo",      "mexicocity", "rome",   "lasvegas",  "sydney",
                              "barcelona",    "seattle",    "bangkok",    "prague", "amsterdam", "hongkong",
                              "berlin",       "montecarlo", "washington"};
    const QSize cell(CityArt::CANVAS_WIDTH / 2, CityArt::CANVAS_HEIGHT / 2);
    QImage sheet(cell.width() * 7, cell.height() * 3, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    QSet<QRgb> skies;
    for (int i = 0; i < keys.size(); ++i) {
        CityArt art;
        art.setCityKey(keys[i]);
        art.setSize(cell);
        QImage one(cell, QImage::Format_ARGB32_Premultiplied);
        QPainter onePainter(&one);
        art.paint(&onePainter);
        onePainter.end();
        skies.insert(one.pixel(cell.width() / 2, cell.height() / 3));
        painter.drawImage(QPoint((i % 7) * cell.width(), (i / 7) * cell.height()), one);
    }
    painter.end();
    EXPECT_EQ(skies.size(), keys.size());
    const QByteArray dir = qgetenv("CALDMERE_SHOTS");
    if (!dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        sheet.save(QString::fromLocal8Bit(dir) + QStringLiteral("/cities.png"));
    }
}

TEST(CityMusic, EachBingoCityHasItsTrackAndTheSlotsLobbyNone) {
    LobbyDrive drive;
    drive.login(QStringLiteral("Ann_1"));
    auto lobbies = drive.get<ILobbyModel>();
    struct Case {
        QString lobby;
        int city;
        QString track;
    } cases[] = {{LobbyEvent::LOBBY_NORMAL, 0, "City1Music"},
                 {LobbyEvent::LOBBY_NORMAL, 4, "City5Music"},
                 {LobbyEvent::LOBBY_SPECIAL, 0, "City1_1Music"},
                 {LobbyEvent::LOBBY_SPECIAL, 2, "City1_3Music"},
                 {LobbyEvent::LOBBY_CLASSIC_SLOTS, 0, ""}};
    for (const Case& c : cases) {
        drive.bus().dispatch(std::make_shared<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, c.lobby));
        lobbies->setCurrentCityIndex(c.city);
        EXPECT_EQ(MusicCommand::trackFor(*lobbies), c.track) << c.track.toStdString();
    }
}

class ShotsLobby : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsLobby, OpenClosedSpecialAndSlots) {
    LobbyDrive drive(GetParam());
    drive.login(QStringLiteral("Ann_1"), 1120);
    // The lobby list opens on the highest open city, Paris at level 6.
    drive.bus().dispatch(std::make_shared<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, LobbyEvent::LOBBY_NORMAL));
    EXPECT_EQ(drive.lobby()->cityName(), QStringLiteral("Paris"));
    EXPECT_TRUE(drive.driver.find(QStringLiteral("playButton")));
    // The bar's daily timer with its first time left, as a second after the login.
    drive.driver.advance(1000);
    drive.driver.shot(QStringLiteral("lobby"));

    drive.showCity(7);
    EXPECT_FALSE(drive.driver.find(QStringLiteral("playButton")));
    drive.driver.shotInLanguages(QStringLiteral("lobby-locked"));
    // The lock's rule is the city's one line: it reads at a glance in every language, the longest
    // included.
    for (const QString& locale : ResourceManager::getInstance().getLocales()) {
        drive.driver.useLocale(locale);
        drive.driver.advance(100);
        auto* lobby = qobject_cast<AbstractSkinnableComponent*>(drive.driver.find(QStringLiteral("lobbyComponent")));
        ASSERT_TRUE(lobby);
        QQuickItem* rule = lobby->part(QStringLiteral("levelLabel"));
        ASSERT_TRUE(rule);
        EXPECT_GE(shownPixelSize(rule), 16) << locale.toStdString();
    }
    drive.driver.useLocale(QStringLiteral("en_US"));

    drive.driver.tap(QStringLiteral("specialtyLobbyButton"));
    drive.driver.advance(100);
    EXPECT_EQ(drive.lobby()->cityName(), QStringLiteral("Amsterdam"));
    drive.driver.shot(QStringLiteral("lobby-special"));

    drive.driver.tap(QStringLiteral("classicSlotsLobbyButton"));
    drive.driver.advance(500);
    EXPECT_TRUE(drive.driver.find(QStringLiteral("item0")));
    drive.driver.shot(QStringLiteral("lobby-slots"));
    // The backdrop's bulbs light the room below the bar and its timer row: none peeks out between
    // the bar's pills and buttons.
    {
        QQuickItem* timer = drive.driver.find(QStringLiteral("dailyTimerComponent"));
        ASSERT_TRUE(timer);
        const double below = onScreen(timer).bottom() + 4;
        int bulbs = 0;
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            if (item->objectName() == QStringLiteral("casinoBulb")) {
                ++bulbs;
                const QRectF bulb = onScreen(item);
                EXPECT_GE(bulb.top(), below) << "a bulb at (" << bulb.x() << ", " << bulb.y() << ")";
            }
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(drive.driver.find(QStringLiteral("lobbyComponent")));
        EXPECT_GT(bulbs, 0);
    }
    if (GetParam() == FormFactor::Phone) {
        // The machines are laid out over the room between the bar's column and the tabs: centred in
        // it, taking most of its width, and whole on the screen.
        QQuickItem* machines = drive.driver.find(QStringLiteral("dataGroup"));
        QQuickItem* column = drive.driver.find(QStringLiteral("lobbyButton"));
        QQuickItem* tabs = drive.driver.find(QStringLiteral("classicSlotsLobbyButton"));
        ASSERT_TRUE(machines && column && tabs);
        const QRectF shown = onScreen(machines);
        const double left = onScreen(column).right(), right = onScreen(tabs).left();
        EXPECT_NEAR(shown.center().x(), (left + right) / 2, 12) << shown.left() << " to " << shown.right();
        EXPECT_GE(shown.width(), 0.8 * (right - left));
        EXPECT_TRUE(onScreen(drive.driver.app().stage()).contains(shown));
        expectReadableAndPressableInLanguages(
            drive.driver, [&drive] { return drive.driver.find(QStringLiteral("casinoGameSelector")); }, "slots lobby",
            QStringLiteral("lobby-slots"));
        // The page arrows stand clear of the tabs and whole on the screen, on the first page and
        // on the next.
        for (const char* arrow : {"rightArrow", "leftArrow"}) {
            QQuickItem* button = drive.driver.find(QString::fromLatin1(arrow));
            ASSERT_TRUE(button) << arrow;
            const QRectF place = onScreen(button);
            EXPECT_TRUE(onScreen(drive.driver.app().stage()).contains(place)) << arrow;
            for (const char* name : {"normalLobbyButton", "classicSlotsLobbyButton", "specialtyLobbyButton"})
                if (QQuickItem* tab = drive.driver.find(QString::fromLatin1(name))) {
                    EXPECT_FALSE(place.intersects(onScreen(tab)))
                        << arrow << " from " << place.left() << " to " << place.right() << " lies under " << name
                        << " from " << onScreen(tab).left();
                }
            if (QString::fromLatin1(arrow) == QStringLiteral("rightArrow")) {
                drive.driver.tap(QStringLiteral("rightArrow"));
                drive.driver.advance(300);
            }
        }
        drive.driver.tap(QStringLiteral("leftArrow"));
        drive.driver.advance(300);
    }

    // The tutorial's cut-out finds the slots tab where it looks for it.
    QQuickItem* tab = drive.driver.find(QStringLiteral("classicSlotsLobbyButton"));
    ASSERT_TRUE(tab);
    const QRectF place = tab->mapRectToScene(QRectF(QPointF(), tab->size()));
    const QRectF stage = drive.driver.app().stage()->mapRectToScene(QRectF(0, 0, 1, 1));
    const QRectF design((place.x() - stage.x()) / stage.width(), (place.y() - stage.y()) / stage.height(),
                        place.width() / stage.width(), place.height() / stage.height());
    const QRectF expected = GetParam() == FormFactor::Phone ? QRectF(736, 158, 64, 88) : QRectF(468, 602, 84, 96);
    EXPECT_NEAR(design.x(), expected.x(), 1);
    EXPECT_NEAR(design.y(), expected.y(), 1);
    EXPECT_NEAR(design.width(), expected.width(), 1);
    EXPECT_NEAR(design.height(), expected.height(), 1);

    // The city lobby with its daily timer in the languages that write them longest.
    drive.driver.tap(QStringLiteral("normalLobbyButton"));
    drive.bus().dispatch(std::make_shared<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, LobbyEvent::LOBBY_NORMAL));
    auto session = drive.get<ISessionModel>();
    session->setSecondsTillDailyBonus(5 * 3600 + 23 * 60 + 30);
    session->setDailyBonusAmount(25);
    session->dispatchModelUpdated();
    drive.driver.advance(1000);
    for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("ru_RU"), QStringLiteral("fr_FR")}) {
        drive.driver.useLocale(locale);
        drive.driver.shot(QStringLiteral("lobby-") + locale);
        // On the phone the friends drawer's tab names itself as large as the lobby tabs above it.
        if (GetParam() != FormFactor::Phone) continue;
        QQuickItem* friends = drive.driver.find(QStringLiteral("friendsTabLabel"));
        ASSERT_TRUE(friends) << locale.toStdString();
        double smallest = 100;
        for (const char* name : {"normalLobbyLabel", "classicSlotsLobbyLabel", "specialtyLobbyLabel"})
            if (QQuickItem* caption = drive.driver.find(QString::fromLatin1(name)))
                smallest = std::min(smallest, shownPixelSize(caption));
        EXPECT_GE(shownPixelSize(friends), smallest - 0.5)
            << locale.toStdString() << ": \"" << friends->property("text").toString().toStdString() << "\" at "
            << shownPixelSize(friends) << " px under tabs at " << smallest;
    }
    EXPECT_TRUE(drive.driver.problems().isEmpty()) << drive.driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsLobby, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace

// The phone's city lobby as a player first meets it, the bars around it included: the daily timer's
// pill, the free-tokens button, the top bar's counters, a running boost's time left and the tabs read
// at 12 px and take a finger.
TEST(PhoneLobby, TheCityLobbyAndItsBarsReadAndTakeAFinger) {
    LobbyDrive drive(FormFactor::Phone);
    drive.login(QStringLiteral("Ann_1"));
    drive.bus().dispatch(std::make_shared<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, LobbyEvent::LOBBY_NORMAL));
    auto session = drive.get<ISessionModel>();
    session->setSecondsTillDailyBonus(23 * 3600 + 58 * 60);
    session->setDailyBonusAmount(10);
    session->dispatchModelUpdated();
    // A video is ready, so the bar offers its free tokens.
    auto videos = drive.get<IRewardedActivityModel>();
    videos->setHasCachedRewardVideo(true);
    videos->setAllowRewardVideoUI(true);
    // A boost bought a moment ago, so that the bar tells its longest time left.
    drive.get<IBoostsModel>()->parseUserBoosts(Json::parse(R"({"2050": {"validFor": 86399, "rate": 2}})"));
    drive.driver.advance(1000);
    ASSERT_TRUE(drive.driver.find(QStringLiteral("freeTokensButton")));
    for (const QString& locale : ResourceManager::getInstance().getLocales()) {
        drive.driver.switchLanguage(locale, QStringLiteral("the phone's city lobby"));
        expectReadableAndPressable(drive.driver.app().stage(), "the phone's city lobby in " + locale.toStdString());
        // The boost's time left is told in the language just chosen, not at its next second.
        QQuickItem* boosts = drive.driver.find(QStringLiteral("boostsCurrencyButton"));
        ASSERT_TRUE(boosts);
        const QString minutes = ResourceManager::getInstance()
                                    .getString(QStringLiteral("global"), QStringLiteral("timer_minutes"), {QString()})
                                    .trimmed();
        EXPECT_TRUE(boosts->property("timeLeftText").toString().endsWith(minutes))
            << locale.toStdString() << ": " << boosts->property("timeLeftText").toString().toStdString();
    }
}
