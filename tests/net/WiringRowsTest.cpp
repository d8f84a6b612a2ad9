// The server-call layer's rows of the context.

#include "support/NetFixture.h"

#include "core/contracts/IBatchService.h"
#include "core/contracts/IBatchedCallService.h"
#include "core/contracts/IHeartBeatService.h"
#include "core/contracts/ILogService.h"
#include "core/contracts/IVelkaPlatformService.h"
#include "core/events/LogEvent.h"
#include "net/BatchService.h"
#include "net/BatchedCallService.h"
#include "net/HeartBeatService.h"
#include "net/LogglyPlatformService.h"
#include "net/VelkaPlatformService.h"
#include "net/Wiring.h"
#include "net/commands/HeartbeatServiceCommand.h"
#include "net/commands/LogCommand.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class WiringRows : public NetTest {};

TEST_F(WiringRows, EachContractIsOneInstanceOfItsServiceAndBothRequestsHaveTheirCommand) {
    net::mapPlatformServices(context.injector());
    net::mapRemoteServices(context.injector());
    EXPECT_TRUE(std::dynamic_pointer_cast<VelkaPlatformService>(get<IVelkaPlatformService>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<LegacyPlatformService>(get<IBingoService>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<LogglyPlatformService>(get<ILogService>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<HeartBeatService>(get<IHeartBeatService>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<BatchedCallService>(get<IBatchedCallService>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<BatchService>(get<IBatchService>()));
    EXPECT_EQ(get<IBingoService>(), get<IBingoService>());
    EXPECT_EQ(get<IHeartBeatService>(), get<IHeartBeatService>());

    Context fresh;
    net::mapServiceEvent(fresh.commandMap());
    EXPECT_TRUE(fresh.commandMap().hasRow<HeartbeatServiceCommand>(ServiceEvent::PING));
    EXPECT_TRUE(fresh.commandMap().hasRow<LogCommand>(LogEvent::LOG));
    EXPECT_EQ(fresh.commandMap().mappedTypes().size(), 8);
}

}  // namespace
