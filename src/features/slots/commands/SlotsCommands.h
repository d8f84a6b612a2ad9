#pragma once
// The slot machine's traffic with the game server: opening a machine, the spin cycle, and what
// leaving in the middle of it settles.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IAchievementsQueueModel.h"
#include "core/contracts/IBroadcastServer.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/ILevelModel.h"
#include "core/contracts/ILevelUpQueueModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ISlotsGameModel.h"
#include "core/contracts/ISlotsService.h"
#include "core/events/BGameEvent.h"
#include "core/events/SlotsEvent.h"
#include "features/slots/models/SpinLedger.h"
#include "net/commands/AbstractServiceCommand.h"
#include "platform/Clock.h"

namespace caldmere {

// Opens the machine of the event's real city id: fills the model from the lobby's city, joins the
// city on the server and, on its answer, enters the machine with the server's city, its tournament
// channel and leaderboard, and 2 s later its chat channel. A join that fails, or that leaves no
// machine that can be played, goes back to the lobby.
class ConnectToClassicSlotsCommand : public AbstractCommand {
public:
    void execute() override;

private:
    void onJoined(const Json& reply);
    QString onJoinFault(const ServiceFault& fault);
    bool visitIsOver() const { return ledger->visit() != visit_; }
    void backToLobby();

    Inject<IGameRoomModel> gameRoomModel;
    Inject<ISlotsGameModel> slotsGameModel;
    Inject<IConfigurationModel> configurationModel;
    Inject<IBroadcastServer> broadcastServer;
    Inject<SpinLedger> ledger;
    Inject<Clock> clock;
    InjectEvent<SlotsEvent> event;

    quint64 visit_ = 0;
    Timer chatTimer_;
};

// "joinCity" for the event's `cityId`, as text.
class ClassicSlotsJoinCityServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;

    Inject<ISlotsService> slotsService;
};

// One spin: holds back achievements and level-ups, asks the server for a paid spin or takes the
// next free spin from the queue, and lets the reels land once the outcome is in and the least spin
// time has passed. A spin without an outcome ends with SPIN_FAULT (or MANUAL_STOP_SPIN when the
// server refused the bet) and lets go of what it held.
class StartSpinCommand : public AbstractCommand {
public:
    void execute() override;

private:
    void startFreeSpin();
    void onMinimumTime();
    void onSpinResult(const Json& reply);
    QString onSpinFault(const ServiceFault& fault);
    // No outcome: the host lands the reels where they were; nothing stays held.
    void endWithoutOutcome();
    void release();
    bool visitIsOver() const { return ledger->visit() != visit_; }

    Inject<ISlotsGameModel> slotsGameModel;
    Inject<IConfigurationModel> configurationModel;
    Inject<IAchievementsQueueModel> achievementsQueue;
    Inject<ILevelUpQueueModel> levelUpQueue;
    Inject<SpinLedger> ledger;
    Inject<Clock> clock;
    InjectEvent<SlotsEvent> event;

    quint64 visit_ = 0;
    bool minimumTimePassed_ = false;
    bool landed_ = false;
    Timer minimumTime_;
};

// "spin" for the event's total `bet`: checks the balance, debits it from the balance shown once
// per spin, and applies the experience and level of the answer. The coins are set by the host when
// the spin and its free spins are over.
class SpinServiceCommand : public AbstractServiceCommand {
public:
    void execute() override;

protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;

private:
    void raiseNotEnoughCoins();

    Inject<ISlotsService> slotsService;
    Inject<ISlotsGameModel> slotsGameModel;
    Inject<ILevelModel> levelModel;

    qint32 bet_ = 0;
};

// The reels stopped: achievements, then level-ups, held since the spin began go out in arrival order.
class SpinEndedCommand : public AbstractCommand {
public:
    void execute() override;

private:
    Inject<IAchievementsQueueModel> achievementsQueue;
    Inject<ILevelUpQueueModel> levelUpQueue;
    Inject<SpinLedger> ledger;
};

// Leaving the room ends the visit. A spin under way lets go of its held level-ups and achievements,
// and the balance takes the server's player when the spin's answer is in already (a later answer
// settles it on arrival).
class LeaveClassicSlotsCommand : public AbstractCommand {
public:
    void execute() override;

private:
    Inject<IAchievementsQueueModel> achievementsQueue;
    Inject<ILevelUpQueueModel> levelUpQueue;
    Inject<SpinLedger> ledger;
};

// Starts fetching a machine's pictures ahead of its opening: the city's machine gets its loader,
// which fits each picture into the 160 x 160 symbol cell and starts 5 s later. A machine that has a
// loader already is left alone.
class PreloadClassicSlotAssetsCommand : public AbstractCommand {
public:
    static constexpr qint64 PRELOAD_DELAY_MS = 5000;
    void execute() override;

private:
    InjectEvent<BGameEvent> event;
};

}  // namespace caldmere
