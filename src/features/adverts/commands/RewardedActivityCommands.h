#pragma once
// The four commands of rewarded video: the watch request (the player confirms, a network plays),
// the availability update, the availability check (the player's rate, and preloads) and the
// reward (shown, then made sure of on the player's balance).

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/IRewardedActivityModel.h"
#include "core/events/RewardedActivityEvent.h"

namespace caldmere {

class RewardVideoVO;

class WatchRewardedVideoCommand : public AbstractCommand {
public:
    void execute() override;

private:
    Inject<IRewardedActivityModel> rewardedActivityModel;
    Inject<IProfileModel> profileModel;
};

class RewardedVideoAvailabilityCommand : public AbstractCommand {
public:
    void execute() override;

private:
    Inject<IRewardedActivityModel> rewardedActivityModel;
};

class RewardedVideoAvailabilityCheckCommand : public AbstractCommand {
public:
    void execute() override;

private:
    InjectEvent<RewardedActivityEvent> event;
    Inject<IRewardedActivityModel> rewardedActivityModel;
};

class RewardedVideoReceivedCommand : public AbstractCommand {
public:
    void execute() override;

private:
    void collect();
    void onProfileResult();

    InjectEvent<RewardedActivityEvent> event;
    Inject<IRewardedActivityModel> rewardedActivityModel;
    Inject<IProfileModel> profileModel;
    std::shared_ptr<RewardVideoVO> reward_;
    qint32 preProfileUpdateTokenBalance_ = 0;
};

}  // namespace caldmere
