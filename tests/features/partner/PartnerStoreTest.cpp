// The store of the partner-currency edition on the dev server: the coin, token and boost tiles priced in
// the partner currency, the extra they give counted at its standard rates, the partner packages
// loaded after login, and a tile's shortfall offering the smallest of them that covers it. The
// partner's balance request has no protocol of ours: the test answers it by hand.

#include "support/Driver.h"
#include "support/ServerHttp.h"
#include "support/Welcome.h"

#include "core/config/BuildConstants.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/IThirdPartyCurrencyModel.h"
#include "core/contracts/IThirdPartyCurrencyUtil.h"
#include "core/events/BGameEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/records/CurrencyPackageDTO.h"
#include "features/partner/models/ThirdPartyCurrencyUtil.h"
#include "features/partner/views/PartnerPrice.h"
#include "features/partner/views/PartnerViews.h"
#include "features/store/views/BoostsTab.h"
#include "features/store/views/PackageTabs.h"
#include "features/store/views/StoreComponent.h"
#include "ui/Stage.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <tuple>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Starts from the shipped switches and changes just the three partner settings, so in other
// respects the edition under test behaves like the shipped one.
BuildSwitches partnerBuild() {
    BuildSwitches switches = BuildSwitches::shipped();
    switches.features.hasThirdPartyCurrency = true;
    // Tiles show the initials of this name, so the TC in the price texts expected below depends on
    // it.
    switches.features.thirdPartyCurrencyName = QStringLiteral("Tavlo Coins");
    // The dev server lists the partner currency's packages under this group.
    switches.features.thirdPartyCurrencyID = QStringLiteral("tavlo-coins");
    return switches;
}

class PartnerStore {
public:
    // The override is built before the driver, so the app already starts with the partner
    // switches. The request handler holds a reference to the server that the driver handed out,
    // and the balance listener captures this object, so neither may be used once the fixture is
    // gone.
    explicit PartnerStore(FormFactor formFactor) : on(partnerBuild()), driver(formFactor) {
        auto& server = driver.useDevServer();
        driver.http().setHandler([&server](const HttpRequest& request) { return answerFromServer(server, request); });
        driver.start();
        // Listening begins before the sign-in, so a balance request made during login would be
        // kept as well; answerBalance therefore takes the latest one.
        balanceHook = bus().on(ServiceEvent::GET_THIRDPARTY_CURRENCY_BALANCE, [this](const EventPtr& event) {
            balanceAsks.push_back(std::static_pointer_cast<ServiceEvent>(event));
        });
        signInAsNewGuest(driver, QStringLiteral("Ann_1"));
        // A player signed in through the partner: no upgrade prompt before a price.
        injector().get<IProfileModel>()->setIsTavloUser(true);
    }

    Injector& injector() { return driver.app().context().injector(); }
    Bus& bus() { return driver.app().context().bus(); }
    // Null when the stage has no store component, which is why the tile searches below test it
    // before walking.
    StoreComponent* store() {
        return driver.app().stage()->screens()->findChild<StoreComponent*>(QStringLiteral("storeComponent"));
    }
    // Serves both to open the store and to change tabs in an open one. The second of driver time
    // has to pass before the tiles are read.
    void open(const QString& tab) {
        bus().dispatchNew<BGameEvent>(BGameEvent::DISPLAY_STORE_POPUP, tab);
        driver.advance(1000);
    }
    // The visible tiles of the open tab, by position.
    std::map<int, CurrencyPackageIR*> tiles(const QString& tab) {
        // Keyed by position, so two tiles claiming the same place would leave one entry and show
        // up as a wrong size. Indexing the result with an absent place inserts a null pointer, so
        // tests check size or count first.
        std::map<int, CurrencyPackageIR*> found;
        // A std::function rather than a plain lambda, because the walk has to call itself by name.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            // An item counts if it is a tile, is visible together with its ancestors, and has a
            // package; an unfilled tile is passed over.
            if (auto* tile = qobject_cast<CurrencyPackageIR*>(item); tile && tile->isVisible() && tile->package())
                found[tile->itemIndex()] = tile;
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        // Depth-first search for the tab, stopping at the first item with that name. The return
        // type must be written out, as a pointer and nullptr would not deduce to one type.
        std::function<QQuickItem*(QQuickItem*)> named = [&](QQuickItem* at) -> QQuickItem* {
            if (at->objectName() == tab) return at;
            for (QQuickItem* child : at->childItems())
                if (QQuickItem* hit = named(child)) return hit;
            return nullptr;
        };
        // Without a store or a tab of that name the map stays empty, so the caller's size check
        // fails instead of a null item being walked.
        if (QQuickItem* component = store() ? named(store()) : nullptr) walk(component);
        return found;
    }
    // The boost tiles on show, by package id.
    std::map<QString, BaseBoostsPackageIR*> boostTiles() {
        // Walks the whole store instead of one named tab; boosts on a tab that is not showing drop
        // out through the visibility test.
        std::map<QString, BaseBoostsPackageIR*> found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (auto* tile = qobject_cast<BaseBoostsPackageIR*>(item); tile && tile->isVisible() && tile->package())
                found[tile->package()->id] = tile;
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        if (store()) walk(store());
        return found;
    }
    // Taps the middle of the button: one of 100 by 40 is hit at (50, 20) in its own coordinates,
    // then mapped to the scene. A failed assertion leaves just this helper, and the calling test
    // carries on.
    void tapBuy(CurrencyPackageIR* tile) {
        QQuickItem* button = tile->skin()->findChild<QQuickItem*>(QStringLiteral("buyButton"));
        ASSERT_NE(button, nullptr);
        driver.tapAt(button->mapToScene(QPointF(button->width() / 2, button->height() / 2)));
        driver.advance(500);
    }
    // Needs an earlier request, normally from tapBuy. The balance goes into the model first
    // because the answer is an empty object and carries no amount; whoever receives it can find
    // the new balance only in the model. The request stays in the list, so a second call without a
    // new one would answer the same event again.
    void answerBalance(double balance) {
        ASSERT_FALSE(balanceAsks.empty());
        injector().get<IThirdPartyCurrencyModel>()->setUserCurrencyBalance(balance);
        balanceAsks.back()->onResult()(Json::object());
        driver.advance(500);
    }
    void expectNoProblems() { EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString(); }

    // Declaration order matters here: members are built from the top and destroyed from the
    // bottom. The driver thus lives entirely within the override, and the subscription ends before
    // the driver and its bus go away.
    BuildSwitches::Override on;
    Driver driver;
    Subscription balanceHook;
    // Shared ownership keeps a request alive after its dispatch has returned, so that it can be
    // answered later.
    std::vector<std::shared_ptr<ServiceEvent>> balanceAsks;
};

// Inheriting the store lets the test bodies call its helpers directly. GoogleTest builds a new
// fixture for each test, so each one gets its own app, guest and list of requests.
class PartnerStoreTest : public ::testing::Test, protected PartnerStore {
protected:
    PartnerStoreTest() : PartnerStore(FormFactor::Tablet) {}
};

// Carries only the form factor; the test body builds its own PartnerStore from it, since the
// constructor needs the value.
class ShotsPartnerStore : public ::testing::TestWithParam<FormFactor> {};

}  // namespace

TEST(PartnerCurrencyUtil, ShortNameAndShortfallRoundedUp) {
    EXPECT_EQ(ThirdPartyCurrencyUtil::initialsOf(QStringLiteral("Tavlo Coins")), QStringLiteral("TC"));
    // Leading and repeated spaces add no letters, and lower-case words give capitals.
    EXPECT_EQ(ThirdPartyCurrencyUtil::initialsOf(QStringLiteral("  gold  bars of  tavlo")), QStringLiteral("GBOT"));
    EXPECT_EQ(ThirdPartyCurrencyUtil::initialsOf(QString()), QString());

    BuildSwitches::Override on(partnerBuild());
    Driver driver;
    driver.start();
    Injector& injector = driver.app().context().injector();
    const auto util = injector.get<IThirdPartyCurrencyUtil>();
    ASSERT_TRUE(util) << "mapped in the partner edition";
    EXPECT_EQ(util->abbreviatedCurrencyName(), QStringLiteral("TC"));
    EXPECT_EQ(util->standardCoinsRatePerCurrencyUnit(), 100);
    EXPECT_EQ(util->standardTokensRatePerCurrencyUnit(), 1);
    injector.get<IThirdPartyCurrencyModel>()->setUserCurrencyBalance(32.5);
    // With 32.5 in hand, a price of 40 lacks 7.5, reported as 8, and 33 lacks 0.5, reported as 1.
    // An exact match can be bought. A price that is not a number can't be bought yet reports no
    // shortfall, so a shortfall of 0 alone does not mean the player can pay.
    const struct {
        double price;
        bool canBuy;
        double shortfall;
    } cases[] = {{20, true, 0}, {32.5, true, 0}, {40, false, 8}, {33, false, 1}, {std::nan(""), false, 0}};
    for (const auto& c : cases) {
        const auto package = makeDTO<CurrencyPackageDTO>(Json{{"id", "p"}});
        package->priceInExternalCurrency = c.price;
        EXPECT_EQ(util->userCanBuy(*package), c.canBuy) << c.price;
        EXPECT_EQ(util->userCurrencyShortfallFor(*package), c.shortfall) << c.price;
    }
}

// No override is made here, so the shipped switches apply and the lookup must come back empty.
TEST(PartnerCurrencyUtil, TheShippedBuildHasNone) {
    Driver driver;
    driver.start();
    EXPECT_FALSE(findMapped<IThirdPartyCurrencyUtil>(&driver.app().context().injector()));
}

TEST_F(PartnerStoreTest, TilesReadInThePartnerCurrencyAndCountTheExtraAtItsRates) {
    const auto currency = injector().get<IThirdPartyCurrencyModel>();
    // Read before any tab is opened, which shows that sign-in alone brings the packages in.
    ASSERT_EQ(currency->currencyPackages().size(), 5u) << "the partner packages come with the store's";

    open(StoreComponent::COINS_TAB);
    auto coins = tiles(QStringLiteral("coinsTabComponent"));
    ASSERT_EQ(coins.size(), 5u);
    // Largest first: 80,000 for 500, ..., 6,000 for 50 at the fourth place.
    EXPECT_EQ(coins[0]->costText(), QStringLiteral("TC\u00a0500"));
    EXPECT_EQ(coins[0]->costTextFontsize(), 18);
    EXPECT_EQ(coins[3]->currencyCount(), QStringLiteral("6,000"));
    EXPECT_EQ(coins[3]->costText(), QStringLiteral("TC\u00a050"));
    // 50 units at 100 coins each is the standard 5,000.
    EXPECT_TRUE(coins[3]->freeText().startsWith(QStringLiteral("1,000 "))) << coins[3]->freeText().toStdString();
    EXPECT_EQ(coins[3]->package()->exchangeRate, 100);

    open(StoreComponent::TOKENS_TAB);
    auto tokens = tiles(QStringLiteral("tokensTabComponent"));
    ASSERT_EQ(tokens.size(), 4u);
    auto* fiftyFive = qobject_cast<TokensPackageIR*>(tokens[2]);
    ASSERT_TRUE(fiftyFive);
    EXPECT_EQ(fiftyFive->currencyCount(), QStringLiteral("55"));
    EXPECT_EQ(fiftyFive->costText(), QStringLiteral("TC\u00a050"));
    // 50 units at 1 token each is the standard 50, so 55 tokens are 5 extra, and 5 of 50 is 10%.
    EXPECT_EQ(fiftyFive->freePercentsText(), QStringLiteral("10% more"));

    // The boosts are priced in it as well, fractions and all, in the format of the dollar price.
    open(StoreComponent::BOOSTS_TAB);
    auto boosts = boostTiles();
    ASSERT_EQ(boosts.size(), 3u);
    EXPECT_EQ(boosts[QStringLiteral("boost-daub-alert-3")]->costText(), QStringLiteral("TC\u00a010"));
    EXPECT_EQ(boosts[QStringLiteral("boost-daub-alert-10")]->costText(), QStringLiteral("TC\u00a030"));
    EXPECT_EQ(boosts[QStringLiteral("boost-auto-bingo-1")]->costText(), QStringLiteral("TC\u00a020"));
    // 1234.5 needs both a thousands separator and a fraction filled to two places, while the whole
    // prices above show no decimals. Passing the package to setData again makes the tile write its
    // text from the changed price.
    boosts[QStringLiteral("boost-daub-alert-3")]->package()->priceInExternalCurrency = 1234.5;
    boosts[QStringLiteral("boost-daub-alert-3")]->setData(
        QVariant::fromValue(boosts[QStringLiteral("boost-daub-alert-3")]->package()));
    EXPECT_EQ(boosts[QStringLiteral("boost-daub-alert-3")]->costText(), QStringLiteral("TC\u00a01,234.50"));
    // Each language writes the partner's short name where it writes its dollar sign, kept on the
    // line of its amount, and a tile showing writes it again on a change of language.
    for (const auto& [locale, big, small] : {std::tuple{"fr_FR", "1\u00a0234,50\u00a0TC", "20\u00a0TC"},
                                             std::tuple{"ru_RU", "1\u00a0234,50\u00a0TC", "20\u00a0TC"},
                                             std::tuple{"es_ES", "1.234,50\u00a0TC", "20\u00a0TC"},
                                             std::tuple{"pt_BR", "TC\u00a01.234,50", "TC\u00a020"}}) {
        // The tiles collected earlier are used without reopening the tab, so it is their live text
        // that has to change.
        driver.useLocale(QString::fromLatin1(locale));
        // The no-break spaces in these narrow literals take two bytes in UTF-8, so reading them as
        // Latin-1 would give wrong characters.
        EXPECT_EQ(boosts[QStringLiteral("boost-daub-alert-3")]->costText(), QString::fromUtf8(big)) << locale;
        EXPECT_EQ(boosts[QStringLiteral("boost-auto-bingo-1")]->costText(), QString::fromUtf8(small)) << locale;
    }
    open(StoreComponent::COINS_TAB);
    // Collected anew, because the boosts tab has been open since the first reading.
    coins = tiles(QStringLiteral("coinsTabComponent"));
    ASSERT_EQ(coins.size(), 5u);
    EXPECT_EQ(coins[0]->costText(), QStringLiteral("TC\u00a0500")) << "Portuguese";
    driver.useLocale(QStringLiteral("fr_FR"));
    EXPECT_EQ(coins[0]->costText(), QStringLiteral("500\u00a0TC"));
    driver.useLocale(QStringLiteral("en_US"));
    expectNoProblems();
}

TEST_F(PartnerStoreTest, AShortBalanceOffersTheSmallestPartnerPackageThatCoversIt) {
    open(StoreComponent::COINS_TAB);
    auto coins = tiles(QStringLiteral("coinsTabComponent"));
    // Guards the indexing below: a missing place would give a null tile, which tapBuy
    // dereferences.
    ASSERT_TRUE(coins.count(3));
    tapBuy(coins[3]);
    answerBalance(12.5);
    ExternalCurrencyRequiredPopupComponent* popup = nullptr;
    // Climbs from the price rows to the popup that holds them. If the rows are not on show, the
    // popup stays null and the assertion stops the test.
    for (QQuickItem* item = driver.find(QStringLiteral("priceRows")); item && !popup; item = item->parentItem())
        popup = qobject_cast<ExternalCurrencyRequiredPopupComponent*>(item);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->price()->requiredCurrency(), 50);
    // 37.5 missing, rounded up to 38: the 50-unit package, not the 20.
    EXPECT_EQ(popup->price()->shortfall(), 38);
    ASSERT_TRUE(popup->price()->minimumPurchaseDTO());
    EXPECT_EQ(popup->price()->minimumPurchaseDTO()->id, QStringLiteral("tavlo-coins-50"));
    // The offer is the package's full 50 units, not the 38 missing: 12.5 + 50 = 62.5 covers the
    // price of 50.
    EXPECT_EQ(popup->price()->offerAmount(), 50);
    expectNoProblems();
}

// The coins, tokens and boosts tabs with their prices in the partner currency, and the price
// popup of a short balance over the store.
TEST_P(ShotsPartnerStore, PartnerStore) {
    PartnerStore partner(GetParam());
    partner.open(StoreComponent::COINS_TAB);
    ASSERT_TRUE(partner.store() && partner.store()->isVisible());
    partner.driver.shot(QStringLiteral("partner-store-coins"));
    // This tab is reached by its button, not by the event that open sends.
    partner.driver.tap(QStringLiteral("tokensTabButton"));
    partner.driver.advance(1000);
    partner.driver.shot(QStringLiteral("partner-store-tokens"));
    partner.open(StoreComponent::BOOSTS_TAB);
    partner.driver.shot(QStringLiteral("partner-store-boosts"));
    // A short balance at a coin tile: the price popup over the store.
    partner.open(StoreComponent::COINS_TAB);
    auto coins = partner.tiles(QStringLiteral("coinsTabComponent"));
    ASSERT_TRUE(coins.count(3));
    partner.tapBuy(coins[3]);
    // Works only after the tap above, whose balance request it answers.
    partner.answerBalance(12.5);
    ASSERT_NE(partner.driver.find(QStringLiteral("priceRows")), nullptr);
    partner.driver.advance(1000);
    partner.driver.shot(QStringLiteral("partner-price-store"));
    partner.expectNoProblems();
}

// The generator ends each test name in phone or tablet; GoogleTest requires these endings to be
// unique within the suite.
INSTANTIATE_TEST_SUITE_P(Shots, ShotsPartnerStore, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });
