// The navigation bar on the running application: its counters, its presses, the lobby-only
// controls and the lobby's place for other features' parts, its loan to the daily bonus popup, and its picture on both
// layouts.

#include "BarFixture.h"
#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/IBoostsModel.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/ILevelModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ISessionModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/DailyBonusEvent.h"
#include "core/events/LobbyEvent.h"
#include "core/events/PopupEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/StartupEvent.h"
#include "core/records/CollectionItemDTO.h"
#include "core/records/DailyBonusDTO.h"
#include "core/records/SessionDTO.h"
#include "core/records/UserVO.h"
#include "core/util/Model.h"
#include "features/lobby/views/CurrencyButton.h"
#include "features/lobby/views/DailyBonusPopup.h"
#include "features/lobby/views/NavigationComponent.h"
#include "support/Driver.h"
#include "support/GameRoomFake.h"
#include "support/Welcome.h"
#include "ui/BitmapLoaderVisualElement.h"
#include "ui/MainViewManager.h"
#include "ui/Stage.h"
#include "ui/labels/PaintedLabel.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QUrlQuery>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

void expectCountsWholeAndClear(FormFactor form, quint32 powerups, qint32 tokens, qint32 keys) {
    Driver driver(form);
    driver.start();
    NavigationComponent* bar = placeBar(driver);
    fillProfile(driver, 12450, tokens, keys);
    bar->part<CurrencyButton>(QStringLiteral("powerupButton"))->setCurrency(powerups);
    driver.advance(1500);
    ASSERT_EQ(shown(bar, "powerupButton"), powerups);
    const auto named = [](QQuickItem* root, const QString& name) {
        const std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* item) -> QQuickItem* {
            for (QQuickItem* child : item->childItems()) {
                if (!child->isVisible()) continue;
                if (child->objectName() == name) return child;
                if (QQuickItem* below = find(child)) return below;
            }
            return nullptr;
        };
        return find(root);
    };
    const auto onScene = [](QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    double capsuleEnd = -1;
    for (const char* name : {"coinsButton", "tokenButton", "powerupButton", "keyButton"}) {
        auto* button = bar->part<CurrencyButton>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        auto* label = qobject_cast<PaintedLabel*>(named(button, QStringLiteral("currencyLabel")));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_GE(label->shownFontSize(), 16) << name << " " << label->text().toStdString();
        QQuickItem* icon = named(button, QStringLiteral("currencyIcon"));
        QQuickItem* capsule = named(button, QStringLiteral("capsule"));
        ASSERT_TRUE(icon && capsule) << name;
        if (capsuleEnd >= 0) {
            EXPECT_GE(onScene(icon).left(), capsuleEnd + 4) << name;
        }
        capsuleEnd = onScene(capsule).right();
    }
}

class ShotsNavigation : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsNavigation, TheBarCountsToTheProfile) {
    Driver driver(GetParam());
    driver.start();
    NavigationComponent* bar = placeBar(driver);
    ASSERT_NE(bar->skin(), nullptr);
    EXPECT_EQ(NavigationComponent::instance(), bar);
    fillProfile(driver, 12450, 86, 5);
    driver.advance(300);
    // Half-way through the first count.
    EXPECT_GT(shown(bar, "coinsButton"), 0u);
    EXPECT_LT(shown(bar, "coinsButton"), 12450u);
    driver.advance(1200);
    EXPECT_EQ(shown(bar, "coinsButton"), 12450u);
    EXPECT_EQ(shown(bar, "tokenButton"), 86u);
    EXPECT_EQ(shown(bar, "keyButton"), 5u);
    EXPECT_EQ(bar->part(QStringLiteral("xpLabel"))->property("text").toString(), QStringLiteral("310/500"));
    EXPECT_EQ(bar->part(QStringLiteral("xpButton"))->property("frame").toInt(), 18);
    EXPECT_EQ(bar->part(QStringLiteral("levelProgressBar"))->width(), 95);
    EXPECT_EQ(CurrencyButton::currencyFontSize(), GetParam() == FormFactor::Phone ? 22 : 20);
    // A running daily timer and a daub-alert boost, as after a login.
    auto& injector = driver.app().context().injector();
    auto session = injector.get<ISessionModel>();
    session->setSession(makeDTO<SessionDTO>(Json::object()));
    session->setSecondsTillDailyBonus(3 * 3600 + 12 * 60 + 30);
    session->setDailyBonusAmount(25);
    session->dispatchModelUpdated();
    injector.get<IBoostsModel>()->parseUserBoosts(Json::parse(R"({"2050": {"validFor": 5400, "rate": 2}})"));
    driver.advance(1000);
    driver.leaveLoading();
    // Over the lobby as the player finds it: its first city named, with its price and PLAY.
    injector.get<ILobbyModel>()->parseResult(Json::parse(R"([{"key": "bingo-normal", "cities": [{"id": 101,
        "type": "normal", "unlocked": true, "isComingSoon": false, "level": 1, "costPerCard": 1,
        "name": "San Francisco", "key": "sanfrancisco"}]}])"));
    driver.app().context().bus().dispatch(
        std::make_shared<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, LobbyEvent::LOBBY_NORMAL));
    driver.advance(300);
    EXPECT_NE(driver.find(QStringLiteral("playButton")), nullptr) << "a lobby with no city under the bar";
    // The city's own clouds are white, the page behind the bar never: well under a tenth.
    EXPECT_LT(whiteShare(driver.shot(QStringLiteral("navigation"))), 0.1) << "the bar stands on white";
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

// The mock-up's counts each read at 16 px or more, a power-up and a token count of three digits and
// a key count of two too, and each counter's picture stands clear of the counter before it.
TEST_P(ShotsNavigation, EachCountReadsWholeAndEachPictureStandsClearOfTheCounterBefore) {
    for (const auto& [powerups, tokens, keys] : {std::tuple{14u, 86, 5}, std::tuple{999u, 999, 99}}) {
        SCOPED_TRACE(powerups);
        expectCountsWholeAndClear(GetParam(), powerups, tokens, keys);
    }
}
INSTANTIATE_TEST_SUITE_P(Shots, ShotsNavigation, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

TEST(Navigation, PressesBecomeBusEvents) {
    Driver driver;
    driver.start();
    placeBar(driver);
    Bus& bus = driver.app().context().bus();
    QStringList seen;
    std::vector<Subscription> hooks;
    for (const QString& type :
         {BGameEvent::NAVIGATION_BACK, BGameEvent::DISPLAY_PROFILE_POPUP, BGameEvent::DISPLAY_STORE_POPUP,
          QStringLiteral("SettingsEvent::open"), QStringLiteral("DPGEvent::displayPopup")})
        hooks.push_back(bus.on(type, [&seen](const EventPtr& event) { seen << event->type(); }));
    // The settings button last: its popup covers the bar. The daily spin's popup borrows the bar,
    // which takes no press while lent: the player closes the wheel first.
    for (const char* name : {"lobbyButton", "BProfileAvatar", "coinsButton", "dpgButton", "settingButton"}) {
        // The store that the coins opened covers the top right, its tab row reaching under the free
        // spin: put away first, as the player would.
        if (QByteArray(name) == "dpgButton") MainViewManager::hideAllComponents();
        driver.tap(QString::fromLatin1(name));
        if (QByteArray(name) == "dpgButton")
            closePopupAround(driver, QStringLiteral("spinner"), "caldmere::DPGPopupComponent");
    }
    EXPECT_EQ(seen, (QStringList{BGameEvent::NAVIGATION_BACK, BGameEvent::DISPLAY_PROFILE_POPUP,
                                 BGameEvent::DISPLAY_STORE_POPUP, QStringLiteral("DPGEvent::displayPopup"),
                                 QStringLiteral("SettingsEvent::open")}));
    // A logout, or the back key's request for the lobby, goes back once and enables the bar.
    NavigationComponent::instance()->setEnabled(false);
    seen.clear();
    bus.dispatchNew<Event>(StartupEvent::LOGOUT_AND_RESET);
    EXPECT_EQ(seen, QStringList{BGameEvent::NAVIGATION_BACK});
    EXPECT_TRUE(NavigationComponent::instance()->isEnabled());
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

TEST(Navigation, TheFirstCalledNumberHidesTheDailyTimerAndTheLobbyShowsItAgain) {
    Driver driver;
    driver.start();
    driver.app().context().injector().mapValue<IGameRoomModel>(std::make_shared<GameRoomFake>());
    NavigationComponent* bar = placeBar(driver);
    Bus& bus = driver.app().context().bus();
    bus.dispatchNew<Event>(BingoStateEvent::GAME_CONNECTING);
    EXPECT_FALSE(bar->dailyTokensVisible());
    EXPECT_EQ(driver.find(QStringLiteral("dailyTimerComponent")), nullptr);
    // The lobby brings it back on the next turn, once the room it came from is put away.
    bus.dispatchNew<Event>(BingoStateEvent::ENTERED_LOBBY);
    driver.advance(1);
    EXPECT_TRUE(bar->dailyTokensVisible());
    EXPECT_NE(driver.find(QStringLiteral("dailyTimerComponent")), nullptr);
}

// A bonus that is ready is held back from the balance shown until its popup closes; the profile
// asked for on close brings the full balance.
TEST(Navigation, AReadyBonusIsSubtractedUntilItsPopupCloses) {
    Driver driver;
    driver.start();
    NavigationComponent* bar = placeBar(driver);
    QQuickItem* usualParent = bar->parentItem();
    const auto usualIndex = usualParent->childItems().indexOf(bar);
    auto profile = driver.app().context().injector().get<IProfileModel>();
    Bus& bus = driver.app().context().bus();
    // The server's answer to the refresh: the balance with the bonus in it.
    auto reply = bus.on(ServiceEvent::GET_PROFILE, [&](const EventPtr&) {
        profile->setToken(500);
        profile->dispatchModelUpdated();
    });
    fillProfile(driver, 1000, 500 - 125, 0);
    bus.dispatchNew<DailyBonusEvent>(
        DailyBonusEvent::DISPLAY_POPUP,
        DailyBonusEvent::PopupData{makeDTO<DailyBonusDTO>(Json::parse(R"({"in":0,"amounts":{"base":{"tokens":125}}})")),
                                   false});
    driver.advance(2000);
    EXPECT_EQ(shown(bar, "tokenButton"), 375u);
    // The bar is lent to the popup, above its cover, and takes no press there.
    EXPECT_NE(bar->parentItem(), usualParent);
    int backs = 0;
    auto back = bus.on(BGameEvent::NAVIGATION_BACK, [&](const EventPtr&) { ++backs; });
    driver.tapAt(driver.find(QStringLiteral("lobbyButton"))->mapToScene(QPointF(10, 10)));
    EXPECT_EQ(backs, 0);

    driver.tap(QStringLiteral("collectButton"));
    driver.advance(1500);
    EXPECT_EQ(shown(bar, "tokenButton"), 500u);
    EXPECT_EQ(bar->parentItem(), usualParent);
    EXPECT_EQ(usualParent->childItems().indexOf(bar), usualIndex);
    EXPECT_EQ(driver.find(QStringLiteral("navigationPlaceholder")), nullptr);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

// A popup that closes while its own open notice runs has no use for the bar: the bar stays where
// it is, and it is still there after later popups come and go.
TEST(Navigation, APopupClosedDuringItsOpenNoticeLeavesTheBarInPlace) {
    Driver driver;
    driver.start();
    NavigationComponent* bar = placeBar(driver);
    QQuickItem* usualParent = bar->parentItem();
    auto* popup = new DailyBonusPopup();
    auto* status = static_cast<QQmlParserStatus*>(popup);
    status->classBegin();
    status->componentComplete();
    auto closing = popup->viewEvents().on(PopupEvent::OPEN, [popup](const EventPtr&) { popup->close(); });
    popup->open();
    driver.advance(100);
    EXPECT_EQ(bar->parentItem(), usualParent);
    EXPECT_FALSE(popup->holdsNavigationBar());
    EXPECT_TRUE(bar->autoDetachSkin());
    EXPECT_TRUE(bar->part(QStringLiteral("dpgGroup"))->isVisible());
    delete popup;
    EXPECT_EQ(bar->parentItem(), usualParent);
    EXPECT_NE(bar->skin(), nullptr);
}

QString pictureOf(NavigationComponent* bar, const char* holder) {
    QQuickItem* element = bar->part(QString::fromLatin1(holder));
    for (QQuickItem* child : element ? element->childItems() : QList<QQuickItem*>())
        if (auto* picture = qobject_cast<BitmapLoaderVisualElement*>(child)) return picture->currentUrl();
    return {};
}

TEST(Navigation, TheAvatarOfAFacebookPlayerIsAskedForAtTheHoldersSize) {
    Driver driver(FormFactor::Phone);
    driver.http().setHandler([](const HttpRequest&) {
        return HttpReply{HttpReply::Error::Io, 0, {}, QStringLiteral("no route")};
    });
    driver.start();
    NavigationComponent* bar = placeBar(driver);
    auto session = driver.app().context().injector().get<ISessionModel>();
    auto login = [&](const char* address) {
        auto record = makeDTO<SessionDTO>(Json::object());
        record->user = makeVO<UserVO>(Json{{"avatarUrl", address}});
        session->setSession(record);
        driver.app().context().bus().dispatchNew<Event>(StartupEvent::STARTUP_MANAGER_FINISHED);
        driver.advance(10);
    };
    login("https://graph.facebook.com/4/picture?type=square&width=10");
    const QUrl asked(pictureOf(bar, "profilePictureElement"));
    const QQuickItem* holder = bar->part(QStringLiteral("profilePictureElement"));
    EXPECT_EQ(QUrlQuery(asked).queryItemValue(QStringLiteral("width")), QString::number(qRound(holder->width())));
    EXPECT_EQ(QUrlQuery(asked).queryItemValue(QStringLiteral("height")), QString::number(qRound(holder->height())));
    EXPECT_EQ(QUrlQuery(asked).queryItemValue(QStringLiteral("type")), QStringLiteral("square"));
    // Other addresses are taken as they are; a second picture replaces the first, and the phone's
    // copy on the slot-machine strip is drawn once, from the new picture.
    login("https://pictures.example/avatar10.png");
    EXPECT_EQ(pictureOf(bar, "profilePictureElement"), QStringLiteral("https://pictures.example/avatar10.png"));
    EXPECT_EQ(pictureOf(bar, "slotsProfilePictureElement"), QStringLiteral("https://pictures.example/avatar10.png"));
    QQuickItem* group = bar->part(QStringLiteral("slotsProfileGroup"));
    const auto copies = group->findChildren<BitmapLoaderVisualElement*>(QStringLiteral("phoneDupe"));
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies.first()->currentUrl(), QStringLiteral("https://pictures.example/avatar10.png"));
    EXPECT_NEAR(copies.first()->width() * group->scale(), 30, 0.01);
}

// The phone's lobby-only controls follow a move to the slot machines, which changes no room
// state, and a new login, which brings another player's partner profile.
TEST(Navigation, LobbyOnlyControlsFollowALobbySwitchAndANewLogin) {
    Driver driver(FormFactor::Phone);
    driver.start();
    driver.app().context().injector().mapValue<IGameRoomModel>(std::make_shared<GameRoomFake>());
    NavigationComponent* bar = placeBar(driver);
    Bus& bus = driver.app().context().bus();
    bus.dispatchNew<Event>(BingoStateEvent::ENTERED_LOBBY);
    QQuickItem* dpg = bar->part(QStringLiteral("dpgButtonPhone"));
    QQuickItem* partner = bar->part(QStringLiteral("thirdPartyButton"));
    EXPECT_TRUE(dpg->isVisible());
    EXPECT_FALSE(partner->isVisible());

    auto profile = driver.app().context().injector().get<IProfileModel>();
    profile->setHasThirdPartyProfile(true);
    profile->dispatchModelUpdated();
    EXPECT_TRUE(partner->isVisible());

    auto lobby = driver.app().context().injector().get<ILobbyModel>();
    lobby->setInClassicSlotsLobby(true);
    bus.dispatchNew<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, LobbyEvent::LOBBY_CLASSIC_SLOTS);
    EXPECT_FALSE(dpg->isVisible());
    EXPECT_FALSE(partner->isVisible());
    lobby->setInClassicSlotsLobby(false);
    bus.dispatchNew<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, LobbyEvent::LOBBY_NORMAL);
    EXPECT_TRUE(dpg->isVisible());
}

// What another feature puts in the bar's lobby place shows in a bingo lobby alone, on both layouts:
// a room, the slot machines' lobby and a slot machine hide it, with nothing in C++ that names it.
TEST(Navigation, TheLobbyPlaceShowsItsPartsInABingoLobbyAlone) {
    for (const FormFactor device : {FormFactor::Phone, FormFactor::Tablet}) {
        SCOPED_TRACE(device == FormFactor::Phone ? "phone" : "tablet");
        Driver driver(device);
        driver.start();
        driver.app().context().injector().mapValue<IGameRoomModel>(std::make_shared<GameRoomFake>());
        NavigationComponent* bar = placeBar(driver);
        QQuickItem* place = bar->part(QStringLiteral("lobbyParts"));
        ASSERT_NE(place, nullptr);
        auto* part = new QQuickItem(place);
        part->setSize(QSizeF(42, 42));
        Bus& bus = driver.app().context().bus();
        auto lobby = driver.app().context().injector().get<ILobbyModel>();
        const auto enter = [&](const QString& state) {
            bus.dispatchNew<Event>(state);
            driver.advance(0);
            return part->isVisible();
        };
        EXPECT_TRUE(enter(BingoStateEvent::ENTERED_LOBBY));
        EXPECT_FALSE(enter(BingoStateEvent::GAME_CONNECTING));
        EXPECT_FALSE(enter(BingoStateEvent::ENTERED_ROOM));
        EXPECT_TRUE(enter(BingoStateEvent::ENTERED_LOBBY));
        lobby->setInClassicSlotsLobby(true);
        bus.dispatchNew<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, LobbyEvent::LOBBY_CLASSIC_SLOTS);
        EXPECT_FALSE(part->isVisible());
        EXPECT_FALSE(enter(BingoStateEvent::ENTERED_CLASSIC_SLOTS));
        lobby->setInClassicSlotsLobby(false);
        EXPECT_TRUE(enter(BingoStateEvent::ENTERED_LOBBY));
        // The place stands clear of the bar's other controls in the lobby.
        const QRectF placed = part->mapRectToItem(bar, part->boundingRect());
        for (const char* other : {"dpgGroup", "dpgButtonPhone", "inboxIconComponent", "facebookInviteButton"}) {
            QQuickItem* control = bar->part(QString::fromLatin1(other));
            if (!control || !control->isVisible()) continue;
            EXPECT_FALSE(placed.intersects(control->mapRectToItem(bar, control->boundingRect()))) << other;
        }
        EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
    }
}

// The experience picture and bar follow the level percentage, at both ends and half way.
TEST(Navigation, TheExperienceFrameAndBarFollowTheLevelPercentage) {
    Driver driver(FormFactor::Tablet);
    driver.start();
    NavigationComponent* bar = placeBar(driver);
    auto level = driver.app().context().injector().get<ILevelModel>();
    const struct { int percent, frame, width; } cases[] = {{0, 1, 0}, {50, 15, 77}, {100, 30, 154}};
    for (const auto& c : cases) {
        fillProfile(driver, 10, 10, 1);
        level->setNextLevelPercent(c.percent);
        level->dispatchModelUpdated();
        // fillProfile showed 62 %: level news alone change nothing.
        EXPECT_EQ(bar->part(QStringLiteral("xpButton"))->property("frame").toInt(), 18);
        driver.app().context().injector().get<IProfileModel>()->dispatchModelUpdated();
        EXPECT_EQ(bar->part(QStringLiteral("xpButton"))->property("frame").toInt(), c.frame) << c.percent;
        EXPECT_EQ(bar->part(QStringLiteral("levelProgressBar"))->width(), c.width) << c.percent;
        EXPECT_EQ(bar->part(QStringLiteral("slotsLevelProgressBar"))->width(), c.width * 128 / 154) << c.percent;
        for (const char* label : {"xpLabel", "slotsXpLabel"})
            EXPECT_EQ(bar->part(QString::fromLatin1(label))->property("text").toString(), QStringLiteral("310/500"));
    }
    // A level that spans nothing still shows its figures.
    level->setCurrentXPProgress(350);
    level->setCurrentLevelXP(9000);
    level->setNextLevelXP(9000);
    driver.app().context().injector().get<IProfileModel>()->dispatchModelUpdated();
    for (const char* label : {"xpLabel", "slotsXpLabel"})
        EXPECT_EQ(bar->part(QString::fromLatin1(label))->property("text").toString(), QStringLiteral("350/0")) << label;
}

// Before the collections arrive the counter is retried; then it counts the current city's eight.
TEST(Navigation, TheCollectionCounterWaitsForTheCollectionsAndCountsTheCurrentCity) {
    Driver driver(FormFactor::Tablet);
    driver.start();
    NavigationComponent* bar = placeBar(driver);
    driver.advance(500);
    EXPECT_TRUE(bar->collectionText().isEmpty());

    QList<std::shared_ptr<CollectionItemDTO>> items;
    for (int i = 0; i < 16; ++i) {
        auto item = std::make_shared<CollectionItemDTO>();
        item->owned = i == 0 || i >= 8;
        items.append(item);
    }
    driver.app().context().injector().get<IConfigurationModel>()->setCityCollection(items);
    Model::setLobbyCityIndex(2);
    driver.advance(100);
    EXPECT_EQ(bar->collectionText(), QStringLiteral("8/8"));

    Model::setLobbyCityIndex(1);
    driver.advance(300);
    EXPECT_EQ(bar->collectionText(), QStringLiteral("8/8")) << "the count stopped once it had counted";
    bar->setCurrentCityIndex(1);
    driver.advance(100);
    EXPECT_EQ(bar->collectionText(), QStringLiteral("1/8"));
}

// On phones the counters and the boosts give way to a round with the player's cards, the experience
// meter standing in their place, and come back after it; in the slots lobby the mediator leaves them as they are.
TEST(Navigation, OnPhonesTheCountersGiveWayToARoundWithCards) {
    Driver driver(FormFactor::Phone);
    driver.start();
    auto& injector = driver.app().context().injector();
    injector.mapValue<IGameRoomModel>(std::make_shared<GameRoomFake>());
    NavigationComponent* bar = placeBar(driver);
    auto states = injector.get<IBingoStateModel>();
    const QString running = BingoStateEvent::ROUND_RUNNING_WITH_CARDS;
    const QString waiting = BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS;
    states->addTransition(states->currentState(), running);
    states->addTransition(running, waiting);
    states->addTransition(waiting, running);
    const auto shownCounters = [bar] {
        int count = 0;
        for (const char* name : {"coinsButton", "tokenButton", "powerupButton", "keyButton", "boostsCurrencyButton"})
            count += bar->part(QString::fromLatin1(name))->isVisible() ? 1 : 0;
        return count;
    };
    // The experience meter takes the strip the counters leave, so the bar is never bare.
    const auto xpShown = [bar] { return bar->part(QStringLiteral("levelProgressBar"))->isVisible(); };
    ASSERT_EQ(shownCounters(), 5);
    EXPECT_FALSE(xpShown());
    states->changeState(running);
    EXPECT_EQ(shownCounters(), 0);
    EXPECT_TRUE(xpShown());
    states->changeState(waiting);
    EXPECT_EQ(shownCounters(), 5);
    EXPECT_FALSE(xpShown());
    injector.get<ILobbyModel>()->setInClassicSlotsLobby(true);
    states->changeState(running);
    EXPECT_EQ(shownCounters(), 5);
    injector.get<ILobbyModel>()->setInClassicSlotsLobby(false);
}

// Every button the bar shows is one of its controls and leads somewhere: a button drawn without a
// control behind it is a press the player makes for nothing.
TEST(Navigation, EveryButtonTheBarShowsIsOneOfItsControls) {
    for (FormFactor layout : {FormFactor::Phone, FormFactor::Tablet}) {
        Driver driver(layout);
        driver.start();
        NavigationComponent* bar = placeBar(driver);
        ASSERT_NE(bar, nullptr);
        QStringList unnamed;
        int buttons = 0;
        std::vector<QQuickItem*> items{bar};
        while (!items.empty()) {
            QQuickItem* item = items.back();
            items.pop_back();
            for (QQuickItem* child : item->childItems()) items.push_back(child);
            if (!QByteArray(item->metaObject()->className()).startsWith("NavIconButton") || !item->isVisible())
                continue;
            ++buttons;
            if (item->objectName().isEmpty()) unnamed << item->property("glyph").toString();
        }
        EXPECT_GE(buttons, 2);
        EXPECT_TRUE(unnamed.isEmpty()) << (layout == FormFactor::Phone ? "phone: " : "tablet: ")
                                       << unnamed.join(", ").toStdString();
    }
}

}  // namespace
