#pragma once
// Claims the daily bonus, then refreshes the daily prize game, and reports once when both are
// done. Each step repeats only itself after a failure (3 attempts, 0.5 s apart): a claim the
// server has paid is never sent again because the prize game fetch failed after it. A step that
// fails for good ends the claim at the event's fault callback. A build without the prize game
// (no IDPGModel mapped) claims the bonus alone and reports right after the claim.

#include "core/contracts/IDPGModel.h"
#include "core/contracts/IDailyBonusModel.h"
#include "core/contracts/IProfileService.h"
#include "core/contracts/ISessionModel.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

class ClaimDailyRewardsCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;
    void onFault(const ServiceFault& fault) override;

    Inject<IProfileService> profileService;
    Inject<IDailyBonusModel> dailyBonusModel;
    Inject<ISessionModel> sessionModel;

private:
    enum class Step { Claim, PrizeGame };
    void onClaimResult(const Json& reply);
    void onGameResult(const Json& reply);
    void fetchPrizeGame();
    // What the callbacks receive: the two replies (or faults) of the claim.
    Json completion() const { return Json{{"bonus", bonusReply_}, {"dpg", gameReply_}}; }
    static Json faultRecord(const ServiceFault& fault);

    // Empty when the build has no prize game.
    std::shared_ptr<IDPGModel> dpgModel = optionalDpgModel();
    static std::shared_ptr<IDPGModel> optionalDpgModel();

    Step step_ = Step::Claim;
    Json bonusReply_;
    Json gameReply_;
};

}  // namespace caldmere
