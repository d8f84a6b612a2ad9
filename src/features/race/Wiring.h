#pragma once
// The race mode's rows of the context's tables. Every row stands in every build: the race code runs
// whenever a race room is joined, and only the race room list joins one.

namespace caldmere {

class CommandMap;
class Injector;
class MediatorMap;

namespace race {

// The player's own card purchase, heard in race rooms.
void mapAMQPNotifications(CommandMap& commandMap);
// The daub and the power-up's target.
void mapDaubAndPowerupTarget(CommandMap& commandMap);
// The cities.
void mapCitiesRequest(CommandMap& commandMap);
// Joining a room.
void mapJoinRoomRequest(CommandMap& commandMap);
// A race power-up's use.
void mapRacePowerupRequest(CommandMap& commandMap);
// Joining a race room.
void mapJoinRaceRoom(CommandMap& commandMap);
// The race room list, its rows and its headers.
void mapLobby(MediatorMap& mediatorMap);
// The race room's progress view; its QML types too.
void mapGameProgress(MediatorMap& mediatorMap);
// The race room's message window and target picker.
void mapMessageWindowAndTargets(MediatorMap& mediatorMap);
// The avatar selector, the race end-of-game popup and its two frames.
void mapEndOfGame(MediatorMap& mediatorMap);
// The maker of the race end-of-game popup, for the end-of-game command.
void mapModels(Injector& injector);

}  // namespace race
}  // namespace caldmere
