// The rules of the room's views: the game area's screens and backgrounds, the buy-cards buttons,
// the in-room offers, the round message window, the tips and the status panel.

#include "RoomFixture.h"

#include "assets/ResourceManager.h"
#include "assets/sound/SoundAssets.h"
#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundSingleton.h"
#include "core/config/TrackingEvents.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/CardEvent.h"
#include "core/events/PowerupEvent.h"
#include "core/events/StoreEvent.h"
#include "core/events/TrackingEvent.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/PowerupDTO.h"
#include "core/records/PowerupVO.h"
#include "core/util/SymbolLibrary.h"
#include "features/room/views/CardPurchaseComponent.h"
#include "features/room/views/GameManagerComponent.h"
#include "features/room/views/GameStatusComponent.h"
#include "features/room/views/InRoomOffers.h"
#include "features/room/views/MessageWindowComponent.h"
#include "features/room/views/TipComponent.h"
#include "ui/Clip.h"
#include "ui/PictureItem.h"
#include "ui/SymbolVisualElement.h"

#include <gtest/gtest.h>
#include <QSet>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include "support/Languages.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Null when the area isn't found or has another type, since qobject_cast turns both into null.
// Callers assert on the result before they use it.
GameManagerComponent* gameArea(Room& room) {
    return qobject_cast<GameManagerComponent*>(room.driver.find(GameManagerComponent::OBJECT_NAME));
}

// Reads the picture name from the backdrop as a plain Qt property. With no backdrop it returns an
// empty string, so a comparison with a city's linkage fails as an ordinary check instead of
// dereferencing null.
QString linkage(Room& room) {
    QQuickItem* background = room.driver.find(QStringLiteral("cityBackgroundGpu"));
    return background ? background->property("linkageName").toString() : QString();
}

// Walks one session in order: lobby, Berlin's room, a second connecting event, a coming-soon city,
// Paris, back to the lobby, then the slots. Each step starts from the state the last one left, so
// the steps can't be reordered, and the tracked events are compared only once, near the end.
TEST(GameArea, EnteringShowsTheRoomOverItsCityAndReportsItOnce) {
    Room room;
    auto* area = gameArea(room);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->currentSkinState(), GameManagerComponent::LOBBY_STATE);
    EXPECT_TRUE(room.driver.find(QStringLiteral("lobbyComponent"))->isVisible());

    room.choose(QStringLiteral("berlin"), QStringLiteral("Berlin"));
    QStringList tracked;
    // Each event is flattened to "name:city", so a single list comparison later checks the names,
    // the cities, their order and that nothing was reported twice.
    auto tracking = room.bus().on<TrackingEvent>(TrackingEvent::TRACK, [&](const std::shared_ptr<TrackingEvent>& e) {
        tracked << e->loggingEventName() + u':' + QString::fromStdString(e->payload()["city"].get<std::string>());
    });
    Seen facebook(room.bus(), QStringLiteral("FacebookAppEvent::enterCity"));
    // TrackingEvents::enabled is a static flag shared by the whole test process. Its old value is
    // kept here and put back after the lobby event, or later tests would run with tracking on.
    const bool wasTracking = TrackingEvents::enabled;
    TrackingEvents::enabled = true;
    room.bus().dispatch(std::make_shared<BingoStateEvent>(BingoStateEvent::GAME_CONNECTING));
    room.driver.advance(100);
    EXPECT_EQ(area->currentSkinState(), GameManagerComponent::GAME_ROOM_STATE);
    EXPECT_EQ(linkage(room), QStringLiteral("BBackground_berlin"));
    EXPECT_FALSE(area->part(QStringLiteral("lobbyComponent"))->isVisible());

    // Still in the room (back to buying after the exit prompt): nothing more happens.
    room.get<IGameRoomModel>()->setInGameRoom(true);
    room.bus().dispatch(std::make_shared<BingoStateEvent>(BingoStateEvent::GAME_CONNECTING));
    // The count stays at 1 from the first entry. The final check of `tracked` covers the same rule
    // for the logging event: a second entry would add another "Entered a City" line.
    EXPECT_EQ(facebook.count, 1);

    // A coming-soon city keeps the picture; the room's own comes back with a bingo room.
    room.choose(QStringLiteral("tokyo"), QStringLiteral("Tokyo"), {{"isComingSoon", true}});
    area->onCityChangeComplete();
    // The area's wanted linkage and the backdrop's shown picture are separate values. For Tokyo
    // the first is emptied while the second still says Berlin, so one can't be used to tell the
    // other.
    EXPECT_TRUE(area->cityAssetLinkage().isEmpty());
    EXPECT_EQ(linkage(room), QStringLiteral("BBackground_berlin"));
    room.choose(QStringLiteral("paris"), QStringLiteral("Paris"));
    area->onCityChangeComplete();
    EXPECT_EQ(linkage(room), QStringLiteral("BBackground_paris"));

    room.bus().dispatch(std::make_shared<BingoStateEvent>(BingoStateEvent::EXITING_ROOM));
    TrackingEvents::enabled = wasTracking;
    // The second entry names Paris, not Berlin: the report on leaving takes the city chosen at
    // that moment, and Paris was chosen after the room was entered.
    EXPECT_EQ(tracked,
              (QStringList{QStringLiteral("Entered a City:Berlin"), QStringLiteral("Entered the Lobby:Paris")}));
    EXPECT_FALSE(room.get<IGameRoomModel>()->inGameRoom());
    EXPECT_EQ(area->currentSkinState(), GameManagerComponent::LOBBY_STATE);

    room.bus().dispatch(std::make_shared<BingoStateEvent>(BingoStateEvent::ENTERED_CLASSIC_SLOTS));
    EXPECT_EQ(area->currentSkinState(), GameManagerComponent::CLASSIC_SLOTS_STATE);
    // The slot machine draws its own cabinet on the GPU layer beneath: the area leaves it clear.
    EXPECT_FALSE(area->part(QStringLiteral("lobbyBackground"))->isVisible());
    EXPECT_TRUE(area->part(QStringLiteral("classicSlotsArea"))->isVisible());
    EXPECT_TRUE(room.driver.problems().isEmpty()) << room.driver.problems().join('\n').toStdString();
}

// The lobby names the city before the room's backdrop exists, as it does after every start: the
// backdrop made with the first room still takes the city's own picture.
TEST(GameArea, TheFirstRoomAfterAStartShowsItsCity) {
    Room room;
    auto* area = gameArea(room);
    ASSERT_NE(area, nullptr);
    room.choose(QStringLiteral("berlin"), QStringLiteral("Berlin"));
    // Called while no backdrop exists, so the linkage can only be stored in the area. The null
    // check below proves that precondition; without it the test could pass with a backdrop that
    // was simply updated in place.
    area->onLobbyChange();
    EXPECT_EQ(area->cityAssetLinkage(), QStringLiteral("BBackground_berlin"));
    EXPECT_EQ(room.driver.find(QStringLiteral("cityBackgroundGpu")), nullptr);
    // Entering makes the backdrop, which must pick up the linkage stored earlier. No further city
    // change arrives to set it.
    room.bus().dispatch(std::make_shared<BingoStateEvent>(BingoStateEvent::GAME_CONNECTING));
    room.driver.advance(100);
    EXPECT_EQ(linkage(room), QStringLiteral("BBackground_berlin"));
}

// The tablet's city is wider than the game area, which clips its sides: the picture behind the room
// holds the middle that shows and no more, and holds the whole city again when the area grows past it.
TEST(GameArea, TheCityBehindTheRoomHoldsOnlyWhatTheAreaShows) {
    Room room;
    auto* area = gameArea(room);
    ASSERT_NE(area, nullptr);
    room.choose(QStringLiteral("berlin"), QStringLiteral("Berlin"));
    room.bus().dispatch(std::make_shared<BingoStateEvent>(BingoStateEvent::GAME_CONNECTING));
    room.driver.advance(100);
    auto* backdrop = qobject_cast<PictureItem*>(room.driver.find(QStringLiteral("cityBackgroundGpu")));
    ASSERT_NE(backdrop, nullptr);
    // The width is kept now because the area is resized further down.
    const double shown = area->width();
    // Precondition of the whole test: if the area were as wide as the city, nothing would be
    // clipped and the checks below would prove nothing.
    ASSERT_LT(shown, backdrop->width()) << "the tablet's city is wider than its area";
    const QRectF whole(0, 0, backdrop->width(), backdrop->height());
    // The area's rectangle is brought into the backdrop's own coordinates, then cut to the
    // backdrop's bounds, so that parts of the area lying outside the picture don't count.
    const QRectF middle = backdrop->mapRectFromItem(area, QRectF(0, 0, area->width(), area->height())) & whole;
    // The painted part is rounded outwards to whole pixels across and keeps the full height. A
    // middle from 100.3 to 860.7 would give 100 to 861; rounding to nearest could leave a bare
    // strip at an edge. QRectF's == is a fuzzy comparison, so tiny floating-point differences
    // pass.
    EXPECT_EQ(backdrop->paintedArea(),
              QRectF(QPointF(std::floor(middle.left()), 0), QPointF(std::ceil(middle.right()), backdrop->height())));
    // The extra pixel is the cost of rounding outwards. With an area 760 wide starting at 100.5,
    // the painted part runs from 100 to 861, which is 761.
    EXPECT_LE(backdrop->paintedArea().width(), shown + 1);

    // Now the area is 40 wider than the picture, so no side of it is clipped and the painted part
    // must grow back to the whole rectangle. An area that only ever shrank the painted part would
    // leave the sides blank here.
    area->setWidth(backdrop->width() + 40);
    room.driver.advance(50);
    EXPECT_EQ(backdrop->paintedArea(), whole);
}

// Pins the scale and mask numbers without building a room, since both functions are static. At a
// ratio of 4:3 the lobby grows evenly in both directions, while the room grows in height only and
// keeps its width factor. The larger factor is 1.25 times the smaller: 0.685714 × 1.25 = 0.857143.
TEST(GameArea, PhoneBackgroundsStretchOnNarrowScreensAndTheMaskCropsToTheVisibleWidth) {
    const QSizeF lobby = GameManagerComponent::backgroundScale(true, true, 4.0 / 3);
    EXPECT_NEAR(lobby.width(), 0.8571428571428574, 1e-12);
    EXPECT_NEAR(lobby.height(), 0.8571428571428574, 1e-12);
    const QSizeF roomScale = GameManagerComponent::backgroundScale(true, false, 4.0 / 3);
    EXPECT_NEAR(roomScale.width(), 0.6857142857142858, 1e-12);
    EXPECT_NEAR(roomScale.height(), 0.857142822857143, 1e-9);
    // On the wider 2.0 screen both factors fall back to the smaller value. With the first argument
    // false the scale is plainly 1 by 1, whatever the ratio.
    EXPECT_EQ(GameManagerComponent::backgroundScale(true, true, 2.0), QSizeF(0.6857142857142858, 0.6857142857142858));
    EXPECT_EQ(GameManagerComponent::backgroundScale(false, false, 4.0 / 3), QSizeF(1, 1));
    // The mask is one pixel larger than the visible size on each side: 700 becomes 702, 480
    // becomes 482, and the top starts at -1. Across, it runs from 49 to 751.
    EXPECT_EQ(GameManagerComponent::backgroundMask(true, 700, 480), QRectF(49, -1, 702, 482));
}

// A button keeps two things apart: whether it takes clicks, and which look it shows. The test
// moves them separately, because a failed purchase restores the first without touching the second.
TEST(BuyCards, ClicksFollowTheEnabledFlagAndTheLookFollowsTheFlags) {
    Room room;
    std::vector<CardPurchaseComponent*> buttons;
    // Indexes start at 1 but the vector at 0, so buttons[2] is the button for three cards and its
    // click must report 3. The buttons stand at x 20, 150, 280 and 410.
    for (int i = 1; i <= 4; ++i) {
        auto* button = room.make<CardPurchaseComponent>(nullptr, QPointF(20 + 130 * (i - 1), 300));
        button->setIndex(i);
        buttons.push_back(button);
    }
    room.driver.advance(100);
    QList<qint32> selected;
    auto sub = room.bus().on(CardEvent::CARD_SELECTED, [&](const EventPtr& e) {
        selected << *std::static_pointer_cast<AbstractEvent>(e)->dataAs<qint32>();
    });
    buttons[2]->click();
    EXPECT_EQ(selected, QList<qint32>{3});

    buttons[2]->setPurchased();
    for (int i : {0, 1, 3}) buttons[i]->disable();
    room.bus().dispatch(std::make_shared<BingoStateEvent>(BingoStateEvent::PURCHASED_CARDS));
    EXPECT_EQ(buttons[2]->currentSkinState(), CardPurchaseComponent::BOUGHT);
    room.driver.advance(100);
    // A lower bound rather than an exact frame, because the stamp is already playing and 100 ms
    // may have carried it past frame 2.
    EXPECT_GE(buttons[2]->part<SymbolVisualElement>(QStringLiteral("BBuyCards"))->asset()->currentFrame(), 2)
        << "the bought stamp plays from frame 2";
    EXPECT_EQ(buttons[0]->currentSkinState(), CardPurchaseComponent::DISABLED);
    buttons[0]->click();
    EXPECT_EQ(selected.size(), 1) << "no clicks while the flag is off, whatever the look";

    // A failed purchase gives the clicks back and leaves the looks.
    room.bus().dispatch(std::make_shared<CardEvent>(CardEvent::ENABLE_PURCHASE));
    // The same button that ignored the click above now adds 1 to the list, although it still looks
    // disabled.
    buttons[0]->click();
    EXPECT_EQ(selected, (QList<qint32>{3, 1}));
    EXPECT_EQ(buttons[0]->currentSkinState(), CardPurchaseComponent::DISABLED);

    // Reset restores the look and the clicks together. The clip must also stand still on frame 1;
    // left playing or parked later, it would show the bought stamp on a button that is for sale
    // again.
    buttons[2]->reset();
    EXPECT_EQ(buttons[2]->currentSkinState(), CardPurchaseComponent::PURCHASE);
    EXPECT_TRUE(buttons[2]->isEnabled());
    auto* clip = buttons[2]->part<SymbolVisualElement>(QStringLiteral("BBuyCards"));
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(clip->asset(), nullptr);
    EXPECT_EQ(clip->asset()->currentFrame(), 1);
    EXPECT_FALSE(clip->asset()->playing());

    // Covered shows only from the next look, and disabled wins over it.
    buttons[1]->reset();
    buttons[1]->setCovered();
    EXPECT_EQ(buttons[1]->currentSkinState(), CardPurchaseComponent::PURCHASE);
    // Asking for the bought look makes the button choose its look anew, and the covered flag set
    // before beats it. With disable() next, the order of precedence is disabled, then covered,
    // then bought.
    buttons[1]->setPurchased();
    EXPECT_EQ(buttons[1]->currentSkinState(), CardPurchaseComponent::COVERED);
    buttons[1]->disable();
    EXPECT_EQ(buttons[1]->currentSkinState(), CardPurchaseComponent::DISABLED);
    EXPECT_EQ(buttons[0]->phoneLift(), 3);
    EXPECT_EQ(buttons[1]->phoneLift(), 6);
    EXPECT_EQ(buttons[2]->phoneLift(), 0);
    EXPECT_TRUE(room.driver.problems().isEmpty()) << room.driver.problems().join('\n').toStdString();
}

// Fills the package lists that the in-room offers sell from. Ids, prices and amounts all differ,
// so a request shows exactly which list and which entry it came from: the wait offer takes the
// second power-up entry, the tooltip the third of its list.
class Offers : public ::testing::Test {
protected:
    void SetUp() override {
        auto packages = room.get<IPackageModel>();
        packages->setPowerupPackages({Room::storePackage("p0", 100, {{"powerUps", 3}}),
                                      Room::storePackage("p1", 500, {{"powerUps", 10}}),
                                      Room::storePackage("p2", 900, {{"powerUps", 20}})});
        // A second power-up list with its own prices. The tests below see Berlin's room sell from
        // this one and Paris from the list above.
        packages->orvinPowerupPackages() = {Room::storePackage("o0", 100, {{"powerUps", 3}}),
                                            Room::storePackage("o1", 700, {{"powerUps", 12}})};
        packages->setKeyPackages({Room::storePackage("k0", 100, {{"keys", 1}}),
                                  Room::storePackage("k1", 300, {{"keys", 3}}),
                                  Room::storePackage("k2", 800, {{"keys", 9}})});
        IPackageModel::CurrencyPackages coins;
        // Amounts run from 1000 for coins0 to 5000 for coins4, so the amount in a request also
        // identifies the entry.
        for (int i = 0; i < 5; ++i)
            coins.push_back(makeDTO<CurrencyPackageDTO>(
                Json{{"id", "coins" + std::to_string(i)}, {"items", {{"coins", 1000 * (i + 1)}}}}));
        packages->setCoinPackages(coins);
        // The flag is static and outlives each tooltip and each fixture. It is cleared before and
        // after every test, so one that closes the tooltip can't affect the next.
        BuyMoreTooltip::isClosedManually = false;
    }
    void TearDown() override { BuyMoreTooltip::isClosedManually = false; }

    Room room;
};

TEST_F(Offers, TheWaitOfferSellsTheRoomsSecondPackageForCoinsOrCoinsForMoney) {
    Seen powerUps(room.bus(), StoreEvent::PURCHASE_POWERUPS);
    Seen coins(room.bus(), StoreEvent::PURCHASE_COINS);
    room.get<IProfileModel>()->setUserId(QStringLiteral("u-1"));
    room.choose(QStringLiteral("berlin"), QStringLiteral("Berlin"));
    auto* berlin = room.make<GameWaitPurchaseComponent>();
    EXPECT_EQ(berlin->powerupPrice(), QStringLiteral("700"));
    // Exactly the price of o1, the edge case: a strict "more than" would turn this click into a
    // request for coins.
    room.get<IProfileModel>()->setCoin(700);
    berlin->onBuyButtonClick();
    ASSERT_EQ(powerUps.count, 1) << "a price equal to the coins is covered";
    auto bought = std::static_pointer_cast<StoreEvent>(powerUps.last);
    EXPECT_EQ(bought->packageId, QStringLiteral("o1"));
    EXPECT_EQ(bought->amount, 12);
    EXPECT_EQ(bought->source, GameWaitPurchaseComponent::POWER_UPS_SOURCE);

    room.choose(QStringLiteral("paris"), QStringLiteral("Paris"));
    auto* paris = room.make<GameWaitPurchaseComponent>();
    EXPECT_EQ(paris->powerupPrice(), QStringLiteral("500"));
    // One coin short of the 500 asked. The click then asks for the fifth coin package, coins4 with
    // 5000, instead of the power-ups.
    room.get<IProfileModel>()->setCoin(499);
    paris->onBuyButtonClick();
    ASSERT_EQ(coins.count, 1);
    auto coinRequest = std::static_pointer_cast<StoreEvent>(coins.last);
    EXPECT_EQ(coinRequest->packageId, QStringLiteral("coins4"));
    EXPECT_EQ(coinRequest->amount, 5000);
    EXPECT_EQ(coinRequest->source, GameWaitPurchaseComponent::COINS_SOURCE);

    // Short lists sell nothing: no request goes out that could never be answered.
    room.get<IPackageModel>()->setCoinPackages({});
    // With 499 coins this click takes the coins path and finds that list empty. The next click has
    // plenty of coins, takes the power-up path and finds the other list empty. Both counts stay at
    // 1, which also shows that a click reads the lists as they are then, not as they were when the
    // offer was made.
    paris->onBuyButtonClick();
    room.get<IPackageModel>()->setPowerupPackages({});
    room.get<IProfileModel>()->setCoin(100000);
    paris->onBuyButtonClick();
    EXPECT_EQ(coins.count, 1);
    EXPECT_EQ(powerUps.count, 1);
}

TEST_F(Offers, TheWaitOfferTriesOnceMoreASecondLaterWhenThePackagesAreLate) {
    room.get<IPackageModel>()->setPowerupPackages({});
    room.choose(QStringLiteral("paris"), QStringLiteral("Paris"));
    auto* offer = room.make<GameWaitPurchaseComponent>();
    EXPECT_FALSE(offer->filled());
    ASSERT_NE(offer->skin(), nullptr);
    EXPECT_FALSE(offer->skin()->isVisible()) << "nothing to sell, nothing shown";
    // Only the model changes here; the test calls nothing on the offer. The price and the skin can
    // appear only through the offer's own second attempt, due one second after the first.
    room.get<IPackageModel>()->setPowerupPackages(
        {Room::storePackage("p0", 100, {{"powerUps", 3}}), Room::storePackage("p1", 450, {{"powerUps", 9}})});
    room.driver.advance(1000);
    EXPECT_EQ(offer->powerupPrice(), QStringLiteral("450"));
    EXPECT_TRUE(offer->skin()->isVisible());
}

TEST_F(Offers, TheTooltipOffersPowerUpsBeforeKeysAndStaysClosedOnceClosed) {
    auto profile = room.get<IProfileModel>();
    auto powerUps = room.get<IPowerupModel>();
    auto* tooltip = room.make<BuyMoreTooltip>();
    ASSERT_NE(tooltip->skin(), nullptr);
    EXPECT_FALSE(tooltip->skin()->isVisible()) << "nothing offered before the first evaluation";
    struct Case {
        qint32 coins, powerUps, keys;
        QString state;
    };
    // The cases sit on the limits. Power-ups are offered at 1500 coins with 5 left, but not at
    // 1499. Keys are offered at 1499 coins with 5 left. At 1249 coins even empty stocks bring no
    // offer, and with 6 of each the player has enough, however many coins there are.
    for (const Case& c :
         {Case{1500, 5, 9, BuyMoreTooltip::POWER_UPS_STATE}, Case{1499, 5, 5, BuyMoreTooltip::KEYS_STATE},
          Case{1249, 0, 0, BuyMoreTooltip::DISABLED_STATE}, Case{2000, 6, 6, BuyMoreTooltip::DISABLED_STATE}}) {
        // All three numbers go into the models before showTooltip, which picks the state from what
        // they hold at that moment.
        profile->setCoin(c.coins);
        profile->setKeys(c.keys);
        powerUps->setPowerupCount(c.powerUps);
        tooltip->showTooltip();
        EXPECT_EQ(tooltip->currentSkinState(), c.state) << c.coins << " coins";
        EXPECT_EQ(tooltip->isVisible(), c.state != BuyMoreTooltip::DISABLED_STATE);
        if (c.state != BuyMoreTooltip::DISABLED_STATE) {
            EXPECT_TRUE(tooltip->skin()->isVisible());
        }
    }
    // A list too short for the offer hides the tooltip.
    profile->setCoin(1500);
    // 1500 coins and no power-ups would earn the power-ups offer, and the 6 keys left from the
    // last case rule out the keys one. The tooltip is therefore hidden by the one-entry list
    // alone.
    powerUps->setPowerupCount(0);
    room.get<IPackageModel>()->setPowerupPackages({Room::storePackage("p0", 100, {{"powerUps", 3}})});
    tooltip->showTooltip();
    EXPECT_FALSE(tooltip->isVisible());
    // So does an entry that holds none of what is offered.
    room.get<IPackageModel>()->setPowerupPackages({Room::storePackage("p0", 100, {{"powerUps", 3}}),
                                                   Room::storePackage("p1", 500, {{"powerUps", 10}}),
                                                   Room::storePackage("p2", 0, Json::object())});
    tooltip->showTooltip();
    EXPECT_FALSE(tooltip->isVisible());

    // 1300 coins are too few for the power-ups offer, though the count is still 0, and enough for
    // keys. The tooltip is not told directly this time: the model's news on the bus makes it
    // choose its state again.
    profile->setCoin(1300);
    profile->setKeys(1);
    room.bus().dispatch(std::make_shared<ModelUpdateEvent>(ModelUpdateEvent::PROFILE_MODEL, true));
    EXPECT_EQ(tooltip->currentSkinState(), BuyMoreTooltip::KEYS_STATE);
    Seen keys(room.bus(), StoreEvent::PURCHASE_KEYS);
    tooltip->buyClick();
    ASSERT_EQ(keys.count, 1);
    // The third key package is the one sold, and the amount is the 9 keys it holds, not its price
    // of 800.
    EXPECT_EQ(std::static_pointer_cast<StoreEvent>(keys.last)->packageId, QStringLiteral("k2"));
    EXPECT_EQ(std::static_pointer_cast<StoreEvent>(keys.last)->amount, 9);
    room.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::ROUND_STATE_RECEIVED));
    EXPECT_FALSE(tooltip->isVisible()) << "hidden until the application starts again";
}

// The tooltip's price and count read as the language writes numbers, and follow a change of it.
TEST_F(Offers, TheTooltipsPriceIsGroupedAsTheLanguageGroupsNumbers) {
    // Both numbers need four digits for a group separator to show, and they differ so that price
    // and count can't be mistaken for each other. 1300 coins cover the price of 1250 yet stay
    // under the 1500 at which power-ups would be offered.
    room.get<IPackageModel>()->setKeyPackages({Room::storePackage("k0", 100, {{"keys", 1}}),
                                               Room::storePackage("k1", 300, {{"keys", 3}}),
                                               Room::storePackage("k2", 1250, {{"keys", 1500}})});
    room.get<IProfileModel>()->setCoin(1300);
    room.get<IProfileModel>()->setKeys(1);
    auto* tooltip = room.make<BuyMoreTooltip>();
    tooltip->showTooltip();
    ASSERT_EQ(tooltip->currentSkinState(), BuyMoreTooltip::KEYS_STATE);
    // A missing label gives an empty string, which fails the checks below with a readable message
    // instead of crashing.
    const auto textOf = [tooltip](const char* name) {
        QQuickItem* label = tooltip->part(QString::fromLatin1(name));
        return label ? label->property("text").toString() : QString();
    };
    auto& texts = ResourceManager::getInstance();
    // French groups with a no-break space, two bytes in UTF-8, hence fromUtf8 in the checks.
    // English comes last, so the shared resource manager is left in that language when the loop
    // ends.
    for (const auto& [locale, price, count] :
         {std::tuple{"fr_FR", "1\u00a0250", "1\u00a0500"}, std::tuple{"es_ES", "1.250", "1.500"},
          std::tuple{"en_US", "1,250", "1,500"}}) {
        texts.setLocaleChain({QString::fromLatin1(locale)});
        // Zero milliseconds: pending updates get their turn while the clock stands still.
        room.driver.advance(0);
        EXPECT_TRUE(textOf("shadowLabel").endsWith(QString::fromUtf8(price)))
            << locale << ": " << textOf("shadowLabel").toStdString();
        EXPECT_TRUE(textOf("BLabel").contains(QString::fromUtf8(count)))
            << locale << ": " << textOf("BLabel").toStdString();
    }
}

// Drives the round message through the models rather than by events put on the bus. The room makes
// the window; the fixture only keeps a plain pointer to it.
class MessageWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window = room.make<MessageWindowComponent>();
        model = room.get<IGameRoomModel>();
    }
    // The seconds must be in the model before the state changes, because the countdown starts from
    // them when the state is entered. The other way round, the window would start from the
    // previous number.
    void countdown(const QString& state, qint32 seconds) {
        model->setCountDownSeconds(seconds);
        room.get<IBingoStateModel>()->changeState(state);
        room.driver.advance(0);
    }
    Room room;
    MessageWindowComponent* window = nullptr;
    std::shared_ptr<IGameRoomModel> model;
};

TEST_F(MessageWindow, TheCountdownRunsDownAndThePromptFollowsTheCards) {
    countdown(BingoStateEvent::COUNTDOWN_WITHOUT_CARDS, 30);
    EXPECT_EQ(window->messageText(), QStringLiteral("A new game in about 30 seconds\nBuy your cards now!"));
    room.driver.advance(1000);
    EXPECT_EQ(window->messageText(), QStringLiteral("A new game in about 29 seconds\nBuy your cards now!"));
    EXPECT_EQ(model->currentCountDownSeconds(), 29);
    // One card, so the prompt is in the singular. The count is set before the state so that the
    // first message already has it.
    model->setCardsPlaying(1);
    countdown(BingoStateEvent::COUNTDOWN_WITH_CARDS, 2);
    room.driver.advance(1000);
    EXPECT_EQ(window->messageText(),
              QStringLiteral("A new game in about 1 second\nYour card is ready for the next round."));
    // The card count changes in the middle of a countdown, with no change of state. The next tick,
    // from 1 to 0, must read it again and switch the prompt to the plural.
    model->setCardsPlaying(3);
    room.driver.advance(1000);
    EXPECT_EQ(window->messageText(),
              QStringLiteral("A new game in about 0 seconds\nYour cards are ready for the next round."));
    // Three more seconds pass with the clock at 0. A timer left running would take it to -3.
    room.driver.advance(3000);
    EXPECT_EQ(model->currentCountDownSeconds(), 0) << "the clock stops by itself after the last second";

    // The state says bingos are left while the model holds none, and the window then says nothing.
    // Only the state without bingos brings the call to buy for the next round.
    model->setBingosLeft(0);
    room.get<IBingoStateModel>()->changeState(BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS);
    EXPECT_EQ(window->messageText(), QString());
    room.get<IBingoStateModel>()->changeState(BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_NO_BINGOS);
    EXPECT_EQ(window->messageText(), QStringLiteral("Buy your cards for the next round!"));
    EXPECT_TRUE(room.driver.problems().isEmpty()) << room.driver.problems().join('\n').toStdString();
}

// The room's countdown says its seconds in the form of their number, in each language.
TEST_F(MessageWindow, TheSecondsLeftTakeTheFormOfTheirNumberInEachLanguage) {
    // The counts are picked where plural rules part: 0 is plural in English and Spanish but
    // singular in French and Portuguese, and Russian has three forms, with 21 taking the same one
    // as 1.
    const caldmere::testing::CountedText cases[] = {
        {"en_US", 0, "A new game in about 0 seconds"},           {"en_US", 1, "A new game in about 1 second"},
        {"en_US", 5, "A new game in about 5 seconds"},           {"es_ES", 1, "Nueva partida en unos 1 segundo"},
        {"es_ES", 0, "Nueva partida en unos 0 segundos"},        {"fr_FR", 0, "Nouvelle partie dans environ 0 seconde"},
        {"fr_FR", 2, "Nouvelle partie dans environ 2 secondes"}, {"pt_BR", 0, "Novo jogo em cerca de 0 segundo"},
        {"pt_BR", 21, "Novo jogo em cerca de 21 segundos"},      {"ru_RU", 1, "Новая игра примерно через 1 секунду"},
        {"ru_RU", 2, "Новая игра примерно через 2 секунды"},     {"ru_RU", 5, "Новая игра примерно через 5 секунд"},
        {"ru_RU", 21, "Новая игра примерно через 21 секунду"},
    };
    for (const auto& each : cases) {
        room.driver.useLocale(QString::fromLatin1(each.locale));
        // A countdown can't be started at 0 here, so that case starts at 1 and lets one second
        // pass. A count of 5 starts at 5 and is read at once.
        countdown(BingoStateEvent::COUNTDOWN_WITHOUT_CARDS, std::max(each.count, 1));
        if (each.count == 0) room.driver.advance(1000);
        const QString message = window->messageText();
        // Only the first line is compared; the prompt to buy cards follows the break. Without a
        // break indexOf gives -1, and left(-1) returns the whole text.
        EXPECT_EQ(message.left(message.indexOf(u'\n')), QString::fromUtf8(each.text))
            << each.locale << " " << each.count;
    }
}

TEST_F(MessageWindow, TheBellRingsFourSecondsBeforeARoundWithThePlayersCardsOnly) {
    auto effects = std::make_shared<DefinitionSpace>();
    // Asserted, because with no sounds defined no bell could be heard and the two cases that
    // expect 0 would pass for the wrong reason.
    ASSERT_TRUE(soundAssets::defineFolder(*effects, QStringLiteral("SoundEffects"),
                                          QStringLiteral(CALDMERE_SOUNDS_DIR "/SoundEffects")));
    auto& sound = SoundSingleton::instance();
    sound.effectPlayer->setDomain(effects);
    // Runs a countdown second by second and returns how many ticks found the bell playing. From 7
    // the ticks show 6, 5, 4, so it is heard on the third; from 4 the first tick already shows 3.
    const auto rings = [&](const QString& state, qint32 seconds) {
        countdown(state, seconds);
        int heard = 0;
        for (int tick = 0; tick < seconds; ++tick) {
            room.driver.advance(1000);
            if (sound.effectPlayer->isCurrentlyPlaying(SoundConst::ROUND_START)) {
                ++heard;
                EXPECT_EQ(window->countdown(), 4);
                // Stopped at once, since a bell longer than a second would still be playing at the
                // next tick and be counted twice, there with the countdown at 3.
                sound.effectPlayer->stopAll();
            }
        }
        return heard;
    };
    EXPECT_EQ(rings(BingoStateEvent::COUNTDOWN_WITH_CARDS, 7), 1);
    EXPECT_EQ(rings(BingoStateEvent::COUNTDOWN_WITHOUT_CARDS, 7), 0);
    EXPECT_EQ(rings(BingoStateEvent::COUNTDOWN_WITH_CARDS, 4), 0) << "a clock started at 4 has no tick at 4";
}

TEST(Tips, EveryTipOnceInAShuffleThenTheSameOrderAgainAndTheRoomsOwnFirst) {
    Room room;
    room.choose(QStringLiteral("berlin"), QStringLiteral("Berlin"), {{"lobbyType", "bingo-special"}});
    auto* tips = room.make<TipComponent>();
    // Showing the component again is what brings up a tip, so it is hidden first to make the
    // change to visible a real one.
    tips->setVisible(false);
    tips->setVisible(true);
    EXPECT_EQ(tips->currentTip(), QStringLiteral("berlin"));
    QStringList shown;
    // Thirteen steps of five seconds give thirteen different tips after the room's own. The
    // fourteenth step comes back to "berlin", so the cycle is 14 long.
    for (int i = 0; i < 13; ++i) {
        room.driver.advance(5000);
        shown << tips->currentTip();
    }
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), 13);
    room.driver.advance(5000);
    EXPECT_EQ(tips->currentTip(), QStringLiteral("berlin"));

    // A tap shows the next at once and the rhythm starts again from it.
    room.driver.advance(3000);
    // Three seconds into the interval. Had the tap not restarted it, the next tip would come 2
    // seconds later; instead the tapped one still stands after 4.9 seconds and changes at 5.
    tips->onMessageClick();
    EXPECT_EQ(tips->currentTip(), shown[0]);
    room.driver.advance(4900);
    EXPECT_EQ(tips->currentTip(), shown[0]);
    room.driver.advance(100);
    EXPECT_EQ(tips->currentTip(), shown[1]);
    // Hidden, nothing changes; shown again, the next comes at once.
    tips->setVisible(false);
    // Twenty seconds would be four changes if the timer ran while hidden. The tip that follows is
    // shown[2], so none was used up.
    room.driver.advance(20000);
    EXPECT_EQ(tips->currentTip(), shown[1]);
    tips->setVisible(true);
    EXPECT_EQ(tips->currentTip(), shown[2]);
    EXPECT_FALSE(tips->message().isEmpty());
    EXPECT_TRUE(room.driver.problems().isEmpty()) << room.driver.problems().join('\n').toStdString();
}

TEST(Status, TheIndicatorsLightInTheRoundAndGoDimAtEveryLeadIn) {
    Room room;
    room.choose(QStringLiteral("newyork"), QStringLiteral("NewYork"));
    auto* status = room.make<GameStatusComponent>();
    room.bus().dispatch(std::make_shared<BingoStateEvent>(BingoStateEvent::ENTERED_ROOM));
    EXPECT_EQ(status->cityName(), QStringLiteral("New York")) << "the room's display name, not its bare name";
    EXPECT_TRUE(status->countGroupVisible());

    auto chest = std::make_shared<PowerupVO>(PowerupDTO::TREASURE_SQUARE);
    // The event's second argument decides whether a chest counts. With false the number stays at
    // 0; the two events after it, with the same chest and true, bring it to 2, so each event
    // counts and not each chest.
    room.bus().dispatch(std::make_shared<PowerupEvent>(chest, false));
    EXPECT_EQ(status->chestCount(), 0) << "the bar's own use is not a daubed chest";
    room.bus().dispatch(std::make_shared<PowerupEvent>(chest, true));
    room.bus().dispatch(std::make_shared<PowerupEvent>(chest, true));
    EXPECT_EQ(status->chestCount(), 2);
    EXPECT_DOUBLE_EQ(status->part(QStringLiteral("BChestIndicator"))->opacity(), 1.0);
    auto payout = std::make_shared<PowerupVO>(PowerupDTO::DOUBLE_PAYOUT);
    room.bus().dispatch(std::make_shared<PowerupEvent>(payout));
    EXPECT_DOUBLE_EQ(status->part(QStringLiteral("BDoublePayoutIndicator"))->opacity(), 1.0);

    // The next round's cards were bought before its lead-in: the with-cards lead-in dims them too.
    room.bus().dispatch(std::make_shared<BingoStateEvent>(BingoStateEvent::COUNTDOWN_WITH_CARDS));
    EXPECT_EQ(status->chestCount(), 0);
    EXPECT_DOUBLE_EQ(status->part(QStringLiteral("BChestIndicator"))->opacity(), 0.3);
    EXPECT_DOUBLE_EQ(status->part(QStringLiteral("BDoublePayoutIndicator"))->opacity(), 0.1);

    Seen ways(room.bus(), BGameEvent::WAYS_TO_WIN);
    status->onWaysToWinClick();
    EXPECT_EQ(ways.count, 1);
    EXPECT_TRUE(room.driver.problems().isEmpty()) << room.driver.problems().join('\n').toStdString();
}

TEST(Status, ThePulseTurnsTheCountRedAndBackAndTheUrgencyPopHidesAfterItsRun) {
    Room room;
    auto* status = room.make<GameStatusComponent>();
    auto* pop = room.make<UrgencyAnimationComponent>();
    // The device here counts as mobile, where the panel builds no pulse: drive one by hand.
    BingoLeftAnimator pulse(room.get<Clock>());
    // An animator must be given its items through init before it is asked to animate; until then
    // it throws instead of touching items it doesn't have.
    EXPECT_THROW(pulse.animate(2), std::logic_error);
    QQuickItem* count = status->part(QStringLiteral("bingoCount"));
    pulse.init(status->part(QStringLiteral("bingosLeftGroup")), count, status->part(QStringLiteral("bingoLabel")));
    // One event on the bus now drives both sides: this handler passes its number to the pulse, and
    // the pop listens for itself.
    auto pulses = room.bus().on(BGameEvent::BINGOS_LEFT_URGENCY, [&](const EventPtr& e) {
        pulse.animate(*std::static_pointer_cast<AbstractEvent>(e)->dataAs<qint32>());
    });
    // Taken before any pulse, as this is the colour the count must return to at the end.
    const QColor own = count->property("color").value<QColor>();
    QQuickItem* mc = pop->part(QStringLiteral("mc"));

    // The type is written out because the handler reads the number back as a qint32. Zero bingos
    // left is no urgency: neither the colour nor the pop may change.
    room.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::BINGOS_LEFT_URGENCY, qint32(0)));
    room.driver.advance(150);
    EXPECT_EQ(count->property("color").value<QColor>(), own);
    EXPECT_FALSE(mc->isVisible());

    room.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::BINGOS_LEFT_URGENCY, qint32(3)));
    // Long enough for the red to show and short enough to be within the run. One more second sees
    // both effects finished.
    room.driver.advance(150);
    EXPECT_EQ(count->property("color").value<QColor>(), BingoLeftAnimator::WARNING_COLOR);
    EXPECT_TRUE(mc->isVisible());
    EXPECT_EQ(pop->label(), QStringLiteral("Bingos left: 3!"));
    room.driver.advance(1000);
    EXPECT_EQ(count->property("color").value<QColor>(), own);
    EXPECT_FALSE(mc->isVisible());
    EXPECT_TRUE(room.driver.problems().isEmpty()) << room.driver.problems().join('\n').toStdString();
}

TEST(Status, ThePhonePanelHasNoIndicatorsAndBreaksItsCaption) {
    Room room(FormFactor::Phone);
    auto* status = room.make<GameStatusComponent>();
    auto chest = std::make_shared<PowerupVO>(PowerupDTO::TREASURE_SQUARE);
    // The same event as the one counted on the panel in the first Status test. Here it must leave
    // the count at 0.
    room.bus().dispatch(std::make_shared<PowerupEvent>(chest, true));
    EXPECT_EQ(status->chestCount(), 0);
    // The caption is put in capitals and its space becomes a line break, so "Bingos left" takes
    // two short lines.
    EXPECT_EQ(status->processBingosLeft(QStringLiteral("Bingos left")), QStringLiteral("BINGOS\nLEFT"));
    EXPECT_TRUE(room.driver.problems().isEmpty()) << room.driver.problems().join('\n').toStdString();
}

}  // namespace
