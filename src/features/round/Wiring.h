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
// Joining, the round's state and end, leaving, and the super-charged power-up.
void mapGameEvent(CommandMap& commandMap);
// The bingo room's requests to the game server.
void mapServiceEvent(CommandMap& commandMap);
// The power-up bar; its QML types too.
void mapGame(MediatorMap& mediatorMap);

}  // namespace round
}  // namespace caldmere
