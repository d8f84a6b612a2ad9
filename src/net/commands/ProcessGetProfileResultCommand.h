#pragma once
// Applies a server profile (from a profile call or the login) to the profile, level, power-up
// and boosts models, less the amounts the start-up manager holds back for a ready daily bonus.

#include "core/commands/AbstractServiceResultCommand.h"
#include "core/contracts/IBoostsModel.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/ILevelModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileModel.h"

namespace caldmere {

class ProcessGetProfileResultCommand : public AbstractServiceResultCommand {
public:
    void execute() override;

protected:
    Inject<IProfileModel> profileModel;
    Inject<ILevelModel> levelModel;
    Inject<IPowerupModel> powerupModel;
    Inject<IBoostsModel> boostsModel;
    Inject<IConfigurationModel> configurationModel;
};

}  // namespace caldmere
