// The level derived from the total experience and the threshold table.

#include "core/models/LevelModel.h"
#include "framework/Context.h"

#include <gtest/gtest.h>

#include <limits>

using namespace caldmere;

namespace {
struct Derived {
    qint32 level, floor, next, nextNumber, percent, progress;
    bool operator==(const Derived&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Derived& d) {
    return out << "level " << d.level << " floor " << d.floor << " next " << d.next << " nextNumber " << d.nextNumber
               << " percent " << d.percent << " progress " << d.progress;
}
Derived derivedOf(const LevelModel& model) {
    return {model.currentLevel(),    model.currentLevelXP(),   model.nextLevelXP(),
            model.nextLevelNumber(), model.nextLevelPercent(), model.currentXPProgress()};
}
}  // namespace

class ModelsLevel : public ::testing::Test {
protected:
    Derived at(qint32 total) {
        model.setTotalXP(total);
        model.updateLevel();
        return derivedOf(model);
    }
    Context context;
    Injector::Scope scope{context.injector()};
    LevelModel model;
};

TEST_F(ModelsLevel, LevelsFromTheTable) {
    model.setXpLevel(QList<qint32>{0, 100, 250, 500});
    const std::pair<qint32, Derived> cases[] = {
        {0, {1, 0, 100, 2, 0, 0}},
        {99, {1, 0, 100, 2, 99, 99}},
        {100, {2, 100, 250, 3, 0, 0}},
        {249, {2, 100, 250, 3, 99, 149}},
        {250, {3, 250, 500, 4, 0, 0}},
        {499, {3, 250, 500, 4, 99, 249}},
        // The top level has no next threshold: a full bar, never a division by an empty span.
        {500, {4, 500, 500, 5, 100, 0}},
        {900, {4, 500, 500, 5, 100, 400}},
    };
    for (const auto& [total, expected] : cases) EXPECT_EQ(at(total), expected) << "total " << total;
}

TEST_F(ModelsLevel, NoTableDoesNothingAndShortTablesGiveLevelOne) {
    EXPECT_EQ(at(300), (Derived{0, 0, 0, 0, 0, 0}));
    model.updateXPPercent();  // before any level was derived: both bounds 0
    EXPECT_EQ(model.nextLevelPercent(), 0);

    model.setXpLevel(QList<qint32>{});
    EXPECT_EQ(at(300).level, 1);
    EXPECT_EQ(model.nextLevelPercent(), 0);  // an empty table leaves percent and progress

    model.setXpLevel(QList<qint32>{0});
    EXPECT_EQ(at(300), (Derived{1, 0, 0, 2, 100, 300}));
}

// Thresholds from outside at the ends of 32 bits: the progress in the level holds at the end, never
// wrapped round to the other sign.
TEST_F(ModelsLevel, TheProgressHoldsAtItsEndWhateverTheThresholds) {
    model.setXpLevel(QList<qint32>{std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()});
    at(100);
    EXPECT_EQ(model.currentLevel(), 1);
    EXPECT_EQ(model.currentXPProgress(), std::numeric_limits<qint32>::max());
    EXPECT_EQ(model.nextLevelPercent(), 50);
}

TEST_F(ModelsLevel, PercentAloneMovesWithinTheLastDerivedLevel) {
    model.setXpLevel(QList<qint32>{0, 100, 250});
    at(150);
    model.setTotalXP(400);
    model.updateXPPercent();
    EXPECT_EQ(model.currentLevel(), 2);
    EXPECT_EQ(model.nextLevelPercent(), 200);
    EXPECT_EQ(model.currentXPProgress(), 300);
}
