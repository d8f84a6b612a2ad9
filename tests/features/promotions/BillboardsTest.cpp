// Billboards on the running application: the login list and its triggers, the display rules, the
// re-prompt after a cancelled purchase, the action button's every action, and the pictures.

#include "BillboardJourney.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IPackageModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/DPGEvent.h"
#include "core/events/FriendsEvent.h"
#include "core/events/LobbyEvent.h"
#include "core/events/StoreEvent.h"
#include "core/models/BillboardCollection.h"
#include "core/records/BillboardDisplayDTO.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/StorePackageDTO.h"
#include "platform/Browser.h"
#include "support/LocaleShots.h"

#include <QColor>
#include <QImage>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

const QString REPROMPT = BillboardEvent::BILLBOARD_IAP_REPROMPT;
const QString LOW_ON_COINS = BillboardEvent::BILLBOARD_LOW_ON_COIN_BILLBOARD;

// A money purchase whose callbacks count what comes back.
struct Purchase {
    int results = 0;
    int faults = 0;
    // Both callbacks capture this, so the Purchase has to outlive whatever may still answer the
    // event. The fixed source "Store" is what the re-prompt test later finds behind its prefix.
    std::shared_ptr<StoreEvent> event(const QString& type, qint32 amount, const QString& id) {
        return std::make_shared<StoreEvent>(
            type, amount, id, [this](const Json&) { ++results; },
            [this](const ServiceFault&) {
                ++faults;
                return QString();
            },
            QStringLiteral("Store"));
    }
};

// Follows one purchase through two cancels and a final confirm. The same StoreEvent type is heard
// three times, once from the test and twice from the billboard's button, yet the buyer's callback
// may run just once.
TEST(Billboards, ACancelledPurchaseShowsTheRepromptWhoseButtonBuysTheSamePackage) {
    BillboardJourney journey;
    // Hooked up before the first dispatch, so events[0] is the test's own purchase, events[1] the
    // first retry and events[2] the second.
    auto heard = journey.listen({StoreEvent::PURCHASE_COINS});
    Purchase purchase;
    journey.bus().dispatch(purchase.event(StoreEvent::PURCHASE_COINS, 6000, QStringLiteral("coins-6000")));
    journey.driver.advance(300);
    // Stops here if the purchase never reached billing, since there would be nothing to cancel
    // below.
    ASSERT_EQ(journey.billing().pendingProduct(), QStringLiteral("coins-6000"));
    // Announced ahead of the cancel that raises it, and again before the second cancel.
    journey.driver.expectProblem(QStringLiteral("User canceled"));
    journey.billing().cancel();
    journey.driver.advance(1000);

    // The billboard takes over: the purchase's own answer waits for the retry.
    ASSERT_NE(journey.billboard(), nullptr);
    EXPECT_EQ(journey.billboard()->getButtonLabel(), QStringLiteral("Get it now!"));
    EXPECT_EQ(purchase.results, 0);
    journey.driver.advance(2000);
    journey.tapBillboard(QStringLiteral("actionButton"));
    journey.driver.advance(500);
    EXPECT_EQ(journey.billboard(), nullptr);
    // The button has started a new payment for the same product, which the test can cancel or
    // confirm like the first.
    EXPECT_EQ(journey.billing().pendingProduct(), QStringLiteral("coins-6000"));
    ASSERT_EQ(heard->events.size(), 2u);
    const auto* retry = dynamic_cast<const StoreEvent*>(heard->events[1].get());
    ASSERT_NE(retry, nullptr);
    EXPECT_TRUE(retry->retry);
    EXPECT_EQ(retry->amount, 6000);
    // The prefix goes in front of the original source: "Store" becomes "IAP reprompt:Store".
    EXPECT_EQ(retry->source, QStringLiteral("IAP reprompt:Store"));

    // Cancelled again, the offer comes back, and the prefix is not doubled.
    journey.driver.expectProblem(QStringLiteral("User canceled"));
    journey.billing().cancel();
    journey.driver.advance(1000);
    ASSERT_NE(journey.billboard(), nullptr);
    journey.tapBillboard(QStringLiteral("actionButton"));
    journey.driver.advance(500);
    ASSERT_EQ(heard->events.size(), 3u);
    // The second retry starts from a source that already carries the prefix, so adding it blindly
    // would give "IAP reprompt:IAP reprompt:Store".
    EXPECT_EQ(dynamic_cast<const StoreEvent*>(heard->events[2].get())->source, QStringLiteral("IAP reprompt:Store"));

    // Bought at last: the first purchase's callback hears it, once.
    const int coins = journey.get<IProfileModel>()->coin();
    journey.billing().confirm();
    journey.driver.advance(3000);
    EXPECT_EQ(purchase.results, 1);
    EXPECT_EQ(purchase.faults, 0);
    EXPECT_EQ(journey.get<IProfileModel>()->coin(), coins + 6000);
    EXPECT_TRUE(journey.get<IProfileModel>()->hasPurchasedDuringSession());
}

// The counterpart of the test above: with no billboard bound to the re-prompt trigger, the cancel
// goes straight back to the buyer. It arrives through the result callback, hence results is 1 with
// no retry in between.
TEST(Billboards, WithoutARepromptBillboardACancelReachesThePurchaseAsBefore) {
    BillboardJourney journey(FormFactor::Tablet, false);
    // Confirms the precondition: a billboard left in the list could catch the cancel and hold back
    // the answer.
    EXPECT_EQ(journey.get<IBillboardModel>()->clientsideBillboards()->length(), 0);
    Purchase purchase;
    journey.bus().dispatch(purchase.event(StoreEvent::PURCHASE_TOKENS, 20, QStringLiteral("tokens-20")));
    journey.driver.advance(300);
    journey.driver.expectProblem(QStringLiteral("User canceled"));
    journey.billing().cancel();
    journey.driver.advance(1000);
    EXPECT_EQ(journey.billboard(), nullptr);
    EXPECT_EQ(purchase.results, 1);
}

TEST(Billboards, TheLoginListAppendsAndTheEmailLinkTriggerFiresForAPlayerWithoutAnAddress) {
    BillboardJourney journey;
    auto model = journey.get<IBillboardModel>();
    // The server's list: two bound billboards and one showcase billboard.
    ASSERT_EQ(model->clientsideBillboards()->length(), 3);
    // The re-prompt comes first in the list.
    EXPECT_EQ((*model->clientsideBillboards()->items())[0]->clientEvent->eventName, REPROMPT);

    // Starts listening after the login is over, so the trigger fired for the login's own list is
    // not in the record.
    auto heard = journey.listen({BillboardEvent::TRIGGER});
    journey.load(Json::array({billboardJson("a", "close", {}, "Enter-Classic-Slots-Lobby")}));
    // Three from the login plus the one just loaded: a second list adds to the first and does not
    // replace it.
    EXPECT_EQ(model->clientsideBillboards()->length(), 4);
    // One line for one load. The text after the event type is the trigger's name, which travels as
    // the event's data.
    EXPECT_EQ(heard->lines, QStringList{"BillboardEvent::trigger Link-Email-Click"});

    // Not in the first-game tutorial, and not once the player has an address.
    heard->lines.clear();
    // The two loads that follow test one condition each: the first runs with the tutorial on and
    // no address, the second with the tutorial off and an address set. Either one is enough to
    // keep the trigger from firing.
    journey.get<IConfigurationModel>()->setTutorialEnabled(true);
    journey.load(Json::array());
    journey.get<IConfigurationModel>()->setTutorialEnabled(false);
    journey.get<IProfileModel>()->setHasEmail(true);
    journey.load(Json::array());
    EXPECT_TRUE(heard->lines.isEmpty());
    // Loading an empty array twice leaves the four entries as they were.
    EXPECT_EQ(model->clientsideBillboards()->length(), 4);

    // The flag is raised by hand to show that reset empties the list but does not touch it.
    model->setIsLowOnCoinsOpened(true);
    model->reset();
    EXPECT_EQ(model->clientsideBillboards()->length(), 0);
    EXPECT_TRUE(model->isLowOnCoinsOpened());
}

TEST(Billboards, ATriggerShowsEveryBillboardBoundToItAndCountsAsHandledOnlyWhenOneIsQueued) {
    BillboardJourney journey(FormFactor::Tablet, false);
    // The journey starts with an empty list, so these four are the whole of it. Two share a
    // trigger, one has another trigger and must stay out, and the last is kept for the purchase
    // check at the end.
    journey.load(Json::array({billboardJson("one", "close", {}, "Platinum-Club-Click", "One"),
                              billboardJson("other", "close", {}, "Enter-Slots-Lobby"),
                              billboardJson("two", "close", {}, "Platinum-Club-Click", "Two"),
                              billboardJson("until", "purchase_retry_until_purchase", {}, REPROMPT)}));

    EXPECT_FALSE(journey.fire(QStringLiteral("platinum-club-click"))->wasHandled) << "names match exactly";
    EXPECT_TRUE(journey.fire(QStringLiteral("Platinum-Club-Click"))->wasHandled);
    journey.driver.advance(500);
    QStringList shown;
    // Both bound billboards were queued by the single trigger. Closing the first brings up the
    // second, in list order, and the one bound to "Enter-Slots-Lobby" does not appear between or
    // after them.
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(journey.billboard(), nullptr);
        shown << journey.billboard()->getButtonLabel();
        journey.tapBillboard(QStringLiteral("closeButton"));
        journey.driver.advance(800);
    }
    EXPECT_EQ(shown, (QStringList{"One", "Two"}));
    EXPECT_EQ(journey.billboard(), nullptr);
    EXPECT_EQ(journey.get<IBillboardModel>()->clientsideBillboards()->length(), 4) << "the list keeps them";

    // After a purchase in this login the until-purchase offer is dropped, and the purchase that
    // fired the trigger goes on by itself.
    journey.get<IProfileModel>()->setHasPurchasedDuringSession(true);
    // wasHandled stays false although a billboard is bound to the trigger, because that billboard
    // was dropped and nothing was queued. Whoever fires the trigger reads this as leave to carry
    // on.
    EXPECT_FALSE(journey.fire(REPROMPT)->wasHandled);
    journey.driver.advance(500);
    EXPECT_EQ(journey.billboard(), nullptr);
    // With the flag down again the same trigger works, which shows that the purchase flag alone
    // held the offer back and that it was not removed from the list.
    journey.get<IProfileModel>()->setHasPurchasedDuringSession(false);
    EXPECT_TRUE(journey.fire(REPROMPT)->wasHandled);
    journey.driver.advance(500);
    EXPECT_NE(journey.billboard(), nullptr);
}

// Builds up a queue behind an open billboard, then closes the billboards one by one and records
// the order in which they appear.
TEST(Billboards, RetryBillboardsJumpTheQueueAndALowOnCoinsBillboardShowsOneAtATime) {
    BillboardJourney journey(FormFactor::Tablet, false);
    journey.load(Json::array({billboardJson("low", "open_shop", {{"value", "tokens"}}, LOW_ON_COINS, "Low")}));
    auto model = journey.get<IBillboardModel>();

    // "First" is on screen by the time the others arrive, so they can only line up behind it.
    // "Back" waits, "A" goes ahead of it, and "B" goes ahead of "A", which gives First, B, A,
    // Back.
    journey.push(billboardJson("first", "close", {}, {}, "First"));
    journey.push(billboardJson("back", "close", {}, {}, "Back"));
    journey.push(billboardJson("retry-a", "purchase_retry", {}, {}, "A"));
    journey.push(billboardJson("retry-b", "purchase_retry", {}, {}, "B"));
    EXPECT_TRUE(journey.fire(LOW_ON_COINS)->wasHandled);
    // The limit is checked against the billboard that is open, not against those waiting. Both
    // triggers are therefore accepted here, and "Low" is in the queue twice.
    EXPECT_TRUE(journey.fire(LOW_ON_COINS)->wasHandled) << "queued while none is open";
    QStringList shown;
    while (journey.billboard()) {
        shown << journey.billboard()->getButtonLabel();
        if (shown.last() == QStringLiteral("Low")) {
            EXPECT_TRUE(model->isLowOnCoinsOpened());
            // Fired while "Low" is on screen, the trigger is refused and adds nothing to the
            // queue. That is why the final list holds two "Low" entries and not more.
            EXPECT_FALSE(journey.fire(LOW_ON_COINS)->wasHandled) << "one is open already";
        }
        journey.tapBillboard(QStringLiteral("closeButton"));
        journey.driver.advance(800);
        // Six billboards are expected; this ends the loop at the ninth should the queue keep
        // refilling itself.
        if (shown.size() > 8) break;
    }
    EXPECT_EQ(shown, (QStringList{"First", "B", "A", "Back", "Low", "Low"}));
    // Closing the last one lowers the flag again, so a later low-on-coins trigger can be accepted.
    EXPECT_FALSE(model->isLowOnCoinsOpened());
}

TEST(Billboards, TheCloseButtonOfALowOnCoinsBillboardOpensTheStoreAndItsActionButtonOnlyActs) {
    BillboardJourney journey(FormFactor::Tablet, false);
    journey.load(Json::array({billboardJson("low", "open_shop", {{"value", "keys"}}, LOW_ON_COINS)}));
    // One recorder covers both rounds below, so its two lines tell the buttons apart: the close
    // button sends the request without data, the action button sends it with the tab from the
    // item, "keys" giving "keysTab". A third line would mean that the action button had also run
    // the close button's step.
    auto heard = journey.listen({BGameEvent::DISPLAY_STORE_POPUP});
    journey.fire(LOW_ON_COINS);
    journey.driver.advance(500);
    journey.tapBillboard(QStringLiteral("closeButton"));
    journey.driver.advance(800);
    journey.fire(LOW_ON_COINS);
    journey.driver.advance(500);
    journey.tapBillboard(QStringLiteral("actionButton"));
    journey.driver.advance(800);
    EXPECT_EQ(heard->lines, (QStringList{"BGameEvent::displayStorePopup", "BGameEvent::displayStorePopup keysTab"}));

    // A pushed billboard has no client event: never a low-on-coins one, whatever its action.
    heard->lines.clear();
    // The same action type as above but without a trigger name, so the close button has to stay
    // silent here.
    journey.push(billboardJson("pushed", "open_shop", {{"value", "coins"}}));
    journey.tapBillboard(QStringLiteral("closeButton"));
    journey.driver.advance(800);
    EXPECT_TRUE(heard->lines.isEmpty());
}

// Table test: each row pushes a billboard of one action type, presses its button and compares the
// requests heard on the bus with the row's list.
TEST(Billboards, EachActionSendsItsRequestAndClosesThePopup) {
    BillboardJourney journey(FormFactor::Tablet, false);
    QList<QUrl> opened;
    // Takes the place of the real browser, so addresses are collected in a list and no window
    // opens.
    Browser::setOpener([&](const QUrl& url) { opened << url; });
    // The purchase events are in this list so that a row expecting nothing, such as the pushed
    // "purchase_retry", would fail if a purchase were sent after all.
    const QStringList types{
        BGameEvent::DISPLAY_STORE_POPUP,  BGameEvent::DISPLAY_PROFILE_POPUP,       BGameEvent::DISPLAY_LINK_EMAIL_POPUP,
        BGameEvent::DISPLAY_SURVEY_POPUP, FriendsEvent::SHOW_INVITE_FRIENDS_POPUP, FriendsEvent::SHOW_SEND_GIFT_POPUP,
        DPGEvent::DISPLAY_POPUP,          BillboardEvent::PURCHASE_PRODUCT,        BillboardEvent::GIVEAWAY_PRODUCT,
        StoreEvent::PURCHASE_COINS};
    // The expected lines have the form the recorder writes, "type" or "type data", and an empty
    // list means that none of the listened types may be sent.
    struct Row {
        const char* type;
        Json item;
        QStringList expected;
    };
    // An unknown type such as "something_new" sends nothing but still closes. Shop values are
    // matched with their case: "coins" opens the store without naming a tab, while "Coins" ends up
    // at "tokensTab". The three "open_url" rows expect no bus event, since their outcome is
    // checked on the list of opened addresses after the loop.
    const Row rows[] = {
        {"close", Json::object(), {}},
        {"something_new", Json::object(), {}},
        {"open_shop", {{"value", "coins"}}, {"BGameEvent::displayStorePopup"}},
        {"open_shop", {{"value", "Coins"}}, {"BGameEvent::displayStorePopup tokensTab"}},
        {"open_shop", {{"value", "powerups"}}, {"BGameEvent::displayStorePopup powerUpsTab"}},
        {"open_shop", {{"value", "collections"}}, {"BGameEvent::displayStorePopup collectionsTab"}},
        {"show_badges", Json::object(), {R"(BGameEvent::displayProfilePopup {"tabName":"achievementTab"})"}},
        {"show_items", Json::object(), {R"(BGameEvent::displayProfilePopup {"tabName":"collectionsTab"})"}},
        {"invite_friends", Json::object(), {"FriendsEvent::showInviteFriends"}},
        {"gift", Json::object(), {"FriendsEvent::sendGiftPopupClick"}},
        {"play_dpg", Json::object(), {"DPGEvent::displayPopup"}},
        {"link_email", Json::object(), {"BGameEvent::displayLinkEmailPopup"}},
        {"take_survey", {{"value", "7"}}, {"BGameEvent::displaySurveyPopup 7"}},
        {"giveaway", {{"product", {{"id", "501"}}}}, {"BillboardEvent::giveawayProduct"}},
        // Pushed, a retry has no cancelled purchase to repeat.
        {"purchase_retry", Json::object(), {}},
        {"open_url", {{"value", "https://caldmere.example/news"}}, {}},
        {"open_url", {{"value", "javascript:alert(1)"}}, {}},
        {"open_url", {{"value", "file:///etc/passwd"}}, {}},
    };
    for (const Row& row : rows) {
        journey.push(billboardJson(QStringLiteral("b"), QString::fromLatin1(row.type), row.item));
        ASSERT_NE(journey.billboard(), nullptr) << row.type;
        // Created anew for each row and after the push, so it holds nothing from the row before or
        // from the billboard's own arrival.
        auto heard = journey.listen(types);
        journey.tapBillboard(QStringLiteral("actionButton"));
        journey.driver.advance(800);
        EXPECT_EQ(heard->lines, row.expected) << row.type << " " << row.item.dump();
        // Nothing stays open but what the action itself opened.
        EXPECT_EQ(journey.billboard(), nullptr) << row.type;
        // Clears away a popup the action may have opened, such as the store, which would otherwise
        // stand in front of the next row's billboard.
        journey.get<PopupQueue>()->closeActivePopupAndEmptyQueue();
        journey.driver.advance(800);
    }
    // Of the three "open_url" rows just the https one gets through; the "javascript:" and "file:"
    // addresses are dropped before they reach the opener.
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://caldmere.example/news"))});
    // Takes out the opener, whose lambda refers to the local list above.
    Browser::setOpener({});
}

TEST(Billboards, PlayCityGoesToTheRoomAndTheSlotsLobbyActionWaitsForThePopupToGo) {
    BillboardJourney journey(FormFactor::Tablet, false);
    // EXIT_ROOM is heard too, so leaving a room that the player is not in would show up as an
    // extra line in the exact comparisons below.
    auto heard = journey.listen({BGameEvent::GO_TO_ROOM, BGameEvent::EXIT_ROOM, LobbyEvent::LOBBY_CHANGE});
    journey.push(billboardJson("slots", "classicslots_lobby"));
    // The button acts on the press, 50 ms before the tap's release.
    journey.tapBillboard(QStringLiteral("actionButton"));
    // Counted from the press, this is 50 + 150 = 200 ms, and the request has not been sent yet.
    // The next 100 ms bring it, so it falls between 200 and 300 ms after the press.
    journey.driver.advance(150);
    EXPECT_TRUE(heard->lines.isEmpty());
    journey.driver.advance(100);
    EXPECT_EQ(heard->lines, QStringList{"LobbyEvent::lobbyChange LobbyEvent::classicSlots"});
    journey.driver.advance(1000);

    // Already in the classic-slots lobby, outside any room: nothing to do.
    heard->lines.clear();
    // The same billboard as before, but now the lobby it leads to is the current one. The full
    // second of waiting rules out a request that is merely late.
    journey.push(billboardJson("slots", "classicslots_lobby"));
    journey.tapBillboard(QStringLiteral("actionButton"));
    journey.driver.advance(1000);
    EXPECT_TRUE(heard->lines.isEmpty()) << heard->lines.join(',').toStdString();

    journey.push(billboardJson("paris", "play_city", {{"value", "104"}}));
    journey.tapBillboard(QStringLiteral("actionButton"));
    // 150 ms after the press the room request is already there, earlier than the lobby action
    // above would send its own: "play_city" does not wait for the popup to go.
    journey.driver.advance(100);
    // The room's own command runs first and changes the lobby on the way.
    EXPECT_TRUE(heard->lines.contains(QStringLiteral("BGameEvent::goToRoom 104")))
        << heard->lines.join(',').toStdString();
}

// Packages the tests know, in place of the store's lists.
void stock(IPackageModel& packages) {
    // Two kinds of package: those made here have a price in dollars, those made by coinPriced
    // below a price in coins. Which of the two a billboard item asks for decides the lists that
    // are searched.
    const auto money = [](const char* id, Json items) {
        return makeDTO<CurrencyPackageDTO>(Json{{"id", id}, {"usdPrice", "0.99"}, {"items", std::move(items)}});
    };
    // "p1" is in both the promo and the coin list on purpose, to show which one wins.
    packages.setPromoPackages({money("p1", {{"tokens", 5}})});
    packages.setCoinPackages({money("p1", {{"coins", 900}}), money("c2", {{"coins", 2500}})});
    packages.setTokenPackages({money("t1", {{"tokens", 20}})});
    const auto coinPriced = [](const char* id, int price, Json items) {
        return makeDTO<StorePackageDTO>(Json{{"id", id}, {"coinsPrice", price}, {"items", std::move(items)}});
    };
    // The tests set 350 coins against these prices, enough for the keys at 300 but not for the
    // power-ups at 400.
    packages.setKeyPackages({coinPriced("201", 300, {{"keys", 3}})});
    packages.setPowerupPackages({coinPriced("301", 400, {{"powerUps", 6}})});
}

// Sends purchase items straight onto the bus, without a popup, and writes down the store request
// each one turns into.
TEST(Billboards, APurchaseItemFindsItsPackageByPriceKindAndTheCoinsAtHand) {
    BillboardJourney journey(FormFactor::Tablet, false);
    stock(*journey.get<IPackageModel>());
    struct Row {
        Json item;
        const char* expected;  // type, amount, package id, data
    };
    // A dollar price leads to a search by externalId, and promos come first: "p1" gives the promo
    // with amount 1, not the 900 coins. The item's price need not equal the package's, as "t1"
    // shows with 1.99 against 0.99. A price of "0", "free" or none at all leads to the coin-priced
    // lists and a search by value, even when an externalId is present. An id missing from the
    // lists searched sends nothing, as with "p1" given as a value.
    const Row rows[] = {
        {{{"usdPrice", "0.99"}, {"externalId", "p1"}}, "StoreEvent::purchasePromo 1 p1"},
        {{{"usdPrice", "0.99"}, {"externalId", "c2"}}, "StoreEvent::purchaseCoins 2500 c2"},
        {{{"usdPrice", "1.99"}, {"externalId", "t1"}}, "StoreEvent::purchaseTokens 20 t1"},
        {{{"usdPrice", "0"}, {"value", "201"}}, "StoreEvent::purchaseKey 3 201"},
        {{{"usdPrice", "free"}, {"value", "301"}}, "StoreEvent::notEnoughCoins 400  Power-Ups"},
        {{{"value", "201"}, {"externalId", "p1"}}, "StoreEvent::purchaseKey 3 201"},
        {{{"usdPrice", "0.99"}, {"externalId", "nothing"}}, ""},
        {{{"usdPrice", "0"}, {"value", "p1"}}, ""},
    };
    for (const Row& row : rows) {
        // Set again for each row, because a key bought for 300 would leave 50 and change the
        // outcome of the rows after it.
        journey.get<IProfileModel>()->setCoin(350);
        QStringList sent;
        // Declared after sent and therefore destroyed before it, so the hooks do not outlive the
        // list they write to.
        std::vector<Subscription> hooks;
        for (const QString& type : {StoreEvent::PURCHASE_PROMO, StoreEvent::PURCHASE_COINS, StoreEvent::PURCHASE_TOKENS,
                                    StoreEvent::PURCHASE_BOOSTS, StoreEvent::PURCHASE_KEYS,
                                    StoreEvent::PURCHASE_POWERUPS, StoreEvent::NOT_ENOUGH_COINS})
            hooks.push_back(journey.bus().on(type, [&](const EventPtr& event) {
                const auto* store = dynamic_cast<const StoreEvent*>(event.get());
                // Passes over store events from other senders, so that just the billboard's own
                // request is compared.
                if (!store || store->source != QStringLiteral("Billboard Display Action")) return;
                const auto* text = std::any_cast<QString>(&store->data());
                // The data is added with a space in front only when it is a string. The
                // short-of-coins row has an empty package id, which is why two spaces stand
                // between 400 and "Power-Ups".
                sent << QStringLiteral("%1 %2 %3%4")
                            .arg(store->type())
                            .arg(store->amount)
                            .arg(store->packageId, text ? QStringLiteral(" ") + *text : QString());
            }));
        auto item = makeDTO<BillboardActionItemDTO>(row.item);
        journey.bus().dispatch(std::make_shared<BillboardEvent>(BillboardEvent::PURCHASE_PRODUCT, item));
        // Compared before time is advanced, so the request has to go out during the dispatch
        // itself.
        EXPECT_EQ(sent.join(','), QString::fromLatin1(row.expected)) << row.item.dump();
        // Let a money purchase reach its payment sheet and cancel it before the next row.
        journey.driver.advance(300);
        // Rows paid in coins, and rows that found no package, have no pending product and skip
        // this. The login list is empty in this journey, so the cancel brings up no re-prompt that
        // could get in the way of the next row.
        if (!journey.billing().pendingProduct().isEmpty()) {
            journey.driver.expectProblem(QStringLiteral("User canceled"));
            journey.billing().cancel();
            journey.driver.advance(1000);
        }
    }
    // Exactly the price of package "301": having 400 coins for a price of 400 is enough, where 350
    // led to the short-of-coins event above.
    journey.get<IProfileModel>()->setCoin(400);
    QStringList sent;
    auto hook = journey.bus().on(StoreEvent::PURCHASE_POWERUPS, [&](const EventPtr&) { sent << "powerups"; });
    journey.bus().dispatch(std::make_shared<BillboardEvent>(BillboardEvent::PURCHASE_PRODUCT,
                                                            makeDTO<BillboardActionItemDTO>(Json{{"value", "301"}})));
    EXPECT_EQ(sent, QStringList{"powerups"});
    journey.driver.advance(2000);
}

TEST(Billboards, AGiveawayIsClaimedFromTheServerOnce) {
    BillboardJourney journey;
    // The balance before the first claim, so the check does not depend on how many tokens a new
    // player is given.
    const int tokens = journey.get<IProfileModel>()->token();
    // The same product is pushed and claimed twice. The balance may rise by 5 in total; 10 would
    // mean that the second claim was paid out as well.
    for (int i = 0; i < 2; ++i) {
        journey.push(billboardJson("free", "giveaway", {{"product", {{"id", "501"}}}}));
        journey.tapBillboard(QStringLiteral("actionButton"));
        journey.driver.advance(2000);
    }
    EXPECT_EQ(journey.get<IProfileModel>()->token(), tokens + 5);
}

TEST(Billboards, APictureThatCannotBeShownClosesThePopupAndIsReported) {
    BillboardJourney journey(FormFactor::Tablet, false);
    journey.driver.expectProblem(QStringLiteral("Billboard failed, closing popup."));
    // Starts from a billboard that is otherwise complete and changes just the picture's address,
    // so that nothing else can be the cause of the failure.
    Json broken = billboardJson("broken", "close");
    broken["image"]["url"] = "http://127.0.0.1:8470/pictures/billboards/missing.svg";
    journey.push(broken);
    // Nothing is tapped here: the popup has to close by itself once its picture fails to load.
    journey.driver.advance(2000);
    EXPECT_EQ(journey.billboard(), nullptr);
}

// Carries no state; it exists so that the test below runs once per form factor.
class ShotsBillboard : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsBillboard, TheComeBackOffer) {
    BillboardJourney journey(GetParam());
    auto model = journey.get<IBillboardModel>();
    // The trigger below needs a billboard to show, so an empty login list is caught here and not
    // as a missing popup.
    ASSERT_GE(model->clientsideBillboards()->length(), 1);
    // The server's own re-prompt billboard, as a cancel would show it.
    journey.fire(REPROMPT);
    journey.driver.advance(300);
    ASSERT_NE(journey.billboard(), nullptr);
    // The popup is up after the first 300 ms; this further wait lets the picture arrive and the
    // panel settle before it is checked and photographed.
    journey.driver.advance(3000);
    EXPECT_TRUE(journey.billboard()->pictureShown());
    // Its title and its line say what the re-prompt offers, over and under the picture.
    EXPECT_EQ(journey.billboard()->theme(), QStringLiteral("offer"));
    for (const char* name : {"titleLabel", "textLabel"}) {
        QQuickItem* label = journey.billboard()->part(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_TRUE(label->isVisible()) << name;
        EXPECT_FALSE(label->property("text").toString().isEmpty()) << name;
    }
    // The colour checks below read their pixels from this one image, so they all see the same
    // frame.
    const QImage shot = journey.driver.shot(QStringLiteral("billboard"));
    // Beside the picture the panel is its plain gradient: a row is one colour from the panel's
    // edge to the frame, with no band of another popup's ground showing through.
    QQuickItem* picture = journey.billboard()->part(QStringLiteral("billboardImage"));
    ASSERT_NE(picture, nullptr);
    // Takes a point in the coordinates of the picture's parent, the same ones picture->x() and
    // picture->y() are given in, and maps it to the scene to find the pixel.
    const auto colourAt = [&](double x, double y) {
        return QColor(shot.pixel(picture->parentItem()->mapToScene(QPointF(x, y)).toPoint()));
    };
    // Three heights along the picture: 40 below its top, its middle, and 30 above its bottom.
    for (const double y :
         {picture->y() + 40, picture->y() + picture->height() / 2, picture->y() + picture->height() - 30}) {
        // Two points in one row: 12 from the left edge of the parent, and 24 to the left of the
        // picture.
        const QColor edge = colourAt(12, y), beside = colourAt(picture->x() - 24, y);
        // The differences in brightness and hue are added up, and a total of 6 is allowed. Values
        // of 120 and 123 with hues of 210 and 212 give 3 + 2 = 5 and pass; a hue of 214 would give
        // 7 and fail.
        EXPECT_LE(std::abs(edge.value() - beside.value()) + std::abs(edge.hue() - beside.hue()), 6)
            << "row " << y << ": " << edge.name().toStdString() << " at the edge, " << beside.name().toStdString()
            << " beside the picture";
    }
    journey.tapBillboard(QStringLiteral("closeButton"));
    journey.driver.advance(800);
    EXPECT_EQ(journey.billboard(), nullptr);
    // Checked last, so that a problem reported while the popup closes counts as well.
    EXPECT_TRUE(journey.driver.problems().isEmpty()) << journey.driver.problems().join('\n').toStdString();
}

class ShotsBillboardLocales : public ::testing::TestWithParam<LocaleShot> {};

TEST_P(ShotsBillboardLocales, TheComeBackOfferInTheLongerLanguages) {
    BillboardJourney journey(GetParam().formFactor);
    // Set after the journey has logged in and before the trigger, so that the billboard is built
    // with the chosen language in place.
    journey.driver.useLocale(QString::fromLatin1(GetParam().locale));
    journey.fire(REPROMPT);
    // Covers in one step the 300 ms for the popup and the 3000 ms for the picture that the test
    // above waits separately.
    journey.driver.advance(3300);
    ASSERT_NE(journey.billboard(), nullptr);
    // Each parameter supplies its own picture name, which keeps the shots of different languages
    // apart.
    journey.driver.shot(GetParam().named("billboard"));
    EXPECT_TRUE(journey.driver.problems().isEmpty()) << journey.driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsBillboardLocales, localeShots(), localeShotName);

// The lambda gives the runs readable names in place of numbers, for example
// Shots/ShotsBillboard.TheComeBackOffer/phone. Its two names cover the two values listed; a
// further form factor would also be called "tablet", and test names must be unique.
INSTANTIATE_TEST_SUITE_P(Shots, ShotsBillboard, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
