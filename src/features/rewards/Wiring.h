#pragma once
// The end-of-round rewards and levels feature's rows of the context's tables. The configurations
// in app/ call these in their place among the other owners' rows.

namespace caldmere {

class CommandMap;

namespace rewards {

// The level table that the login batch brings.
void mapServiceResultEvent(CommandMap& commandMap);

}  // namespace rewards
}  // namespace caldmere
