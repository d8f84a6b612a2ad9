/*
 * Fills the tables that tie the rewards feature to the rest of the program: events to the commands
 * they start, views to their mediators, and the level-up queue's interface to its implementation.
 * Each function writes to the table it is given and keeps no state, so the caller chooses which
 * groups of rows to add and when. The commands themselves run later, when their events are
 * dispatched.
 */
#include "features/rewards/Wiring.h"

#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/ServiceResultEvent.h"
#include "core/events/UserEvent.h"
#include "features/rewards/commands/EOGPopupCommand.h"
#include "features/rewards/commands/LevelUpPopupCommand.h"
#include "features/rewards/commands/LevelUpReceivedCommand.h"
#include "features/rewards/commands/OpenChestsServiceCommand.h"
#include "features/rewards/commands/PayoutCommands.h"
#include "features/rewards/commands/ProcessGetLevelsResultCommand.h"
#include "features/rewards/commands/WaysToWinPopupCommand.h"
#include "features/rewards/models/LevelUpQueueModel.h"
#include "features/rewards/views/Mediators.h"
#include "features/rewards/views/ShareWinItemRenderer.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "ui/QmlTypes.h"

namespace caldmere::rewards {

namespace {
void registerQmlTypes() {
    // ShareWinItemRenderer is registered here but has no mediator row below; it fetches its clock
    // from the current injector itself.
    registerViewTypes<EOGCelebrationFrameComponent, TreasureChestIR, ShareWinItemRenderer,
                      EOGAchievementItemRenderer>();
}
}  // namespace

// A singleton, so whoever asks for the queue through its interface shares the same one.
void mapModels(Injector& injector) { injector.mapSingleton<ILevelUpQueueModel, LevelUpQueueModel>(); }

void mapUserEvents(CommandMap& commandMap) { commandMap.map<UserAwardedCommand>(UserEvent::AWARDED); }

void mapAMQPNotifications(CommandMap& commandMap) {
    commandMap.map<LevelUpReceivedCommand>(AMQPEvent::USER_LEVELED_UP);
}

// Maps just the command that answers the end of a round; the overload taking a MediatorMap adds
// the views.
void mapEndOfGame(CommandMap& commandMap) { commandMap.map<EOGPopupCommand>(BGameEvent::EVALUATE_RESULTS); }

void mapPayoutsAndWaysToWin(CommandMap& commandMap) {
    commandMap.map<SyncPayoutsCommand>(BGameEvent::SYNC_PAYOUTS);
    commandMap.map<WaysToWinPopupCommand>(BGameEvent::WAYS_TO_WIN);
}

void mapServiceEvent(CommandMap& commandMap) {
    commandMap.map<OpenChestsServiceCommand>(ServiceEvent::OPEN_TREASURE_CHESTS);
}

void mapServiceResultEvent(CommandMap& commandMap) {
    commandMap.map<ProcessGetLevelsResultCommand>(ServiceResultEvent::LEVELS_LOADED);
}

void mapLevelUpPopup(CommandMap& commandMap) {
    commandMap.map<LevelUpPopupCommand>(BGameEvent::DISPLAY_LEVEL_UP_POPUP);
}

void mapEndOfGame(MediatorMap& mediatorMap) {
    // The QML types are registered along with the mediators, so a caller that maps only the
    // commands does not get them.
    registerQmlTypes();
    mediatorMap.map<EOGPopupComponent, EOGPopupMediator>();
    mediatorMap.map<EOGAchievementFrameComponent, EOGAchievementFrameMediator>();
    mediatorMap.map<EOGAchievementItemRenderer, EOGAchievementItemRendererMediator>();
    mediatorMap.map<EOGCelebrationFrameComponent, EOGCelebrationFrameMediator>();
    mediatorMap.map<EOGLevelUpFrameComponent, EOGLevelUpFrameMediator>();
    mediatorMap.map<EOGTreasureChestFrameComponent, EOGTreasureChestFrameMediator>();
    // This mediator adds no listeners of its own, yet the row is needed for the chest to be given
    // its collaborators, such as the collection model.
    mediatorMap.map<TreasureChestIR, TreasureChestIRMediator>();
}

}  // namespace caldmere::rewards
