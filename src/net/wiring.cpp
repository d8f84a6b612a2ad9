#include "net/Wiring.h"

#include "core/events/LogEvent.h"
#include "core/events/ServiceEvent.h"
#include "framework/CommandMap.h"
#include "net/BatchService.h"
#include "net/BatchedCallService.h"
#include "net/HeartBeatService.h"
#include "net/LegacyPlatformService.h"
#include "net/LogglyPlatformService.h"
#include "net/VelkaPlatformService.h"
#include "net/commands/AnswerSurveyServiceCommand.h"
#include "net/commands/GetDailyBonusStatusServiceCommand.h"
#include "net/commands/HeartbeatServiceCommand.h"
#include "net/commands/LogCommand.h"
#include "net/commands/NotifyAttributionDataServiceCommand.h"
#include "net/commands/SaveSettingsServiceCommand.h"
#include "net/commands/SkipTutorialServiceCommand.h"
#include "net/commands/StartSurveyServiceCommand.h"
#include "net/commands/UpdateEmailServiceCommand.h"

namespace caldmere::net {

void mapPlatformServices(Injector& injector) {
    injector.mapSingleton<IVelkaPlatformService, VelkaPlatformService>();
    injector.mapSingleton<IBingoService, LegacyPlatformService>();
    injector.mapSingleton<ILogService, LogglyPlatformService>();
}

void mapRemoteServices(Injector& injector) {
    injector.mapSingleton<IHeartBeatService, HeartBeatService>();
    injector.mapSingleton<IBatchedCallService, BatchedCallService>();
    injector.mapSingleton<IBatchService, BatchService>();
}

void mapServiceEvent(CommandMap& commandMap) {
    commandMap.map<SkipTutorialServiceCommand>(ServiceEvent::SKIP_TUTORIAL);
    commandMap.map<SaveSettingsServiceCommand>(ServiceEvent::SAVE_SETTINGS);
    commandMap.map<HeartbeatServiceCommand>(ServiceEvent::PING);
    commandMap.map<GetDailyBonusStatusServiceCommand>(ServiceEvent::GET_DAILY_BONUS_STATUS);
    commandMap.map<LogCommand>(LogEvent::LOG);
    commandMap.map<UpdateEmailServiceCommand>(ServiceEvent::UPDATE_EMAIL);
    commandMap.map<StartSurveyServiceCommand>(ServiceEvent::START_SURVEY);
    commandMap.map<AnswerSurveyServiceCommand>(ServiceEvent::ANSWER_SURVEY);
}

void mapKochavaEvents(CommandMap& commandMap) {
    commandMap.map<NotifyAttributionDataServiceCommand>(ServiceEvent::ATTRIBUTION_TRACKING);
}

}  // namespace caldmere::net
