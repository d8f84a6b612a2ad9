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
// The level table that the login batch brings.
void mapServiceResultEvent(CommandMap& commandMap);
// Level-ups from the room's channel.
void mapAMQPNotifications(CommandMap& commandMap);
// The end-of-game, level-up and ways-to-win popups, and the payout synchronisation.
void mapGameEvent(CommandMap& commandMap);
// Only while a slot machine is enabled.
void mapLevelUpPopup(CommandMap& commandMap);
// The award of synchronised payouts.
void mapUserEvents(CommandMap& commandMap);
// The chests' server call.
void mapServiceEvent(CommandMap& commandMap);
// The end-of-game popup and its frames; their QML types too.
void mapEndOfGame(MediatorMap& mediatorMap);

}  // namespace rewards
}  // namespace caldmere
