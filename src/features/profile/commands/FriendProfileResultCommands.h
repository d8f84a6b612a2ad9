#pragma once
// The friend's batch: the friend's record into the friend's profile model, the friend's
// achievements into the friend's achievement model. The player's own models are not touched.

#include "core/commands/AbstractServiceResultCommand.h"
#include "core/contracts/IFriendProfileModel.h"

namespace caldmere {

class ProcessFriendProfileResultCommand : public AbstractServiceResultCommand {
public:
    void execute() override;

private:
    Inject<IFriendProfileModel> friendProfileModel;
};

class ProcessFriendAchievementsResultCommand : public AbstractServiceResultCommand {
public:
    void execute() override;

private:
    Inject<IFriendAchievementModel> friendAchievementModel;
};

}  // namespace caldmere
