#pragma once
// The server-call layer's rows of the context's tables. The configurations in app/ call these in
// their place among the other owners' rows.

namespace caldmere {

class CommandMap;
class Injector;

namespace net {

// The transports that exist in every build: the host platform's, the game server's, the remote log.
void mapPlatformServices(Injector& injector);
// The services that talk to the real game server (not mapped while mock services are on): the
// heartbeat, the recording batch service and the batch service.
void mapRemoteServices(Injector& injector);
// The server-call rows: the heartbeat's ping, the remote-log request and the settings, tutorial,
// daily bonus, e-mail, support and survey requests.
void mapServiceEvent(CommandMap& commandMap);

// The attribution report's row.
void mapKochavaEvents(CommandMap& commandMap);

}  // namespace net
}  // namespace caldmere
