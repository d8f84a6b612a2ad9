// Moving the lobby's current city: wrap-around steps, the city of the player's level once it is
// known, the last unlocked city, and the music after every change.

#include "core/contracts/ILevelModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/ILobbyScreen.h"
#include "core/events/CityEvent.h"
#include "core/events/MusicEvent.h"
#include "core/events/NavigationEvent.h"
#include "core/records/GameRoomVO.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Builds one room record whose name is "L" and its level, so a test can read the current city off
// its name: city(5) is a locked normal room named "L5".
Json city(qint32 level, bool unlocked = false) {
    return Json{{"name", "L" + std::to_string(level)}, {"level", level}, {"type", "normal"}, {"unlocked", unlocked}};
}

// Subscribes once to the two events a city change ends in and keeps what they brought. The
// handlers capture this, so the object must stay where it was made; hooks is the last member and
// is destroyed first, before the list and the counter that the handlers write to.
struct Cities {
    explicit Cities(Driver& driver) : bus(driver.app().context().bus()) {
        auto& injector = driver.app().context().injector();
        lobby = injector.get<ILobbyModel>();
        level = injector.get<ILevelModel>();
        hooks.push_back(bus.on(CityEvent::CHANGE_COMPLETE, [this](const EventPtr& event) {
            // Both casts give null instead of throwing, so an event of another class or one
            // without a QString in it is noted as "none".
            const auto city = std::dynamic_pointer_cast<CityEvent>(event);
            const auto* cause = city ? std::any_cast<QString>(&city->data()) : nullptr;
            completes << (cause ? *cause : QStringLiteral("none"));
        }));
        hooks.push_back(bus.on(MusicEvent::PLAY, [this](const EventPtr&) { ++music; }));
    }
    // Wraps the cities in a single room group, since the lobby model takes a list of groups and
    // not a bare list of cities.
    void rooms(Json cities) {
        lobby->parseResult(Json::array({Json{{"key", "bingo-normal"}, {"cities", std::move(cities)}}}));
    }
    void send(const QString& type) { bus.dispatchNew<CityEvent>(type); }
    // Gives an empty name while no room is current, so an expectation fails with a readable
    // difference and no null pointer is followed.
    QString current() const { return lobby->currentGameRoom() ? lobby->currentGameRoom()->name : QString(); }

    Bus& bus;
    std::shared_ptr<ILobbyModel> lobby;
    std::shared_ptr<ILevelModel> level;
    QStringList completes;
    int music = 0;
    std::vector<Subscription> hooks;
};

TEST(CityChange, NextAndPreviousWrapRoundAndEachChangePlaysTheMusicOnce) {
    Driver driver;
    driver.start();
    Cities cities(driver);
    cities.rooms(Json::array({city(1), city(5), city(10)}));
    // Stepping back from the first of three cities has to land on the last, L10; the step forward
    // after it wraps back to L1.
    cities.send(CityEvent::CHANGE_PREV);
    EXPECT_EQ(cities.current(), QStringLiteral("L10"));
    cities.send(CityEvent::CHANGE_NEXT);
    EXPECT_EQ(cities.current(), QStringLiteral("L1"));
    // A completed change carries the type of the request that caused it, which tells the two steps
    // apart.
    EXPECT_EQ(cities.completes, (QStringList{CityEvent::CHANGE_PREV, CityEvent::CHANGE_NEXT}));
    EXPECT_EQ(cities.music, 2);

    // One room: the index stays and the music starts again; the lobby's own notice plays it too.
    cities.rooms(Json::array({city(1)}));
    cities.send(CityEvent::CHANGE_NEXT);
    EXPECT_EQ(cities.lobby->currentCityIndex(), 0);
    // The count stood at 2. The step within the single room made it 3, and this notice, sent
    // directly and without a request, makes it 4.
    cities.send(CityEvent::CHANGE_COMPLETE);
    EXPECT_EQ(cities.music, 4);
}

TEST(CityChange, TheLevelsCityWaitsForTheLevelAndTheRooms) {
    Driver driver;
    driver.start();
    Cities cities(driver);
    // Level 0 means the level is not known yet. The request must be kept rather than answered or
    // dropped, because nothing sends it a second time below.
    cities.level->setCurrentLevel(0);
    cities.send(CityEvent::CHANGE_FOR_LEVEL);
    driver.advance(100);
    EXPECT_TRUE(cities.completes.isEmpty());
    // The level alone is not enough: without rooms there is no city to choose, so the request goes
    // on waiting.
    cities.level->setCurrentLevel(7);
    driver.advance(100);
    EXPECT_TRUE(cities.completes.isEmpty());
    // For level 7 among cities at 1, 5 and 10 the choice is L5, the highest that is not above the
    // level.
    cities.rooms(Json::array({city(1), city(5), city(10)}));
    driver.advance(30);
    EXPECT_EQ(cities.current(), QStringLiteral("L5"));
    EXPECT_EQ(cities.completes, QStringList{CityEvent::CHANGE_FOR_LEVEL});
    // A further second shows that the wait ended with the first answer and does not report the
    // change again.
    driver.advance(1000);
    EXPECT_EQ(cities.completes.size(), 1);
}

TEST(CityChange, HighestTakesTheLastUnlockedCityOrTheFirst) {
    Driver driver;
    driver.start();
    Cities cities(driver);
    cities.level->setCurrentLevel(3);
    // The locked city at 2 lies between the unlocked ones at 1 and 3, so the search must not stop
    // at the first locked city.
    cities.rooms(Json::array({city(1, true), city(2), city(3, true), city(4), city(5)}));
    cities.send(CityEvent::CHANGE_HIGHEST);
    EXPECT_EQ(cities.current(), QStringLiteral("L3"));
    // With no city unlocked there is no last unlocked one, and the first of the list is taken.
    cities.rooms(Json::array({city(1), city(2), city(3)}));
    cities.send(CityEvent::CHANGE_NEXT);
    cities.send(CityEvent::CHANGE_HIGHEST);
    EXPECT_EQ(cities.current(), QStringLiteral("L1"));
}

struct LobbyScreenProbe : ILobbyScreen {
    int refreshes = 0;
    void setCityForCurrentLevel() override { ++refreshes; }
};

TEST(CityChange, TheCityForLevelRequestRefreshesTheLobbyScreen) {
    Driver driver;
    driver.start();
    LobbyScreenProbe screen;
    // The instance is a raw pointer to an object on this test's stack, so it is set back to null
    // before the probe goes out of scope.
    ILobbyScreen::instance() = &screen;
    driver.app().context().bus().dispatchNew<NavigationEvent>(NavigationEvent::CITY_FOR_LEVEL);
    ILobbyScreen::instance() = nullptr;
    EXPECT_EQ(screen.refreshes, 1);
}

}  // namespace
