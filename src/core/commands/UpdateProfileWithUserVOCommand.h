#pragma once
// Refreshes the player's profile, and the power-up counts when they came along, from a player value
// object (after a round, a slot spin, a survey reward, an accepted gift, a claimed daily reward).

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/BGameEvent.h"

namespace caldmere {

class UpdateProfileWithUserVOCommand : public AbstractCommand {
public:
    void execute() override;

private:
    InjectEvent<BGameEvent> event;
    Inject<IProfileModel> profileModel;
    Inject<IPowerupModel> powerUpsModel;
};

}  // namespace caldmere
