#pragma once
// The lobby feature's rows of the context's tables: the navigation bar, the
// lobby screen and its selectors, the city change, the daily bonus and the daily token timer. The
// configurations in app/ call these in their place among the other owners' rows.

namespace caldmere {

class CommandMap;
class Injector;
class MediatorMap;

namespace lobby {

void mapModels(Injector& injector);
// The daily token timer's claim.
void mapGameEvent(CommandMap& commandMap);
// The back button.
void mapNavigationBack(CommandMap& commandMap);
// The music events.
void mapMusicEvent(CommandMap& commandMap);
// The lobby change.
void mapLobbyChange(CommandMap& commandMap);
// The daily bonus popup.
void mapPopupEvent(CommandMap& commandMap);
// The city changes and the lobby screen's refresh for the player's level.
void mapCityChanges(CommandMap& commandMap);
// The collection items' preload.
void mapCollectionItemsPreload(CommandMap& commandMap);
// The next city's preload.
void mapNextLevelRoomPreload(CommandMap& commandMap);
// The navigation bar; the lobby's view types too.
void mapNavigation(MediatorMap& mediatorMap);
// The daily token timer, the daily bonus button and the boosts indicator.
void mapDailyTimerAndBonus(MediatorMap& mediatorMap);
// The store's daily bonus block.
void mapDailyBonusBlock(MediatorMap& mediatorMap);
// The lobby screen, its tabs and its city picture; the lobby's view types.
void mapLobby(MediatorMap& mediatorMap);
// The lobby's slot-machine list and its items.
void mapSlotsGameList(MediatorMap& mediatorMap);

}  // namespace lobby
}  // namespace caldmere
