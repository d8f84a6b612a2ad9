/*
 * Checks how store and reward records read loosely typed JSON. makeDTO builds a record from a Json
 * value, and the tests compare its fields and the getters that derive sums or counts from them.
 * The cases pin down what becomes of numbers sent as text, fractions, missing keys and payloads
 * that are not objects. Records that announce changes through onPropertyChange are also checked
 * for staying silent when a value is set again.
 */
#include "core/records/AchievementDTO.h"
#include "core/records/CollectionItemDTO.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/DailyBonusDTO.h"
#include "core/records/LevelDTO.h"
#include "core/records/PowerUpsDTO.h"
#include "core/records/PowerupDTO.h"
#include "core/records/StorePackageDTO.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace caldmere;

namespace {
// R appears only in the return type and cannot be deduced, so callers must name the record type.
template <class R>
std::shared_ptr<R> from(const char* json) {
    return makeDTO<R>(Json::parse(json));
}
}  // namespace

TEST(StoreRecords, CurrencyPackageContents) {
    // items is the JSON text of the field of that name; the numbers after it are the values
    // expected from the getters.
    struct Case {
        const char* items;
        qint32 coins, tokens, powerUps, keys;
        double external;
    };
    // The text "20" counts as 20 and 3.9 is cut to 3, not rounded. When both spellings are present
    // powerUps beats power-ups, giving 6 and not 4. Contents that are null or a bare number read
    // as zero throughout.
    const Case cases[] = {
        {R"({"coins": 500, "tokens": "20", "keys": 3.9})", 500, 20, 0, 3, 0},
        {R"({"power-ups": 4})", 0, 0, 4, 0, 0},
        {R"({"power-ups": 4, "powerUps": 6})", 0, 0, 6, 0, 0},
        {R"({"externalCurrency": 2.5})", 0, 0, 0, 0, 2.5},
        {R"(null)", 0, 0, 0, 0, 0},
        {R"(7)", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto package = makeDTO<CurrencyPackageDTO>(Json{{"id", "p"}, {"items", Json::parse(c.items)}});
        EXPECT_EQ(package->coins(), c.coins) << c.items;
        EXPECT_EQ(package->tokens(), c.tokens) << c.items;
        EXPECT_EQ(package->powerUps(), c.powerUps) << c.items;
        EXPECT_EQ(package->keys(), c.keys) << c.items;
        EXPECT_EQ(package->externalCurrency(), c.external) << c.items;
    }
}

TEST(StoreRecords, CurrencyPackageFieldsTextAndBinding) {
    auto package = from<CurrencyPackageDTO>(
        R"({"id": "coins_1", "name": "Pile", "image_url": "http://x/p.png", "effect": "1002", "usdPrice": 1.99,
            "isSubscription": 1, "priceInExternalCurrency": "12"})");
    EXPECT_EQ(package->image_url, "http://x/p.png");
    // The type of the field decides the conversion, not the type in the JSON: the text "1002"
    // becomes a number, the number 1.99 becomes text, and 1 becomes true.
    EXPECT_EQ(package->effect, 1002);
    EXPECT_EQ(package->usdPrice, "1.99");
    EXPECT_TRUE(package->isSubscription);
    EXPECT_EQ(package->priceInExternalCurrency, 12);
    // A missing rate is NaN rather than 0. NaN is not equal to itself, so only isnan can check it.
    EXPECT_TRUE(std::isnan(package->exchangeRate));
    EXPECT_TRUE(std::isnan(package->charge));
    EXPECT_EQ(package->toString(), "[CurrencyPackageDTO] coins_1:Pile null");

    std::vector<std::pair<QVariant, QVariant>> notices;
    auto subscription = package->onPropertyChange([&](const PropertyChangeEvent& change) {
        EXPECT_EQ(change.property, "exchangeRate");
        notices.emplace_back(change.oldValue, change.newValue);
    });
    package->setExchangeRate(100);
    package->setExchangeRate(100);
    // Going from NaN to 100 is a change, and 100 to 100 is not, so two calls leave one notice.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].second.toDouble(), 100);
}

TEST(StoreRecords, StorePackageContents) {
    // Keys are stricter here than in the currency package: the text "3" and the fraction 3.5 both
    // give 0. Power-ups still accept "3" and cut 2.7 to 2.
    const std::tuple<const char*, qint32, qint32> cases[] = {
        {R"({"keys": "3", "powerUps": "3"})", 0, 3},
        {R"({"keys": 3, "powerUps": 2.7})", 3, 2},
        {R"({"keys": 3.5})", 0, 0},
        {R"(null)", 0, 0},
    };
    for (const auto& [items, keys, powerUps] : cases) {
        auto package = makeDTO<StorePackageDTO>(Json{{"items", Json::parse(items)}});
        EXPECT_EQ(package->keys(), keys) << items;
        EXPECT_EQ(package->powerUps(), powerUps) << items;
    }
    auto bare = makeDTO<StorePackageDTO>(nullptr);
    // A null QString is also empty, so both checks are needed to show that this key starts as an
    // empty text, while splitKey starts as none at all.
    EXPECT_FALSE(bare->requestFeedpostKey.isNull());
    EXPECT_TRUE(bare->requestFeedpostKey.isEmpty());
    EXPECT_TRUE(bare->splitKey.isNull());
}

TEST(StoreRecords, PowerUpCountsComeFromTheIdKeys) {
    auto counts = from<PowerUpsDTO>(R"({"1010": 2, "1014": "1", "coinCount": 9})");
    EXPECT_EQ(counts->singleDaubCount, 2);
    EXPECT_EQ(counts->treasureChestCount, 1);
    EXPECT_EQ(counts->coinCount, 0);  // the id key wins, and is missing
    // 2 from id 1010 and 1 from the text under 1014; the 9 under coinCount does not enter the sum.
    EXPECT_EQ(counts->total(), 3);
    auto all = from<PowerUpsDTO>(
        R"({"1010": 1, "1011": 1, "1012": 1, "1013": 1, "1014": 1, "1015": 1, "1016": 1, "1017": 1, "1018": 1})");
    EXPECT_EQ(all->superChargedCount, 1);
    // Nine ids with a count of 1 each; one left out of the sum would show up as 8.
    EXPECT_EQ(all->total(), 9);
    EXPECT_EQ(PowerupDTO::INSTANT_WIN, 1012);
    EXPECT_EQ(PowerupDTO::GROUP_RARE, -3);
}

TEST(StoreRecords, DailyBonusParts) {
    auto bonus = from<DailyBonusDTO>(R"({"in": 0, "amounts": {
        "base": {"tokens": 10, "coins": 100}, "email": {"tokens": 5}, "collection": {"tokens": "3"},
        "platinumSubscription": {"keys": 1, "powerUps": 2, "tokens": 4}, "slots": {"coins": 50}},
        "next": {"amounts": {"base": {"tokens": 12}, "email": {"tokens": "2"}, "slots": {"coins": 9}},
                 "time": 100, "in": 3600}})");
    EXPECT_EQ(bonus->basePart, 10);
    EXPECT_EQ(bonus->coinsBasePart, 100);
    EXPECT_EQ(bonus->emailPart, 5);
    EXPECT_EQ(bonus->coinsEmailPart, 0);
    // The collection amount is what fills postcardPart, here from the text "3".
    EXPECT_EQ(bonus->postcardPart, 3);
    EXPECT_EQ(bonus->platinumKeys, 1);
    EXPECT_EQ(bonus->platinumPowerUps, 2);
    EXPECT_EQ(bonus->platinumTokens, 4);
    EXPECT_EQ(bonus->slotsCoins, 50);
    // 10 base, 5 email, 3 collection and 4 platinum tokens. Coins, keys and power-ups stay out of
    // this total.
    EXPECT_EQ(bonus->totalTokens(), 22);
    // Summed from the next amounts, 12 base and 2 email tokens; the 9 coins under slots are not
    // counted.
    EXPECT_EQ(bonus->nextAmount, 14);
    // The next entry's "in" of 3600 goes before its "time" of 100. With "time" alone, as in the
    // check of 70 below, that value is used.
    EXPECT_EQ(bonus->nextTime, 3600);
    EXPECT_TRUE(bonus->isReady);

    EXPECT_EQ(from<DailyBonusDTO>(R"({"next": {"time": 70}})")->nextTime, 70);
    // A nextAmount key in the JSON is ignored, because the value comes only from the amounts under
    // next.
    EXPECT_EQ(from<DailyBonusDTO>(R"({"next": {"time": 70}, "nextAmount": 8})")->nextAmount, 0);
    // Ready means that "in" is present and is zero, as a number or as text. Null, an object and a
    // missing key must be told apart from 0, since a plain conversion to a number could turn them
    // into 0 and make the bonus ready too early.
    const std::pair<const char*, bool> readiness[] = {
        {R"({"in": 0})", true},     {R"({"in": "0"})", true}, {R"({"in": 3600})", false},
        {R"({"in": null})", false}, {R"({"in": {}})", false}, {R"({"amounts": {}})", false},
    };
    for (const auto& [json, ready] : readiness) EXPECT_EQ(from<DailyBonusDTO>(json)->isReady, ready) << json;
}

TEST(StoreRecords, LevelAchievementAndCollectionItem) {
    EXPECT_EQ(from<LevelDTO>(R"({"number": 4, "award": {"tokens": "5"}})")->tokensAward(), 5);
    EXPECT_EQ(from<LevelDTO>(R"({"number": 4})")->tokensAward(), 0);

    auto achievement = from<AchievementDTO>(R"({"number": 7, "own": true, "dailyAward": {"coins": 10}})");
    EXPECT_TRUE(achievement->own);
    EXPECT_EQ(achievement->dailyAward["coins"], 10);
    int notices = 0;
    auto subscription = achievement->onPropertyChange([&](const PropertyChangeEvent&) { ++notices; });
    // The JSON already set own to true, so this sends nothing and the one notice counted is for
    // setOwnByMe.
    achievement->setOwn(true);
    achievement->setOwnByMe(true);
    EXPECT_EQ(notices, 1);

    auto item = from<CollectionItemDTO>(
        R"({"itemId": 3, "price": 40, "index": 2, "name": "Bridge", "owned": true, "own": false, "realCityId": "7"})");
    // The field owned is filled from the key own. The key owned is true here and has no effect.
    EXPECT_FALSE(item->owned);
    EXPECT_EQ(item->toString(),
              "CollectionItemDTO{itemId=3,price=40,index=2,name=Bridge,cityId=null,realCityId=7,owned=false}");
    EXPECT_TRUE(from<CollectionItemDTO>(R"({"own": 1})")->owned);
}
