// The package catalogue as the store-package batch's results fill it: the order each list is
// addressed by, the refill rules, the currency model's covering package and the tag lookups.

#include "support/Driver.h"

#include "core/config/Constants.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/ICurrencyModel.h"
#include "core/contracts/IPackageModel.h"
#include "core/events/ServiceResultEvent.h"
#include "core/events/StartupEvent.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/StorePackageDTO.h"
#include "features/purchasing/models/PackageDTOUtil.h"
#include "features/purchasing/services/StoreService.h"

#include <gtest/gtest.h>
#include <limits>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Feeds the running application made-up service results over its event bus, then reads what the
// package, currency and configuration models hold. Every fixture test starts its own application,
// so lists filled in one test do not reach another. Lists are read straight after the dispatch,
// without advancing the clock, so the tests rely on the models being filled before dispatch
// returns. Only the welcome offer check needs time to pass. The tag lookups also keep a scan
// counter that is shared statically, and the closing test calls a number parser without any
// application.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        driver.start();
        driver.advance(100);
    }
    template <class T>
    std::shared_ptr<T> get() {
        // Models are resolved by their interface. Asking again later reaches the same lists, which
        // is why tests can call this anew after each answer.
        return driver.app().context().injector().get<T>();
    }
    void answer(const QString& type, Json result) {
        // The result goes through the bus rather than straight into a model, so whatever listens
        // for this type reacts as it would to a real answer.
        driver.app().context().bus().dispatch(std::make_shared<ServiceResultEvent>(type, std::move(result)));
    }
    static Json money(const char* id, const char* kind, int amount, Json tags = Json::array()) {
        // The items object has a single entry named by kind: "coins" and 1000 give {"coins":
        // 1000}. Every package costs the same, so price cannot account for the order of a list.
        return {{"id", id}, {"usdPrice", "1.99"}, {"items", {{kind, amount}}}, {"tags", std::move(tags)}};
    }
    static std::vector<int> coins(const IPackageModel::CurrencyPackages& list) {
        std::vector<int> amounts;
        for (const auto& package : list) amounts.push_back(package->coins());
        return amounts;
    }
    static std::vector<int> tokens(const IPackageModel::CurrencyPackages& list) {
        std::vector<int> amounts;
        for (const auto& package : list) amounts.push_back(package->tokens());
        return amounts;
    }

    Driver driver;
};

TEST_F(Catalogue, TheGroupsAskedForAreTheBuildsOwn) {
    const auto packages = get<IPackageModel>();
    EXPECT_EQ(packages->tokenGroupPackageID(), QStringLiteral("android"));
    EXPECT_EQ(packages->coinGroupPackageID(), QStringLiteral("android-coins"));
    EXPECT_EQ(packages->promoGroupPackageID(), QStringLiteral("android-promo"));
    EXPECT_EQ(packages->powerupGroupPackageID(), QStringLiteral("power-up"));
    EXPECT_EQ(packages->keyGroupPackageID(), QStringLiteral("keys"));
    EXPECT_EQ(packages->orvinPowerUpGroupPackageID(), QStringLiteral("power-up-packages-caldmere"));
}

TEST_F(Catalogue, CoinsRunMostFirstAndTheSmallestCoverIsFound) {
    // The amounts arrive as 1000, 5000, 2500, so neither keeping nor reversing that order would
    // give the expected list.
    answer(ServiceResultEvent::COIN_PACKAGES_LOADED,
           Json::array({money("c1", "coins", 1000), money("c5", "coins", 5000), money("c2", "coins", 2500)}));
    EXPECT_EQ(coins(get<IPackageModel>()->coinPackages()), (std::vector<int>{5000, 2500, 1000}));
    const auto currency = get<ICurrencyModel>();
    EXPECT_EQ(coins(currency->coinPackages()), (std::vector<int>{5000, 2500, 1000}));
    // The package found is the smallest one that covers the amount: 2000 gives 2500 rather than
    // 5000, an exact 5000 counts as covered, and 6000 is more than any package holds, so nothing
    // is returned.
    ASSERT_TRUE(currency->getNextCoinPackage(2000));
    EXPECT_EQ(currency->getNextCoinPackage(2000)->id, QStringLiteral("c2"));
    EXPECT_EQ(currency->getNextCoinPackage(5000)->id, QStringLiteral("c5"));
    EXPECT_FALSE(currency->getNextCoinPackage(6000));

    // Nothing answered: the list stays as it was.
    answer(ServiceResultEvent::COIN_PACKAGES_LOADED, Json::array());
    answer(ServiceResultEvent::COIN_PACKAGES_LOADED, Json());
    EXPECT_EQ(coins(get<IPackageModel>()->coinPackages()), (std::vector<int>{5000, 2500, 1000}));

    // An answer given as an object counts its values in order; a package without coins keeps its place.
    answer(ServiceResultEvent::COIN_PACKAGES_LOADED,
           Json{{"b", money("b", "coins", 100)}, {"a", money("a", "tokens", 7)}, {"c", money("c", "coins", 900)}});
    QStringList ids;
    for (const auto& package : get<IPackageModel>()->coinPackages()) ids << package->id;
    // The list does not end up strictly most first: 100, no coins, 900 stays as answered, although
    // sorting by amount alone would put "c" in front.
    EXPECT_EQ(ids, (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}));
}

TEST_F(Catalogue, TokensSetTheDefaultPackageAndAnnounceTheCurrencyModel) {
    // The handler counts by reference, so the counter is declared before the subscription and
    // outlives it.
    int announced = 0;
    Subscription listening = driver.app().context().bus().on(ModelUpdateEvent::CURRENCY_MODEL,
                                                             [&announced](const EventPtr&) { ++announced; });
    const auto packages = get<IPackageModel>();
    answer(ServiceResultEvent::TOKEN_PACKAGES_LOADED,
           Json::array({money("t10", "tokens", 10), money("t50", "tokens", 50), money("t25", "tokens", 25),
                        money("t100", "tokens", 100)}));
    EXPECT_EQ(tokens(packages->tokenPackages()), (std::vector<int>{100, 50, 25, 10}));
    ASSERT_TRUE(packages->defaultTokenPackage());
    EXPECT_EQ(packages->defaultTokenPackage()->id, QStringLiteral("t25"));
    // 25 falls short of 30, so the next package up is the answer.
    EXPECT_EQ(get<ICurrencyModel>()->getNextTokenPackage(30)->id, QStringLiteral("t50"));
    EXPECT_EQ(announced, 1);

    answer(ServiceResultEvent::TOKEN_PACKAGES_LOADED, Json::array());
    EXPECT_EQ(tokens(packages->tokenPackages()), (std::vector<int>{100, 50, 25, 10}));
    EXPECT_EQ(packages->defaultTokenPackage()->id, QStringLiteral("t25"));
    // The empty answer changed neither the list nor the default package, yet it was still
    // announced, so a listener cannot take the event as proof of a change.
    EXPECT_EQ(announced, 2);
}

TEST_F(Catalogue, PowerUpPackagesAreNumberedByPosition) {
    // The answered indexes are 7, 7 and none at all, so 0, 1, 2 below can only come from the
    // position in the list.
    const Json answered = Json::array({{{"id", "p1"}, {"coinsPrice", 400}, {"index", 7}},
                                       {{"id", "p2"}, {"coinsPrice", 800}, {"index", 7}},
                                       {{"id", "p3"}, {"coinsPrice", 1500}}});
    const auto packages = get<IPackageModel>();
    answer(ServiceResultEvent::POWER_UPS_PACKAGES_LOADED, answered);
    answer(ServiceResultEvent::BINGO_POWER_UPS_PACKAGES_LOADED, answered);
    answer(ServiceResultEvent::KEYS_PACKAGES_LOADED, answered);
    for (const auto& list : {packages->powerupPackages(), packages->orvinPowerupPackages()}) {
        ASSERT_EQ(list.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(list[i]->index, i);
        EXPECT_EQ(list[2]->coinsPrice, 1500);
    }
    // Keys keep the indexes they came with.
    EXPECT_EQ(packages->keyPackages()[0]->index, 7);
}

TEST_F(Catalogue, BoostsFillTheirListInPlace) {
    // The reference is taken before the answer arrives. The checks below see the boosts only if
    // the model fills this same list, so code that holds on to it stays up to date.
    auto& boosts = get<IPackageModel>()->boostPackages();
    answer(ServiceResultEvent::BOOST_PACKAGES_LOADED,
           Json::array({{{"id", "b1"}, {"effect", 2050}, {"effectRate", 3}}, {{"id", "b2"}, {"effect", 2052}}}));
    ASSERT_EQ(boosts.size(), 2u);
    EXPECT_EQ(boosts[0]->effectRate, 3);
    EXPECT_EQ(boosts[1]->effect, 2052);
}

TEST_F(Catalogue, APromotionAnswerOffersTheWelcomeOfferToNewPlayersOutsideItsSplitTest) {
    int offers = 0;
    Subscription listening =
        driver.app().context().bus().on(StartupEvent::SHOW_WELCOME_OFFER, [&offers](const EventPtr&) { ++offers; });
    const auto configuration = get<IConfigurationModel>();
    struct Row {
        bool newUser;
        QString splitKey;
        int offers;
    };
    // The first row meets both conditions, a new player and another split key. Each of the other
    // two breaks one of them and expects no offer.
    for (const Row& row : {Row{true, QStringLiteral("TEST3_OTHER"), 1}, Row{true, SplitTestConst::WELCOMEBOOST_KEY, 0},
                           Row{false, QStringLiteral("TEST3_OTHER"), 0}}) {
        // One subscription serves all the rows, so the count starts again for each.
        offers = 0;
        // Both settings have to be in place before the answer, because the answer is what starts
        // the check.
        configuration->setIsNewUser(row.newUser);
        configuration->setSplit_key(row.splitKey);
        // Empty or not, the answer is followed by the check.
        answer(ServiceResultEvent::PROMO_PACKAGES_LOADED, Json::array());
        // The offer is delayed: nothing may have come 150 after the answer, and it must be there
        // by 250.
        driver.advance(150);
        EXPECT_EQ(offers, 0);
        driver.advance(100);
        EXPECT_EQ(offers, row.offers) << row.splitKey.toStdString() << row.newUser;
    }
}

TEST_F(Catalogue, TagSearchesAreRememberedUntilTheListChanges) {
    const auto packages = get<IPackageModel>();
    answer(ServiceResultEvent::PROMO_PACKAGES_LOADED,
           Json::array({money("plain", "coins", 100), money("welcome", "coins", 10000, {"new", "welcome-boost"})}));
    // This is the test's own copy, so a refill of the model leaves it alone until it is assigned
    // again.
    auto promos = packages->promoPackages();
    // The counter is static and may already have been raised elsewhere, so only its growth from
    // here is compared.
    const int scans = CurrencyPackageDTOUtil::tagScans();
    EXPECT_TRUE(CurrencyPackageDTOUtil::containsPackageDTOwithTag(QStringLiteral("welcome-boost"), &promos));
    ASSERT_TRUE(CurrencyPackageDTOUtil::getPackageDTOwithTag(QStringLiteral("welcome-boost"), &promos));
    EXPECT_EQ(CurrencyPackageDTOUtil::getPackageDTOwithTag(QStringLiteral("welcome-boost"), &promos)->id,
              QStringLiteral("welcome"));
    // Three lookups of one tag cost a single scan: both functions share what was found.
    EXPECT_EQ(CurrencyPackageDTOUtil::tagScans(), scans + 1);
    EXPECT_FALSE(CurrencyPackageDTOUtil::containsPackageDTOwithTag(QStringLiteral("gone"), &promos));
    // A tag that is not there costs a scan as well.
    EXPECT_EQ(CurrencyPackageDTOUtil::tagScans(), scans + 2);
    EXPECT_FALSE(CurrencyPackageDTOUtil::containsPackageDTOwithTag(QStringLiteral("x"), nullptr));
    EXPECT_FALSE(CurrencyPackageDTOUtil::getPackageDTOwithTag(QStringLiteral("x"), nullptr));

    // A refill without the offer: the earlier finding no longer answers.
    CurrencyPackageDTOUtil::containsPackageDTOwithTag(QStringLiteral("welcome-boost"), &promos);
    answer(ServiceResultEvent::PROMO_PACKAGES_LOADED, Json::array({money("plain", "coins", 100)}));
    // The new content goes into the same variable, so the list's address is unchanged. A finding
    // remembered by address and tag alone would still report the old package here.
    promos = packages->promoPackages();
    EXPECT_FALSE(CurrencyPackageDTOUtil::containsPackageDTOwithTag(QStringLiteral("welcome-boost"), &promos));
    EXPECT_FALSE(CurrencyPackageDTOUtil::getPackageDTOwithTag(QStringLiteral("welcome-boost"), &promos));

    // Untagged packages answer nothing; lookups by id take the first match.
    auto untagged = packages->coinPackages();
    EXPECT_FALSE(CurrencyPackageDTOUtil::containsPackageDTOwithTag(QStringLiteral("new"), &untagged));
    // This compares pointers: the lookup hands back the list's own object, not a copy with the
    // same id.
    EXPECT_EQ(CurrencyPackageDTOUtil::getDTOforProductID(QStringLiteral("plain"), &promos), promos[0]);
    EXPECT_FALSE(CurrencyPackageDTOUtil::getDTOforProductID(QStringLiteral("none"), &promos));
    EXPECT_FALSE(CurrencyPackageDTOUtil::getDTOforProductID(QStringLiteral("plain"), nullptr));
}

TEST_F(Catalogue, StorePackagesAreFoundByProductId) {
    answer(ServiceResultEvent::KEYS_PACKAGES_LOADED,
           Json::array({{{"id", "k1"}, {"coinsPrice", 300}}, {{"id", "k5"}, {"coinsPrice", 1250}}}));
    // The lookup takes a pointer to a list, so the list needs a named variable.
    auto keys = get<IPackageModel>()->keyPackages();
    ASSERT_TRUE(StorePackageDTOUtil::getDTOforProductID(QStringLiteral("k5"), &keys));
    EXPECT_EQ(StorePackageDTOUtil::getDTOforProductID(QStringLiteral("k5"), &keys)->coinsPrice, 1250);
    EXPECT_FALSE(StorePackageDTOUtil::getDTOforProductID(QStringLiteral("k9"), &keys));
}

// A package's number comes from the catalogue's text: one past what 64 bits hold is held at the end,
// never cast out of range.
TEST(StorePackageNumber, TextPastSixtyFourBitsHoldsAtTheEnds) {
    // Casting a double that does not fit to an integer is undefined in C++, so the limits have to
    // be applied before the cast.
    const qint64 most = std::numeric_limits<qint64>::max(), least = std::numeric_limits<qint64>::min();
    // Fractions are cut off, not rounded (12.9 gives 12). 1e20 is past the largest value, about
    // 9.22e18, and is held there, but "inf" gives 0 like text that is no number.
    const std::pair<const char*, qint64> rows[] = {{"12", 12}, {"12.9", 12}, {"1e20", most}, {"-1e20", least},
                                                   {"", 0},    {"abc", 0},   {"inf", 0}};
    for (const auto& [text, number] : rows)
        EXPECT_EQ(StoreService::packageNumber(QString::fromLatin1(text)), number) << text;
}

}  // namespace
