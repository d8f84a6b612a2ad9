#pragma once
// The daily prize game's commands: the load and the play of the game server (each retried under
// one request id), the spin and its paid rebuy, and the winnings once the wheel has shown them.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IDPGModel.h"
#include "core/contracts/IDPGService.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/DPGEvent.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

// The prize game's reply is usable: no error code and a `result` record; anything else is a fault.
namespace dpgReply {
const Json* result(const Json& reply);
ServiceFault faultOf(const Json& reply);
}  // namespace dpgReply

// "dpg:getGame": the day's game. The result goes out as DPG_GAME_LOADED before the requester hears it.
class DPGGetGameServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;

    Inject<IDPGService> dpgService;
};

// "dpg:play": one spin, at most four attempts, 0.5 s, 0.75 s and 1 s apart. The profile stays
// frozen while an attempt is out, and the spin counts as used meanwhile; the last failure gives it
// back, since the server never took it.
class DPGPlayServiceCommand : public AbstractServiceCommand {
public:
    static constexpr int MAX_ATTEMPTS = 4;
    static constexpr double FIRST_DELAY_SECONDS = 0.25;
    static constexpr double DELAY_STEP_SECONDS = 0.25;
    static inline const QString PRIZE_NOT_FOUND = QStringLiteral("DPG Error: winning prize was not found in model");

    void execute() override;

protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;
    void onFault(const ServiceFault& fault) override;
    bool attemptRetry() override;

    Inject<IDPGService> dpgService;
    Inject<IDPGModel> dpgModel;

private:
    void applyAnswer(const Json& result);

    bool freeBefore_ = false;
    bool paidBefore_ = false;
    bool answered_ = false;
};

// "DPGEvent::spinClick": plays; the answer's allowances and user record go out as spinResultReceived.
class DPGPlayCommand : public AbstractCommand {
public:
    static inline const QString PLAY_FAILED = QStringLiteral("User will not see DPG spinning.");
    void execute() override;

private:
    void onResult(const Json& reply);
    QString onFault(const ServiceFault& fault);

    Inject<IDPGModel> dpgModel;
};

// "DPGEvent::reBuyClick": buys a spin; a bought one starts spinning, anything else is back to reBuy.
class DPGReBuyCommand : public AbstractCommand {
public:
    static inline const QString PURCHASE_SUCCEEDED = QStringLiteral("iabPurchaseSucceeded");
    void execute() override;

private:
    void onResult(const Json& outcome);

    Inject<IDPGModel> dpgModel;
    Inject<IDPGService> dpgService;
};

// "DPGEvent::updateModelWithWinnings": the play answer's balances, whole, into the profile; the
// power-up counts only when the prize held power-ups.
class DPGUpdateModelWithWinningsCommand : public AbstractCommand {
public:
    void execute() override;

private:
    Inject<IDPGModel> dpgModel;
    Inject<IProfileModel> profile;
    Inject<IPowerupModel> powerupModel;
};

}  // namespace caldmere
