#pragma once
// Takes the achievement catalogue of the login batch: stores the list, counts it and its owned
// entries, and announces the catalogue.

#include "core/commands/AbstractServiceResultCommand.h"
#include "core/contracts/IAchievementModel.h"

namespace caldmere {

class ProcessGetAchievementsResultCommand : public AbstractServiceResultCommand {
public:
    void execute() override;

private:
    Inject<IAchievementModel> achievementModel;
};

}  // namespace caldmere
