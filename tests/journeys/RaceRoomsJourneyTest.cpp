// The race lobby's rooms from the dev server in the race room list: a refresh lists them, a header
// sorts them, and the join button joins the topmost room: the room becomes a race room, the server's
// race character is the player's and the room's channel opens.

#include "features/lobby/LobbyDrive.h"

#include "core/config/BuildConstants.h"
#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/records/StatusDTO.h"
#include "core/records/UserReceivedPowerUpDTO.h"
#include "core/util/SymbolRegistry.h"
#include "features/race/views/RaceGameViews.h"
#include "features/race/views/RaceRoomsList.h"
#include "support/Adverts.h"
#include "support/Finger.h"
#include "support/Languages.h"
#include "support/OutboxChannel.h"
#include "support/Symbols.h"
#include "ui/labels/PaintedLabel.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// The outbox channel, the compiled symbols the race views draw with, and a player signed in to the lobby.
auto signInWithRaceSymbols(LobbyDrive& drive, const QString& name) {
    Driver& driver = drive.driver;
    auto channel = OutboxChannel::install(driver);
    auto& injector = driver.app().context().injector();
    defineCompiledSymbols(*std::static_pointer_cast<SymbolRegistryImpl>(injector.get<SymbolRegistry>()),
                          driver.app().engine());
    drive.login(name);
    return channel;
}

class ShotsRaceRooms : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsRaceRooms, ListedSortedAndJoined) {
    LobbyDrive drive(GetParam());
    Driver& driver = drive.driver;
    auto channel = signInWithRaceSymbols(drive, QStringLiteral("Rosa_7"));
    driver.advance(500);

    // The edition's lobby would place the list; the journey places it over the lobby at its own size.
    QQuickItem* screens = driver.app().stage()->screens();
    auto* list = makeComponent<RaceRoomsList>(screens, QStringLiteral("RaceRoomsListSkin"));
    list->setZ(1000);
    list->setSize({list->skin()->implicitWidth(), list->skin()->implicitHeight()});
    list->setPosition({(screens->width() - list->width()) / 2, (screens->height() - list->height()) / 2 + 10});
    driver.advance(100);
    // The whole list is on the screen, whose design size the phone's is.
    const QRectF screen = onScreen(driver.app().stage()).intersected(QRectF(QPointF(), driver.window()->size()));
    EXPECT_TRUE(screen.contains(onScreen(list))) << onScreen(list).width() << " wide on " << screen.width();

    driver.tap(QStringLiteral("refreshButton"));
    driver.advance(500);
    ASSERT_EQ(list->dataProvider().size(), 5u);
    EXPECT_FALSE(list->isLoading());
    EXPECT_EQ(list->dataProvider().front()->name(), QStringLiteral("anchor Row"));

    // Fewest players first after two clicks on the players' header.
    driver.tap(QStringLiteral("header_playersColumn"));
    EXPECT_EQ(list->dataProvider().front()->name(), QStringLiteral("anchor Row"));
    driver.tap(QStringLiteral("header_playersColumn"));
    EXPECT_EQ(list->dataProvider().front()->name(), QStringLiteral("Waterwheel"));
    driver.advance(200);
    driver.shot(QStringLiteral("race-rooms"));
    // Each room's picture keeps within its row; under a finger each row and header is 40 units
    // high or more and every caption 12 px or more.
    const bool phone = GetParam() == FormFactor::Phone;
    for (int i = 0; i < 5; ++i) {
        auto* row = qobject_cast<AbstractSkinnableComponent*>(driver.find(QStringLiteral("raceRoom%1").arg(i)));
        ASSERT_TRUE(row) << i;
        QQuickItem* icon = row->part(QStringLiteral("roomIcon"));
        ASSERT_TRUE(icon) << i;
        auto* picture = icon->property("asset").value<QQuickItem*>();
        ASSERT_TRUE(picture) << i;
        const QRectF drawn =
            picture->clip()
                ? onScreen(picture)
                : picture->mapRectToScene(picture->childrenRect().united(QRectF(QPointF(), picture->size())));
        EXPECT_TRUE(onScreen(row).contains(drawn)) << row->property("roomName").toString().toStdString();
        // Inside the table's rim, as the headers over it are.
        QQuickItem* table = driver.find(QStringLiteral("roomsTable"));
        QQuickItem* last = driver.find(QStringLiteral("header_playersColumn"));
        ASSERT_TRUE(table && last);
        const QRectF inside = onScreen(table).adjusted(2, 2, -2, -2);
        EXPECT_TRUE(inside.contains(onScreen(row))) << i << " runs across the table's rim";
        EXPECT_TRUE(inside.contains(onScreen(last))) << "the last header runs across the table's rim";
        if (phone) {
            EXPECT_GE(onScreen(row).height(), 39.99) << i;
        }
    }
    if (phone) {
        for (const char* column : {"nameColumn", "costColumn", "cardsColumn", "lengthColumn", "playersColumn"}) {
            QQuickItem* header = driver.find(QStringLiteral("header_") + QLatin1String(column));
            ASSERT_TRUE(header) << column;
            EXPECT_GE(onScreen(header).height(), 39.99) << column;
        }
        expectReadableAndPressableInLanguages(
            driver, [list] { return list; }, "race rooms", QStringLiteral("race-rooms"));
    }
    // The five headers read at one size in every language, none shrunk to fit its tab, each word
    // whole inside its tab and clear of its sort arrow.
    for (const QString& locale : gameLocales()) {
        SCOPED_TRACE(locale.toStdString());
        driver.useLocale(locale);
        driver.advance(100);
        std::vector<double> sizes;
        for (const char* column : {"nameColumn", "costColumn", "cardsColumn", "lengthColumn", "playersColumn"}) {
            auto* header = qobject_cast<AbstractSkinnableComponent*>(
                driver.find(QStringLiteral("header_") + QLatin1String(column)));
            ASSERT_TRUE(header) << column;
            auto* title = qobject_cast<PaintedLabel*>(header->part(QStringLiteral("titleLabel")));
            QQuickItem* tab = header->part(QStringLiteral("backgroundElement"));
            QQuickItem* arrow = header->part(QStringLiteral("arrowElement"));
            ASSERT_TRUE(title && tab && arrow) << column;
            const std::string said = std::string(column) + " \"" + title->text().toStdString() + '"';
            EXPECT_EQ(title->shownFontSize(), title->fontSize())
                << said << " shrinks: " << title->implicitWidth() << " wide in " << title->width();
            const QRectF ink = inkOf(title);
            ASSERT_FALSE(ink.isEmpty()) << said;
            EXPECT_TRUE(onScreen(tab).adjusted(2, 2, -2, -2).contains(ink)) << said << " leaves its tab";
            EXPECT_LE(ink.right(), onScreen(arrow).left()) << said << " runs under its arrow";
            sizes.push_back(shownPixelSize(title));
        }
        for (double size : sizes) EXPECT_NEAR(size, sizes.front(), 0.01) << "the headers read at different sizes";
    }
    driver.useLocale(QStringLiteral("en_US"));

    auto room = drive.get<IGameRoomModel>();
    driver.tap(QStringLiteral("joinButton"));
    EXPECT_TRUE(room->isRace());
    EXPECT_EQ(room->cardCost(), 9);
    driver.advance(1500);
    EXPECT_EQ(room->roomId(), QStringLiteral("race:2:room:3"));
    EXPECT_TRUE(channel->channels().contains(QStringLiteral("race:2:room:3")));
    EXPECT_GE(drive.get<IProfileModel>()->characterId(), 1);
    EXPECT_NE(drive.get<IBingoStateModel>()->currentState(), BingoStateEvent::CONNECT_FAILED);
    delete list;
}

// The film edition's race room from the dev server: the race views stand in the room in place of
// the normal message window, and a normal room of the same run shows none of them.
class ShotsRaceRoom : public ::testing::TestWithParam<FormFactor> {};

BuildSwitches filmEdition() {
    BuildSwitches switches = BuildSwitches::shipped();
    switches.edition.fennBehavior = true;
    return switches;
}

bool runUntil(Driver& driver, const std::function<bool()>& done, int steps = 600) {
    for (int i = 0; i < steps && !done(); ++i) {
        driver.advance(250);
        closeAdverts(driver);
    }
    return done();
}

bool shown(Driver& driver, const QString& name) {
    QQuickItem* item = driver.find(name);
    return item && item->isVisible();
}

// The words shown under PARTS (the buy buttons' counts and prices, the race's message) stand clear
// of the strip drawn over the buying area.
void expectClearOf(Driver& driver, const char* strip, const QStringList& parts) {
    QQuickItem* over = driver.find(QString::fromLatin1(strip));
    ASSERT_TRUE(over && over->isVisible()) << strip;
    const QRectF covered = onScreen(over);
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() <= 0) return;
        if (auto* label = qobject_cast<PaintedLabel*>(item); label && !label->shownText().trimmed().isEmpty()) {
            EXPECT_FALSE(covered.intersects(inkOf(label)))
                << strip << " covers \"" << label->shownText().toStdString() << "\" at " << inkOf(label).top();
        }
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    for (const QString& name : parts) {
        QQuickItem* part = driver.find(name);
        ASSERT_TRUE(part) << name.toStdString();
        walk(part);
    }
}

const QStringList buyButtons{QStringLiteral("cardPurchase1"), QStringLiteral("cardPurchase2"),
                             QStringLiteral("cardPurchase3"), QStringLiteral("cardPurchase4")};

TEST_P(ShotsRaceRoom, TheRaceViewsStandInARaceRoomAndNotInANormalOne) {
    BuildSwitches::Override film(filmEdition());
    LobbyDrive drive(GetParam());
    Driver& driver = drive.driver;
    auto channel = signInWithRaceSymbols(drive, QStringLiteral("Ines_3"));
    // A returning player, who played the first-game tutorial long ago.
    auto account = driver.server().store().account(drive.get<IProfileModel>()->userId().toLongLong());
    account->completedTutorial = true;
    driver.server().store().save(*account);
    drive.bus().dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::GET_PROFILE, Json::object(), [](const Json&) {}, [](const ServiceFault&) { return QString(); }));
    driver.advance(500);
    closeAdverts(driver);

    // A normal room first: its own message window and no race view.
    driver.tap(QStringLiteral("playButton"));
    ASSERT_TRUE(runUntil(driver, [&] { return shown(driver, QStringLiteral("cardPurchase1")); }));
    EXPECT_TRUE(driver.find(QStringLiteral("messageWindowComponent")));
    for (const char* name :
         {"raceMessageWindowComponent", "raceGameProgressComponent", "quibAvatarSelector", "racePowerupTargetSelector"})
        EXPECT_FALSE(driver.find(QString::fromLatin1(name))) << name;
    auto room = drive.get<IGameRoomModel>();
    drive.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::EXIT_ROOM));
    ASSERT_TRUE(runUntil(driver, [&] { return !room->isRace() && shown(driver, QStringLiteral("lobbyComponent")); }));

    QQuickItem* screens = driver.app().stage()->screens();
    auto* list = makeComponent<RaceRoomsList>(screens, QStringLiteral("RaceRoomsListSkin"));
    list->setZ(1000);
    list->setSize({820, AbstractSkinnableComponent::isPhone() ? 440.0 : 520.0});
    list->setPosition({(screens->width() - list->width()) / 2, (screens->height() - list->height()) / 2 + 10});
    driver.advance(3000);
    closeAdverts(driver);
    driver.tap(QStringLiteral("refreshButton"));
    driver.advance(500);
    driver.tap(QStringLiteral("joinButton"));
    delete list;
    ASSERT_TRUE(room->isRace());
    ASSERT_TRUE(runUntil(driver, [&] { return shown(driver, QStringLiteral("raceGameProgressComponent")); }));
    // The dev server's race rooms play no rounds: the room's news of a countdown comes as its channel
    // would bring it.
    const Json status = {{"room", {{"id", toStd(room->roomId())}, {"usersNumber", 6}}},
                         {"round",
                          {{"id", "race-round-1"},
                           {"state", "countdown"},
                           {"countdown", 9},
                           {"isOpenToJoin", true},
                           {"calledNumbers", Json::array()}}}};
    drive.bus().dispatch(std::make_shared<AMQPEvent>(AMQPEvent::GAME_STATUS, std::any(makeDTO<StatusDTO>(status))));
    driver.advance(1000);
    EXPECT_EQ(drive.get<IBingoStateModel>()->currentState(), BingoStateEvent::COUNTDOWN_WITHOUT_CARDS);
    EXPECT_FALSE(driver.find(QStringLiteral("messageWindowComponent")));
    auto* message =
        qobject_cast<RaceMessageWindowComponent*>(driver.find(QStringLiteral("raceMessageWindowComponent")));
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->messageText().startsWith(QStringLiteral("A new race begins in 8 seconds")))
        << message->messageText().toStdString();
    // Every text of the race room follows a change of language while it counts down.
    driver.checkEveryLanguage(QStringLiteral("the race room's countdown"));
    auto profile = drive.get<IProfileModel>();
    auto* selector = qobject_cast<QuibAvatarSelector*>(driver.find(QStringLiteral("quibAvatarSelector")));
    ASSERT_TRUE(selector);
    ASSERT_TRUE(runUntil(driver, [&] { return selector->isVisible(); }));
    EXPECT_EQ(selector->selectedCharacter(), profile->characterId());
    driver.tap(QStringLiteral("character3"));
    EXPECT_EQ(profile->characterId(), 3);
    driver.advance(300);
    driver.shotInLanguages(QStringLiteral("race-avatar"));
    expectClearOf(driver, "quibAvatarSelector", buyButtons);

    // A race round's events as the views expect them: five opponents, points, a power-up aimed at
    // an opponent.
    Json others = Json::array();
    for (int n = 1; n <= 5; ++n) others.push_back({{"id", "rival" + std::to_string(n)}, {"characterId", n + 3}});
    room->setOtherPlayers(others);
    room->setCurrentPoints(5);
    room->setCurrentPlace(2);
    drive.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::ROUND_START));
    drive.bus().dispatch(
        std::make_shared<BGameEvent>(BGameEvent::RACE_PROGRESS_CHANGED, Json{{"pointsPerUser",
                                                                              {{"rival1", 3},
                                                                               {"rival2", 8},
                                                                               {"rival3", 1},
                                                                               {"rival4", 6},
                                                                               {"rival5", 2},
                                                                               {toStd(profile->userId()), 5}}}}));
    auto received = std::make_shared<UserReceivedPowerUpDTO>();
    received->powerUpDTO = std::make_shared<RacePowerUpDTO>();
    received->powerUpDTO->id = 31;
    received->powerUpDTO->type = PowerupVO::OSTREL;
    received->powerUpDTO->name = QStringLiteral("Ostrel");
    received->powerUpDTO->typeStr = QStringLiteral("BRacePowerUpDefault");
    drive.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::ME_RECEIVED_POWER_UP, received));
    driver.advance(1000);
    auto* progress = qobject_cast<RaceGameProgressComponent*>(driver.find(QStringLiteral("raceGameProgressComponent")));
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->raceGameProgress(), 6u);
    EXPECT_TRUE(progress->ready());
    EXPECT_TRUE(shown(driver, QStringLiteral("racePowerupTargetSelector")));
    driver.shotInLanguages(QStringLiteral("race-progress"));
    expectClearOf(driver, "quibAvatarSelector", buyButtons);
    expectClearOf(driver, "racePowerupTargetSelector",
                  buyButtons + QStringList{QStringLiteral("raceMessageWindowComponent")});
    // Between rounds the picker stands clear of the race message's whole box, not only of its words.
    QQuickItem* picker = driver.find(QStringLiteral("racePowerupTargetSelector"));
    ASSERT_TRUE(picker);
    if (message->isVisible()) {
        EXPECT_FALSE(onScreen(picker).intersects(onScreen(message)))
            << "the picker ends at " << onScreen(picker).bottom() << ", the message starts at "
            << onScreen(message).top();
    }
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsRaceRoom, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

INSTANTIATE_TEST_SUITE_P(Shots, ShotsRaceRooms, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
