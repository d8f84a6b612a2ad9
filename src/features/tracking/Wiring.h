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
// The tracked events.
void mapTrackingEvent(CommandMap& commandMap);
// The tracking session's start and stop, and the rating system after a log-in.
void mapTrackingSessionAndRating(CommandMap& commandMap);
void mapKochavaEvents(CommandMap& commandMap);

}  // namespace caldmere::tracking
