#pragma once
// The round feature's rows of the context's tables: the game room and its rules, joining a room,
// the round's status and end, leaving, the game-room requests and the two boosts. The
// configurations in app/ call these in their place among the other owners' rows.

namespace caldmere {

class CommandMap;
class Injector;
class MediatorMap;

namespace round {

void mapModels(Injector& injector);
// The auto-bingo and daub-alert boosts.
void mapSingletons(Injector& injector);
// The channel's connected notice, which leads a join on.
void mapApplicationEvent(CommandMap& commandMap);
// The round status.
void mapAMQPNotifications(CommandMap& commandMap);
// The connection to a room.
void mapRoomConnection(CommandMap& commandMap);
// The end of a round.
void mapGameEnd(CommandMap& commandMap);
// Leaving a room, going to one and the round's start.
void mapRoomEntryAndExit(CommandMap& commandMap);
// The current round's state.
void mapCurrentRoundState(CommandMap& commandMap);
// The super-charged power-up.
void mapSuperChargedPowerUp(CommandMap& commandMap);
// The bingo call.
void mapCallBingoRequest(CommandMap& commandMap);
// The round's results.
void mapEvaluateResultsRequest(CommandMap& commandMap);
// Leaving a room or a round, the free entry, the cards' fixes and joining a city.
void mapRoomRequests(CommandMap& commandMap);
// The cards' purchase and a power-up's use.
void mapCardsAndPowerUpRequests(CommandMap& commandMap);
// The current round's state.
void mapRoundStateRequest(CommandMap& commandMap);
// The power-up bar; its QML types too.
void mapGame(MediatorMap& mediatorMap);

}  // namespace round
}  // namespace caldmere
