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
// The batched loads.
void mapBatchedLoads(CommandMap& commandMap);
// The profile, and the tutorial's skip and completion.
void mapProfileAndTutorialRequests(CommandMap& commandMap);
// The daily timer's claim.
void mapDailyRewardsRequest(CommandMap& commandMap);
// The lobbies and the settings.
void mapLobbyAndSettingsRequests(CommandMap& commandMap);
// The heartbeat.
void mapHeartbeatRequest(CommandMap& commandMap);
// The daily bonus's state and the support e-mail.
void mapDailyBonusAndSupportRequests(CommandMap& commandMap);
// The remote log.
void mapLogRequest(CommandMap& commandMap);
// The e-mail's update and the survey.
void mapEmailAndSurveyRequests(CommandMap& commandMap);
// The profile.
void mapProfileResult(CommandMap& commandMap);
// The daily prize game and the settings.
void mapDailyPrizeGameAndSettingsResults(CommandMap& commandMap);
// The attribution report's row.
void mapKochavaEvents(CommandMap& commandMap);

// The no-network alert: its view and mediator are made at once and kept for the context's life.
void mapConnectivityAlert(MediatorMap& mediatorMap);

}  // namespace net
}  // namespace caldmere
