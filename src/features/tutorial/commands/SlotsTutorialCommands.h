#pragma once
// The slots hint's start: whether this player gets it now, and its first step.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IProfileModel.h"

namespace caldmere {

// Starts the slots hint for a player who has coins to play with and has never played a slot machine.
class CheckSlotsTutorialAvailabilityCommand : public AbstractCommand {
public:
    void execute() override;
    // The test itself, in the order its conditions are read.
    static bool available(const IConfigurationModel& configuration, const IProfileModel& profile);

private:
    Inject<IConfigurationModel> configurationModel;
    Inject<IProfileModel> profileModel;
};

// The hint's first step: the index starts again and the step machine moves to the open-slots step.
class ActivateSlotsTutorialCommand : public AbstractCommand {
public:
    void execute() override;

private:
    Inject<IConfigurationModel> configurationModel;
};

}  // namespace caldmere
