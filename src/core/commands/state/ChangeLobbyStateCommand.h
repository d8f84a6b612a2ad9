#pragma once
// The lobby states: entering the lobby ends in the lobby within the same dispatch.

#include "core/commands/AbstractChangeStateCommand.h"
#include "core/contracts/IConfigurationModel.h"

namespace caldmere {

class ChangeLobbyStateCommand : public AbstractChangeStateCommand {
public:
    void execute() override;

private:
    Inject<IConfigurationModel> configurationModel;
};

}  // namespace caldmere
