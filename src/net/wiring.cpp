/*
 * Registers the network layer with the framework, in small functions that the caller runs one by
 * one. Those taking an Injector tie an interface to the class that implements it, those taking a
 * CommandMap tie an event to the command it triggers, and the last ties a popup to its mediator.
 * No function here calls another or keeps state, so a binding exists only once the caller has run
 * the function that holds it. Commands that depend on the services need the injector bindings in
 * place before their events are handled.
 */
#include "net/Wiring.h"

#include "core/events/AMQPEvent.h"
#include "core/events/LogEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/ServiceResultEvent.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "net/BatchService.h"
#include "net/BatchedCallService.h"
#include "net/ConnectivityAlertMediator.h"
#include "net/ConnectivityAlertPopup.h"
#include "net/ConnectivityModel.h"
#include "net/HeartBeatService.h"
#include "net/LegacyPlatformService.h"
#include "net/LogglyPlatformService.h"
#include "net/SessionModel.h"
#include "net/VelkaPlatformService.h"
#include "net/channel/AMQPConnectionVerifier.h"
#include "net/channel/AMQPReconnectionPopupCommand.h"
#include "net/channel/BroadcastServer.h"
#include "net/channel/ChannelCommands.h"
#include "net/channel/NotificationReceivedCommand.h"
#include "net/commands/AnswerSurveyServiceCommand.h"
#include "net/commands/BatchedLoadFriendDataCommand.h"
#include "net/commands/BatchedLoadLevelsAndProfileCommand.h"
#include "net/commands/BatchedLoadStorePackagesCommand.h"
#include "net/commands/BatchedLoadUserStaticDataCommand.h"
#include "net/commands/ClaimDailyRewardsCommand.h"
#include "net/commands/CompleteTutorialServiceCommand.h"
#include "net/commands/GetDailyBonusStatusServiceCommand.h"
#include "net/commands/GetLobbiesServiceCommand.h"
#include "net/commands/GetProfileServiceCommand.h"
#include "net/commands/GetSettingsServiceCommand.h"
#include "net/commands/HeartbeatServiceCommand.h"
#include "net/commands/LogCommand.h"
#include "net/commands/NotifyAttributionDataServiceCommand.h"
#include "net/commands/ProcessGetDPGGameResultCommand.h"
#include "net/commands/ProcessGetProfileResultCommand.h"
#include "net/commands/ProcessGetSettingsResultCommand.h"
#include "net/commands/SaveSettingsServiceCommand.h"
#include "net/commands/SendMobileSupportEmailServiceCommand.h"
#include "net/commands/SkipTutorialServiceCommand.h"
#include "net/commands/StartSurveyServiceCommand.h"
#include "net/commands/UpdateEmailServiceCommand.h"
#include "net/services/GameRoomService.h"
#include "net/services/KochavaService.h"
#include "net/services/LoginService.h"
#include "net/services/ProfileService.h"
#include "net/services/RaceGameRoomService.h"
#include "net/services/SurveyService.h"
#include "net/services/SystemService.h"
#include "net/services/TournamentService.h"

namespace caldmere::net {

// The interface is the key, so code that asks for ISessionModel or IConnectivityModel need not
// know the concrete class, and another implementation can be put in by changing one row.
void mapModels(Injector& injector) {
    injector.mapSingleton<ISessionModel, SessionModel>();
    injector.mapSingleton<IConnectivityModel, ConnectivityModel>();
}

void mapPlatformServices(Injector& injector) {
    injector.mapSingleton<IVelkaPlatformService, VelkaPlatformService>();
    injector.mapSingleton<IBroadcastServer, BroadcastServer>();
    // The names do not match in this row: a request for IBingoService is served by
    // LegacyPlatformService, so a change to that class reaches every user of the interface.
    injector.mapSingleton<IBingoService, LegacyPlatformService>();
    injector.mapSingleton<ILogService, LogglyPlatformService>();
}

void mapRemoteServices(Injector& injector) {
    injector.mapSingleton<IHeartBeatService, HeartBeatService>();
    injector.mapSingleton<ILoginService, LoginService>();
    injector.mapSingleton<IProfileService, ProfileService>();
    injector.mapSingleton<IGameRoomService, GameRoomService>();
    injector.mapSingleton<IRaceGameRoomService, RaceGameRoomService>();
    // IBatchedCallService and IBatchService are two separate keys with two separate classes,
    // despite their similar names; each needs its own row.
    injector.mapSingleton<IBatchedCallService, BatchedCallService>();
    injector.mapSingleton<IBatchService, BatchService>();
    injector.mapSingleton<ISurveyService, SurveyService>();
    injector.mapSingleton<ISystemService, SystemService>();
    injector.mapSingleton<IKochavaService, KochavaService>();
}

// Kept apart from mapRemoteServices, so running that function alone does not bind
// ITournamentService.
void mapTournamentService(Injector& injector) { injector.mapSingleton<ITournamentService, TournamentService>(); }

// Binds only the connection verifier; the other singletons are bound by the functions above.
void mapSingletons(Injector& injector) { injector.mapSingleton<IAMQPConnectionVerifier, AMQPConnectionVerifier>(); }

// Covers three of the AMQP events. The fourth, NOTIFICATION_RECEIVED, has its own function, so a
// caller can connect it at a different point.
void mapApplicationEvent(CommandMap& commandMap) {
    commandMap.map<AMQPReconnectionPopupCommand>(AMQPEvent::RECONNECTION);
    commandMap.map<SendAMQPPingCommand>(AMQPEvent::SEND_PING);
    commandMap.map<AMQPPingLostCommand>(AMQPEvent::PING_LOST);
}

void mapAMQPNotifications(CommandMap& commandMap) {
    commandMap.map<NotificationReceivedCommand>(AMQPEvent::NOTIFICATION_RECEIVED);
}

// Each batched load has its own event and its own command, so one can be triggered without the
// others.
void mapBatchedLoads(CommandMap& commandMap) {
    commandMap.map<BatchedLoadStorePackagesCommand>(ServiceEvent::BATCHED_LOAD_STORE_PACKAGES);
    commandMap.map<BatchedLoadUserStaticDataCommand>(ServiceEvent::BATCHED_LOAD_USER_STATIC_DATA);
    commandMap.map<BatchedLoadLevelsAndProfileCommand>(ServiceEvent::BATCHED_LOAD_LEVELS_AND_PROFILE);
    commandMap.map<BatchedLoadFriendDataCommand>(ServiceEvent::BATCHED_LOAD_FRIEND_DATA);
}

// Skipping and completing a tutorial are separate events with separate commands, matching the two
// separate operations of ProfileService.
void mapProfileAndTutorialRequests(CommandMap& commandMap) {
    commandMap.map<GetProfileServiceCommand>(ServiceEvent::GET_PROFILE);
    commandMap.map<SkipTutorialServiceCommand>(ServiceEvent::SKIP_TUTORIAL);
    commandMap.map<CompleteTutorialServiceCommand>(ServiceEvent::COMPLETE_TUTORIAL);
}

// Claiming is mapped here, while the query for the daily bonus status is mapped in
// mapDailyBonusAndSupportRequests; a caller that wants both has to run both functions.
void mapDailyRewardsRequest(CommandMap& commandMap) {
    commandMap.map<ClaimDailyRewardsCommand>(ServiceEvent::DAILY_TIMER_CLAIM_REWARDS);
}

// Only the request side of the settings is here. SETTINGS_LOADED is a different event, mapped in
// mapDailyPrizeGameAndSettingsResults.
void mapLobbyAndSettingsRequests(CommandMap& commandMap) {
    commandMap.map<GetLobbiesServiceCommand>(ServiceEvent::GET_LOBBIES);
    commandMap.map<GetSettingsServiceCommand>(ServiceEvent::GET_SETTINGS);
    commandMap.map<SaveSettingsServiceCommand>(ServiceEvent::SAVE_SETTINGS);
}

// ServiceEvent::PING is not AMQPEvent::SEND_PING: this one runs HeartbeatServiceCommand, the other
// runs SendAMQPPingCommand.
void mapHeartbeatRequest(CommandMap& commandMap) { commandMap.map<HeartbeatServiceCommand>(ServiceEvent::PING); }

void mapDailyBonusAndSupportRequests(CommandMap& commandMap) {
    commandMap.map<GetDailyBonusStatusServiceCommand>(ServiceEvent::GET_DAILY_BONUS_STATUS);
    commandMap.map<SendMobileSupportEmailServiceCommand>(ServiceEvent::SYSTEM_SEND_SUPPORT_EMAIL);
}

void mapLogRequest(CommandMap& commandMap) { commandMap.map<LogCommand>(LogEvent::LOG); }

// Starting and answering a survey are mapped together, but as two events, each with its own
// command.
void mapEmailAndSurveyRequests(CommandMap& commandMap) {
    commandMap.map<UpdateEmailServiceCommand>(ServiceEvent::UPDATE_EMAIL);
    commandMap.map<StartSurveyServiceCommand>(ServiceEvent::START_SURVEY);
    commandMap.map<AnswerSurveyServiceCommand>(ServiceEvent::ANSWER_SURVEY);
}

// Listens for a ServiceResultEvent, where the request functions listen for a ServiceEvent.
// GET_PROFILE runs GetProfileServiceCommand and PROFILE_LOADED runs
// ProcessGetProfileResultCommand, so mapping the request does not also map the handling of its
// result.
void mapProfileResult(CommandMap& commandMap) {
    commandMap.map<ProcessGetProfileResultCommand>(ServiceResultEvent::PROFILE_LOADED);
}

void mapDailyPrizeGameAndSettingsResults(CommandMap& commandMap) {
    commandMap.map<ProcessGetDPGGameResultCommand>(ServiceResultEvent::DPG_GAME_LOADED);
    commandMap.map<ProcessGetSettingsResultCommand>(ServiceResultEvent::SETTINGS_LOADED);
}

// The event belongs to ServiceEvent like the ordinary requests, although the function is named for
// the service.
void mapKochavaEvents(CommandMap& commandMap) {
    commandMap.map<NotifyAttributionDataServiceCommand>(ServiceEvent::ATTRIBUTION_TRACKING);
}

// Differs from the other functions in that it also creates an object: running it builds the popup
// straight away.
void mapConnectivityAlert(MediatorMap& mediatorMap) {
    // The mediator owns the view, which joins the window only while the alert shows. The skins
    // are not there yet: the mediator completes the view when it first shows it. The row keeps the
    // mediator when the alert leaves the window; the one alert is mediated at once.
    mediatorMap.map<ConnectivityAlertPopup, ConnectivityAlertMediator>(false);
    // This has to follow the map call, which is what ties the popup type to
    // ConnectivityAlertMediator. Each run of the function creates another popup, so it should run
    // once to keep to a single alert.
    mediatorMap.mediate<ConnectivityAlertMediator>(new ConnectivityAlertPopup());
}

}  // namespace caldmere::net
