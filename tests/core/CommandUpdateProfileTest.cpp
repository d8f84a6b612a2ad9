/*
 * Checks the command that copies a player object into the profile and power-up models. A test
 * dispatches a BGameEvent with some payload, the command map runs the command, and the models and
 * their update events show what changed. The fixture notes those update events by name in the
 * order they arrive. Payloads that are not a player object must leave both models and the list
 * untouched.
 */
#include "core/commands/UpdateProfileWithUserVOCommand.h"
#include "core/models/ApplicationStateModel.h"
#include "core/models/BingoStateModel.h"
#include "core/models/BoostsModel.h"
#include "core/models/LevelModel.h"
#include "core/models/LobbyModel.h"
#include "core/models/PowerupModel.h"
#include "core/models/ProfileModel.h"
#include "core/records/UserVO.h"
#include "core/statemachine/StateMachine.h"
#include "framework/Context.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {
class UpdateProfileTest : public ::testing::Test {
protected:
    UpdateProfileTest() {
        // The command and the models it uses are resolved by interface, so these mappings have to
        // be complete before the first send.
        auto& injector = context.injector();
        injector.mapValue<Random>(std::make_shared<Random>(5));
        injector.mapSingleton<IStateMachine, StateMachine>();
        injector.mapSingleton<IBingoStateModel, BingoStateModel>();
        injector.mapSingleton<IApplicationStateModel, ApplicationStateModel>();
        injector.mapSingleton<ILobbyModel, LobbyModel>();
        injector.mapSingleton<ILevelModel, LevelModel>();
        injector.mapSingleton<IBoostsModel, BoostsModel>();
        injector.mapSingleton<IPowerupModel, PowerupModel>();
        injector.mapSingleton<IProfileModel, ProfileModel>();
        context.commandMap().map<UpdateProfileWithUserVOCommand>(BGameEvent::UPDATE_PROFILE_WITH_USER_VO);
    }
    // Takes any payload, so that wrong and empty ones can be sent the same way as a proper player
    // object.
    void send(std::any data) {
        context.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::UPDATE_PROFILE_WITH_USER_VO, std::move(data)));
    }

    Context context;
    Injector::Scope scope{context.injector()};
    // Declared before the subscriptions, whose handlers append to it, so it also outlives them.
    QStringList announced;
    Subscription profile = context.bus().on(ModelUpdateEvent::PROFILE_MODEL,
                                            [this](const EventPtr&) { announced << QStringLiteral("profile"); });
    Subscription powerups = context.bus().on(ModelUpdateEvent::POWERUP_MODEL,
                                             [this](const EventPtr&) { announced << QStringLiteral("powerups"); });
};
}  // namespace

TEST_F(UpdateProfileTest, APlayerObjectRefreshesTheProfileAndItsPowerUpCountsWhenItCarriesThem) {
    // Power-up counts are keyed by kind as text: "1010" with 3 becomes a single daub count of 3.
    send(makeVO<UserVO>(Json{{"coins", 250}, {"powerUps", {{"1010", 3}}}}));
    EXPECT_EQ(context.injector().get<IProfileModel>()->coin(), 250);
    EXPECT_EQ(context.injector().get<IPowerupModel>()->singleDaubCount(), 3);
    // The profile is announced before the power-ups, so a listener to the latter already finds the
    // new coins.
    EXPECT_EQ(announced.last(), QStringLiteral("powerups"));
    EXPECT_TRUE(announced.contains(QStringLiteral("profile")));
    EXPECT_EQ(context.injector().get<IApplicationStateModel>()->lastExecutedCommand(),
              QStringLiteral("UpdateProfileWithUserVOCommand"));

    announced.clear();
    // No power-up key this time. Coins move from 250 to 300, while the count stays at 3 and is not
    // reset to zero.
    send(makeVO<UserVO>(Json{{"coins", 300}}));
    EXPECT_EQ(context.injector().get<IProfileModel>()->coin(), 300);
    EXPECT_EQ(context.injector().get<IPowerupModel>()->singleDaubCount(), 3);
    // The power-up model stays silent when it has nothing new, so its listeners do no needless
    // work.
    EXPECT_FALSE(announced.contains(QStringLiteral("powerups")));
}

TEST_F(UpdateProfileTest, DataThatIsNoPlayerObjectChangesNothing) {
    // Three ways to be no player object: a raw record with a coins key, a null pointer of the
    // right type, and no data at all. The raw record shows that matching keys are not enough.
    send(Json{{"coins", 999}});
    send(std::shared_ptr<UserVO>());
    send({});
    EXPECT_EQ(context.injector().get<IProfileModel>()->coin(), 0);
    EXPECT_TRUE(announced.isEmpty());
}
