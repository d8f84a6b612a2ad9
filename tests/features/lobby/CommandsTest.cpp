// The lobby's commands: back navigation in and out of a room, the music channel's switches and
// the look-ahead to the next city by level.

#include "LobbyDrive.h"
#include "support/GameRoomFake.h"

#include "assets/packages/RemoteSWFLoader.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/ICollectionModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/MusicEvent.h"
#include "core/records/CollectionItemDTO.h"
#include "features/round/commands/RoomCommands.h"
#include "ui/popups/PopupComponent.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// A room with a round and cards in play, as far as the back button asks.
class RoomWithCards : public GameRoomFake {
public:
    // The id is checked again after the exit: the service call must carry it, and the room must
    // still have it although clear() empties it.
    QString room = QStringLiteral("501");
    bool inRoom = true;
    qint32 cards = 2;
    // Kept as the opposite of the model's disablePurchasing flag, so both accessors below negate
    // it.
    bool purchasing = true;
    int clears = 0;
    QString roomId() const override { return room; }
    void setRoomId(const QString& id) override { room = id; }
    bool inGameRoom() const override { return inRoom; }
    void setInGameRoom(bool in) override { inRoom = in; }
    qint32 cardsPlaying() const override { return cards; }
    void setCardsPlaying(qint32 count) override { cards = count; }
    bool disablePurchasing() const override { return !purchasing; }
    void setDisablePurchasing(bool disabled) override { purchasing = !disabled; }
    // Leaves each field at the value opposite to what a player still in the room needs: no id,
    // outside the room, purchases disabled. Whatever the back button's command wants to keep it
    // has to set again after this call, and the test can see whether it did.
    void clear() override {
        ++clears;
        room.clear();
        inRoom = false;
        cards = 0;
        purchasing = false;
    }
};

TEST(NavigationBack, InARoomItLeavesTheRoomOrAsksBeforeLeavingARunningRound) {
    LobbyDrive drive;
    drive.login(QStringLiteral("Ann_1"));
    auto room = std::make_shared<RoomWithCards>();
    // Mapped after the login, so the fake takes the place of the room model from here on. The test
    // keeps its own pointer to look into the fake directly.
    drive.driver.app().context().injector().mapValue<IGameRoomModel>(room);
    // Only the back button's own steps: the room's exit command would take the fake room out.
    drive.driver.app().context().commandMap().unmap<ExitRoomCommand>(BGameEvent::EXIT_ROOM);
    // Collects the event types in the order they arrive; the expectations compare the whole list,
    // so an extra or misplaced event fails them too.
    QStringList seen;
    // The events themselves are kept, not just their types, because the test later calls the
    // result handler that the exit request carries.
    std::vector<std::shared_ptr<ServiceEvent>> exits;
    std::vector<Subscription> listening;
    for (const QString& type : {BGameEvent::EXIT_ROOM, BingoStateEvent::GAME_CONNECTING, BingoStateEvent::CONNECTED,
                                BGameEvent::BACK_TO_PURCHASE_STATE})
        listening.push_back(drive.bus().on(type, [&seen, type](const EventPtr&) { seen << type; }));
    listening.push_back(drive.bus().on<ServiceEvent>(
        ServiceEvent::EXIT_GAME, [&exits](const std::shared_ptr<ServiceEvent>& event) { exits.push_back(event); }));
    // The 50 ms after the event give a dialog time to appear before the test looks for it or taps
    // it.
    const auto back = [&drive] {
        drive.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::NAVIGATION_BACK));
        drive.driver.advance(50);
    };

    // Cards before the round runs: the room is left.
    back();
    EXPECT_EQ(seen, QStringList{BGameEvent::EXIT_ROOM});
    seen.clear();

    // A running round with cards: the question first; cancel leaves everything as it was.
    drive.get<IBingoStateModel>()->changeState(BingoStateEvent::ROUND_RUNNING_WITH_CARDS);
    back();
    PopupComponent* dialog = PopupComponent::instance();
    // An assertion that ends the test, since the taps that follow need the dialog's buttons to be
    // there.
    ASSERT_TRUE(dialog->isOpen());
    drive.driver.tap(QStringLiteral("cancelButton"));
    EXPECT_FALSE(dialog->isOpen());
    // Cancelling must send none of the four events; the list was emptied after the first case, so
    // anything in it would come from this dialog.
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(room->cards, 2);

    // Continue leaves the round only: in the room without cards, free to buy, one exit call.
    back();
    drive.driver.tap(QStringLiteral("continueButton"));
    // One call to clear() removed the cards. As it also emptied the id, left the room and disabled
    // purchases, the next expectations hold only if the command put those three back afterwards.
    EXPECT_EQ(room->clears, 1);
    EXPECT_TRUE(room->inRoom);
    EXPECT_EQ(room->room, QStringLiteral("501"));
    EXPECT_EQ(room->cards, 0);
    EXPECT_TRUE(room->purchasing);
    // The size is asserted before exits[0] is read, and it also shows that neither the first case
    // nor the cancelled question called the service.
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(*exits[0]->dataAs<QString>(), QStringLiteral("501"));
    // Only the connecting notice has gone out so far: the room does not count as connected again
    // until the service has answered.
    EXPECT_EQ(seen, QStringList{BingoStateEvent::GAME_CONNECTING});
    // Plays the service's answer by hand with an empty object. No time passes before the next
    // check, so both remaining events have to be sent from within the handler, connected first and
    // the return to purchasing second.
    exits[0]->onResult()(Json::object());
    EXPECT_EQ(seen, (QStringList{BingoStateEvent::GAME_CONNECTING, BingoStateEvent::CONNECTED,
                                 BGameEvent::BACK_TO_PURCHASE_STATE}));
}

TEST(CityMusic, TemporaryMutingTouchesOnlyTheVolume) {
    LobbyDrive drive;
    // The player belongs to a singleton and outlives this test, so its state carries over; the
    // last step below leaves it unmuted.
    auto music = SoundSingleton::instance().musicPlayer;
    const auto send = [&drive](const QString& type) { drive.bus().dispatch(std::make_shared<MusicEvent>(type)); };
    send(MusicEvent::MUTE);
    EXPECT_TRUE(music->muted());
    // A volume that is neither 0 nor 100 makes both temporary steps visible: 40 drops to 0, then
    // rises to 100. The volume set before the temporary mute is not brought back.
    music->setVolumePercent(40);
    send(MusicEvent::MUTE_TEMPORARY);
    EXPECT_EQ(music->volumePercent(), 0u);
    send(MusicEvent::UNMUTE_TEMPORARY);
    EXPECT_EQ(music->volumePercent(), 100u);
    // The lasting mute is a separate flag. Ending the temporary one raises the volume but must not
    // clear the flag; only UNMUTE does that.
    EXPECT_TRUE(music->muted());
    send(MusicEvent::UNMUTE);
    EXPECT_FALSE(music->muted());
}

TEST(NextLevelPreload, TheNextPlayableCityAboveTheLevelIsPreloaded) {
    LobbyDrive drive;
    drive.login(QStringLiteral("Ann_1"));
    auto lobbies = drive.get<ILobbyModel>();
    // Each request is noted as its kind and the city's id, so one string shows both which sort of
    // preload was chosen and for which city.
    QStringList asked;
    auto collections = drive.bus().on(BGameEvent::PRELOAD_COLLECTION_ITEMS, [&](const EventPtr& event) {
        asked << QStringLiteral("collection ") + *static_cast<const AbstractEvent*>(event.get())->dataAs<QString>();
    });
    auto machines = drive.bus().on(BGameEvent::PRELOAD_CLASSIC_SLOT_ASSETS, [&](const EventPtr& event) {
        asked << QStringLiteral("slot ") + *static_cast<const AbstractEvent*>(event.get())->dataAs<QString>();
    });
    // The preload events carry the real city id while the cases name cities by key, so the
    // expected texts are built from the rooms the login brought.
    const auto idOf = [&lobbies](const QString& key) {
        for (const GameRoomPtr& room : lobbies->allCities())
            if (room->key == key) return room->realCityId;
        return QString();
    };
    // An empty expected text means that no preload may be asked for at that level.
    struct Case {
        qint32 level;
        QString expected;
    } cases[] = {{3, "collection " + idOf("rio")},  // Amsterdam is at 3, not above
                 {6, "slot " + idOf("gold-rush")},  // a machine comes first, at 7
                 {42, ""},                          // above 42 only Washington, which is coming soon
                 {50, ""}};
    for (const Case& c : cases) {
        asked.clear();
        drive.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::PRELOAD_NEXT_LEVEL_ROOM_ASSETS, c.level));
        // The notes are joined with a semicolon, so a second request for the same level would
        // lengthen the text and fail the comparison.
        EXPECT_EQ(asked.join(u';'), c.expected) << "level " << c.level;
    }
}

// A city's collection with a hole: items 1, 2 and 4.
class CollectionWithAGap : public AbstractModel, public ICollectionModel {
public:
    Items items;
    CollectionWithAGap() {
        // The keys are the city and the number, "104_1", "104_2" and "104_4", the same form that
        // getCollectionItem() builds for its search.
        for (int index : {1, 2, 4}) {
            auto item = std::make_shared<CollectionItemDTO>();
            item->imageUrl = QStringLiteral("http://127.0.0.1:8470/pictures/items/%1.png").arg(index);
            items[QStringLiteral("104_%1").arg(index)] = item;
        }
    }
    const Items& collectionDict() const override { return items; }
    bool sharePurchase() const override { return false; }
    void setSharePurchase(bool) override {}
    std::optional<Bonuses> bonuses() const override { return std::nullopt; }
    void setBonuses(Bonuses) override {}
    // A number without a record gives null, as "104_3" does here, so whoever lists the items must
    // skip it.
    std::shared_ptr<CollectionItemDTO> getCollectionItem(const QString& city, qint32 index) const override {
        const auto found = items.find(city + u'_' + QString::number(index));
        return found == items.end() ? nullptr : found->second;
    }
    void addCollectionItem(const std::shared_ptr<CollectionItemDTO>&) override {}
    bool isCollectionCompete(const QString&) const override { return false; }
    qint32 ownedCollectionCount(const QString&) const override { return 0; }
    qint32 missingCollectionCount(const QString&) const override { return 0; }
    void reset() override {}
    std::shared_ptr<CollectionItemDTO> getCollectionItemById(qint32) const override { return nullptr; }
    // Counted without the gap, as the model counts; a fourth number is asked for and not found.
    qint32 totalCollectionAmount(const QString& city) const override { return city == "104" ? 3 : 0; }
};

TEST(CollectionPreload, ACitysItemsAreListedInOrderAndLoadAfterFiveSeconds) {
    LobbyDrive drive;
    const auto preload = [&drive](const QString& city) {
        drive.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::PRELOAD_COLLECTION_ITEMS, city));
    };
    // Not known yet: an empty list, which a later request replaces before the start.
    preload(QStringLiteral("104"));
    // The loader group is found by the name "Collection" and the city id. The pointer is taken
    // once, and the checks after the second request read the same group through it.
    RemoteSWFLoader* group = RemoteSWFLoader::getInstanceFor(QStringLiteral("Collection104"));
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->groupUrls().isEmpty());
    // The model is exchanged between the two requests, so the second one must fetch the model anew
    // to see any items.
    drive.driver.app().context().injector().mapValue<ICollectionModel>(std::make_shared<CollectionWithAGap>());
    drive.driver.advance(1000);
    preload(QStringLiteral("104"));
    // Item 3 has no record and item 4 lies beyond the total of 3, so the list holds only items 1
    // and 2.
    EXPECT_EQ(group->groupUrls(), (QStringList{QStringLiteral("http://127.0.0.1:8470/pictures/items/1.png"),
                                               QStringLiteral("http://127.0.0.1:8470/pictures/items/2.png")}));
    // Other requests also pass through the driver's HTTP log, so only paths with "/items/" count,
    // in the order they were sent.
    const auto fetched = [&drive] {
        QStringList items;
        for (const HttpRequest& request : drive.driver.http().requests())
            if (request.url.path().contains(QStringLiteral("/items/"))) items << request.url.fileName();
        return items;
    };
    // The five seconds run from the first request: 1000 and 3900 make 4900 ms, still too early,
    // and 200 more make 5100. Had the second request started the wait again, only 4100 ms would
    // have passed by then and nothing would be fetched.
    drive.driver.advance(3900);
    EXPECT_TRUE(fetched().isEmpty());
    drive.driver.advance(200);
    EXPECT_EQ(fetched(), (QStringList{QStringLiteral("1.png"), QStringLiteral("2.png")}));
}

}  // namespace
