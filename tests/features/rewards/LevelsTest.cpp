// The level table of the login batch, on the running application: the thresholds replace the
// model's, and the profile that follows derives the level from them.

#include "core/contracts/ILevelModel.h"
#include "core/events/ServiceResultEvent.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

TEST(Levels, TheBatchTableBecomesTheThresholdsAndAnythingElseLeavesThemAlone) {
    Driver driver;
    driver.start();
    auto& context = driver.app().context();
    auto levels = context.injector().get<ILevelModel>();
    EXPECT_FALSE(levels->xpLevel().has_value());

    const Json table = Json::parse(R"([{"number": 1, "xp": 0}, {"number": 2, "xp": 100}, {"number": 3, "xp": "280"}])");
    context.bus().dispatch(std::make_shared<ServiceResultEvent>(ServiceResultEvent::LEVELS_LOADED, table));
    ASSERT_TRUE(levels->xpLevel().has_value());
    EXPECT_EQ(*levels->xpLevel(), (QList<qint32>{0, 100, 280}));

    levels->setTotalXP(150);
    levels->updateLevel();
    EXPECT_EQ(levels->currentLevel(), 2);
    EXPECT_EQ(levels->nextLevelXP(), 280);

    // An answer that is no list keeps the table it had.
    context.bus().dispatch(std::make_shared<ServiceResultEvent>(ServiceResultEvent::LEVELS_LOADED, Json()));
    EXPECT_EQ(*levels->xpLevel(), (QList<qint32>{0, 100, 280}));
}
