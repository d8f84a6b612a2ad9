/*
 * Fills the lobby's rows in the context's tables: its model, the commands that answer bus events,
 * and the mediators that serve the views. Each function adds one group of rows and holds no state,
 * so the caller chooses which groups to take and in which order. The functions that map mediators
 * also register the QML types first, because the skins create these views by type.
 */
#include "features/lobby/Wiring.h"

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/CityEvent.h"
#include "core/events/DailyBonusEvent.h"
#include "core/events/LobbyEvent.h"
#include "core/events/MusicEvent.h"
#include "core/events/NavigationEvent.h"
#include "features/lobby/commands/CityChangeCommands.h"
#include "features/lobby/commands/DailyBonusPopupCommand.h"
#include "features/lobby/commands/DailyTimerFinishedCommand.h"
#include "features/lobby/commands/LobbyChangeCommand.h"
#include "features/lobby/commands/MusicCommand.h"
#include "features/lobby/commands/NavigationBackCommand.h"
#include "features/lobby/commands/PreloadCollectionItemsCommand.h"
#include "features/lobby/commands/PreloadNextLevelRoomAssetsCommand.h"
#include "features/lobby/models/DailyBonusModel.h"
#include "features/lobby/views/BoostsCurrencyButton.h"
#include "features/lobby/views/CityArt.h"
#include "features/lobby/views/CitySelectorComponent.h"
#include "features/lobby/views/CitySelectorComponentMediator.h"
#include "features/lobby/views/ClassicSlotsGameIRComponent.h"
#include "features/lobby/views/CurrencyButton.h"
#include "features/lobby/views/DailyTimerComponent.h"
#include "features/lobby/views/LobbyComponent.h"
#include "features/lobby/views/LobbyComponentMediator.h"
#include "features/lobby/views/LobbySelectorComponent.h"
#include "features/lobby/views/LobbySelectorComponentMediator.h"
#include "features/lobby/views/Mediators.h"
#include "features/lobby/views/NavigationComponent.h"
#include "features/lobby/views/SlotsGameListComponent.h"
#include "features/lobby/views/SlotsGameListMediator.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "ui/QmlTypes.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere::lobby {

namespace {
// Called by each function here that maps mediators, so the types are known whichever of them the
// context uses; when several are used, the same registrations are made again. A new view of the
// lobby has to be added to this list as well as to a mediator mapping. CurrencyButton and CityArt
// are in the list without a mediator mapping in these functions.
void registerQmlTypes() {
    registerViewTypes<NavigationComponent, CurrencyButton, BoostsCurrencyButton, DailyTimerComponent, DailyBonusButton,
                      DailyBonusBlock, LobbyComponent, LobbySelectorComponent, CitySelectorComponent,
                      SlotsGameListComponent, ClassicSlotsGameIRComponent, CityArt>();
    registerSkinPieces({QStringLiteral("qrc:/features/lobby/skins/PayoutPanel.qml")});
}
}  // namespace

// Mapped by interface and as a singleton, so those who ask for IDailyBonusModel share one instance
// and its state.
void mapModels(Injector& injector) { injector.mapSingleton<IDailyBonusModel, DailyBonusModel>(); }

void mapGameEvent(CommandMap& commandMap) {
    commandMap.map<DailyTimerFinishedCommand>(BGameEvent::DAILY_TIMER_FINISHED);
}

void mapNavigationBack(CommandMap& commandMap) { commandMap.map<NavigationBackCommand>(BGameEvent::NAVIGATION_BACK); }

// One command class answers all six music events; an event without a row here does not reach it.
// The temporary mute and unmute are events of their own, beside the plain pair.
void mapMusicEvent(CommandMap& commandMap) {
    commandMap.map<MusicCommand>(MusicEvent::MUTE);
    commandMap.map<MusicCommand>(MusicEvent::PLAY);
    commandMap.map<MusicCommand>(MusicEvent::STOP);
    commandMap.map<MusicCommand>(MusicEvent::UNMUTE);
    commandMap.map<MusicCommand>(MusicEvent::MUTE_TEMPORARY);
    commandMap.map<MusicCommand>(MusicEvent::UNMUTE_TEMPORARY);
}

void mapLobbyChange(CommandMap& commandMap) { commandMap.map<LobbyChangeCommand>(LobbyEvent::LOBBY_CHANGE); }

void mapPopupEvent(CommandMap& commandMap) { commandMap.map<DailyBonusPopupCommand>(DailyBonusEvent::DISPLAY_POPUP); }

// Five ways of changing the city, the finished change among them, share one command. The request
// for the city of a level is a navigation event and has its own command, although CityEvent has a
// similar CHANGE_FOR_LEVEL.
void mapCityChanges(CommandMap& commandMap) {
    commandMap.map<CityChangeCommand>(CityEvent::CHANGE_COMPLETE);
    commandMap.map<CityChangeCommand>(CityEvent::CHANGE_NEXT);
    commandMap.map<CityChangeCommand>(CityEvent::CHANGE_PREV);
    commandMap.map<CityChangeCommand>(CityEvent::CHANGE_FOR_LEVEL);
    commandMap.map<CityChangeCommand>(CityEvent::CHANGE_HIGHEST);
    commandMap.map<NavigateToCityForLevelCommand>(NavigationEvent::CITY_FOR_LEVEL);
}

// The preloads are mapped by two separate functions, this one and the next, so a context can take
// either without the other.
void mapCollectionItemsPreload(CommandMap& commandMap) {
    commandMap.map<PreloadCollectionItemsCommand>(BGameEvent::PRELOAD_COLLECTION_ITEMS);
}

void mapNextLevelRoomPreload(CommandMap& commandMap) {
    commandMap.map<PreloadNextLevelRoomAssetsCommand>(BGameEvent::PRELOAD_NEXT_LEVEL_ROOM_ASSETS);
}

void mapNavigation(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<NavigationComponent, NavigationMediator>();
}

// The boosts button is mapped together with the timer and the daily bonus button, while the bonus
// block has a function of its own below.
void mapDailyTimerAndBonus(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<DailyTimerComponent, DailyTimerComponentMediator>();
    mediatorMap.map<DailyBonusButton, DailyBonusButtonMediator>();
    mediatorMap.map<BoostsCurrencyButton, BoostsCurrencyButtonMediator>();
}

void mapDailyBonusBlock(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<DailyBonusBlock, DailyBonusBlockMediator>();
}

void mapLobby(MediatorMap& mediatorMap) {
    registerQmlTypes();
    // These three listen for the whole run, while the player is in a room too.
    mediatorMap.map<LobbyComponent, LobbyComponentMediator>(false);
    // The false has to be repeated on each of the three rows, because it applies to one mapping
    // only; the other mediators in these functions are mapped with the default.
    mediatorMap.map<LobbySelectorComponent, LobbySelectorComponentMediator>(false);
    mediatorMap.map<CitySelectorComponent, CitySelectorComponentMediator>(false);
}

// The list and its single machines are mapped together: the list's mediator brings model changes,
// and the machines' mediator only gives each item its collaborators.
void mapSlotsGameList(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<SlotsGameListComponent, SlotsGameListMediator>();
    mediatorMap.map<ClassicSlotsGameIRComponent, ClassicSlotsGameIRMediator>();
}

}  // namespace caldmere::lobby
