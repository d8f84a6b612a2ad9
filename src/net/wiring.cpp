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
#include "net/commands/HeartbeatServiceCommand.h"
#include "net/commands/LogCommand.h"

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
    commandMap.map<HeartbeatServiceCommand>(ServiceEvent::PING);
    commandMap.map<LogCommand>(LogEvent::LOG);
}

}  // namespace caldmere::net
