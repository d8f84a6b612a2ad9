#pragma once
// The server-call layer's rows of the context's tables. The configurations in app/ call these in
// their place among the other owners' rows.

namespace caldmere {

class CommandMap;
class Injector;
class MediatorMap;

namespace net {

// The session of the signed-in player and the connectivity model.
void mapModels(Injector& injector);
// The transports that exist in every build: the host platform's, the room channel, the game server's,
// the remote log.
void mapPlatformServices(Injector& injector);
// The services that talk to the real game server (not mapped while mock services are on): the
// heartbeat, log-in, profile, the recording batch service, the batch service, surveys, system and
// install attribution.
void mapRemoteServices(Injector& injector);
// The tournament service, among the remote ones, where tournaments are on.
void mapTournamentService(Injector& injector);
// The room channel's watchdog.
void mapSingletons(Injector& injector);
// The room channel's reconnection notice and the watchdog's ping and lost ping.
void mapApplicationEvent(CommandMap& commandMap);
// The room channel's notification.
void mapAMQPNotifications(CommandMap& commandMap);
// The server-call rows: the start-up batches, the profile request, the tutorial skip and completion,
// the daily reward claim, the settings, the heartbeat's ping, the daily bonus, the support message,
// the remote-log request, e-mail and surveys.
void mapServiceEvent(CommandMap& commandMap);
// The profile and the settings that a batch brought.
void mapServiceResultEvent(CommandMap& commandMap);

// The attribution report's row.
void mapKochavaEvents(CommandMap& commandMap);
// The no-network alert: its view and mediator are made at once and kept for the context's life.
void mapConnectivityAlert(MediatorMap& mediatorMap);

}  // namespace net
}  // namespace caldmere
