/*
 * Connects the race feature to the framework by filling three kinds of table: events to the
 * commands they run, views to their mediators, and a factory interface to its implementation. Each
 * function adds one independent group of rows and keeps no state, so a caller can choose which
 * groups apply. The groups that map views first register the race types with the meta-object and
 * QML systems. The popup factory mapped at the end is what the end-of-game popup command looks for
 * in race rooms.
 */
#include "features/race/Wiring.h"

#include "core/events/AMQPEvent.h"
#include "core/events/NumberDaubEvent.h"
#include "core/events/PowerupTargetEvent.h"
#include "core/events/RaceRoomsListEvent.h"
#include "core/events/ServiceEvent.h"
#include "features/race/commands/RaceCommands.h"
#include "features/race/views/RaceEOGMediators.h"
#include "features/race/views/RaceEOGPopup.h"
#include "features/race/views/RaceGameMediators.h"
#include "features/race/views/RaceGameViews.h"
#include "features/race/views/RaceListMediators.h"
#include "features/race/views/RaceRoomsList.h"
#include "framework/CommandMap.h"
#include "framework/Injector.h"
#include "framework/MediatorMap.h"
#include "ui/QmlTypes.h"

namespace caldmere::race {

namespace {
// The race views that the race skins place.
void registerQmlTypes() {
    // Rooms travel as shared pointers, and Qt needs the metatype to carry them through a QVariant
    // or a queued signal.
    qRegisterMetaType<std::shared_ptr<RaceRoomModel>>();
    // This helper runs once for each view group that is mapped, so it can run several times;
    // qRegisterMetaType returns the same id on a repeat.
    registerViewTypes<RaceRoomsList, RaceRoomListIR, RaceListHeaderIR, RaceEOGCelebrationFrameComponent,
                      RaceEOGAchievementFrameComponent, RaceGameProgressComponent, RacePowerupTargetSelectorComponent,
                      RaceMessageWindowComponent, QuibAvatarSelector>();
}
}  // namespace

void mapAMQPNotifications(CommandMap& commandMap) {
    commandMap.map<UserBoughtCardsCommand>(AMQPEvent::USER_BOUGHT_CARDS);
}

void mapDaubAndPowerupTarget(CommandMap& commandMap) {
    commandMap.map<NumberDaubCommand>(NumberDaubEvent::CLICK);
    commandMap.map<PowerupTargetCommand>(PowerupTargetEvent::TARGET);
}

void mapCitiesRequest(CommandMap& commandMap) { commandMap.map<GetCitiesServiceCommand>(ServiceEvent::GET_CITIES); }

void mapJoinRoomRequest(CommandMap& commandMap) { commandMap.map<JoinRoomServiceCommand>(ServiceEvent::JOIN_ROOM); }

void mapRacePowerupRequest(CommandMap& commandMap) {
    commandMap.map<UserRacePowerupServiceCommand>(ServiceEvent::USE_RACE_POWER_UP);
}

void mapJoinRaceRoom(CommandMap& commandMap) {
    // This is a separate request from ServiceEvent::JOIN_ROOM above, with its own event and
    // command.
    commandMap.map<JoinRaceRoomCommand>(RaceRoomsListEvent::JOIN_RACE_ROOM);
}

void mapLobby(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<RaceRoomsList, RaceRoomsListMediator>();
    mediatorMap.map<RaceRoomListIR, RaceRoomListIRMediator>();
    mediatorMap.map<RaceListHeaderIR, RaceListHeaderMediator>();
}

void mapGameProgress(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<RaceGameProgressComponent, RaceGameProgressComponentMediator>();
}

void mapMessageWindowAndTargets(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<RaceMessageWindowComponent, RaceMessageWindowComponentMediator>();
    mediatorMap.map<RacePowerupTargetSelectorComponent, RacePowerupTargetSelectorComponentMediator>();
}

void mapEndOfGame(MediatorMap& mediatorMap) {
    registerQmlTypes();
    // Unlike the other three views here, RaceEOGPopupComponent is not in the list that
    // registerQmlTypes() registers.
    mediatorMap.map<RaceEOGPopupComponent, RaceEOGPopupMediator>();
    mediatorMap.map<RaceEOGCelebrationFrameComponent, RaceEOGCelebrationFrameMediator>();
    mediatorMap.map<RaceEOGAchievementFrameComponent, RaceEOGAchievementFrameMediator>();
    mediatorMap.map<QuibAvatarSelector, QuibAvatarSelectorMediator>();
}

// EOGPopupCommand injects RaceEOGPopupFactory as optional. Without this row its pointer is empty,
// and a race round ends with no popup.
void mapModels(Injector& injector) { injector.mapSingleton<RaceEOGPopupFactory, RaceEOGPopupMaker>(); }

}  // namespace caldmere::race
