// Get keys and open: coins below 2,250 buy the catalogue's fifth coin package first, enough coins
// buy its fourth key package directly, then every chest opens; a failed coin purchase goes back to
// the celebration and a failed key purchase leaves the chests shut, the busy flag cleared either way.
// The purchases are answered by stand-in commands on the two store events.

#include "EndOfGameFixture.h"

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IPackageModel.h"
#include "core/events/StoreEvent.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/StorePackageDTO.h"
#include "framework/CommandMap.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// The purchases asked for, in order, each with its event; the test answers them.
std::vector<std::shared_ptr<StoreEvent>> purchases;

class StandInPurchaseCommand : public AbstractCommand {
public:
    void execute() override {
        if (event) purchases.push_back(event.shared());
    }
    InjectEvent<StoreEvent> event;
};

class GetKeys : public ::testing::Test {
protected:
    void SetUp() override {
        purchases.clear();
        auto& commands = *f.get<CommandMap>();
        commands.map<StandInPurchaseCommand>(StoreEvent::PURCHASE_COINS);
        commands.map<StandInPurchaseCommand>(StoreEvent::PURCHASE_KEYS);
        IPackageModel::CurrencyPackages coins;
        for (int i = 0; i < 6; ++i)
            coins.push_back(makeDTO<CurrencyPackageDTO>(
                {{"id", "coins." + std::to_string(i)}, {"items", {{"coins", 9000 - i * 1000}}}}));
        IPackageModel::StorePackages keys;
        for (int i = 0; i < 5; ++i)
            keys.push_back(
                makeDTO<StorePackageDTO>({{"id", "keys." + std::to_string(i)}, {"items", {{"keys", i + 1}}}}));
        f.get<IPackageModel>()->setCoinPackages(coins);
        f.get<IPackageModel>()->setKeyPackages(keys);
    }
    void startWithCoins(qint32 coins) {
        f.profile()->setKeys(1);
        f.profile()->setCoin(coins);
        f.evaluate(wonRound(3));
        f.driver.advance(2500);
        f.driver.tap(QStringLiteral("getKeysAndOpenButton"));
        f.driver.advance(100);
    }
    EndOfGame f;
};

TEST_F(GetKeys, ShortCoinsBuyCoinsThenKeysThenEveryChestOpens) {
    startWithCoins(2249);
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0]->type(), StoreEvent::PURCHASE_COINS);
    EXPECT_EQ(purchases[0]->packageId, "coins.4");
    EXPECT_EQ(purchases[0]->source, "Open Chests - Buy Coins");
    EXPECT_FALSE(purchases[0]->rePromptIsRequired);
    purchases[0]->onResult()({{"coins", 5000}});
    ASSERT_EQ(purchases.size(), 2u);
    EXPECT_EQ(purchases[1]->type(), StoreEvent::PURCHASE_KEYS);
    EXPECT_EQ(purchases[1]->packageId, "keys.3");
    EXPECT_EQ(purchases[1]->amount, 4);
    purchases[1]->onResult()(Json::object());
    EXPECT_EQ(f.profile()->keys(), 5);
    f.driver.advance(100);
    ASSERT_EQ(f.service->last().method, "openTreasureChests");
    EXPECT_EQ(f.service->last().params[2], 3);
}

TEST_F(GetKeys, EnoughCoinsBuyKeysDirectlyAndAFailedKeyPurchaseLeavesTheChestsShut) {
    startWithCoins(2250);
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0]->type(), StoreEvent::PURCHASE_KEYS);
    ASSERT_NE(f.chests(), nullptr);
    EXPECT_TRUE(f.chests()->animationIsRunning());
    EXPECT_EQ(purchases[0]->onFault()(ServiceFault{}), "Silent fail.");
    EXPECT_FALSE(f.chests()->animationIsRunning());
    EXPECT_TRUE(f.service->calls.empty());
    EXPECT_EQ(f.popup()->frameName(), EOGPopupComponent::TREASURE_CHEST_STATE);
}

TEST_F(GetKeys, ACoinPurchaseAnsweredWithAnErrorGoesBackToTheCelebration) {
    startWithCoins(100);
    ASSERT_EQ(purchases.size(), 1u);
    purchases[0]->onResult()({{"error", {{"code", 7}}}});
    f.driver.advance(100);
    EXPECT_EQ(purchases.size(), 1u);
    EXPECT_EQ(f.popup()->frameName(), EOGPopupComponent::CELEBRATION_STATE);
    EXPECT_FALSE(f.chests()->animationIsRunning());
    EXPECT_TRUE(f.driver.find(QStringLiteral("getKeysAndOpenButton")));
}

}  // namespace
