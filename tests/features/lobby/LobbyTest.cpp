// The lobby screen on the dev server: the lobby request of each login, what the screen shows of
// the current city, play, the tabs and the lobby change, and the way back to the login screen.

#include "LobbyDrive.h"

#include "core/config/BuildConstants.h"
#include "core/config/Constants.h"
#include "core/config/TrackingEvents.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IInterstitialMediation.h"
#include "core/events/BGameEvent.h"
#include "core/events/BillboardEvent.h"
#include "core/events/LobbyEvent.h"
#include "core/events/ModelUpdateEvent.h"
#include "core/events/SlotsEvent.h"
#include "core/events/StartupEvent.h"
#include "core/events/TrackingEvent.h"
#include "core/events/TutorialEvent.h"
#include "core/util/Model.h"
#include "features/lobby/views/LobbySelectorComponent.h"
#include "features/lobby/views/SlotsGameListComponent.h"
#include "support/Finger.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

constexpr qint64 LEVEL_6_XP = 1120;

// Counts the bus events of one type.
struct Count {
    Count(Bus& bus, const QString& type) : subscription(bus.on(type, [this](const EventPtr&) { ++seen; })) {}
    int seen = 0;
    Subscription subscription;
};

TEST(Lobby, EachLoginAsksForTheLobbiesOnce) {
    LobbyDrive drive;
    drive.login(QStringLiteral("Ann_1"));
    EXPECT_EQ(drive.lobbyRequests, 1);
    auto lobbies = drive.get<ILobbyModel>();
    ASSERT_TRUE(lobbies->currentLobby());
    EXPECT_EQ(lobbies->currentLobby()->key, LobbyVO::BINGO_NORMAL);
    EXPECT_EQ(lobbies->allCities().size(), 26u);
    // The lobby list shows the highest open city: at level 1 the first.
    EXPECT_EQ(drive.lobby()->cityName(), QStringLiteral("San Francisco"));

    // A later update of the same session asks nothing; a cleared session never asks.
    auto session = drive.get<ISessionModel>();
    session->dispatchModelUpdated();
    session->setSession(nullptr);
    session->dispatchModelUpdated();
    drive.driver.advance(200);
    EXPECT_EQ(drive.lobbyRequests, 1);

    // After a logout the next login asks again.
    drive.bus().dispatch(std::make_shared<StartupEvent>(StartupEvent::LOGOUT_AND_RESET));
    drive.login(QStringLiteral("Bob_2"));
    EXPECT_EQ(drive.lobbyRequests, 2);
    EXPECT_TRUE(drive.driver.problems().isEmpty()) << drive.driver.problems().join('\n').toStdString();
}

TEST(Lobby, ALobbyListThatNeverComesGoesBackToTheLoginScreen) {
    LobbyDrive drive;
    Count loginScreen(drive.bus(), StartupEvent::REQUEST_LOGIN_INTERFACE);
    drive.driver.server().faults().fail(QStringLiteral("GameRoomService"), QStringLiteral("getLobbies"), -1, 3);
    drive.driver.expectProblem(QStringLiteral("Unable to get room list."));
    drive.login(QStringLiteral("Ann_1"));
    drive.driver.advance(2000);
    EXPECT_EQ(loginScreen.seen, 1);
    EXPECT_FALSE(drive.get<ILobbyModel>()->currentLobby());

    // The login from that screen asks again, and this time the lobby fills.
    drive.login(QStringLiteral("Ann_1"));
    EXPECT_EQ(drive.lobbyRequests, 2);
    EXPECT_TRUE(drive.get<ILobbyModel>()->currentLobby());
    EXPECT_EQ(loginScreen.seen, 1);
}

TEST(Lobby, TheScreenShowsTheCurrentCityAndItsLock) {
    LobbyDrive drive;
    drive.login(QStringLiteral("Ann_1"), LEVEL_6_XP);
    LobbyComponent* lobby = drive.lobby();
    struct Case {
        QString lobby;
        int city;
        QString name, rules, lockedText;
        bool locked;
        int cost;
    } cases[] = {
        {LobbyEvent::LOBBY_NORMAL, 3, "Paris", "Complete any line to win", "Unlocks at level 6", false, 2},
        {LobbyEvent::LOBBY_NORMAL, 7, "Tokyo", "Complete any line to win", "Unlocks at level 15", true, 4},
        {LobbyEvent::LOBBY_NORMAL, 8, "Mexico City", "Daub all four corners to win", "Unlocks at level 18", true, 5},
        // Coming soon wins over the level, even for an open city.
        {LobbyEvent::LOBBY_SPECIAL, 4, "Washington", "Blackout: cover the whole card", "Coming soon", true, 10},
        {LobbyEvent::LOBBY_SPECIAL, 0, "Amsterdam", "Every daub can find a collection item", "Unlocks at level 3",
         false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        drive.bus().dispatch(std::make_shared<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, c.lobby));
        drive.showCity(c.city);
        EXPECT_EQ(lobby->cityName(), c.name);
        EXPECT_EQ(lobby->specialRulesText(), c.rules);
        EXPECT_EQ(lobby->lockedText(), c.lockedText);
        EXPECT_EQ(lobby->isLocked(), c.locked);
        EXPECT_EQ(lobby->costPerCard(), c.cost);
        EXPECT_EQ(Model::lobbyCityIndex(), c.city + 1);
    }
    EXPECT_TRUE(drive.driver.problems().isEmpty()) << drive.driver.problems().join('\n').toStdString();
}

TEST(Lobby, PlayEntersOnlyAnOpenCityAndEndsTheFirstRunHint) {
    LobbyDrive drive;
    drive.login(QStringLiteral("Ann_1"), LEVEL_6_XP);
    Count connect(drive.bus(), BGameEvent::CONNECT_TO_ROOM);
    Count hint(drive.bus(), TutorialEvent::STEP_COMPLETED);
    auto config = drive.get<IConfigurationModel>();
    config->setTutorialCompletionState(TutorialEvent::PLAY_STATE);

    drive.showCity(7);  // Tokyo, closed: no pointer, and play does nothing
    EXPECT_FALSE(drive.lobby()->tutorialVisible());
    drive.lobby()->playClick();
    EXPECT_EQ(connect.seen, 0);

    drive.showCity(3);  // Paris, open: the pointer shows until play
    EXPECT_TRUE(drive.lobby()->tutorialVisible());
    drive.driver.tap(QStringLiteral("playButton"));
    EXPECT_EQ(connect.seen, 1);
    EXPECT_EQ(hint.seen, 1);
    EXPECT_FALSE(drive.lobby()->tutorialVisible());
}

TEST(Lobby, ThePointerFollowsTheRuleInTheNormalLobbyOnlyButTheFirstPlayHintShowsItAnywhere) {
    LobbyDrive drive;
    drive.login(QStringLiteral("Ann_1"), LEVEL_6_XP);
    drive.get<IConfigurationModel>()->setTutorialCompletionState(TutorialEvent::PLAY_STATE);
    drive.showCity(3);  // Paris, open
    EXPECT_TRUE(drive.lobby()->tutorialVisible());

    // Amsterdam is open too, but the rule holds in the normal lobby alone.
    drive.bus().dispatch(std::make_shared<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, LobbyEvent::LOBBY_SPECIAL));
    EXPECT_FALSE(drive.lobby()->tutorialVisible());
    drive.bus().dispatch(std::make_shared<TutorialEvent>(TutorialEvent::SHOW_PLAY));
    EXPECT_TRUE(drive.lobby()->tutorialVisible());

    // The play hint is heard once a run: a second one after the pointer went shows nothing.
    drive.showCity(0);
    EXPECT_FALSE(drive.lobby()->tutorialVisible());
    drive.bus().dispatch(std::make_shared<TutorialEvent>(TutorialEvent::SHOW_PLAY));
    EXPECT_FALSE(drive.lobby()->tutorialVisible());
}

// Records the advert requests.
struct Adverts : IInterstitialMediation {
    Adverts() { install(this); }
    ~Adverts() override { install(nullptr); }
    void showInterstitial(const QString& mode, const QString& location) override { asked << mode + u'@' + location; }
    QStringList asked;
};

TEST(Lobby, PlayAsksForAnAdvertExceptForANewOrAPremiumPlayer) {
    LobbyDrive drive;
    drive.login(QStringLiteral("Ann_1"), LEVEL_6_XP);
    drive.showCity(3);
    auto config = drive.get<IConfigurationModel>();
    auto profile = drive.get<IProfileModel>();
    Count connect(drive.bus(), BGameEvent::CONNECT_TO_ROOM);
    const struct {
        bool newUser, premium, advert;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "new " << c.newUser << " premium " << c.premium);
        Adverts adverts;
        config->setIsNewUser(c.newUser);
        profile->setPremium(c.premium);
        drive.lobby()->playClick();
        const QStringList expected =
            c.advert
                ? QStringList{IInterstitialMediation::MODE_PRIORITY + u'@' + InterstitialLocationConstants::PLAY_CLICK}
                : QStringList{};
        EXPECT_EQ(adverts.asked, expected);
    }
    EXPECT_EQ(connect.seen, 3);
}

TEST(Lobby, TheArrowsTrackTheCityArrivedAt) {
    LobbyDrive drive;
    drive.login(QStringLiteral("Ann_1"));
    drive.showCity(0);
    QStringList tracked;
    auto tracking = drive.bus().on<TrackingEvent>(TrackingEvent::TRACK, [&](const std::shared_ptr<TrackingEvent>& e) {
        tracked << e->loggingEventName() + u':' + QString::fromStdString(e->payload()["city"].get<std::string>());
    });
    const bool wasTracking = TrackingEvents::enabled;
    TrackingEvents::enabled = true;
    drive.driver.tap(QStringLiteral("selectArrowRight"));
    TrackingEvents::enabled = wasTracking;
    EXPECT_EQ(tracked, QStringList{QStringLiteral("Scrolled through the City Selector:Cairo")});
}

TEST(LobbyChange, EachLobbyOpensOnItsCityAndTheTabOfTheCurrentOneRests) {
    LobbyDrive drive;
    drive.login(QStringLiteral("Ann_1"));
    auto lobbies = drive.get<ILobbyModel>();
    Count changes(drive.bus(), LobbyEvent::LOBBY_CHANGE);
    Count billboard(drive.bus(), BillboardEvent::TRIGGER);
    drive.bus().dispatch(std::make_shared<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, LobbyEvent::LOBBY_NORMAL));
    drive.showCity(5);

    // The specialty lobby always opens on its first city, whatever was current there.
    drive.driver.tap(QStringLiteral("specialtyLobbyButton"));
    drive.showCity(2);
    drive.driver.tap(QStringLiteral("normalLobbyButton"));
    EXPECT_TRUE(lobbies->inNormalLobby());
    EXPECT_EQ(lobbies->currentCityIndex(), 5);
    drive.driver.tap(QStringLiteral("specialtyLobbyButton"));
    EXPECT_TRUE(lobbies->inSpecialtyLobby());
    EXPECT_EQ(lobbies->currentCityIndex(), 0);
    EXPECT_EQ(drive.lobby()->cityName(), QStringLiteral("Amsterdam"));
    EXPECT_EQ(drive.lobby()->selector()->currentSkinState(), QStringLiteral("speciality"));

    // The tab of the current lobby does nothing; the slots tab fires its billboard each time.
    const int before = changes.seen;
    drive.driver.tap(QStringLiteral("specialtyLobbyButton"));
    EXPECT_EQ(changes.seen, before);
    drive.driver.tap(QStringLiteral("classicSlotsLobbyButton"));
    EXPECT_TRUE(lobbies->inClassicSlotsLobby());
    EXPECT_TRUE(drive.lobby()->showsSlots());
    EXPECT_EQ(billboard.seen, 1);

    // Back outside a room is the normal lobby, on the city it had.
    drive.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::NAVIGATION_BACK));
    EXPECT_TRUE(lobbies->inNormalLobby());
    EXPECT_EQ(drive.lobby()->cityName(), QStringLiteral("Dubai"));
    EXPECT_EQ(billboard.seen, 1);
    EXPECT_TRUE(drive.driver.problems().isEmpty()) << drive.driver.problems().join('\n').toStdString();
}

// On a phone the tabs give way to a slot machine that connects, until the next way back; on a
// tablet they stay.
TEST(LobbyTabs, OnAPhoneASlotMachineHidesThemUntilTheWayBack) {
    for (FormFactor form : {FormFactor::Phone, FormFactor::Tablet}) {
        const bool phone = form == FormFactor::Phone;
        SCOPED_TRACE(phone ? "phone" : "tablet");
        LobbyDrive drive(form);
        drive.login(QStringLiteral("Ann_1"));
        LobbySelectorComponent* tabs = LobbySelectorComponent::instance();
        ASSERT_TRUE(tabs);
        drive.bus().dispatch(std::make_shared<SlotsEvent>(SlotsEvent::CONNECTING, QStringLiteral("301")));
        EXPECT_EQ(tabs->isVisible(), !phone);
        drive.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::NAVIGATION_BACK));
        EXPECT_TRUE(tabs->isVisible());
    }
}

// The first lobby is the normal one, and its tab rests lit from the start; on both layouts every
// tab shows, the current one unpressable with its name's glow dimmed, the others pressable, and a
// switch of lobby moves the light.
TEST(LobbyTabs, TheCurrentTabShowsLitAndUnpressableAndTheOthersAreOffered) {
    for (FormFactor form : {FormFactor::Phone, FormFactor::Tablet}) {
        SCOPED_TRACE(form == FormFactor::Phone ? "phone" : "tablet");
        LobbyDrive drive(form);
        drive.login(QStringLiteral("Ann_1"));
        ASSERT_TRUE(drive.get<ILobbyModel>()->inNormalLobby());
        const auto expectCurrent = [&](const char* current) {
            for (const char* name : {"normalLobbyButton", "specialtyLobbyButton", "classicSlotsLobbyButton"}) {
                QQuickItem* tab = drive.driver.find(QString::fromLatin1(name));
                ASSERT_TRUE(tab) << current << ": " << name << " is not shown";
                EXPECT_EQ(tab->isEnabled(), std::string(name) != current) << current << ": " << name;
                EXPECT_TRUE(onScreen(drive.driver.app().stage()).contains(onScreen(tab))) << name;
            }
        };
        expectCurrent("normalLobbyButton");
        drive.driver.tap(QStringLiteral("specialtyLobbyButton"));
        drive.driver.advance(500);
        ASSERT_TRUE(drive.get<ILobbyModel>()->inSpecialtyLobby());
        expectCurrent("specialtyLobbyButton");
        drive.driver.tap(QStringLiteral("normalLobbyButton"));
        drive.driver.advance(500);
        ASSERT_TRUE(drive.get<ILobbyModel>()->inNormalLobby());
        expectCurrent("normalLobbyButton");
        EXPECT_TRUE(drive.driver.problems().isEmpty()) << drive.driver.problems().join('\n').toStdString();
    }
}

// A build without classic slots: the phone's tabs no longer give way to a machine, the machine list
// fills nothing, and the tablet's tabs move right by the width of the missing slots tab.
TEST(LobbyTabs, WithoutClassicSlotsTheTabsStayAndTheMachineListStaysEmpty) {
    EXPECT_EQ(LobbyComponent::tabsXOffset(), 39);
    BuildSwitches switches = BuildSwitches::shipped();
    switches.features.isClassicSlotsEnabled = false;
    BuildSwitches::Override noSlots(switches);
    EXPECT_EQ(LobbyComponent::tabsXOffset(), 78);
    for (FormFactor form : {FormFactor::Phone, FormFactor::Tablet}) {
        SCOPED_TRACE(form == FormFactor::Phone ? "phone" : "tablet");
        LobbyDrive drive(form);
        drive.login(QStringLiteral("Ann_1"));
        LobbySelectorComponent* tabs = LobbySelectorComponent::instance();
        ASSERT_TRUE(tabs);
        drive.bus().dispatch(std::make_shared<SlotsEvent>(SlotsEvent::CONNECTING, QStringLiteral("301")));
        EXPECT_TRUE(tabs->isVisible());
        if (SlotsGameListComponent* list = drive.lobby()->casinoGameSelector()) {
            list->openPage(1);
            EXPECT_TRUE(list->dataProvider().empty());
        }
        EXPECT_TRUE(drive.driver.problems().isEmpty()) << drive.driver.problems().join('\n').toStdString();
    }
}

// Each lobby shows its own city pictures, whichever way the player came: a specialty lobby chosen
// while the city pictures were off the screen (the slots lobby, a room) must not keep the normal
// cities hidden once the player is back in them.
TEST(CityPictures, EachBingoLobbyShowsItsOwnCitiesAfterAChangeOffTheScreen) {
    LobbyDrive drive;
    drive.login(QStringLiteral("Ann_1"), LEVEL_6_XP);
    // The pictures by name, shown or not.
    std::function<QQuickItem*(QQuickItem*, const QString&)> named = [&](QQuickItem* item, const QString& name) {
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == name) return child;
            if (QQuickItem* below = named(child, name)) return below;
        }
        return static_cast<QQuickItem*>(nullptr);
    };
    QQuickItem* content = drive.driver.window()->contentItem();
    QQuickItem* normal = named(content, QStringLiteral("citySelector"));
    QQuickItem* special = named(content, QStringLiteral("specialtyCitySelector"));
    ASSERT_TRUE(normal && special);
    auto lobbyChange = [&](const QString& lobby) {
        drive.bus().dispatch(std::make_shared<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, lobby));
        drive.driver.advance(300);
    };
    lobbyChange(LobbyEvent::LOBBY_NORMAL);
    EXPECT_TRUE(normal->isVisible());
    lobbyChange(LobbyEvent::LOBBY_CLASSIC_SLOTS);
    lobbyChange(LobbyEvent::LOBBY_SPECIAL);
    EXPECT_TRUE(special->isVisible());
    EXPECT_FALSE(normal->isVisible());
    lobbyChange(LobbyEvent::LOBBY_CLASSIC_SLOTS);
    lobbyChange(LobbyEvent::LOBBY_NORMAL);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(special->isVisible());
    // A room link to a specialty room while a room hides the lobby, then back to the cities.
    drive.lobby()->setVisible(false);
    lobbyChange(LobbyEvent::LOBBY_SPECIAL);
    drive.lobby()->setVisible(true);
    EXPECT_TRUE(special->isVisible());
    EXPECT_FALSE(normal->isVisible());
    lobbyChange(LobbyEvent::LOBBY_NORMAL);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(special->isVisible());
    EXPECT_TRUE(drive.driver.problems().isEmpty()) << drive.driver.problems().join('\n').toStdString();
}

}  // namespace
