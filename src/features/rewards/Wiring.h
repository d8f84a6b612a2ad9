#pragma once
// The end-of-round rewards and levels feature's rows of the context's tables. The configurations
// in app/ call these in their place among the other owners' rows.

namespace caldmere {

class CommandMap;
class Injector;
class MediatorMap;

namespace rewards {

// The level-up queue.
void mapModels(Injector& injector);
// The award of synchronised payouts.
void mapUserEvents(CommandMap& commandMap);
// Level-ups from the room's channel.
void mapAMQPNotifications(CommandMap& commandMap);
// The end-of-game popup.
void mapEndOfGame(CommandMap& commandMap);
// The round's payouts and the ways-to-win popup.
void mapPayoutsAndWaysToWin(CommandMap& commandMap);
// The chests' server call.
void mapServiceEvent(CommandMap& commandMap);
// The level table that the login batch brings.
void mapServiceResultEvent(CommandMap& commandMap);
// Only while a slot machine is enabled.
void mapLevelUpPopup(CommandMap& commandMap);
// The end-of-game popup and its frames; their QML types too.
void mapEndOfGame(MediatorMap& mediatorMap);

}  // namespace rewards
}  // namespace caldmere
