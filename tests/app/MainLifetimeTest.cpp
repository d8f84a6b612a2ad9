// The entry object against the models that can outlive it when the application starts again in the
// same process.

#include "core/contracts/IStartupSequenceModel.h"
#include "core/events/StartupEvent.h"
#include "framework/Bus.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

TEST(MainLifetime, TheStartupSequenceOfAnEarlierRunNoLongerReachesItsLoadingScreen) {
    Driver driver;
    driver.useDevServer();
    driver.start();
    driver.advance(2000);
    // What a callback queued before the restart can still hold: the first run's sequence and bus.
    auto earlier = driver.app().context().injector().get<IStartupSequenceModel>();
    auto bus = driver.app().context().injector().get<Bus>();
    driver.restart();
    driver.advance(1000);
    bus->dispatch(std::make_shared<StartupEvent>(StartupEvent::loginProgressSteps().front()));
    EXPECT_GT(earlier->progress(), 0u) << "the earlier sequence heard the step";
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}
