// The store on the running application and the dev server: its tabs, what their tiles buy, the
// coin shortfall that goes straight to billing, the token-to-coin conversion behind its question,
// and the pictures of the coins, tokens and keys tabs and of the question.

#include "support/Driver.h"
#include "support/ServerHttp.h"
#include "support/Welcome.h"

#include "core/contracts/ICoinPurchaseService.h"
#include "core/contracts/IMonitoredPurchaseService.h"
#include "core/contracts/IPackageModel.h"
#include "core/contracts/IPostcardModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/IStoreModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/ModelUpdateEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/StoreEvent.h"
#include "core/records/CollectionItemDTO.h"
#include "core/records/StorePackageDTO.h"
#include "core/records/TransactionProcessingRecord.h"
#include "devserver/lib/DevServer.h"
#include "devserver/lib/Store.h"
#include "features/store/views/Converter.h"
#include "features/store/views/PackageTabs.h"
#include "features/store/views/PowerupsTab.h"
#include "features/store/views/StoreComponent.h"
#include "platform/extensions/Billing.h"
#include "ui/Stage.h"
#include "ui/SymbolVisualElement.h"
#include "ui/buttons/BTabButton.h"
#include "ui/popups/PopupLayer.h"

#include "support/Finger.h"

#include <gtest/gtest.h>
#include <QQuickItem>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// The id under which the dev server keeps the guest that a journey signs in. Tests dereference the
// account found under it without a check, so it has to match the id the server gives that guest.
constexpr qint64 PLAYER = 100001;

// A signed-in guest on the running application, answered by the dev server. Requests and billing
// events go into one list, so a test can compare their order across both with a single equality
// check.
class StoreJourney {
public:
    explicit StoreJourney(FormFactor formFactor = FormFactor::Tablet) : driver(formFactor) {
        auto& server = driver.useDevServer();
        // Notes the request first and then lets the dev server answer it, so the recording changes
        // nothing in the exchange. The lambda captures this, so a journey has to stay where it was
        // constructed.
        driver.http().setHandler([this, &server](const HttpRequest& request) {
            // A method counts as called when its name occurs anywhere in the body. The quotes
            // around getProfile keep longer names that merely begin with it from matching; they
            // are stripped before the name is stored, so tests compare against the bare word.
            // Requests for other methods are answered but leave no entry.
            for (const char* method :
                 {"processGoogleInAppBillingReceipt", "\"getProfile\"", "buyKeys", "convertTokenToCoin", "buyPowerUps"})
                if (request.body.contains(method)) calls.append(QString::fromLatin1(method).remove('"'));
            // The whole body is kept for this method, because the retry test looks at the
            // arguments of every attempt and not just at how many there were.
            if (request.body.contains("\"methodName\":\"buyCollection\"")) bodies.append(request.body);
            return answerFromServer(server, request);
        });
        // The handler is in place before the start and the sign-in, so what they send is answered
        // by the dev server too. Those requests may also land in the list, which is why tests
        // clear it right before the step they measure.
        driver.start();
        signInAsNewGuest(driver, QStringLiteral("Ann_1"));
        // Consuming is reported by a signal of the billing and not by a request, so it is added by
        // hand. It can be connected only now, since the billing comes out of the started
        // application's injector.
        QObject::connect(&billing(), &Billing::consumeSucceeded, [this](const QString&) { calls.append("consume"); });
    }

    Bus& bus() { return driver.app().context().bus(); }
    std::shared_ptr<IProfileModel> profile() { return driver.app().context().injector().get<IProfileModel>(); }
    // The tests need the desktop billing for its pending product, confirm and cancel. The cast is
    // to a reference, so any other billing mapped here throws std::bad_cast instead of giving a
    // null.
    DesktopBilling& billing() {
        return dynamic_cast<DesktopBilling&>(*driver.app().context().injector().get<Billing>());
    }
    StoreComponent* store() {
        return driver.app().stage()->screens()->findChild<StoreComponent*>(QStringLiteral("storeComponent"));
    }
    // Dispatching shows the store, but the switch to the asked tab comes later, so time has to
    // pass before the tab is looked at. A test that wants the moment before the switch dispatches
    // the event itself.
    void open(const QString& tab) {
        bus().dispatchNew<BGameEvent>(BGameEvent::DISPLAY_STORE_POPUP, tab);
        driver.advance(500);
    }
    // The server's balances, then the client's profile reloaded from them.
    void setBalances(int coins, int tokens) {
        // This is a copy of the account, so the new balances reach the server only through the
        // save below. The client learns of them from the profile request that follows; both of its
        // handlers do nothing. That request is recorded as getProfile, so clear the calls after
        // setting balances and not before.
        auto account = *driver.server().store().account(PLAYER);
        account.coins = coins;
        account.tokens = tokens;
        driver.server().store().save(account);
        bus().dispatch(std::make_shared<ServiceEvent>(
            ServiceEvent::GET_PROFILE, std::any(), [](const Json&) {}, [](const ServiceFault&) { return QString(); }));
        driver.advance(500);
    }
    // The buy button of the tile at that position of the open tab's list.
    void tapTile(const QString& tab, int position) {
        // The position is the tile's own item index, not its place in the returned vector. The tap
        // goes to the middle of the button in scene coordinates, so it travels through the input
        // like a finger's. The assertion leaves only this helper when it fails; the calling test
        // runs on.
        QQuickItem* button = nullptr;
        for (PackageIR* tile : tiles(tab))
            if (tile->itemIndex() == position)
                button = tile->skin()->findChild<QQuickItem*>(QStringLiteral("buyButton"));
        ASSERT_NE(button, nullptr) << "no tile " << position;
        driver.tapAt(button->mapToScene(QPointF(button->width() / 2, button->height() / 2)));
        driver.advance(500);
    }
    // The tiles a tab shows, through the items on screen.
    std::vector<PackageIR*> tiles(const QString& tab) {
        // Walks the item tree depth first, so the tiles come in tree order, which the keys test
        // relies on when it reads the first one. An item under a hidden parent reports itself
        // invisible, so a tab that is not showing yields no tiles, and neither does a missing one.
        std::vector<PackageIR*> found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (auto* tile = qobject_cast<PackageIR*>(item); tile && tile->isVisible()) found.push_back(tile);
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        if (QQuickItem* component = item(tab)) walk(component);
        return found;
    }
    // Finds the first item of that name in the visual tree under the store, parents before
    // children. Hidden items are found as well, so tests can ask whether a tab is visible. Gives
    // null when nothing matches, as when the store is hidden and has dropped its skin.
    QQuickItem* item(const QString& name) {
        std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* at) -> QQuickItem* {
            if (at->objectName() == name) return at;
            for (QQuickItem* child : at->childItems())
                if (QQuickItem* hit = walk(child)) return hit;
            return nullptr;
        };
        return walk(store());
    }
    void expectNoProblems() { EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString(); }

    Driver driver;
    QStringList calls;
    QList<QByteArray> bodies;
};

// A tile's part by its name, in the tile's skin.
QRectF partOnScreen(PackageIR* tile, const char* name) {
    // A missing skin, a missing part and a hidden part all give the same empty rectangle, so
    // callers ask isEmpty before they compare positions.
    auto* part = tile->skin() ? tile->skin()->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    return part && part->isVisible() ? part->mapRectToScene(part->boundingRect()) : QRectF();
}

// Every piece of a tile's picture stays on the tile, and the marks over it keep apart.
void expectTilesWhole(const std::vector<PackageIR*>& tiles, const char* tab) {
    // Without this an empty tab would pass, since the loop below would have nothing to check.
    ASSERT_FALSE(tiles.empty()) << tab;
    for (PackageIR* tile : tiles) {
        // The card is widened by one pixel on each side to allow for rounding: a background from x
        // 100 to 300 accepts pieces from 99 to 301.
        const QRectF card = partOnScreen(tile, "background").adjusted(-1, -1, 1, 1);
        auto* icon = tile->skin()->findChild<QQuickItem*>(QStringLiteral("icon"));
        ASSERT_NE(icon, nullptr);
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            // Opacity and visibility pass down to the children, so nothing under such an item can
            // be seen and the whole branch is skipped.
            if (!item->isVisible() || item->opacity() <= 0) return;
            const QRectF shown = item->mapRectToScene(item->boundingRect());
            // An item without an area of its own is a mere container. It is not measured, but its
            // children still are.
            if (!shown.isEmpty()) {
                EXPECT_TRUE(card.contains(shown))
                    << tab << " tile " << tile->itemIndex() << ": a piece at " << shown.x() << "," << shown.y() << " "
                    << shown.width() << "x" << shown.height() << " leaves the tile";
            }
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        // Starts at the icon's children, so the frame of the icon itself may be larger than the
        // card; what counts is the pieces drawn in it.
        for (QQuickItem* child : icon->childItems()) walk(child);
        const QRectF ribbon = partOnScreen(tile, "highlightLabel"), share = partOnScreen(tile, "freePercentsLabel");
        // Tiles may carry one of the two marks or neither, and an empty rectangle has nothing to
        // collide with.
        if (!ribbon.isEmpty() && !share.isEmpty()) {
            EXPECT_FALSE(ribbon.intersects(share)) << tab << " tile " << tile->itemIndex() << ": the marks collide";
        }
        if (!share.isEmpty()) {
            // The share has to end above the picture, with half a pixel of tolerance: for an icon
            // whose top is at 40, a bottom edge of 40.5 passes and 41 fails.
            EXPECT_LE(share.bottom(), icon->mapRectToScene(icon->boundingRect()).top() + 0.5)
                << tab << " tile " << tile->itemIndex() << ": the share lies over the picture";
        }
    }
}

// Carries nothing but the form factor. The test builds its own journey from it, so the phone run
// and the tablet run share no state.
class ShotsStore : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsStore, CoinsTokensKeysAndTheConversionQuestion) {
    StoreJourney journey(GetParam());
    journey.setBalances(5400, 12);
    journey.driver.tap(QStringLiteral("coinsButton"));
    journey.driver.advance(1000);
    ASSERT_TRUE(journey.store()->isVisible());
    EXPECT_EQ(journey.store()->selectedTab(), StoreComponent::COINS_TAB);
    journey.driver.shot(QStringLiteral("store-coins"));
    expectTilesWhole(journey.tiles(QStringLiteral("coinsTabComponent")), "coins");

    journey.driver.tap(QStringLiteral("tokensTabButton"));
    journey.driver.advance(1000);
    EXPECT_EQ(journey.store()->selectedTab(), StoreComponent::TOKENS_TAB);
    expectTilesWhole(journey.tiles(QStringLiteral("tokensTabComponent")), "tokens");
    journey.driver.shot(QStringLiteral("store-tokens"));

    journey.driver.tap(QStringLiteral("keysTabButton"));
    journey.driver.advance(1000);
    EXPECT_EQ(journey.store()->selectedTab(), StoreComponent::KEYS_TAB);
    expectTilesWhole(journey.tiles(QStringLiteral("keysTabComponent")), "keys");
    journey.driver.shot(QStringLiteral("store-keys"));

    // The conversion strip belongs to the coins tab, so the walk goes back there from the keys
    // before it asks the question.
    journey.driver.tap(QStringLiteral("coinsTabButton"));
    journey.driver.advance(500);
    journey.driver.tap(QStringLiteral("convertTokensButton"));
    journey.driver.advance(1500);
    // The question has to be open before the picture is taken; otherwise the picture would show
    // the bare store.
    ASSERT_NE(journey.driver.find(QStringLiteral("convertButton")), nullptr);
    journey.driver.shot(QStringLiteral("convert"));
    journey.expectNoProblems();
}

// The phone's store as the eye meets it, tab by tab: every caption (the converter's, the power-ups'
// pictures, each city's status in the collections) in the language just chosen, at 12 px or more,
// in English and in the longest and widest languages.
TEST(PhoneStore, EveryTabReadsInTheLanguageJustChosen) {
    StoreJourney journey(FormFactor::Phone);
    journey.setBalances(5400, 12);
    journey.driver.tap(QStringLiteral("coinsButton"));
    journey.driver.advance(1000);
    ASSERT_TRUE(journey.store()->isVisible());
    for (const char* tab : {"coinsTabButton", "tokensTabButton", "keysTabButton", "powerUpsTabButton",
                            "boostsTabButton", "collectionsTabButton"}) {
        journey.driver.tap(QString::fromLatin1(tab));
        journey.driver.advance(1000);
        // The store is handed over as a function, so it can be looked up again whenever the check
        // needs it, for instance after a change of language.
        expectReadableAndPressableInLanguages(
            journey.driver, [&journey] { return journey.store(); }, tab);
    }
}

// The generator puts phone or tablet into the test names in place of an index. GoogleTest wants
// these names unique and made of plain letters and digits.
INSTANTIATE_TEST_SUITE_P(Shots, ShotsStore, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

// A popup that lifts the navigation bar above its cover keeps out of sight the bar's lower row,
// which the store covers, on both layouts and whichever of the two came first.
class StoreUnderLentBar : public ::testing::TestWithParam<FormFactor> {};

TEST_P(StoreUnderLentBar, TheBarsLowerRowStaysUnderTheStore) {
    Driver driver(GetParam());
    startAtLoginScreen(driver);
    loginNewGuest(driver, QStringLiteral("Ann_1"));
    // The new player's daily bonus holds the bar; the store opens behind it.
    ASSERT_NE(driver.find(QStringLiteral("collectButton")), nullptr);
    QQuickItem* timer = driver.find(QStringLiteral("dailyTimerComponent"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->opacity(), 1);
    // This is the order with the popup first and the store second. The timer was read at full
    // opacity just before, so the zero expected below is a change that opening the store brought
    // about.
    driver.app().context().bus().dispatchNew<BGameEvent>(BGameEvent::DISPLAY_STORE_POPUP, StoreComponent::KEYS_TAB);
    driver.advance(500);
    EXPECT_EQ(timer->opacity(), 0) << "the lent bar's timer would stand on the store's tab row";
    QQuickItem* coins = driver.find(QStringLiteral("coinsButton"));
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->opacity(), 1) << "the bar's strip stays in sight";
    // Closing the popup gives the bar back whole.
    driver.tap(QStringLiteral("collectButton"));
    driver.advance(2000);
    EXPECT_EQ(timer->opacity(), 1);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Layouts, StoreUnderLentBar, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

TEST(Store, ACoinPurchasePostsItsReceiptThenConsumesThenReloadsTheProfile) {
    StoreJourney journey;
    journey.open(StoreComponent::COINS_TAB);
    const qint32 before = journey.profile()->coin();
    // The smallest package stands last.
    journey.tapTile(QStringLiteral("coinsTabComponent"), 4);
    ASSERT_EQ(journey.billing().pendingProduct(), QStringLiteral("coins-2500")) << "the payment sheet waits";
    // Cleared after the tile is tapped and before the payment is confirmed, so the list holds just
    // what the confirmation sets off.
    journey.calls.clear();
    journey.billing().confirm();
    journey.driver.advance(3000);

    // The equality is exact, so an extra call fails as surely as a swapped one. The order matters
    // to the player: a purchase consumed before the server has taken its receipt would be gone
    // from the billing with no coins granted.
    EXPECT_EQ(journey.calls, QStringList({"processGoogleInAppBillingReceipt", "consume", "getProfile"}));
    EXPECT_EQ(journey.profile()->coin(), before + 2500);
    // A product that is still owned cannot be bought again, so the consume has to have cleared it.
    EXPECT_TRUE(journey.billing().owned().isEmpty());
    // The transaction record is reached through the monitored interface and not through the coin
    // purchase one, hence the cast between the two on the same service object.
    const auto service = std::dynamic_pointer_cast<IMonitoredPurchaseService>(
        journey.driver.app().context().injector().get<ICoinPurchaseService>());
    const auto record = service->purchasingTransactionRecord();
    ASSERT_TRUE(record);
    using R = TransactionProcessingRecord;
    const QStringList order = {R::IAP_REQUEST_COMMENCED,
                               R::IAP_TRANSACTION_SUCCESSFUL,
                               R::VELKA_TRANSACTION_RECEIPT_PROCESSING_COMMENCED,
                               R::VELKA_TRANSACTION_RECEIPT_PROCESSING_SUCCEEDED,
                               R::IAP_POST_FLOW_COMPLETE_IAP_ITEM_CONSUME_COMMENCED,
                               R::IAP_POST_FLOW_COMPLETE_IAP_ITEM_CONSUME_SUCCEEDED,
                               R::VELKA_POST_TRANSACTION_PRE_PROFILE_UPDATE_SNAPSHOT,
                               R::VELKA_POST_TRANSACTION_PROFILE_DIFFERENCE_SUCCESS};
    // Checks that the states appear in this order while others may stand between them. Each search
    // begins right after the last hit. A missing state gives -1 and fails, but the maximum keeps
    // the old place, so after hits at 0 and 2 and one miss the next search still begins at 3.
    qsizetype at = -1;
    for (const QString& state : order) {
        const qsizetype found = record->stateHistoryText().indexOf(state, at + 1);
        EXPECT_GT(found, at) << state.toStdString() << " in " << record->stateHistoryText().join(' ').toStdString();
        at = std::max(at, found);
    }
    journey.expectNoProblems();
}

TEST(Store, KeysAreBoughtForCoinsAndTheServersCountsWin) {
    StoreJourney journey;
    journey.setBalances(5400, 12);
    journey.open(StoreComponent::KEYS_TAB);
    // Shown in the reverse of the catalogue: the largest package first.
    const auto tiles = journey.tiles(QStringLiteral("keysTabComponent"));
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[0]->iconLinkageName(), QStringLiteral("BStorePackageKeys0"));
    EXPECT_EQ(tiles[0]->costText(), QStringLiteral("2,250"));
    const qint32 keys = journey.profile()->keys();
    journey.calls.clear();
    std::shared_ptr<StoreEvent> raised;
    // Listens beside the application's own handler to see what the tile sends, while the purchase
    // itself goes ahead as usual.
    Subscription hearing = journey.bus().on(StoreEvent::PURCHASE_KEYS, [&](const EventPtr& event) {
        raised = std::dynamic_pointer_cast<StoreEvent>(event);
    });
    journey.tapTile(QStringLiteral("keysTabComponent"), 0);
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->amount, 10);
    EXPECT_EQ(raised->source, QStringLiteral("Store - Buy Keys"));
    // Given a pointer, any_cast answers null for another type instead of throwing. The event is
    // expected to carry an empty JSON object, which is not the same as carrying nothing.
    const auto* data = std::any_cast<Json>(&raised->data());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(*data, Json::object());
    EXPECT_EQ(journey.calls, QStringList({"buyKeys"})) << "no profile reload follows";
    // 5400 coins less the price of 2250 leave 3150. As no profile was reloaded, the client took
    // its new counts from the purchase itself, and the account on the server has to agree with
    // them.
    EXPECT_EQ(journey.profile()->coin(), 3150);
    EXPECT_EQ(journey.profile()->keys(), keys + 10);
    EXPECT_EQ(journey.driver.server().store().account(PLAYER)->coins, 3150);
    journey.expectNoProblems();
}

TEST(Store, KeysPricedAboveTheCoinsGoStraightToBillingForTheSmallestCover) {
    StoreJourney journey;
    // One coin short of the price set below, the narrowest case that must not buy the keys.
    journey.setBalances(499, 12);
    auto packages = journey.driver.app().context().injector().get<IPackageModel>()->keyPackages();
    // The list is a copy, but its entries are pointers to the model's own packages, so the price
    // changes there too. It has to be set before the tab opens and builds its tiles. The list is
    // shown in reverse, so the front package of four stands at position 3.
    packages.front()->coinsPrice = 500;  // shown last
    journey.open(StoreComponent::KEYS_TAB);
    journey.calls.clear();
    journey.tapTile(QStringLiteral("keysTabComponent"), 3);
    // No popup: the payment sheet of the smallest coin package that covers 500 waits.
    EXPECT_EQ(journey.billing().pendingProduct(), QStringLiteral("coins-2500"));
    EXPECT_TRUE(PopupLayer::layer()->childItems().isEmpty() || !journey.driver.find(QStringLiteral("convertButton")));
    EXPECT_TRUE(journey.calls.isEmpty()) << "the keys are not bought";
    journey.billing().confirm();
    journey.driver.advance(3000);
    // The whole package of 2500 is added, giving 2999. The keys stay at 3: paying for the coins
    // does not go on to buy what the player first tapped.
    EXPECT_EQ(journey.profile()->coin(), 499 + 2500) << "the profile is reloaded";
    EXPECT_EQ(journey.profile()->keys(), 3);
    journey.expectNoProblems();
}

TEST(Store, TheShortfallBuysTheFewestCoinsThatCoverTheWholeAmount) {
    StoreJourney journey;
    struct Row {
        qint32 amount;
        const char* product;  // none: no package covers it, and the sender hears of it
    };
    // The rows sit on the edges. An amount equal to a package is covered by it, so 2500 takes
    // coins-2500 while 2501 moves up to coins-6000. One coin above the largest package, 80001,
    // leaves nothing to offer.
    for (const Row& row : {Row{0, "coins-2500"}, Row{2500, "coins-2500"}, Row{2501, "coins-6000"},
                           Row{80000, "coins-80000"}, Row{80001, nullptr}}) {
        int results = 0;
        int faults = 0;
        journey.bus().dispatch(std::make_shared<StoreEvent>(
            StoreEvent::NOT_ENOUGH_COINS, row.amount, QString(), [&](const Json&) { ++results; },
            [&](const ServiceFault&) {
                ++faults;
                return QString();
            }));
        journey.driver.advance(200);
        // A null product turns into a null string, which compares equal to an empty one, so the
        // last row expects that no payment is pending.
        EXPECT_EQ(journey.billing().pendingProduct(), QString::fromLatin1(row.product)) << row.amount;
        if (row.product) {
            // The purchase is ended inside the pass, both to bring out the fault counted below and
            // to leave the billing free for the next row. The last row opens no purchase, and its
            // fault comes without a cancel.
            journey.billing().cancel();
            journey.driver.advance(1000);
        }
        // A cancel is a failure too.
        EXPECT_EQ(results, 0) << row.amount;
        EXPECT_EQ(faults, 1) << row.amount;
    }
}

TEST(Store, TokensBecomeCoinsOnlyAfterTheQuestionAndTheServersYes) {
    StoreJourney journey;
    journey.setBalances(1000, 12);
    journey.open(StoreComponent::COINS_TAB);
    auto* tab = qobject_cast<CoinsTabComponent*>(journey.item(QStringLiteral("coinsTabComponent")));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->tokenCount(), 1);
    EXPECT_EQ(tab->coinCount(), 100);
    // The handler is called directly after the value is set, so the counts follow without a drag.
    // One token is worth 100 coins, so 3 tokens show 300.
    tab->convertSlider()->setValue(3);
    tab->convertSliderChangeHandler();
    EXPECT_EQ(tab->coinCount(), 300);

    // Cancelled: nothing is sent.
    journey.calls.clear();
    journey.driver.tap(QStringLiteral("convertTokensButton"));
    journey.driver.advance(1000);
    journey.driver.tap(QStringLiteral("cancelButton"));
    journey.driver.advance(1000);
    EXPECT_TRUE(journey.calls.isEmpty());
    EXPECT_EQ(journey.profile()->token(), 12);

    // Confirmed: the amounts move once the server has answered, and the strip starts again. Two
    // tokens granted meanwhile and not yet shown stay the player's.
    journey.profile()->setLockedTokens(2);
    journey.driver.tap(QStringLiteral("convertTokensButton"));
    journey.driver.advance(1000);
    journey.driver.tap(QStringLiteral("convertButton"));
    journey.driver.advance(1000);
    EXPECT_EQ(journey.calls, QStringList({"convertTokenToCoin"}));
    // 12 tokens less the 3 converted leave 9, and the profile holds back the 2 locked ones, so it
    // shows 7. Unlocking them brings the count to 9, which is also what the server has.
    EXPECT_EQ(journey.profile()->token(), 9 - 2);
    journey.profile()->setLockedTokens(0);
    EXPECT_EQ(journey.profile()->token(), 9);
    EXPECT_EQ(journey.profile()->coin(), 1300);
    EXPECT_EQ(journey.driver.server().store().account(PLAYER)->tokens, 9);
    EXPECT_EQ(tab->tokenCount(), 1);

    // The server refuses (its tokens are gone meanwhile): nothing converts here either.
    auto account = *journey.driver.server().store().account(PLAYER);
    // Saved on the server without a profile reload, so the client still counts 9 tokens and lets
    // the question through. The refusal can then come only from the server.
    account.tokens = 0;
    journey.driver.server().store().save(account);
    journey.driver.tap(QStringLiteral("convertTokensButton"));
    journey.driver.advance(1000);
    journey.driver.tap(QStringLiteral("convertButton"));
    journey.driver.advance(2000);
    // Had the client moved the amounts before the answer, they would be wrong here. They stay at 9
    // and 1300 although the account on the server now holds no tokens.
    EXPECT_EQ(journey.profile()->token(), 9);
    EXPECT_EQ(journey.profile()->coin(), 1300);
    journey.expectNoProblems();
}

TEST(Store, ARefusedCoinPurchaseRunsOnlyTheFaultHandler) {
    StoreJourney journey;
    // The client believes in coins the server no longer holds.
    auto account = *journey.driver.server().store().account(PLAYER);
    // No profile reload follows, so the client's own count does not stop the purchase and the
    // request gets as far as the server.
    account.coins = 10;
    journey.driver.server().store().save(account);
    const qint32 coins = journey.profile()->coin();
    const qint32 keys = journey.profile()->keys();
    int results = 0;
    QList<qint32> faults;
    journey.bus().dispatch(std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_KEYS, 1, QStringLiteral("201"), [&](const Json&) { ++results; },
        [&](const ServiceFault& fault) {
            faults.append(fault.errorId);
            return QStringLiteral("Silent fail.");
        }));
    journey.driver.advance(3000);
    EXPECT_EQ(results, 0);
    // The ids are collected in a list, so this checks two things at once: the fault handler ran
    // exactly once, and it was given this error.
    EXPECT_EQ(faults, QList<qint32>({-401}));
    EXPECT_EQ(journey.profile()->coin(), coins);
    EXPECT_EQ(journey.profile()->keys(), keys);
}

TEST(Store, ACollectionItemIsRetriedNineTimesAndAlwaysForTheItemFirstChosen) {
    StoreJourney journey;
    // The postcard view's choice of item.
    const auto postcard = journey.driver.app().context().injector().get<IPostcardModel>();
    // The event dispatched below names no item; the purchase takes it from the postcard model. The
    // choice therefore has to be made before the event goes out.
    postcard->setSelectedCollectionItem(
        makeDTO<CollectionItemDTO>(Json{{"itemId", 3}, {"realCityId", "999999"}, {"price", 100}}));
    int results = 0;
    int faults = 0;
    journey.bus().dispatch(std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_COLLECTION_ITEM, -1, QStringLiteral("N/A"), [&](const Json&) { ++results; },
        [&](const ServiceFault&) {
            ++faults;
            return QString();
        }));
    // The player looks at another item while the purchase is being tried again.
    postcard->setSelectedCollectionItem(
        makeDTO<CollectionItemDTO>(Json{{"itemId", 7}, {"realCityId", "102"}, {"price", 100}}));
    // The server has no such city: every attempt fails.
    journey.driver.advance(10000);
    // Ten seconds are enough for all attempts to run out. Nine requests are sent, yet the caller
    // hears of a single fault, since a failed attempt is not reported while another is still to
    // follow.
    EXPECT_EQ(journey.bodies.size(), 9);
    for (const QByteArray& body : journey.bodies) EXPECT_TRUE(body.contains("\"999999\",3]")) << body.toStdString();
    EXPECT_EQ(results, 0);
    EXPECT_EQ(faults, 1);
}

TEST(Store, ThePowerUpBarBuysPowerUpsFromEightHundredCoinsAndCoinsBelow) {
    StoreJourney journey;
    journey.setBalances(799, 12);
    // Setting the balances has just recorded a profile request, which would spoil the check that
    // nothing is bought.
    journey.calls.clear();
    journey.bus().dispatchNew<BGameEvent>(BGameEvent::IN_GAME_POWER_UPS_PURCHASE);
    journey.driver.advance(500);
    // The fifth coin package, largest first, with money; no power-ups.
    EXPECT_EQ(journey.billing().pendingProduct(), QStringLiteral("coins-2500"));
    EXPECT_TRUE(journey.calls.isEmpty());
    // The pending coin purchase has to go before the second half, which expects the billing to be
    // empty.
    journey.billing().cancel();
    journey.driver.advance(1000);

    journey.setBalances(800, 12);
    journey.calls.clear();
    journey.bus().dispatchNew<BGameEvent>(BGameEvent::IN_GAME_POWER_UPS_PURCHASE);
    journey.driver.advance(500);
    // The second power-up package, 800 coins for 6.
    EXPECT_EQ(journey.calls, QStringList({"buyPowerUps"}));
    // The package costs all 800 coins, so having exactly the price is enough.
    EXPECT_EQ(journey.profile()->coin(), 0);
    EXPECT_TRUE(journey.billing().pendingProduct().isEmpty());
}

TEST(Store, APackageReloadEmptiesTheTabsAndTheNextShowingRefillsThem) {
    StoreJourney journey;
    journey.open(StoreComponent::COINS_TAB);
    EXPECT_EQ(journey.tiles(QStringLiteral("coinsTabComponent")).size(), 5u);
    auto* tab = qobject_cast<CoinsTabComponent*>(journey.item(QStringLiteral("coinsTabComponent")));
    ASSERT_NE(tab, nullptr);

    // A reload that brings one package fewer, while the tab shows.
    auto packageModel = journey.driver.app().context().injector().get<IPackageModel>();
    auto coins = packageModel->coinPackages();
    // Shortens the test's own copy of the list; the model sees it through the setter. The tab is
    // emptied once the update is dispatched.
    coins.pop_back();
    packageModel->setCoinPackages(coins);
    packageModel->dispatchModelUpdated();
    journey.driver.advance(200);
    EXPECT_FALSE(tab->hasPackages());

    // The tab does not refill while it stays open, so the store is hidden and shown again. The new
    // list of four then replaces the five tiles of before.
    journey.store()->setVisible(false);
    journey.open(StoreComponent::COINS_TAB);
    EXPECT_EQ(tab->packageCount(), 4);
    EXPECT_EQ(journey.tiles(QStringLiteral("coinsTabComponent")).size(), 4u);
    journey.expectNoProblems();
}

TEST(Store, TheStoreOpensOnTheNamedTabAndTheCloseButtonHidesIt) {
    StoreJourney journey;
    journey.open(StoreComponent::KEYS_TAB);
    ASSERT_TRUE(journey.store()->isVisible());
    EXPECT_EQ(journey.store()->selectedTab(), StoreComponent::KEYS_TAB);
    auto* background = qobject_cast<SymbolVisualElement*>(journey.item(QStringLiteral("backgroundElement")));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->frame().toInt(), 4);
    auto* keysButton = qobject_cast<BTabButton*>(journey.item(QStringLiteral("keysTabButton")));
    auto* coinsButton = qobject_cast<BTabButton*>(journey.item(QStringLiteral("coinsTabButton")));
    EXPECT_TRUE(keysButton->selected());
    EXPECT_FALSE(coinsButton->selected());
    EXPECT_FALSE(journey.item(QStringLiteral("coinsTabComponent"))->isVisible());

    // A name that is no tab changes nothing; two in one frame end on the last.
    journey.bus().dispatchNew<BGameEvent>(BGameEvent::DISPLAY_STORE_POPUP, QStringLiteral("noSuchTab"));
    journey.driver.advance(200);
    EXPECT_EQ(journey.store()->selectedTab(), StoreComponent::KEYS_TAB);
    // Both calls are made with no time passing between them, so the first switch is still waiting
    // when the second one replaces it.
    journey.store()->openTab(StoreComponent::TOKENS_TAB);
    journey.store()->openTab(StoreComponent::COINS_TAB);
    journey.driver.advance(200);
    EXPECT_EQ(journey.store()->selectedTab(), StoreComponent::COINS_TAB);

    journey.driver.tap(QStringLiteral("closeButton"));
    journey.driver.advance(200);
    EXPECT_FALSE(journey.store()->isVisible());
    // An event that names no tab shows the store on the one it was left on, here the coins.
    journey.bus().dispatchNew<BGameEvent>(BGameEvent::DISPLAY_STORE_POPUP);
    journey.driver.advance(200);
    EXPECT_TRUE(journey.store()->isVisible());
    EXPECT_EQ(journey.store()->selectedTab(), StoreComponent::COINS_TAB);
    journey.expectNoProblems();
}

// The store keeps no skin while hidden; the one made at the next showing stands on the tab it was
// left on until the switch, then shows the asked tab with its list, counts and tile backgrounds.
TEST(Store, AHiddenStoreHoldsNoSkinAndShowsAgainWhatItShowed) {
    StoreJourney journey;
    EXPECT_EQ(journey.store()->skin(), nullptr) << "not shown yet";
    // Set while the store has no skin, so no view is there to take the count. The tab has to pick
    // it up when it is made, which the check for 7 further down proves.
    journey.driver.app().context().injector().get<IPowerupModel>()->setDoubleDaubCount(7);
    journey.open(StoreComponent::POWER_UPS_TAB);
    const size_t powerUpTiles = journey.tiles(QStringLiteral("powerUpTabComponent")).size();
    EXPECT_GT(powerUpTiles, 0u);
    // Leaves the store on another tab than the one asked for later, so the old tab and the new one
    // can be told apart when it shows again.
    journey.open(StoreComponent::KEYS_TAB);
    const int keyPackages =
        qobject_cast<PackageTabComponent*>(journey.item(QStringLiteral("keysTabComponent")))->packageCount();
    EXPECT_GT(keyPackages, 0);

    journey.driver.tap(QStringLiteral("closeButton"));
    journey.driver.advance(200);
    EXPECT_EQ(journey.store()->skin(), nullptr);
    EXPECT_EQ(journey.item(QStringLiteral("keysTabComponent")), nullptr);

    // Time is deliberately not advanced here: the checks that follow look at the fresh skin before
    // the waiting switch runs, and it has to show the keys tab just as it was left.
    journey.bus().dispatchNew<BGameEvent>(BGameEvent::DISPLAY_STORE_POPUP, StoreComponent::POWER_UPS_TAB);
    ASSERT_NE(journey.store()->skin(), nullptr);
    EXPECT_TRUE(journey.item(QStringLiteral("keysTabComponent"))->isVisible()) << "the tab it was left on";
    EXPECT_FALSE(journey.item(QStringLiteral("coinsTabComponent"))->isVisible());
    EXPECT_TRUE(qobject_cast<BTabButton*>(journey.item(QStringLiteral("keysTabButton")))->selected());
    EXPECT_EQ(qobject_cast<SymbolVisualElement*>(journey.item(QStringLiteral("backgroundElement")))->frame().toInt(),
              4);
    EXPECT_EQ(qobject_cast<PackageTabComponent*>(journey.item(QStringLiteral("keysTabComponent")))->packageCount(),
              keyPackages);

    journey.driver.advance(500);
    EXPECT_FALSE(journey.item(QStringLiteral("keysTabComponent"))->isVisible());
    EXPECT_FALSE(qobject_cast<BTabButton*>(journey.item(QStringLiteral("keysTabButton")))->selected());
    auto* tab = qobject_cast<PowerupsTabComponent*>(journey.item(QStringLiteral("powerUpTabComponent")));
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->isVisible());
    EXPECT_EQ(tab->doubleDaubCount(), 7) << "the counts held before the skin was made";
    EXPECT_EQ(journey.tiles(QStringLiteral("powerUpTabComponent")).size(), powerUpTiles);
    int tilesWithBackground = 0;
    // Unlike the journey's own search for tiles, this walk does not ask for visibility, so hidden
    // tiles count as well. The exact total below also keeps the check from passing when no tile is
    // found.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (auto* tile = qobject_cast<PowerUpIR*>(item)) {
            auto* background = tile->part<SymbolVisualElement>(QStringLiteral("background"));
            EXPECT_TRUE(background && background->linkageName() == PowerUpIR::BACKGROUND);
            ++tilesWithBackground;
        }
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(tab);
    EXPECT_EQ(tilesWithBackground, 9);
    journey.expectNoProblems();
}

}  // namespace

namespace {

TEST(Store, TheStoresOwnModelStartsEmptyAndIsMappedOnce) {
    Driver driver;
    driver.start();
    auto& injector = driver.app().context().injector();
    const auto model = injector.get<IStoreModel>();
    // Two requests to the injector give the same object, so all who ask for the model share its
    // state.
    EXPECT_EQ(model, injector.get<IStoreModel>());
    EXPECT_EQ(model->sliderConvertValue(), 0);
    EXPECT_EQ(model->coinConvertValue(), 0);
    EXPECT_EQ(model->tokenConvertValue(), 0);
    EXPECT_TRUE(model->coinPackages().empty());
    EXPECT_TRUE(model->tokenPackages().empty());
    EXPECT_EQ(model->updateEventConstant(), ModelUpdateEvent::STORE_MODEL);
}

// Power-ups paid with money go through the promotion of that id; only a purchase that went
// through reaches the caller's result handler.
TEST(Store, PowerUpsPaidWithMoneyAnswerTheCallerOnlyWhenBought) {
    StoreJourney journey;
    int results = 0;
    const auto buy = [&] {
        auto event = std::make_shared<StoreEvent>(
            StoreEvent::PURCHASE_POWERUPS, 1, QStringLiteral("promo-city-pack"), [&](const Json&) { ++results; },
            [](const ServiceFault&) { return QString(); });
        // Has to be set before the event goes out, because this flag sends the purchase to the
        // billing instead of paying with coins. The id given in the event is then the product that
        // waits there.
        event->useCurrency = true;
        journey.bus().dispatch(event);
        journey.driver.advance(100);
        EXPECT_EQ(journey.billing().pendingProduct(), QStringLiteral("promo-city-pack"));
    };
    buy();
    journey.driver.tap(QStringLiteral("sheetCancelButton"));
    journey.driver.advance(2000);
    // The counter runs on through both purchases. It is 0 after the cancel and 1 after the
    // confirmation, so the cancelled one did not answer late either.
    EXPECT_EQ(results, 0) << "a cancelled purchase is no success";
    buy();
    journey.billing().confirm();
    journey.driver.advance(3000);
    EXPECT_EQ(results, 1);
    journey.expectNoProblems();
}

}  // namespace
