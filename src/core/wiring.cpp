/*
 * Tells the injector which class stands behind each core interface and ties one game event to its
 * command. Code that injects an interface from this list depends on its mapping here, not on the
 * model class.
 */
#include "core/Wiring.h"

#include "core/commands/ErrorUtil.h"
#include "core/commands/UpdateProfileWithUserVOCommand.h"
#include "core/events/BGameEvent.h"
#include "core/models/ApplicationStateModel.h"
#include "core/models/BingoStateModel.h"
#include "core/models/BoostsModel.h"
#include "core/models/DPGModel.h"
#include "core/models/FlashVarsModel.h"
#include "core/models/LevelModel.h"
#include "core/models/LobbyModel.h"
#include "core/models/PowerupModel.h"
#include "core/models/ProfileModel.h"
#include "core/statemachine/StateMachine.h"
#include "core/util/TutorialTimers.h"
#include "framework/CommandMap.h"

namespace caldmere::core {

void mapModels(Injector& injector) {
    injector.mapSingleton<IApplicationStateModel, ApplicationStateModel>();
    injector.mapSingleton<IFlashVarsModel, FlashVarsModel>();
    injector.mapSingleton<IBingoStateModel, BingoStateModel>();
    injector.mapSingleton<ILevelModel, LevelModel>();
    injector.mapSingleton<ILobbyModel, LobbyModel>();
    injector.mapSingleton<IPowerupModel, PowerupModel>();
    injector.mapSingleton<IProfileModel, ProfileModel>();
    injector.mapSingleton<IBoostsModel, BoostsModel>();
    injector.mapSingleton<IDPGModel, DPGModel>();
}

void mapSingletons(Injector& injector) {
    // ErrorUtil and TutorialTimers are mapped under their own class, with no interface.
    // TutorialTimers has to be shared: its cancelAll() drops only the waits held in that same
    // object.
    injector.mapSingleton<ErrorUtil>();
    injector.mapSingleton<IStateMachine, StateMachine>();
    injector.mapSingleton<TutorialTimers>();
}

void mapGameEvent(CommandMap& commandMap) {
    // The event type is the key: a BGameEvent of another type does not start this command.
    commandMap.map<UpdateProfileWithUserVOCommand>(BGameEvent::UPDATE_PROFILE_WITH_USER_VO);
}

}  // namespace caldmere::core
