#include "framework/Context.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {
struct Watched : QObject {
    int watchers() const { return receivers(SIGNAL(destroyed(QObject*))); }
};
struct Plain : Mediator {};
}  // namespace

// A view whose deletion is still queued when the application's context goes (a start again)
// outlives the mediator map: its destruction must not call into the map that is gone, and a view
// let go of and mediated again is watched once.
TEST(MediatorMap, AViewOutlivingItsMapOrMediatedAgainIsWatchedOnlyWhileHeld) {
    auto view = std::make_unique<Watched>();
    {
        Context context;
        MediatorMap& map = context.mediatorMap();
        map.mediate<Plain>(view.get(), true);
        EXPECT_EQ(view->watchers(), 1);
        map.viewRemoved(view.get());
        EXPECT_EQ(view->watchers(), 0);
        map.mediate<Plain>(view.get(), true);
        EXPECT_EQ(view->watchers(), 1);
        EXPECT_EQ(map.mediatorCount(), 1);
    }
    EXPECT_EQ(view->watchers(), 0);
    view.reset();  // under the address sanitizer, a call into the map that went is reported here
}
