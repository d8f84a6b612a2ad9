// The power-ups and boosts tabs on the running application, against the dev server: a tap on a
// tile buys through the server (coins for power-ups, the billing sheet for boosts) and the new
// balances come back to the tab; a running boost counts down to the end the profile gave; the
// coin shortfall goes straight to billing; the purchase success popup.

#include "support/Driver.h"
#include "support/Finger.h"
#include "support/Languages.h"
#include "support/LocaleShots.h"
#include "support/Welcome.h"

#include "core/contracts/IBoostsModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/ModelUpdateEvent.h"
#include "core/events/PostcardEvent.h"
#include "core/events/PurchaseResultEvent.h"
#include "core/events/StoreEvent.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/StorePackageDTO.h"
#include "devserver/lib/DevServer.h"
#include "devserver/lib/Store.h"
#include "features/store/commands/StoreCommands.h"
#include "features/store/views/BoostsTab.h"
#include "features/store/views/PackageTabs.h"
#include "features/store/views/PowerupsTab.h"
#include "features/store/views/StoreComponent.h"
#include "platform/extensions/Billing.h"
#include "ui/MainViewManager.h"
#include "ui/labels/PaintedLabel.h"
#include "ui/popups/PopupComponent.h"
#include "ui/popups/PopupQueue.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <algorithm>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Adds an item before its children and goes through the children in childItems() order, so the
// result keeps the order of the item tree. Hidden items are included. A null item adds nothing, so
// the result of a failed lookup can be passed straight in.
template <class T>
void collect(QQuickItem* item, std::vector<T*>& found) {
    if (!item) return;
    if (auto* typed = qobject_cast<T*>(item)) found.push_back(typed);
    for (QQuickItem* child : item->childItems()) collect(child, found);
}

// Starts with the root itself, which is part of the result if it has the right type.
template <class T>
std::vector<T*> all(QQuickItem* root) {
    std::vector<T*> found;
    collect(root, found);
    return found;
}

// Returns the first match, parents before children, whether it is visible or not. A null root
// gives null, so lookups can be nested and the result checked once at the end.
QQuickItem* named(QQuickItem* root, const QString& name) {
    if (!root) return nullptr;
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* hit = named(child, name)) return hit;
    return nullptr;
}

// The item that a press at a scene point reaches first: the topmost visible one under it that takes
// presses.
QQuickItem* pressTarget(QQuickItem* item, QPointF scenePoint) {
    // A hidden or disabled item rules out everything below it too, so its children are not
    // visited.
    if (!item || !item->isVisible() || !item->isEnabled()) return nullptr;
    QList<QQuickItem*> children = item->childItems();
    // The sort has to be stable: among equal z the later child lies on top. Children a, b, c with
    // z 0, 1, 0 sort to a, c, b, and the reversed walk then tries b, c, a.
    std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (QQuickItem* hit = pressTarget(*it, scenePoint)) return hit;
    const bool inside = item->contains(item->mapFromScene(scenePoint));
    // Reached when no child took the point. An item that accepts no mouse button lets the press
    // through, and the search goes on with what lies beneath it.
    return inside && item->acceptedMouseButtons() != Qt::NoButton ? item : nullptr;
}

// Fixture for the store on a running application. The constructor only chooses the layout;
// startLoggedIn() has to come first in a test, as it sets the server and signs in the player whom
// account() looks up. After that a test opens a tab, taps its tiles and compares three sides: the
// server's account, the client's models and the tiles. Time moves only through driver.advance(),
// so each step waits as long as its effect needs.
class StoreTabs : public ::testing::Test {
protected:
    explicit StoreTabs(FormFactor form = FormFactor::Tablet) : driver(form) {}

    void startLoggedIn() {
        // The dev server is put in place before the application starts, so that the start-up calls
        // already go to it.
        server = &driver.useDevServer();
        driver.start();
        driver.advance(2000);
        driver.tap(QStringLiteral("guestButton"));
        driver.advance(100);
        // The name is written to the field's property directly instead of being typed key by key.
        driver.find(QStringLiteral("userName"))->setProperty("text", QStringLiteral("Ann_1"));
        driver.advance(0);
        driver.tap(QStringLiteral("loginButton"));
        driver.advance(10000);
        // The day's bonus greets a new player first.
        driver.tap(QStringLiteral("collectButton"));
        driver.advance(3000);
        closeWelcome(driver);
    }
    template <class T>
    std::shared_ptr<T> get() {
        return driver.app().context().injector().get<T>();
    }
    // Gives access to the pending product and to confirming or cancelling it. The cast throws
    // std::bad_cast if the application is bound to another kind of billing.
    DesktopBilling& billing() { return dynamic_cast<DesktopBilling&>(*get<Billing>()); }
    // Returns a copy of the server's record as it is now, so it has to be called again after a
    // purchase to see the new balances. It needs a signed-in player, because the lookup result is
    // used without a check.
    devserver::Account account() { return *server->store().account(get<IProfileModel>()->userId().toLongLong()); }
    // Taps the middle of the item in scene coordinates. A failed assertion leaves only this
    // helper, not the test that called it: the failure is recorded and the caller goes on with its
    // next line.
    void tapCentre(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        driver.tapAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    }
    // Takes one of the static show functions of MainViewManager and gives the tab half a second to
    // appear.
    void open(void (*show)(bool)) {
        show(false);
        driver.advance(500);
    }
    // Looks the tiles up anew on each call, so the result is right even after the packages were
    // reloaded. Without a boosts tab it is empty.
    std::vector<BaseBoostsPackageIR*> boostTiles() {
        return all<BaseBoostsPackageIR>(driver.find(QStringLiteral("boostsTabComponent")));
    }
    // Finds a tile by the id of its package and passes over tiles that have none yet. The result
    // is null if no tile matches.
    BaseBoostsPackageIR* boostTile(const QString& id) {
        for (auto* tile : boostTiles())
            if (tile->package() && tile->package()->id == id) return tile;
        return nullptr;
    }
    // Buys through the payment sheet as a player would: tap the price, then confirm. The pending
    // product is checked before confirming, so that a wrong or missing purchase is reported here
    // and not as a puzzling balance later. The three seconds after it cover the server's answer
    // and the profile that brings the boost back to the tiles.
    void buyBoost(const QString& id) {
        tapCentre(named(boostTile(id), QStringLiteral("priceButton")));
        driver.advance(100);
        ASSERT_EQ(billing().pendingProduct(), id);
        billing().confirm();
        driver.advance(3000);
    }

    Driver driver;
    // Set by startLoggedIn() and null before that. The driver hands it out by reference, so the
    // fixture must not delete it.
    devserver::DevServer* server = nullptr;
};

TEST_F(StoreTabs, PowerUpsBoughtFromTheTabReachTheServerAndComeBackAsCounts) {
    startLoggedIn();
    open(&MainViewManager::showStorePowerups);
    auto* tab = qobject_cast<PowerupsTabComponent*>(driver.find(QStringLiteral("powerUpTabComponent")));
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isVisible());
    const auto tiles = all<PowerUpsPackageIR>(tab);
    ASSERT_GE(tiles.size(), 2u);
    // Last package of the catalogue first, the picture by position.
    const auto catalogue = get<IPackageModel>()->powerupPackages();
    // The tab lists the packages in reverse, but the pictures are numbered from the top, so the
    // last package of the catalogue gets picture 0.
    EXPECT_EQ(tiles[0]->package(), catalogue.back());
    EXPECT_EQ(tiles[0]->iconLinkageName(), QStringLiteral("BStorePackagePowerUps0"));
    const auto package = tiles[0]->package();
    const qint32 coinsBefore = get<IProfileModel>()->coin();
    // Adds up the power-ups of every kind in an account. A package spreads its power-ups over
    // kinds, so the total is what can be compared with its powerUps().
    const auto ownedBy = [](const devserver::Account& held) {
        int total = 0;
        for (const auto& kind : held.powerUps) total += kind.get<int>();
        return total;
    };
    const int ownedBefore = ownedBy(account());
    // The player must be able to pay. With too few coins the same tap would lead to billing
    // instead, as the next test shows.
    ASSERT_GE(coinsBefore, package->coinsPrice);

    tapCentre(named(tiles[0], QStringLiteral("buyButton")));
    driver.advance(3000);

    EXPECT_EQ(ownedBy(account()), ownedBefore + package->powerUps());
    // The price is checked on the server's account first and then on the client's profile, so a
    // balance changed on one side only is noticed.
    EXPECT_EQ(account().coins, coinsBefore - package->coinsPrice);
    EXPECT_EQ(get<IProfileModel>()->coin(), coinsBefore - package->coinsPrice);
    // The sum of the tab's nine counters has to equal the server's total, whichever kinds the
    // package contained.
    const int shown = tab->singleDaubCount() + tab->doubleDaubCount() + tab->instantWinCount() + tab->coinCount() +
                      tab->treasureChestCount() + tab->doubleXPCount() + tab->doublePayoutCount() +
                      tab->nextThreeBallsCount() + tab->superChargedCount();
    EXPECT_EQ(shown, ownedBefore + package->powerUps());
    // The row of kinds follows the counts.
    const auto kinds = all<PowerUpIR>(tab);
    ASSERT_EQ(kinds.size(), 9u);
    EXPECT_EQ(kinds[0]->type(), 1010);
    EXPECT_EQ(kinds[0]->count(), tab->singleDaubCount());
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

TEST_F(StoreTabs, ACoinShortfallGoesStraightToBillingForTheSmallestCoveringPackage) {
    startLoggedIn();
    open(&MainViewManager::showStorePowerups);
    auto* tab = driver.find(QStringLiteral("powerUpTabComponent"));
    const auto tiles = all<PowerUpsPackageIR>(tab);
    ASSERT_FALSE(tiles.empty());
    const auto package = tiles[0]->package();
    // One coin short is the tightest case. Only the client's balance is changed here, which is
    // enough to choose the path to billing.
    get<IProfileModel>()->setCoin(package->coinsPrice - 1);

    tapCentre(named(tiles[0], QStringLiteral("buyButton")));
    driver.advance(100);

    // The package is looked up for the full price, not for the one coin that is missing, so it has
    // to hold at least the price of the power-ups.
    const auto covering = get<ICurrencyModel>()->getNextCoinPackage(package->coinsPrice);
    ASSERT_NE(covering, nullptr);
    EXPECT_GE(covering->coins(), package->coinsPrice);
    EXPECT_EQ(billing().pendingProduct(), covering->id);
    EXPECT_EQ(get<PopupQueue>()->currentPopup(), nullptr) << "no popup, only the payment sheet";
    // Cancelling reports a problem with this text, so it is announced to the driver before the
    // cancel.
    driver.expectProblem(QStringLiteral("User canceled"));
    billing().cancel();
    driver.advance(1000);
}

TEST_F(StoreTabs, ABoostBoughtFromTheTabRunsAndItsTilesFollow) {
    startLoggedIn();
    open(&MainViewManager::showStoreBoosts);
    auto* tab = qobject_cast<BoostsTabComponent*>(driver.find(QStringLiteral("boostsTabComponent")));
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isVisible());
    ASSERT_EQ(boostTiles().size(), 3u);
    // Before any purchase, the tiles are in their normal state and show no time, which makes the
    // changes below a result of the purchase.
    for (auto* tile : boostTiles()) {
        EXPECT_EQ(tile->currentSkinState(), BaseBoostsPackageIR::NORMAL_STATE);
        EXPECT_TRUE(tile->timeLeftText().isEmpty());
    }
    // The pointer is kept across the purchase, so the checks below also show that the tile is
    // updated in place rather than replaced.
    auto* three = boostTile(QStringLiteral("boost-daub-alert-3"));
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->costText(), QStringLiteral("$0.99"));
    EXPECT_EQ(three->iconLinkageName(), QStringLiteral("BStorePackageBoosts_2050_0"));

    buyBoost(QStringLiteral("boost-daub-alert-3"));

    // The server runs it; the profile brought it back to the tiles.
    const Json boosts = server->store().runningBoosts(account().id, server->clock().now());
    ASSERT_TRUE(boosts.contains("2050"));
    // The server keys running boosts by type, here 2050, and the rate is the 3 of the package that
    // was bought.
    EXPECT_EQ(boosts["2050"].value("rate", 0), 3);
    // Nothing is left as owned in billing, so the purchase has been used up and the same boost can
    // be sold again.
    EXPECT_TRUE(billing().owned().isEmpty());
    EXPECT_TRUE(get<IBoostsModel>()->isDaubAlertActive());
    EXPECT_EQ(three->currentSkinState(), BaseBoostsPackageIR::ACTIVE_STATE);
    EXPECT_TRUE(three->countdownRunning());
    EXPECT_TRUE(three->timeLeftText().startsWith(QStringLiteral("In use:\n"))) << three->timeLeftText().toStdString();
    // The same type at another rate: only the tile with the running rate turns active, and the
    // tile for 10 stays on offer.
    auto* ten = boostTile(QStringLiteral("boost-daub-alert-10"));
    EXPECT_EQ(ten->currentSkinState(), BaseBoostsPackageIR::NORMAL_STATE);
    EXPECT_EQ(boostTile(QStringLiteral("boost-auto-bingo-1"))->currentSkinState(), BaseBoostsPackageIR::NORMAL_STATE);

    // A higher rate asks first; cancelling buys nothing.
    tapCentre(named(ten, QStringLiteral("priceButton")));
    driver.advance(100);
    EXPECT_TRUE(PopupComponent::instance()->isShowing());
    // While the question is open, nothing has reached billing yet.
    EXPECT_TRUE(billing().pendingProduct().isEmpty());
    PopupComponent::instance()->close();
    driver.advance(100);

    // Auto-bingo: every auto-bingo tile active, the daub alert's unchanged.
    buyBoost(QStringLiteral("boost-auto-bingo-1"));
    EXPECT_EQ(boostTile(QStringLiteral("boost-auto-bingo-1"))->currentSkinState(), BaseBoostsPackageIR::ACTIVE_STATE);
    // The two types run side by side: starting auto-bingo must not reset the daub alert's tile.
    EXPECT_EQ(boostTile(QStringLiteral("boost-daub-alert-3"))->currentSkinState(), BaseBoostsPackageIR::ACTIVE_STATE);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

TEST_F(StoreTabs, ARunningBoostCountsDownToTheEndTheProfileGaveEvenOnATileFilledLater) {
    startLoggedIn();
    open(&MainViewManager::showStoreBoosts);
    buyBoost(QStringLiteral("boost-auto-bingo-1"));
    // The text right after the purchase is kept, because a countdown that wrongly started over on
    // the new tile would show it again.
    const QString first = boostTile(QStringLiteral("boost-auto-bingo-1"))->timeLeftText();
    ASSERT_FALSE(first.isEmpty());

    // A minute on, the packages reload: the new tile counts to the same end, not a minute more.
    driver.advance(60000);
    const QString later = boostTile(QStringLiteral("boost-auto-bingo-1"))->timeLeftText();
    EXPECT_NE(later, first);
    // The packages are reloaded while another tab is in front, and the boosts tab is opened only
    // afterwards, so its tile is filled long after the boost began.
    MainViewManager::showStoreComponent(StoreComponent::COINS_TAB);
    driver.advance(100);
    driver.app().context().bus().dispatch(std::make_shared<ModelUpdateEvent>(ModelUpdateEvent::PACKAGE_MODEL));
    open(&MainViewManager::showStoreBoosts);
    auto* fresh = boostTile(QStringLiteral("boost-auto-bingo-1"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->currentSkinState(), BaseBoostsPackageIR::ACTIVE_STATE);
    // Compared without the last character. Between the two readings the driver has moved on by 100
    // + 500 ms, while the rest of the text has to agree.
    EXPECT_EQ(fresh->timeLeftText().left(later.size() - 1), later.left(later.size() - 1));
    EXPECT_NE(fresh->timeLeftText(), first);
}

TEST_F(StoreTabs, APressOnTheStoresBackdropStaysInTheStore) {
    startLoggedIn();
    open(&MainViewManager::showStoreBoosts);
    auto stores = all<StoreComponent>(driver.window()->contentItem());
    // Exactly one store is expected in the window, so that the points below are measured on the
    // one on show.
    ASSERT_EQ(stores.size(), 1u);
    StoreComponent* store = stores.front();
    // The margin below the pages and beside them: the lobby lies beneath.
    for (QPointF local : {QPointF(store->width() / 2, store->height() - 5), QPointF(6, store->height() / 2)}) {
        QQuickItem* target = pressTarget(driver.window()->contentItem(), store->mapToScene(local));
        ASSERT_NE(target, nullptr);
        // The item reached has to lie inside the store. An item of the lobby there would mean that
        // the press goes through the backdrop.
        EXPECT_TRUE(store->isAncestorOf(target)) << target->metaObject()->className();
    }
}

// A code of 0, or no code at all, counts as success, and the sign of any other code makes no
// difference. A message alone is enough for a failure, and so is a code nested in an error object.
TEST(NotEnoughCoinsAnswer, AnyNonZeroCodeOrAMessageIsAFailure) {
    struct Row {
        const char* answer;
        bool fails;
    };
    for (const Row& row : {Row{R"({"orderId":"1"})", false}, Row{R"({"error_code":0})", false},
                           Row{R"({"error_code":-1005})", true}, Row{R"({"error_code":7})", true},
                           Row{R"({"error_message":"cancelled"})", true}, Row{R"({"error":{"code":3}})", true}}) {
        EXPECT_EQ(NotEnoughCoinsPopupCommand::failureOf(Json::parse(row.answer)).has_value(), row.fails) << row.answer;
    }
}

TEST_F(StoreTabs, AnAmountNoPackageCoversCallsTheFaultAndStartsNoPurchase) {
    startLoggedIn();
    int faults = 0;
    int results = 0;
    // A billion coins is more than any package holds. The event carries both callbacks, and
    // exactly one of them may run: the fault, once. Both write to local counters by reference, so
    // the wait below has to come before the test ends.
    driver.app().context().bus().dispatch(std::make_shared<StoreEvent>(
        StoreEvent::NOT_ENOUGH_COINS, 1000000000, QString(), [&](const Json&) { ++results; },
        [&](const ServiceFault&) {
            ++faults;
            return QString();
        }));
    driver.advance(1000);
    EXPECT_EQ(faults, 1);
    EXPECT_EQ(results, 0);
    EXPECT_TRUE(billing().pendingProduct().isEmpty());
    driver.expectProblem(QStringLiteral("No coin package covers"));
}

// What a coins or tokens tile gives beyond its price reads as each language says it, agreeing with
// the coins' or the tokens' word, and is written again on a change of language.
TEST_F(StoreTabs, ATilesExtraReadsAsEachLanguageSaysIt) {
    startLoggedIn();
    struct Case {
        const char* locale;
        const char* coins;   // the 30,000 coins that 80,000 for $49.99 gives beyond the rate
        const char* tokens;  // the 100 tokens that 300 for $19.99 gives beyond it
    };
    // The expected texts differ in more than the words. French and Russian group with a no-break
    // space, Spanish and Portuguese with a dot. French also agrees in gender: "gratuites" for the
    // coins, "gratuits" for the tokens.
    const Case cases[] = {
        {"en_US", "30,000 free!", "100 free!"},
        {"fr_FR", "30\u00a0000 gratuites\u00a0!", "100 gratuits\u00a0!"},
        {"ru_RU", "30\u00a0000 в подарок!", "100 в подарок!"},
        {"es_ES", "¡30.000 gratis!", "¡100 gratis!"},
        {"pt_BR", "30.000 grátis!", "100 grátis!"},
    };
    // Each tab names its package and, through a pointer to member, the column of the table to
    // compare with, so one loop serves both tabs.
    const struct {
        const char *tab, *package;
        const char* Case::*text;
    } tabs[] = {{"coinsTab", "coins-80000", &Case::coins}, {"tokensTab", "tokens-300", &Case::tokens}};
    for (const auto& tab : tabs) {
        // The loop over the languages ends in Portuguese, so the second tab is put back to English
        // before it is opened.
        driver.useLocale(QStringLiteral("en_US"));
        MainViewManager::showStoreComponent(QString::fromLatin1(tab.tab));
        driver.advance(1000);
        CurrencyPackageIR* tile = nullptr;
        // The search covers the whole window, so hidden tiles are passed over and only the one on
        // show is taken.
        for (auto* each : all<CurrencyPackageIR>(driver.window()->contentItem()))
            if (each->isVisible() && each->package() && each->package()->id == QLatin1String(tab.package)) tile = each;
        ASSERT_NE(tile, nullptr) << tab.package;
        for (const Case& c : cases) {
            driver.useLocale(QString::fromLatin1(c.locale));
            // The tile was looked up once, before the languages change. A text written only when
            // the tile is made would still be English here.
            EXPECT_EQ(tile->freeText(), QString::fromUtf8(c.*tab.text)) << tab.package << " " << c.locale;
        }
    }
    driver.useLocale(QStringLiteral("en_US"));
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

TEST_F(StoreTabs, TheSuccessPopupShowsWhatWasBoughtAndItsCloseEndsTheBuyingStateOnce) {
    startLoggedIn();
    int ended = 0;
    // Listens before the first result is sent, so the single end counted at the bottom also shows
    // that the error result did not end the buying state.
    auto listener = driver.app().context().bus().on(PostcardEvent::END_BUYING_STATE, [&](const EventPtr&) { ++ended; });
    driver.app().context().bus().dispatch(
        std::make_shared<PurchaseResultEvent>(PurchaseResultEvent::ERROR, QStringLiteral("No"), 1));
    driver.advance(500);
    // An error result must not open the success popup.
    EXPECT_EQ(driver.find(QStringLiteral("purchasedElement")), nullptr);
    driver.app().context().bus().dispatch(std::make_shared<PurchaseResultEvent>(
        PurchaseResultEvent::SUCCESS, QStringLiteral("Coins bought"), 2500, QStringLiteral("BCoinsIcon")));
    driver.advance(500);
    ASSERT_NE(driver.find(QStringLiteral("purchasedElement")), nullptr);
    EXPECT_EQ(driver.find(QStringLiteral("amountLabel"))->property("text").toString(), QStringLiteral("2,500"));
    driver.useLocale(QStringLiteral("fr_FR"));
    // The popup is still open when the language changes, and its amount is written again with the
    // French no-break space.
    EXPECT_EQ(driver.find(QStringLiteral("amountLabel"))->property("text").toString(), QStringLiteral("2\u00a0500"));
    driver.useLocale(QStringLiteral("en_US"));
    driver.tap(QStringLiteral("okButton"));
    driver.advance(500);
    EXPECT_EQ(driver.find(QStringLiteral("purchasedElement")), nullptr);
    EXPECT_EQ(ended, 1);
}

// On the phone a running boost's time left reads at 12 px or more on its tile in every language,
// in its longest form (days, hours and minutes) and in its daily one, the time on a line of its own;
// the tab around it keeps the phone's floor too.
class PhoneBoostsTab : public StoreTabs {
protected:
    PhoneBoostsTab() : StoreTabs(FormFactor::Phone) {}
};

TEST_F(PhoneBoostsTab, ARunningBoostsTimeLeftReadsInEachLanguage) {
    startLoggedIn();
    open(&MainViewManager::showStoreBoosts);
    // One boost of each type, so that both forms of the time left are on the tab at once.
    buyBoost(QStringLiteral("boost-daub-alert-10"));
    buyBoost(QStringLiteral("boost-auto-bingo-1"));
    for (const QString& locale : gameLocales()) {
        driver.switchLanguage(locale, QStringLiteral("the boosts tab in ") + locale);
        for (const char* id : {"boost-daub-alert-10", "boost-auto-bingo-1"}) {
            auto* label =
                qobject_cast<PaintedLabel*>(named(boostTile(QString::fromLatin1(id)), QStringLiteral("timerLabel")));
            ASSERT_NE(label, nullptr) << id;
            ASSERT_TRUE(label->isVisible()) << id;
            const QString shown = label->shownText().trimmed();
            const std::string where = locale.toStdString() + ", " + id + ": \"" + shown.toStdString() + "\"";
            // 12 px, less a hundredth for rounding in the scaled size.
            EXPECT_GE(shownPixelSize(label), 11.99) << where;
            // The caption above, the time whole below it.
            const QStringList lines = shown.split(u'\n');
            EXPECT_EQ(lines.size(), 2) << where;
            // At least two pairs of a number and a unit must follow each other: "3d 4h" passes,
            // "45m" alone or a line broken in the middle of the time does not.
            EXPECT_TRUE(lines.last().contains(QRegularExpression(QStringLiteral("^\\d+\\D+(\\d+\\D+)+$")))) << where;
        }
    }
    // The tab is passed as a function, so it can be looked up afresh instead of held as a pointer.
    expectReadableAndPressableInLanguages(
        driver, [this] { return driver.find(QStringLiteral("boostsTabComponent")); }, "the boosts tab");
}

// The boosts tab's title and its two notes lie inside the store's inner panel, clear of its border.
void expectTheBoostsNotesInsideThePanel(Driver& driver, FormFactor form, const std::string& where) {
    QQuickItem* panel = driver.find(QStringLiteral("contentPanel"));
    QQuickItem* tab = driver.find(QStringLiteral("boostsTabComponent"));
    // A failure here leaves only this function, and the calling test goes on.
    ASSERT_TRUE(panel && tab) << where;
    // Moved in by 2 px on each side to stay clear of the border. Both rectangles are in scene
    // coordinates, so they can be compared directly.
    const QRectF inside = panel->mapRectToScene(panel->boundingRect()).adjusted(2, 2, -2, -2);
    for (const char* name : {"purchaseHeaderLabel", "coinsCanLabel", "noAdsLabel"}) {
        auto* label = qobject_cast<PaintedLabel*>(named(tab, QString::fromLatin1(name)));
        ASSERT_NE(label, nullptr) << where << ", " << name;
        const QRectF ink = inkOf(label);
        EXPECT_TRUE(inside.contains(ink))
            << where << ", \"" << label->text().toStdString() << "\" from (" << ink.left() << ", " << ink.top()
            << ") to (" << ink.right() << ", " << ink.bottom() << ") in a panel from (" << inside.left() << ", "
            << inside.top() << ") to (" << inside.right() << ", " << inside.bottom() << ")";
    }
    // The notes and a running boost's time left read at 12 px or more on the phone and at look.png's
    // smallest captions, 13 px, on the tablet. The phone's two notes read alike at their whole 14 px,
    // none shrunk to the floor beside the other.
    const double floor = form == FormFactor::Phone ? 11.99 : 12.99;
    std::vector<QQuickItem*> small{named(tab, QStringLiteral("coinsCanLabel")),
                                   named(tab, QStringLiteral("noAdsLabel"))};
    if (form == FormFactor::Phone) {
        for (QQuickItem* note : small)
            EXPECT_GE(shownPixelSize(note), 13.99)
                << where << ", the phone's note \"" << note->property("text").toString().toStdString() << "\" at "
                << shownPixelSize(note) << " px";
    }
    // Adds the visible timer labels to the two notes. It is a std::function because the lambda
    // calls itself by name.
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->objectName() == QStringLiteral("timerLabel") && item->isVisible()) small.push_back(item);
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(tab);
    // The two notes and at least one timer. A boost therefore has to be running before this
    // function is called, and both of its callers buy one first.
    EXPECT_GE(small.size(), 3u) << where << ": no running boost's time";
    for (QQuickItem* label : small)
        EXPECT_GE(shownPixelSize(label), floor) << where << ", \"" << label->property("text").toString().toStdString()
                                                << "\" at " << shownPixelSize(label) << " px";
}

// Pictures of the two tabs and of the success popup, on both layouts.
class ShotsStoreTabs : public StoreTabs, public ::testing::WithParamInterface<FormFactor> {
protected:
    // The layout is taken from the test's parameter while the fixture is built, since the driver
    // gets it in its constructor.
    ShotsStoreTabs() : StoreTabs(GetParam()) {}
};

TEST_P(ShotsStoreTabs, PowerUpsBoostsAndSuccess) {
    startLoggedIn();
    open(&MainViewManager::showStorePowerups);
    driver.shot(QStringLiteral("store-power-ups"));
    open(&MainViewManager::showStoreBoosts);
    // Bought before the picture, so that it shows a countdown, and needed by the check of the
    // notes below.
    buyBoost(QStringLiteral("boost-daub-alert-3"));
    driver.shot(QStringLiteral("store-boosts"));
    expectTheBoostsNotesInsideThePanel(driver, GetParam(), "in English");
    driver.app().context().bus().dispatch(std::make_shared<PurchaseResultEvent>(
        PurchaseResultEvent::SUCCESS, QStringLiteral("Daub alert"), 3, QStringLiteral("BStorePackageBoosts_2050_0")));
    driver.advance(1000);
    driver.shot(QStringLiteral("purchase-success"));
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsStoreTabs, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

class ShotsStoreLocales : public StoreTabs, public ::testing::WithParamInterface<LocaleShot> {
protected:
    ShotsStoreLocales() : StoreTabs(GetParam().formFactor) {}
};

TEST_P(ShotsStoreLocales, EveryTabInTheLongerLanguages) {
    startLoggedIn();
    // The language is changed after signing in, so the sign-in steps run the same way for each
    // picture.
    driver.useLocale(QString::fromLatin1(GetParam().locale));
    MainViewManager::showStoreComponent(QStringLiteral("coinsTab"));
    driver.advance(1000);
    driver.shot(GetParam().named("store-coins"));
    // On tablets the converter's "you get" reads at its own size in every language, as large as the
    // rate above it, the slider making room for it.
    if (GetParam().formFactor == FormFactor::Tablet) {
        auto* label = qobject_cast<PaintedLabel*>(driver.find(QStringLiteral("coinsCanLabel")));
        ASSERT_NE(label, nullptr);
        // Equal sizes mean that the label was not shrunk to fit its room.
        EXPECT_EQ(label->shownFontSize(), label->fontSize()) << label->text().toStdString();
    }
    MainViewManager::showStoreComponent(QStringLiteral("tokensTab"));
    driver.advance(1000);
    driver.shot(GetParam().named("store-tokens"));
    open(&MainViewManager::showStoreKeys);
    driver.shot(GetParam().named("store-keys"));
    open(&MainViewManager::showStorePowerups);
    driver.shot(GetParam().named("store-power-ups"));
    open(&MainViewManager::showStoreBoosts);
    // A running boost, so that its tile counts down in the language.
    buyBoost(QStringLiteral("boost-daub-alert-3"));
    driver.shot(GetParam().named("store-boosts"));
    expectTheBoostsNotesInsideThePanel(driver, GetParam().formFactor, GetParam().locale);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}
// One test for each pair of layout and language that localeShots() lists, named after the pair.
INSTANTIATE_TEST_SUITE_P(Shots, ShotsStoreLocales, localeShots(), localeShotName);

}  // namespace
