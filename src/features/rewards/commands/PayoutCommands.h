#pragma once
// Turning counted payouts into a profile award: the synchronisation posts the award, the award
// command adds it to the profile. Mapped, though nothing in this build posts the synchronisation.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/ILevelModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/AbstractEvent.h"

namespace caldmere {

class SyncPayoutsCommand : public AbstractCommand {
public:
    void execute() override;

private:
    InjectEvent<AbstractEvent> event;
    Inject<IPowerupModel> powerupModel;
};

class UserAwardedCommand : public AbstractCommand {
public:
    void execute() override;

private:
    InjectEvent<AbstractEvent> event;
    Inject<IProfileModel> profileModel;
    Inject<ILevelModel> levelModel;
};

}  // namespace caldmere
