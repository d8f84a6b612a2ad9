// The power-up inventory: what it owns, what it offers, and how server records replace it.

#include "core/models/PowerupModel.h"
#include "core/records/PowerUpsDTO.h"
#include "core/records/PowerupVO.h"
#include "framework/Context.h"

#include <gtest/gtest.h>

using namespace caldmere;

// GoogleTest builds this fixture anew for each test, so counts and announcements do not carry
// over. The generator is mapped before the model is made, so that injection can find it.
class ModelsPowerup : public ::testing::Test {
protected:
    ModelsPowerup() {
        context.injector().mapValue<Random>(std::make_shared<Random>(42));
        model = context.injector().make<PowerupModel>();
        // Stores the total as it reads at the moment of the announcement, so the list shows both
        // how often the model announced and with which total.
        onUpdate = context.bus().on(ModelUpdateEvent::POWERUP_MODEL,
                                    [this](const EventPtr&) { totalsAnnounced << model->powerupCount(); });
    }
    // Repeats one request and lists the kinds offered, with 0 for no offer. With 200 requests,
    // count(kind) == 200 means that no other result occurred, and count(0) == 200 that nothing was
    // offered.
    QList<qint32> offers(const Json& odds, const std::optional<QList<qint32>>& permitted, bool free,
                         const QList<qint32>& excluded = {}, int times = 200) {
        QList<qint32> kinds;
        for (int i = 0; i < times; ++i) {
            auto offer = model->getPowerupForDisplay(odds, permitted, free, excluded);
            kinds << (offer ? offer->type() : 0);
        }
        return kinds;
    }

    // Members are destroyed in reverse order: the subscription goes before the list and the model
    // its handler uses, and the context goes last.
    Context context;
    Injector::Scope scope{context.injector()};
    std::shared_ptr<PowerupModel> model;
    QList<qint32> totalsAnnounced;
    Subscription onUpdate;
};

TEST_F(ModelsPowerup, OwnedUnitsAreOneEntryPerUnit) {
    model->setCoinCount(2);
    model->setDoubleXPCount(1);
    model->setSingleDaubCount(-1);
    QList<qint32> owned = model->typesOfPowerupsOwned();
    std::sort(owned.begin(), owned.end());
    EXPECT_EQ(owned, (QList<qint32>{1013, 1013, 1015}));
}

TEST_F(ModelsPowerup, DrawsFromAListFavourTheMiddle) {
    QMap<qint32, int> drawn;
    // The shares are those of a uniform number from 0 to 2 rounded to a position: a half for the
    // middle, a quarter for each end. The tolerance of 0.04 is about five standard deviations at
    // 4000 draws.
    for (int i = 0; i < 4000; ++i) ++drawn[model->selectRandomPowerUpFrom({1010, 1011, 1012})->type()];
    EXPECT_NEAR(drawn[1011] / 4000.0, 0.5, 0.04);
    EXPECT_NEAR(drawn[1010] / 4000.0, 0.25, 0.04);
    EXPECT_EQ(model->selectRandomPowerUpFrom({1017})->type(), 1017);
    EXPECT_FALSE(model->selectRandomPowerUpFrom({}));
}

TEST_F(ModelsPowerup, WeightedOffersFollowTheOddsInTheirOwnOrder) {
    const QList<qint32> permitted{1010, 1011, 1012};
    // Weights belong to positions, not to the kinds their keys name. The 5 stands third in the
    // record, so the third permitted kind, 1012, is drawn although the key says 1011.
    EXPECT_EQ(offers(Json::parse(R"({"1012": 0, "1010": 0, "1011": 5})"), permitted, true).count(1012), 200);
    EXPECT_EQ(offers(Json::parse(R"({"a": 0, "b": 0, "c": 0})"), permitted, true).count(1012), 200);
    // A position past the permitted list, and an empty record, give no candidate.
    EXPECT_EQ(offers(Json::parse(R"({"a": 0, "b": 0, "c": 0, "d": 1})"), permitted, true).count(0), 200);
    EXPECT_EQ(offers(Json::object(), permitted, true).count(0), 200);
}

TEST_F(ModelsPowerup, OffersNeedOwnedUnitsUnlessFreeAndNeverExcludedKinds) {
    const QList<qint32> permitted{1010, 1015, 1016};
    EXPECT_EQ(offers(Json(), permitted, false).count(0), 200);
    model->setDoubleXPCount(1);
    EXPECT_EQ(offers(Json(), permitted, false).count(1015), 200);
    EXPECT_EQ(offers(Json(), permitted, false, {1015}).count(0), 200);
    // The two counts must add up to 200, which rules out both the excluded 1016 and an empty
    // offer.
    const QList<qint32> free = offers(Json(), permitted, true, {1016});
    EXPECT_GT(free.count(1010), 0);
    EXPECT_EQ(free.count(1010) + free.count(1015), 200);
    // Without a permitted list, only what is owned.
    model->setNextThreeBallsCount(3);
    EXPECT_EQ(offers(Json::parse(R"({"1017": 1})"), std::nullopt, false, {1015}).count(1017), 200);
}

TEST_F(ModelsPowerup, ServerRecordsReplaceTheCountsAndADecrementLowersOnlyTheTotal) {
    model->setDoubleDaubCount(5);
    // The record names no 1011, so those 5 units go. The total is announced as 3, then as 2 after
    // the decrement, while the count of 1010 stays 3.
    model->updateWith(makeDTO<PowerUpsDTO>(Json::parse(R"({"1010": 3})")), 1);
    EXPECT_EQ(model->singleDaubCount(), 3);
    EXPECT_EQ(model->doubleDaubCount(), 0);
    EXPECT_EQ(model->powerupCount(), 2);
    EXPECT_EQ(totalsAnnounced, (QList<qint32>{3, 2}));

    model->consumePowerup(PowerupVO(1010), false);
    EXPECT_EQ(model->singleDaubCount(), 2);
    EXPECT_EQ(model->powerupCount(), 2);
    model->consumePowerup(PowerupVO(1010), true);
    EXPECT_EQ(model->singleDaubCount(), 2);
    EXPECT_EQ(totalsAnnounced.size(), 3);

    model->removePowerup(PowerupVO(1014));
    EXPECT_EQ(model->treasureChestCount(), 0);  // a use the server confirms late never owes a unit
    model->removePowerup(PowerupVO(1055));
    EXPECT_EQ(model->powerupCount(), 2);
    EXPECT_EQ(totalsAnnounced.size(), 3);

    // Adding builds on what is there: 2 + 2 + 4 gives 8.
    model->addPowerUps(makeDTO<PowerUpsDTO>(Json::parse(R"({"1014": 2, "1017": 4})")));
    EXPECT_EQ(totalsAnnounced.last(), 8);
    auto counts = model->toPowerUpsDTO();
    EXPECT_EQ(counts->nextThreeBallsCount, 4);
    EXPECT_EQ(counts->data()["1017"], 4);
    EXPECT_EQ(counts->data()["1014"], 2);

    // A decrement beyond the record's units leaves a total of none.
    model->updateWith(makeDTO<PowerUpsDTO>(Json::parse(R"({"1013": 1})")), 3);
    EXPECT_EQ(model->coinCount(), 1);
    EXPECT_EQ(model->powerupCount(), 0);
}
