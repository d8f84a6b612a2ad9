// The daily prize game's model as a loaded game fills it, and its state notices.

#include "core/events/DPGEvent.h"
#include "core/models/DPGModel.h"
#include "core/records/DailyPrizeDTO.h"
#include "framework/Context.h"
#include "net/commands/ProcessGetDPGGameResultCommand.h"

#include <gtest/gtest.h>

using namespace caldmere;

// Fills a prize game model from the server's JSON and counts the notices it sends on the bus. The
// model is made through the injector inside a scope, and listeners are attached before anything is
// written, since a notice sent earlier would be missed. Loading goes through the command's static
// apply, while the second test calls the setters directly. Model updates and state changes are
// separate events and are counted apart.
TEST(PrizeGameModel, ALoadedGameFillsTheModelAndAnnouncesOnce) {
    Context context;
    Injector::Scope scope{context.injector()};
    auto model = context.injector().make<DPGModel>();
    int updates = 0;
    Subscription listen = context.bus().on(ModelUpdateEvent::DPG_MODEL, [&](const EventPtr&) { ++updates; });
    // One prize id is text and the other a number, and both prizes must load.
    const Json game =
        Json::parse(R"({"prizes":[{"id":"11","items":{"coins":500}},{"id":12,"items":{"keys":2},"level":3}],
        "day":4,"freeGameAllowed":false,"subscriptionGameAllowed":true,"paidGameAllowed":true,
        "paidEntryPackage":{"id":"dpg-paid-spin","usdPrice":"0.99"},"nextGame":{"in":3599.9}})");
    ProcessGetDPGGameResultCommand::apply(game, *model);

    // Many fields are written, but listeners hear of them once.
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(model->firstOpenDuringDay());
    EXPECT_EQ(model->day(), 4);
    EXPECT_FALSE(model->freeGameAllowed());
    EXPECT_TRUE(model->subscriptionGameAllowed());
    EXPECT_TRUE(model->paidGameAllowed());
    // The fraction is cut off and not rounded: 3599.9 gives 3599.
    EXPECT_EQ(model->nextGame(), 3599);
    ASSERT_TRUE(model->paidEntryPackage());
    EXPECT_EQ(model->paidEntryPackage()->id, QStringLiteral("dpg-paid-spin"));
    EXPECT_EQ(model->paidEntryPackage()->usdPrice, QStringLiteral("0.99"));
    // Stops the test here if a prize is missing, before the second one is fetched.
    ASSERT_EQ(model->prizeCollection()->length(), 2);
    const auto second = model->prizeCollection()->getItemAt(1);
    // The index is the zero-based place in the list, unrelated to the id 12 or the level 3. The
    // day is the game's own, as the prize's JSON has none.
    EXPECT_EQ(second->index, 1);
    EXPECT_EQ(second->day, 4);
    EXPECT_EQ(second->keys(), 2);

    // What is not a game leaves the model as it was.
    ProcessGetDPGGameResultCommand::apply(Json(), *model);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(model->paidEntryPackage()->id, QStringLiteral("dpg-paid-spin"));
}

TEST(PrizeGameModel, AStateChangeIsPostedOnceAndTheWinningPrizeAnnounces) {
    Context context;
    Injector::Scope scope{context.injector()};
    auto model = context.injector().make<DPGModel>();
    QStringList states;
    int updates = 0;
    Subscription listenState = context.bus().on(DPGEvent::STATE_UPDATE, [&](const EventPtr& event) {
        states << std::any_cast<QString>(std::dynamic_pointer_cast<DPGEvent>(event)->data());
    });
    Subscription listenModel = context.bus().on(ModelUpdateEvent::DPG_MODEL, [&](const EventPtr&) { ++updates; });
    model->setState(QStringLiteral("purchasing"));
    // Setting the same state again posts nothing, so three writes give two notices.
    model->setState(QStringLiteral("purchasing"));
    model->setState(QStringLiteral("reBuy"));
    model->setPaidGameAllowed(true);
    EXPECT_EQ(states, (QStringList{"purchasing", "reBuy"}));
    EXPECT_EQ(updates, 0) << "plain writes do not announce";
    // Unlike the flag and state writes above, this setter announces a model update by itself.
    model->setWinningPrize(std::make_shared<DailyPrizeDTO>());
    EXPECT_EQ(updates, 1);
}
