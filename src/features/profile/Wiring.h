#pragma once
// The profile feature's rows of the context's tables. The configurations in app/ call these in
// their place among the other owners' rows.

namespace caldmere {

class CommandMap;
class Injector;

namespace profile {

// The queue of achievements held during play.
void mapModels(Injector& injector);
// Achievements from the room's channel.
void mapAMQPNotifications(CommandMap& commandMap);

}  // namespace profile
}  // namespace caldmere
