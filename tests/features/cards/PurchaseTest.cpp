// Tokens into cards: buying cards for the next round, playing a bad call again and fixing every
// card, each with the default token package when the balance is short. The game-room calls go out
// over the client's real HTTP and the test answers them.

#include "CardsFixture.h"
#include "GameRoomAnswers.h"
#include "assets/PlatformInfo.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IInterstitialMediation.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/IPackageModel.h"
#include "core/contracts/IPowerupBar.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ISoundPlayer.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/CardEvent.h"
#include "core/events/StoreEvent.h"
#include "core/records/CardNumberVO.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/GameRoomVO.h"
#include "features/cards/views/CardOverlayGroup.h"
#include "features/cards/views/OverlayEvent.h"
#include "features/purchasing/commands/MoneyPurchaseCommands.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Three prices kept apart on purpose by value: 2 to buy a card, 4 to play one bad call again, 5 to
// fix every card. A balance of 4 therefore covers a single restore but not the fix of all.
const Json ROOM{{"id", "city:101:room:0"}, {"costPerCard", 2}, {"restoreCardPrice", 4}, {"cardDaubsCheckPrice", 5}};

// The tokens given are the balance after the fix, not the price. Tests choose a value that the
// client could not reach by its own subtraction when they need to tell the two apart.
Json fixReply(qint32 tokens) {
    return Json{{"_returnCode", 0}, {"result", {{"daubs", Json::array()}, {"user", {{"tokens", tokens}}}}}};
}

// The application up to its login screen, in a room at 2 tokens a card, with a player of 10 tokens.
struct Shop {
    // The room is entered and the player set up only once the application has started, since both
    // are reached through its injector.
    Shop() : answers(driver) {
        driver.start();
        driver.advance(1000);
        enterRoom(driver.app().context().injector(), ROOM);
        room()->setRoomId(QStringLiteral("city:101:room:0"));
        profile()->setUserId(QStringLiteral("u-7"));
        profile()->setToken(10);
        auto package = makeDTO<CurrencyPackageDTO>(Json{{"id", "tokens_50"}, {"items", {{"tokens", 50}}}});
        get<IPackageModel>()->setDefaultTokenPackage(package);
        // The purchase itself is the store's; here the test answers it in place of billing.
        driver.app().context().commandMap().unmap<MonitoredPurchaseTokensCommand>(StoreEvent::PURCHASE_TOKENS);
        // Keeps each event, so a test can call its onResult later with whatever outcome it wants,
        // or leave the purchase open.
        hooks.push_back(bus().on(StoreEvent::PURCHASE_TOKENS, [this](const EventPtr& event) {
            purchases.push_back(std::static_pointer_cast<StoreEvent>(event));
        }));
        hooks.push_back(bus().on(CardEvent::ENABLE_PURCHASE, [this](const EventPtr&) { ++enabled; }));
    }
    template <class T>
    std::shared_ptr<T> get() {
        return driver.app().context().injector().get<T>();
    }
    Bus& bus() { return driver.app().context().bus(); }
    std::shared_ptr<IGameRoomModel> room() { return get<IGameRoomModel>(); }
    std::shared_ptr<IProfileModel> profile() { return get<IProfileModel>(); }
    // Counts the two outcomes separately; a test can then see that exactly one of them came, or
    // neither.
    void buy(qint32 count) {
        bus().dispatchNew<CardEvent>(CardEvent::PURCHASE_CARDS,
                                     CardEvent::PurchaseRequest{count, [this] { ++results; }, [this] { ++faults; }});
    }

    Driver driver;
    GameRoomAnswers answers;
    std::vector<std::shared_ptr<StoreEvent>> purchases;
    int enabled = 0;
    int results = 0;
    int faults = 0;
    // Declared last and so destroyed first, before the counters and the purchase list that the
    // hooks write to.
    std::vector<Subscription> hooks;
};

TEST(CardPurchase, ThreeCardsAtTwoTokensPostBuyCardsAndCostSix) {
    Shop shop;
    shop.answers.answers["buyCards"] = Json{{"_returnCode", 0}, {"result", dealOf(3, QStringLiteral("r1"))->data()}};
    shop.buy(3);
    // Both flags are set at once, before any reply, and that is what turns the second press away.
    EXPECT_TRUE(shop.room()->boughtCards());
    EXPECT_TRUE(shop.room()->purchasePending());
    shop.buy(3);  // one purchase at a time
    shop.driver.advance(500);
    // A single request went out for the two presses, with room, count and player in that order.
    ASSERT_EQ(shop.answers.sent("buyCards"), (std::vector<Json>{{"city:101:room:0", 3, "u-7"}}));
    // 10 less three cards at 2.
    EXPECT_EQ(shop.profile()->token(), 4);
    EXPECT_EQ(shop.results, 1);
    EXPECT_EQ(shop.faults, 0);
    EXPECT_FALSE(shop.room()->purchasePending());
    EXPECT_TRUE(shop.room()->hasBoughtCards());
    ASSERT_NE(shop.room()->cardsCache(), nullptr);
}

// Tokens locked for the round's achievements stay locked through the purchase, and all come back
// on release: 100 stored, 20 locked, one card at 2 reads 78, then 98.
TEST(CardPurchase, LockedTokensAreNotSpentByThePrice) {
    Shop shop;
    shop.profile()->setToken(100);
    // The balance reads as stored less locked, 80 here. The price has to come off the stored 100:
    // writing back 78 from the reading would lose the 20 for good, and the release would show 78
    // in place of 98.
    shop.profile()->setLockedTokens(20);
    shop.answers.answers["buyCards"] = Json{{"_returnCode", 0}, {"result", Json::object()}};
    shop.buy(1);
    shop.driver.advance(500);
    ASSERT_EQ(shop.results, 1);
    EXPECT_EQ(shop.profile()->token(), 78);
    shop.profile()->setLockedTokens(0);
    EXPECT_EQ(shop.profile()->token(), 98);
}

// A room's price that no 32-bit balance holds is more than any balance, not a price below zero: two
// cards at 2^30 tokens offer the store and nothing is bought.
TEST(CardPurchase, APriceBeyondAnyBalanceIsNeverAfforded) {
    Shop shop;
    // Entering the room again replaces the price. Two cards cost 2147483648, one more than a
    // signed 32-bit number holds; wrapped round it would be negative and a balance of 100 would
    // seem enough.
    enterRoom(shop.driver.app().context().injector(),
              Json{{"id", "city:101:room:0"}, {"costPerCard", 1073741824}, {"restoreCardPrice", 4}});
    shop.profile()->setToken(100);
    shop.answers.answers["buyCards"] = Json{{"_returnCode", 0}, {"result", Json::object()}};
    shop.buy(2);
    shop.driver.advance(500);
    EXPECT_TRUE(shop.answers.sent("buyCards").empty());
    EXPECT_EQ(shop.purchases.size(), 1u);
    EXPECT_EQ(shop.profile()->token(), 100);
}

TEST(CardPurchase, FaultsAndRefusalsCostNothingAndLetThePlayerTryAgain) {
    struct Case {
        const char* name;
        std::optional<Json> reply;
        size_t attempts;
    };
    // No answer at all is a fault and is tried three times. A return code from the server is a
    // decision and is not repeated, even when a result comes with it.
    for (const Case& c :
         {Case{"three faults", std::nullopt, 3u}, Case{"refused, no bingos left", Json{{"_returnCode", -206}}, 1u},
          Case{"refused, unknown player", Json{{"_returnCode", -104}, {"result", Json::object()}}, 1u}}) {
        SCOPED_TRACE(c.name);
        Shop shop;
        if (c.reply) shop.answers.answers["buyCards"] = *c.reply;
        shop.buy(3);
        // Long enough for all three attempts to run out, not just the first.
        shop.driver.advance(2500);
        EXPECT_EQ(shop.answers.sent("buyCards").size(), c.attempts);
        EXPECT_EQ(shop.profile()->token(), 10);
        EXPECT_EQ(shop.results, 0);
        // The caller hears of one fault however many attempts were made.
        EXPECT_EQ(shop.faults, 1);
        // The flag set when the button was pressed has to be taken back, or the next purchase
        // would be refused.
        EXPECT_FALSE(shop.room()->boughtCards());
        EXPECT_FALSE(shop.room()->purchasePending());
        EXPECT_FALSE(shop.room()->hasBoughtCards());
        EXPECT_EQ(shop.room()->cardsCache(), nullptr);
        // The buttons take the next press.
        shop.answers.answers["buyCards"] = Json{{"_returnCode", 0}, {"result", Json::object()}};
        shop.buy(1);
        shop.driver.advance(500);
        // Only the successful purchase is charged: 10 less 2.
        EXPECT_EQ(shop.profile()->token(), 8);
    }
}

TEST(CardPurchase, AShortBalanceOffersTheDefaultTokenPackageAndDoesNotResume) {
    Shop shop;
    // Three cards cost 6, one more than the balance.
    shop.profile()->setToken(5);
    shop.buy(3);
    shop.driver.advance(500);
    EXPECT_TRUE(shop.answers.sent("buyCards").empty());
    ASSERT_EQ(shop.purchases.size(), 1u);
    EXPECT_EQ(shop.purchases[0]->amount, 50);
    EXPECT_EQ(shop.purchases[0]->packageId, QStringLiteral("tokens_50"));
    EXPECT_EQ(shop.purchases[0]->source, QStringLiteral("unknown"));
    // The buttons are released as soon as the store is offered, because the card purchase ends
    // there and will not be resumed.
    EXPECT_EQ(shop.enabled, 1);
    EXPECT_FALSE(shop.room()->boughtCards());
    // The request was neither fulfilled nor failed, so neither callback runs.
    EXPECT_EQ(shop.results + shop.faults, 0);

    // Tokens bought with an order reload the profile (on a device, any result does); the cards
    // are not bought after all.
    int reloads = 0;
    // The subscription is held in a local for as long as the reloads are counted.
    auto reloading = shop.bus().on(ServiceEvent::GET_PROFILE, [&reloads](const EventPtr&) { ++reloads; });
    // A result without an order id reloads the profile on a mobile platform alone; the next one
    // has the id and reloads everywhere. That gives totals of 2 and 1.
    shop.purchases[0]->onResult()(Json{{"result", "ok"}});
    EXPECT_EQ(reloads, PlatformInfo::isMobile() ? 1 : 0);
    shop.purchases[0]->onResult()(Json{{"order_id", "GPA.1"}});
    EXPECT_EQ(reloads, PlatformInfo::isMobile() ? 2 : 1);
    shop.driver.advance(2000);
    EXPECT_TRUE(shop.answers.sent("buyCards").empty());

    // A balance equal to the price is enough.
    shop.profile()->setToken(6);
    shop.answers.answers["buyCards"] = Json{{"_returnCode", 0}, {"result", Json::object()}};
    shop.buy(3);
    shop.driver.advance(500);
    EXPECT_EQ(shop.profile()->token(), 0);
}

class Adverts : public IInterstitialMediation {
public:
    // Joins mode and location into one string, so a single comparison covers both and the number
    // of adverts.
    void showInterstitial(const QString& mode, const QString& location) override {
        shown.push_back(mode + QStringLiteral("/") + location);
    }
    std::vector<QString> shown;
};

TEST(CardPurchase, AnAdvertFollowsALongCountdownOrALateRoundForPlayersNeitherNewNorPremium) {
    struct Case {
        qint32 countdown;
        QString state;
        bool premium;
        bool shown;
    };
    // The first two cases fix the limit at 15 seconds. The third has the same 14 as the second and
    // differs by the round's state alone; the last shows that premium outweighs a long countdown.
    for (const Case& c : {Case{15, BingoStateEvent::COUNTDOWN_WITHOUT_CARDS, false, true},
                          Case{14, BingoStateEvent::COUNTDOWN_WITHOUT_CARDS, false, false},
                          Case{14, BingoStateEvent::ROUND_ENDING_WITHOUT_CARDS, false, true},
                          Case{30, BingoStateEvent::COUNTDOWN_WITHOUT_CARDS, true, false}}) {
        SCOPED_TRACE(c.countdown);
        Shop shop;
        Adverts adverts;
        IInterstitialMediation::install(&adverts);
        shop.get<IConfigurationModel>()->setIsNewUser(false);
        shop.profile()->setPremium(c.premium);
        shop.bus().dispatchNew<BingoStateEvent>(c.state);
        shop.room()->setCurrentCountDownSeconds(c.countdown);
        shop.answers.answers["buyCards"] = Json{{"_returnCode", 0}, {"result", Json::object()}};
        shop.buy(1);
        shop.driver.advance(500);
        // Removed before adverts goes out of scope at the end of the turn, since the installed
        // pointer does not own it.
        IInterstitialMediation::install(nullptr);
        EXPECT_EQ(adverts.shown,
                  c.shown ? std::vector<QString>{QStringLiteral("priority/cardPurchase")} : std::vector<QString>{});
        // The cards are bought whether or not an advert is shown.
        EXPECT_EQ(shop.results, 1);
    }
}

// Two cards of round r1 on screen, the first of them called bad.
struct BadCall : Shop {
    // The base class has already started the application and entered the room by the time cards is
    // built.
    BadCall() : cards(driver) {
        cards.deal(dealOf(2, QStringLiteral("r1")));
        cards.room->round = QStringLiteral("r1");
        // 5 and 9 are on the first card and 14 on the second. None of them is pressed, so a daub
        // found there later comes from the fix.
        for (qint32 number : {5, 9, 14}) cards.call(number);
        cards.press(0, 13);  // early, and never called
        // The refusal code turns the claim into a bad call, the state from which every test below
        // starts.
        answers.answers["bingo"] = Json{{"_returnCode", -7}};
        cards.views[0]->onBingoButtonClick();
        driver.advance(100);
        // The bingo call is dropped, leaving the tests to count their own requests.
        answers.calls.clear();
    }
    // Depth-first search through the visual children, since the group may sit at any depth.
    // Returns the first one found, or null when the branch has none.
    static CardOverlayGroup* overlaysIn(QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (auto* group = qobject_cast<CardOverlayGroup*>(child)) return group;
            if (auto* group = overlaysIn(child)) return group;
        }
        return nullptr;
    }
    CardOverlayGroup* overlays(int card) {
        CardOverlayGroup* group = overlaysIn(cards.views[size_t(card)]);
        EXPECT_NE(group, nullptr);
        return group;
    }
    // Presses and then gives the request time to be answered. A test that needs the reply still on
    // its way must press without this helper.
    void pressPlayAgain() {
        overlays(0)->playAgainClicked();
        driver.advance(500);
    }
    Cards cards;
};

TEST(PlayAgain, TheServerRestoresTheCardAndTheBalanceComesFromItsReply) {
    BadCall game;
    ASSERT_EQ(game.cards.views[0]->shownOverlay(), OverlayEvent::BAD_OVERLAY);
    ASSERT_TRUE(game.overlays(0)->playAgainEnabled());
    // The restore price is 4, so a local subtraction from 10 would leave 6. Reading 3 afterwards
    // proves that the balance was taken from the reply.
    game.answers.answers["fixCard"] = fixReply(3);
    game.pressPlayAgain();
    EXPECT_EQ(game.answers.sent("fixCard"), (std::vector<Json>{{"r1", "card-1", "u-7"}}));
    EXPECT_EQ(game.profile()->token(), 3);
    const auto card = game.cards.model->getCardVoByIndex(0);
    EXPECT_EQ(card->state(), CardVO::ACTIVE_STATE);
    EXPECT_TRUE(game.cards.views[0]->shownOverlay().isEmpty());
    EXPECT_TRUE(game.cards.views[0]->bingoEnabled());
    // Fixed: the called numbers daubed, the early daub gone; effects and charging back as they were.
    EXPECT_TRUE(game.cards.cell(0, 5)->daubed());
    EXPECT_TRUE(game.cards.cell(0, 9)->daubed());
    EXPECT_FALSE(game.cards.cell(0, 13)->daubed());
    // The bad call's silence and its halt on charging sit in shared state outside the card, so the
    // restore has to undo them as well.
    EXPECT_FALSE(SoundSingleton::instance().effectPlayer->muted());
    EXPECT_FALSE(IPowerupBar::suppressProgress());
}

TEST(PlayAgain, AFailureOrACancelledPurchaseLeavesTheBadCallAndThePressOpen) {
    BadCall game;
    // A fix reply without the user record is a fault; after the last attempt nothing has changed.
    game.answers.answers["fixCard"] = Json{{"_returnCode", 0}, {"result", Json::object()}};
    game.pressPlayAgain();
    game.driver.advance(2000);
    EXPECT_EQ(game.answers.sent("fixCard").size(), 3u);
    EXPECT_EQ(game.profile()->token(), 10);
    EXPECT_EQ(game.cards.model->getCardVoByIndex(0)->state(), CardVO::BAD_CALL_STATE);
    EXPECT_TRUE(game.overlays(0)->playAgainEnabled());

    // Short of tokens: the default package is offered; a cancelled purchase sends no fix.
    game.profile()->setToken(3);
    game.pressPlayAgain();
    ASSERT_EQ(game.purchases.size(), 1u);
    EXPECT_EQ(game.purchases[0]->source, QStringLiteral("Bad Bingo Play Again"));
    EXPECT_EQ(game.purchases[0]->packageId, QStringLiteral("tokens_50"));
    // The button stays off while the purchase is open, so a second press cannot start another.
    EXPECT_FALSE(game.overlays(0)->playAgainEnabled());
    game.purchases[0]->onResult()(Json{{"error_message", "cancelled"}});
    game.driver.advance(500);
    EXPECT_EQ(game.answers.sent("fixCard").size(), 3u);
    EXPECT_TRUE(game.overlays(0)->playAgainEnabled());
    // Nor does a receipt that the server refused, though the billing step had gone through.
    for (const Json& refused : {Json{{"error_code", -719}, {"_result", {{"order_id", "GPA.9"}}}},
                                Json{{"error", {{"code", -705}, {"message", "duplicate"}}}}}) {
        game.pressPlayAgain();
        // Each press adds a purchase, so the one to answer is the last.
        game.purchases.back()->onResult()(refused);
        game.driver.advance(500);
        EXPECT_EQ(game.answers.sent("fixCard").size(), 3u) << refused.dump();
        EXPECT_TRUE(game.overlays(0)->playAgainEnabled());
    }

    // Tokens bought: the restore follows without a second look at the balance.
    game.answers.answers["fixCard"] = fixReply(49);
    game.pressPlayAgain();
    game.purchases.back()->onResult()(Json{{"order_id", "GPA.2"}});
    game.driver.advance(500);
    // Three attempts from the failed reply and this one.
    EXPECT_EQ(game.answers.sent("fixCard").size(), 4u);
    EXPECT_EQ(game.profile()->token(), 49);
    EXPECT_EQ(game.cards.model->getCardVoByIndex(0)->state(), CardVO::ACTIVE_STATE);
}

TEST(PlayAgain, ALateReplyTakesTheBalanceButLeavesANewDealAlone) {
    BadCall game;
    game.answers.answers["fixCard"] = fixReply(6);
    // Pressed without advancing time, so the reply is still to come when the new cards are dealt.
    game.overlays(0)->playAgainClicked();
    // The next round's cards arrive before the reply.
    game.cards.deal(dealOf(2, QStringLiteral("r2")));
    game.cards.press(0, 13);
    game.driver.advance(500);
    EXPECT_EQ(game.profile()->token(), 6);
    // A restore would have taken off the uncalled 13 and daubed the called 5; the new card shows
    // neither change. The balance belongs to the player and not to the deal, so it is taken all
    // the same.
    EXPECT_TRUE(game.cards.cell(0, 13)->daubed());
    EXPECT_FALSE(game.cards.cell(0, 5)->daubed());
}

TEST(FixCards, EveryCardIsFixedAndTheBadCallRestored) {
    BadCall game;
    game.cards.press(1, 75);  // not called: comes off
    game.answers.answers["fixCards"] = fixReply(5);
    game.bus().dispatchNew<BGameEvent>(BGameEvent::FIX_CARDS);
    game.driver.advance(500);
    // One request covers both cards, and so it names the round and the player but no card.
    EXPECT_EQ(game.answers.sent("fixCards"), (std::vector<Json>{{"r1", "u-7"}}));
    EXPECT_EQ(game.profile()->token(), 5);
    // The second card was active before and must stay so.
    for (int card : {0, 1}) EXPECT_EQ(game.cards.model->getCardVoByIndex(card)->state(), CardVO::ACTIVE_STATE);
    for (auto [card, number] : {std::pair{0, 5}, {0, 9}, {1, 14}}) {
        EXPECT_TRUE(game.cards.cell(card, number)->daubed()) << number;
        EXPECT_TRUE(game.cards.cell(card, number)->validDaub()) << number;
    }
    EXPECT_FALSE(game.cards.cell(0, 13)->daubed());
    EXPECT_FALSE(game.cards.cell(1, 75)->daubed());
    EXPECT_FALSE(IPowerupBar::suppressProgress());
}

TEST(FixCards, AShortBalanceFixesOnlyAfterAPurchaseWithoutError) {
    BadCall game;
    // Enough to restore one card, but one short of the 5 for fixing them all.
    game.profile()->setToken(4);
    game.answers.answers["fixCards"] = fixReply(45);
    game.bus().dispatchNew<BGameEvent>(BGameEvent::FIX_CARDS);
    // No time has passed since the dispatch: the offer is made at once, without asking the server.
    ASSERT_EQ(game.purchases.size(), 1u);
    EXPECT_EQ(game.purchases[0]->source, QStringLiteral("Fix Cards"));
    // A non-zero code is a failure by itself, and in the next answer the error outweighs the order
    // id beside it.
    game.purchases[0]->onResult()(Json{{"error_code", 7}, {"error_message", ""}});
    game.purchases[0]->onResult()(Json{{"error", {{"code", -719}}}, {"order_id", "GPA.3"}});
    game.driver.advance(500);
    EXPECT_TRUE(game.answers.sent("fixCards").empty());

    // The failed purchase leaves nothing blocked, so the same event offers the store again.
    game.bus().dispatchNew<BGameEvent>(BGameEvent::FIX_CARDS);
    // Code 0 means no error, and the fix goes ahead although no order id is given.
    game.purchases[1]->onResult()(Json{{"error_code", 0}, {"error_message", ""}});
    game.driver.advance(500);
    EXPECT_EQ(game.answers.sent("fixCards").size(), 1u);
    // 4 plus 50 less 5 would be 49, so 45 can only be the reply's figure.
    EXPECT_EQ(game.profile()->token(), 45);
    EXPECT_EQ(game.cards.model->getCardVoByIndex(0)->state(), CardVO::ACTIVE_STATE);
}

}  // namespace
