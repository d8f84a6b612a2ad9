#pragma once
// The rating prompt, analytics and install attribution.

namespace caldmere {
class CommandMap;
class Injector;
}  // namespace caldmere

namespace caldmere::tracking {

// The boot configuration's step: the rating prompt's parameters and the analytics key.
void configureTracking(Injector& injector);
// Ahead of the logout itself.
void mapLogoutRating(CommandMap& commandMap);
void mapLoginRating(CommandMap& commandMap);
void mapTrackingEvents(CommandMap& commandMap);
void mapKochavaEvents(CommandMap& commandMap);

}  // namespace caldmere::tracking
