#pragma once
// Tells the server that the player finished a tutorial ("bingo" or "slots").

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IProfileService.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

class CompleteTutorialServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;

    Inject<IProfileService> profileService;
    Inject<IConfigurationModel> configurationModel;
};

}  // namespace caldmere
