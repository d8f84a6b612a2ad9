#include "features/startup/Wiring.h"

#include "core/events/StartupEvent.h"
#include "core/events/TutorialEvent.h"
#include "features/startup/StartupHelper.h"
#include "features/startup/StartupManagerImpl.h"
#include "features/startup/assets/EmbeddedSwfAssets.h"
#include "features/startup/commands/BootstrapConfigurationCommand.h"
#include "features/startup/commands/StartupCommands.h"
#include "features/startup/models/StartupSequenceModel.h"
#include "framework/CommandMap.h"

namespace caldmere::startup {

void mapModels(Injector& injector) {
    injector.mapSingleton<IStartupSequenceModel, StartupSequenceModel>();
    injector.mapSingleton<ISwfAssets, EmbeddedSwfAssets_CM_mobile_normal>();
}

void mapSingletons(Injector& injector) {
    injector.mapSingleton<IStartupHelper, StartupHelper>();
    injector.mapSingleton<IStartupManager, StartupManagerImpl>();
}

void mapStartupEvent(CommandMap& commandMap) {
    commandMap.map<StartupSequenceCompleteCommand>(StartupSequenceModel::STARTUP_COMPLETE, true);
    commandMap.map<StartupManagerFinishedCommand>(StartupEvent::STARTUP_MANAGER_FINISHED);
}

void mapTutorialEvent(CommandMap& commandMap) { commandMap.map<TutorialCommand>(TutorialEvent::STEP_COMPLETED); }

}  // namespace caldmere::startup
